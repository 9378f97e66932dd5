// The words a listener hears: the issue's own sentences, composed from the drill's state.

#include <gtest/gtest.h>

#include "Speech.h"

namespace parumin::testing {
namespace {

TEST(Speech, AProblemIsReadAsAQuestionWithFullWidthNumbers) {
    struct Case {
        const char* sign;
        const char* sentence;
    };
    const Case cases[] = {
        {"＋", "１１ たす ９９ は？"},
        {"－", "１１ ひく ９９ は？"},
        {"Ｘ", "１１ かける ９９ は？"},
        {"÷", "１１ ÷ ９９ は？"},  // a sign that no kind has (a hand-edited file) is read as it is
    };
    for (const Case& c : cases) {
        TDrillState state;
        state.OperatorSign = c.sign;
        DrillScreen screen;
        screen.FirstOperandText = "11";
        screen.SecondOperandText = "99";
        EXPECT_EQ(ProblemSentence(state, screen), c.sentence) << c.sign;
    }
    EXPECT_EQ(FullWidthDigits("-1234567890てん"), "－１２３４５６７８９０てん");
    EXPECT_EQ(AnswerSentence("023"), "こたえ ０２３");  // leading zeros as typed
    EXPECT_EQ(AnswerSentence(""), "こたえ なし");
    EXPECT_EQ(TimeBacksSentence(20), "あと ２０かい");
}

// One run of the announcer through the news of a run: each piece of news once, the points
// and the start key whenever they change, nothing for a failed or newsless operation.
TEST(Speech, EachPieceOfNewsIsToldOnceInTheOrderOfTheScreen) {
    Announcer announcer;
    TDrillState state;
    DrillScreen screen;
    EXPECT_EQ(announcer.Next(state, screen), "");  // the first look: nothing has happened

    screen.StartCaption = kStop;
    EXPECT_EQ(announcer.Next(state, screen), "ストップ");

    announcer.Expect(News::Problem);
    EXPECT_EQ(announcer.Next(state, screen), "");  // no kind chosen: the sum still shows "？"
    announcer.Expect(News::Problem);
    screen.FirstOperandText = "23";
    screen.SecondOperandText = "45";
    EXPECT_EQ(announcer.Next(state, screen), "２３ たす ４５ は？");
    EXPECT_EQ(announcer.Next(state, screen), "");  // told once

    announcer.Expect(News::Answer);
    screen.AnswerDisplay = "68";
    EXPECT_EQ(announcer.Next(state, screen), "こたえ ６８");

    announcer.Expect(News::Verdict);
    announcer.Expect(News::None);  // the check failed: its error box says it all
    EXPECT_EQ(announcer.Next(state, screen), "");

    announcer.Expect(News::Verdict);
    screen.Verdict = kCorrect;
    screen.PointsText = "1てん";
    EXPECT_EQ(announcer.Next(state, screen), "せいかい、１てん");

    announcer.Expect(News::Verdict);
    screen.Verdict = kWrong;  // no penalty: the points stay
    EXPECT_EQ(announcer.Next(state, screen), "ざんねん");

    screen.PointsText = "4てん";  // after the goal's boxes
    screen.StartCaption = kAgain;
    EXPECT_EQ(announcer.Next(state, screen), "４てん、もういちど");
}

}  // namespace
}  // namespace parumin::testing
