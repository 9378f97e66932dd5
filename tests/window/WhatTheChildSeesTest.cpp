// What the child sees after each step of a game played through the window as a child plays it:
// clicks and keys go to the window itself, the clock's ticks come through its timer. After each
// step the labels, the keys that take a click, the pictures and both bars are compared with the
// game's own values, written out here.

#include "ThroughTheWindow.h"

namespace parumin::testing {
namespace {

using WhatTheChildSees = ThroughTheWindow;

TEST_F(WhatTheChildSees, AWholeRunFromTheWelcomeToTheWin) {
    Open();
    EXPECT_EQ(Inputs(), "start ⇔ ファイル");
    EXPECT_EQ(Key(12)->Caption(), "スタート");
    EXPECT_EQ(Text("Label18"), "くりあがりありのたしざん");
    EXPECT_EQ(Text("Label20"), "あなたのお名前は？");
    EXPECT_EQ(Text("Label2"), "ﾌﾟﾚｲﾔｰ");
    EXPECT_EQ(Text("Label11") + " " + Text("Label12"), "2 1");
    EXPECT_EQ(Verdict(), "");
    EXPECT_EQ(Points(), "ポイント 20");
    EXPECT_EQ(Bars(), "0/2 0/60");

    TypeOnKeyboard("taro");
    ClickOn("Button3");
    EXPECT_FALSE(Find("Panel6")->isVisible());
    EXPECT_EQ(Text("Label2"), "taro");
    EXPECT_EQ(Sum(), "？ ＋ ？ ？");

    ClickOn(Key(12));
    EXPECT_EQ(Inputs(), "もんだい start");
    EXPECT_EQ(Key(12)->Caption(), "ストップ");
    EXPECT_EQ(Sum(), "？ ＋ ？ ？");
    EXPECT_EQ(Points(), "ポイント 20");

    ClickOn("Button1");
    EXPECT_EQ(Inputs(), "1-0 やりなおし start");
    EXPECT_EQ(Text("Label10"), "");
    // Addition with carrying: two numbers of two digits whose ones and tens both carry.
    const int first = First(), second = Second();
    EXPECT_TRUE(first >= 11 && first <= 99 && second >= 11 && second <= 99) << Sum();
    EXPECT_GE(first % 10 + second % 10, 10) << Sum();
    EXPECT_GE(first / 10 + second / 10, 10) << Sum();

    // A wrong answer, one more than the sum; the digits appear leftwards as they are typed.
    const std::string wrong = std::to_string(first + second + 1);
    ClickOn(Key(wrong.back() == '0' ? 10 : wrong.back() - '0'));
    EXPECT_EQ(Text("Label10"), wrong.substr(wrong.size() - 1));
    EXPECT_EQ(Inputs(), "1-0 やりなおし こたえあわせ start");
    Answer(std::stoi(wrong.substr(0, wrong.size() - 1)));
    EXPECT_EQ(Text("Label10"), wrong);
    ClickOn("Button2");
    EXPECT_EQ(Verdict(), "ざんねん がーん");
    EXPECT_EQ(Inputs(), "やりなおし start");
    EXPECT_EQ(Points(), "ポイント 20") << "nothing solved yet: no point taken";
    EXPECT_EQ(Bars(), "0/2 0/60");

    ClickOn(Key(11));
    EXPECT_EQ(Text("Label10"), "");
    EXPECT_EQ(Inputs(), "1-0 やりなおし start");
    Answer(first + second);
    ClickOn("Button2");
    EXPECT_EQ(Verdict(), "せいかい やったね");
    EXPECT_EQ(Inputs(), "もんだい start");
    EXPECT_EQ(Points(), "1てん 20");
    EXPECT_EQ(Bars(), "1/2 0/60");
    EXPECT_TRUE(boxes.empty());

    AnswerANewProblem();
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"ゴール、おめでとう！taroさん", "あなたのかちです", "ボーナス2えんゲット！"}));
    // The last answer's point is added after the goal: the boxes show the points without it.
    EXPECT_EQ(behindBoxes, (std::vector<std::string>{"1てん 20 2/2 0/60", "1てん 20 2/2 0/60", "1てん 20 2/2 0/60"}));
    EXPECT_EQ(Points(), "4てん 20");
    EXPECT_EQ(Bars(), "0/2 0/60");
    EXPECT_EQ(Key(12)->Caption(), "もういちど");
    EXPECT_EQ(Inputs(), "start ⇔ ファイル");
    EXPECT_EQ(Verdict(), "せいかい やったね");

    // "もういちど" starts a run as "スタート" does; a stop takes back the run's points.
    ClickOn(Key(12));
    EXPECT_EQ(Key(12)->Caption(), "ストップ");
    EXPECT_EQ(Inputs(), "もんだい start");
    AnswerANewProblem();
    EXPECT_EQ(Points(), "5てん 20");
    ClickOn(Key(12));
    EXPECT_EQ(Points(), "4てん 20");
    EXPECT_EQ(Bars(), "0/2 0/60");
    EXPECT_EQ(Key(12)->Caption(), "スタート");
    EXPECT_EQ(Sum(), "？ ＋ ？ ？");
    EXPECT_EQ(Inputs(), "start ⇔ ファイル");
    EXPECT_EQ(boxes.size(), 3u) << "a stop shows no message";
}

