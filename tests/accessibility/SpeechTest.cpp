// The words a listener hears, composed from the drill's state and the news of its operations.

#include <gtest/gtest.h>

#include <vector>

#include "Speech.h"

namespace parumin::testing {
namespace {

TEST(Speech, AProblemIsReadAsAQuestionWithNumbersAVoiceReads) {
    struct Case {
        const char* sign;
        const char* sentence;
    };
    const Case cases[] = {
        {"＋", "11 たす 99 は？"},
        {"－", "11 ひく 99 は？"},
        {"Ｘ", "11 かける 99 は？"},
        {"÷", "11 ÷ 99 は？"},  // a sign that no kind has (a hand-edited file) is read as it is
    };
    for (const Case& c : cases) {
        TDrillState state;
        state.OperatorSign = c.sign;
        DrillScreen screen;
        screen.FirstOperandText = "11";
        screen.SecondOperandText = "99";
        EXPECT_EQ(ProblemSentence(state, screen), c.sentence) << c.sign;
    }
    // The Japanese voice is silent on full-width digits and drops a minus sign.
    EXPECT_EQ(SpokenNumbers("-1234567890てん"), "マイナス1234567890てん");
    EXPECT_EQ(SpokenNumbers("たろう２０２７-"), "たろう2027-");
    EXPECT_EQ(AnswerSentence("023"), "こたえ 023");  // leading zeros as typed
    EXPECT_EQ(AnswerSentence(""), "こたえ なし");
    EXPECT_EQ(TimeBacksSentence(20), "あと 20かい");
}

DrillNews NewsOf(bool DrillNews::*item) {
    DrillNews news;
    news.*item = true;
    return news;
}

// One run of the announcer through the news of a run: each piece of news in the game's words,
// the points and the start key whenever they change, nothing when nothing is new.
TEST(Speech, EachPieceOfNewsIsToldInTheGamesWords) {
    Announcer announcer;
    TDrillState state;
    DrillScreen screen;
    EXPECT_EQ(announcer.Next(state, screen, {}), "");  // the first look: nothing has happened

    EXPECT_EQ(announcer.Next(state, screen, NewsOf(&DrillNews::Greeting)), "ぱるみんにようこそ、あなたのお名前は？");
    state.PlayerName = "たろう";
    screen.WelcomeQuestion = "まいど";
    screen.WelcomeSuffix = "さんですね！";
    EXPECT_EQ(announcer.Next(state, screen, NewsOf(&DrillNews::Greeting)),
              "ぱるみんにようこそ、まいど たろうさんですね！");

    state.KindTitle = "くりあがりなしのたしざん";
    EXPECT_EQ(announcer.Next(state, screen, NewsOf(&DrillNews::Kind)), "くりあがりなしのたしざん");

    screen.StartCaption = kStop;
    screen.ClockRunning = true;
    EXPECT_EQ(announcer.Next(state, screen, {}), "ストップ");

    screen.FirstOperandText = "23";
    screen.SecondOperandText = "45";
    EXPECT_EQ(announcer.Next(state, screen, NewsOf(&DrillNews::Problem)), "23 たす 45 は？");
    EXPECT_EQ(announcer.Next(state, screen, {}), "");  // told once

    screen.AnswerDisplay = "68";
    EXPECT_EQ(announcer.Next(state, screen, NewsOf(&DrillNews::Answer)), "こたえ 68");

    screen.Verdict = kCorrect;
    screen.PointsText = "1てん";
    EXPECT_EQ(announcer.Next(state, screen, NewsOf(&DrillNews::Verdict)), "せいかい、1てん");

    state.Elapsed = 31;
    state.TimeBacksLeft = 19;
    EXPECT_EQ(announcer.Next(state, screen, NewsOf(&DrillNews::TimeBack)), "あと 19かい、のこり 29びょう");

    state.Elapsed = 30;
    EXPECT_EQ(announcer.Next(state, screen, NewsOf(&DrillNews::Clock)), "");  // the clock is told apart
    EXPECT_EQ(ClockSentence(state, screen, NewsOf(&DrillNews::Clock)), "のこり 30びょう");
    EXPECT_EQ(ClockSentence(state, screen, {}), "");  // no second passed: a time-back says it itself
    state.Elapsed = 31;
    EXPECT_EQ(ClockSentence(state, screen, NewsOf(&DrillNews::Clock)), "");  // not a moment

    screen.PointsText = "4てん";  // after the goal's boxes
    screen.StartCaption = kAgain;
    screen.ClockRunning = false;
    EXPECT_EQ(announcer.Next(state, screen, {}), "4てん、もういちど");
}

// The time left is told at half-time and ten seconds before the end, for each length of run.
TEST(Speech, TheClockIsToldAtHalfTimeAndTenSecondsBeforeTheEnd) {
    struct Case {
        int limit;
        std::vector<int> toldAtSecondsLeft;
    };
    const Case cases[] = {
        {60, {30, 10}}, {300, {150, 10}}, {20, {10}}, {15, {10}},  // half-time would be too close to the end
        {10, {}},                                                  // a run this short is never told
        {0, {}},                                                   // a run without a time limit
    };
    for (const Case& c : cases) {
        TDrillState state;
        state.TimeLimit = c.limit;
        std::vector<int> told;
        for (state.Elapsed = 1; state.Elapsed < c.limit; ++state.Elapsed)
            if (IsClockMoment(state)) told.push_back(c.limit - state.Elapsed);
        EXPECT_EQ(told, c.toldAtSecondsLeft) << c.limit;
    }
}

TEST(Speech, WhereAmISaysTheProblemTheAnswerTheTimeLeftAndTheProblemsSolved) {
    TDrillState state;
    DrillScreen screen;
    state.TimeLimit = 60;
    state.Elapsed = 0;
    state.ProblemCount = 2;
    EXPECT_EQ(WhereAmISentence(state, screen), "もんだい なし、こたえ なし、のこり 60びょう、2もんのうち 0もん できた");

    screen.FirstOperandText = "11";
    screen.SecondOperandText = "9";
    screen.AnswerDisplay = "02";
    state.Elapsed = 41;
    state.Solved = 1;
    EXPECT_EQ(WhereAmISentence(state, screen), "11 たす 9 は？、こたえ 02、のこり 19びょう、2もんのうち 1もん できた");
}

}  // namespace
}  // namespace parumin::testing