TEST_F(WhatTheChildSees, TheClockTheTimeBackAndTheTimeOut) {
    Open();
    // The seconds are the test's own ticks, through the clock's timer: its own hour-long
    // interval never comes, however slowly a loaded machine runs the test.
    form->Clock().setInterval(3600 * 1000);
    ClickOn("Button3");
    ClickOn(Key(12));
    AnswerANewProblem();
    EXPECT_EQ(Bars(), "1/2 0/60");

    AnswerANewProblem(1);
    EXPECT_EQ(Bars(), "0/2 0/60") << "a wrong answer costs a step";
    EXPECT_EQ(Points(), "0てん 20");
    ClickOn(Key(11));
    Answer(First() + Second());
    ClickOn("Button2");
    EXPECT_EQ(Points(), "1てん 20");

    // The time-back winds the clock back four seconds, only once more than four have gone.
    AnswerANewProblem(1);
    for (int tick = 0; tick < 4; ++tick) Tick();
    EXPECT_EQ(Bars(), "0/2 4/60");
    ClickOn("Image3");
    EXPECT_EQ(Bars(), "0/2 4/60");
    EXPECT_EQ(Points(), "0てん 20");
    Tick();
    ClickOn("Image3");
    EXPECT_EQ(Bars(), "0/2 1/60");
    EXPECT_EQ(Points(), "0てん 19");

    ClickOn(Key(11));
    Answer(First() + Second());
    ClickOn("Button2");
    for (int tick = 1; tick < 59; ++tick) Tick();
    EXPECT_EQ(Bars(), "1/2 59/60");
    EXPECT_TRUE(boxes.empty());
    Tick();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"まにあわなかった～！ﾌﾟﾚｲﾔｰさん", "げんてん1てん！"}));
    EXPECT_EQ(Points(), "0てん 19");
    EXPECT_EQ(Bars(), "0/2 0/60");
    EXPECT_EQ(Key(12)->Caption(), "スタート");
    EXPECT_EQ(Inputs(), "start ⇔ ファイル");
    EXPECT_FALSE(form->Clock().isActive());
}

// Each kind, chosen from its menu, takes the answer that the sum on the screen asks for: the
// numbers worked out as its title and sign say.
TEST_F(WhatTheChildSees, EachKindTakesTheAnswerItsSumShows) {
    struct Chosen {
        const char* group;  // the submenu the item lies in, if any
        const char* item;
        const char* title;
        const char* sign;
    };
    const Chosen kinds[] = {
        {"N7", "N19", "くりあがりなしのたしざん", "＋"},  {"N7", "N20", "くりあがりありのたしざん", "＋"},
        {"N7", "N31", "いろいろなたしざん", "＋"},        {"N8", "N21", "くりさがりなしのひきざん", "－"},
        {"N8", "N22", "くりさがりありのひきざん", "－"},  {"N8", "N34", "いろいろなひきざん", "－"},
        {nullptr, "N9", "２けたX１けたのかけざん", "Ｘ"},
    };
    Open();
    ClickOn("Button3");
    for (const Chosen& kind : kinds) {
        SCOPED_TRACE(kind.title);
        if (kind.group)
            ChooseFromMenu({"File1", "N1", kind.group, kind.item});
        else
            ChooseFromMenu({"File1", "N1", kind.item});
        EXPECT_EQ(Text("Label18") + " " + Text("Label8"), std::string(kind.title) + " " + kind.sign);
        ClickOn(Key(12));
        ClickOn("Button1");
        const std::string answer = RightAnswer();
        ASSERT_FALSE(answer.empty());
        Answer(std::stoi(answer));
        ClickOn("Button2");
        EXPECT_EQ(Verdict(), "せいかい やったね") << Sum();
        ClickOn(Key(12));  // the stop gives the menu back
    }
}

}  // namespace
}  // namespace parumin::testing
