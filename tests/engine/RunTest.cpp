/*
 * Plays whole runs from the start key to a win, a stop or a timeout, and checks points, messages
 * and enabled inputs at the end. Stored settings choose the count, limit, kind and multiplier,
 * then answers and ticks move the run on. The recording view keeps a copy of the screen and points
 * behind each message, which lets the tests check the order of messages and changes. Points
 * survive a win but are taken back by a stop or a timeout.
 */
#include "EngineFixture.h"

namespace parumin::testing {
namespace {

using Texts = std::vector<std::string>;

class RunTest : public EngineTest {
protected:
    // Takes title and sign from the same table row, because a known title with another sign draws
    // no problem. Only the multiplier of the given kind is replaced; the others keep their
    // defaults.
    void Configure(std::int32_t problemCount, std::int32_t timeLimit, Kind kind, const std::string& multiplier) {
        StoredSettings stored;
        stored.ProblemCount = problemCount;
        stored.TimeLimit = timeLimit;
        stored.KindTitle = RowOf(kind).Title;
        stored.OperatorSign = RowOf(kind).Sign;
        stored.Multipliers[IndexOf(kind)] = multiplier;
        engine.ApplyStoredSettings(stored);
    }
    void Solve(int count) {
        for (int i = 0; i < count; ++i) AnswerCorrectly();
    }
    // The state shared by every way a run ends and hands the settings back: counters at zero,
    // settings open, answer keys closed. Only the caption of the start key differs, so the caller
    // passes it.
    void ExpectBetweenRuns(const char* caption) {
        EXPECT_FALSE(screen().ClockRunning);
        EXPECT_EQ(screen().StartCaption, caption);
        EXPECT_EQ(state().Solved, 0);
        EXPECT_EQ(state().Elapsed, 0);
        EXPECT_TRUE(screen().FileMenuEnabled);
        EXPECT_TRUE(screen().NextKindEnabled);
        // One assertion covers four inputs: it fails if even one of them is enabled.
        EXPECT_FALSE(screen().ProblemKeyEnabled || screen().DigitKeysEnabled || screen().WipeEnabled ||
                     screen().CheckKeyEnabled);
    }
};

TEST_F(RunTest, AWonRunShowsGoalWinAndBonusInOrderAndCountsTheLastPointAfterwards) {
    engine.ConfirmName("たろう");
    engine.StartOrStop();
    EXPECT_TRUE(screen().ClockRunning);
    EXPECT_FALSE(screen().FileMenuEnabled || screen().NextKindEnabled);
    EXPECT_EQ(screen().StartCaption, "ストップ");
    Ticks(10);
    // Without Configure the run has two problems, so the second answer reaches the goal.
    Solve(2);

    EXPECT_EQ(view.Texts(), (Texts{"ゴール、おめでとう！たろうさん", "あなたのかちです", "ボーナス2えんゲット！"}));
    // Behind the goal message: the clock stopped, the keys disabled, the last point not yet counted.
    const RecordingView::Message& goal = view.messages[0];
    EXPECT_EQ(goal.pointsBehind, 1);
    EXPECT_EQ(goal.screenBehind.PointsText, "1てん");
    EXPECT_FALSE(goal.screenBehind.ClockRunning);
    EXPECT_FALSE(goal.screenBehind.DigitKeysEnabled || goal.screenBehind.ProblemKeyEnabled);
    EXPECT_FALSE(goal.screenBehind.FileMenuEnabled);

    // Two answers earn 2 points, and the bonus of 2 is added to them.
    EXPECT_EQ(state().Points, 2 + 2);
    EXPECT_EQ(screen().PointsText, "4てん");
    ExpectBetweenRuns("もういちど");

    engine.StartOrStop();  // "もういちど" starts a run as "スタート" does
    EXPECT_TRUE(screen().ClockRunning);
    EXPECT_EQ(screen().FirstOperandText, "？");
}

struct BonusCase {
    const char* name;
    Kind kind;
    const char* multiplier;
    std::int32_t problems;
    std::int32_t bonus;
};
// GoogleTest finds this function by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

class BonusTest : public RunTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusTest, IsTheMultiplierTimesTheCountRoundedHalfToEven) {
    const BonusCase& c = GetParam();
    Configure(c.problems, 1500, c.kind, c.multiplier);
    engine.StartOrStop();
    Solve(c.problems);
    // ASSERT rather than EXPECT, because the next line indexes the third message and must not run
    // when there are fewer.
    ASSERT_EQ(view.messages.size(), 3u);
    EXPECT_EQ(view.messages[2].text, "ボーナス" + std::to_string(c.bonus) + "えんゲット！");
    // The bonus is added even when negative: 2 problems with a bonus of -10 leave -8 points.
    EXPECT_EQ(state().Points, c.problems + c.bonus);
}

INSTANTIATE_TEST_SUITE_P(Table, BonusTest,
                         ::testing::Values(BonusCase{"HalfOfFive", Kind::AssortedAddition, "0.5", 5, 2},
                                           BonusCase{"OneAndAHalfOfFive", Kind::Multiplication, "1.5", 5, 8},
                                           BonusCase{"HalfOfFifteen", Kind::AssortedSubtraction, "0.5", 15, 8},
                                           BonusCase{"OneAndAQuarterOfTwo", Kind::CarryAddition, "1.25", 2, 2},
                                           BonusCase{"OneAndThreeQuartersOfTwo", Kind::BorrowSubtraction, "1.75", 2, 4},
                                           BonusCase{"AQuarterOfTwo", Kind::CarryAddition, "0.25", 2, 0},
                                           BonusCase{"FiveOfForty", Kind::NoBorrowSubtraction, "5", 40, 200},
                                           BonusCase{"ResetValueWithItsBlank", Kind::Multiplication, "1.5 ", 15, 22},
                                           BonusCase{"ZeroStillShowsTheMessage", Kind::NoCarryAddition, "0", 2, 0},
                                           BonusCase{"NegativeFromAnEditedFile", Kind::CarryAddition, "-5", 2, -10}),
                         [](const auto& info) { return std::string(info.param.name); });

// With an unknown title the sign alone decides what is drawn, and the bonus uses the multiplier of
// multiplication, the last kind: 3 x 2 = 6.
TEST_F(RunTest, ATitleOutsideTheTableDrawsByItsSignAndTakesTheLastMultiplier) {
    StoredSettings stored;
    stored.KindTitle = "へんなしゅるい";
    stored.OperatorSign = "Ｘ";
    stored.Multipliers[IndexOf(Kind::Multiplication)] = "3";
    engine.ApplyStoredSettings(stored);
    engine.StartOrStop();
    Solve(2);
    EXPECT_EQ(view.Texts().back(), "ボーナス6えんゲット！");
    EXPECT_EQ(state().KindTitle, "へんなしゅるい");
}

// The error takes the place of the bonus message. The run still closes as a normal win does, and
// the 2 earned points stay.
TEST_F(RunTest, AMultiplierThatIsNoNumberIsReportedAndTheWinGoesOnWithoutBonus) {
    Configure(2, 60, Kind::CarryAddition, "abc");
    engine.StartOrStop();
    Solve(2);
    EXPECT_EQ(view.Texts(),
              (Texts{"ゴール、おめでとう！ﾌﾟﾚｲﾔｰさん", "あなたのかちです", "'abc' は正しい数ではありません"}));
    EXPECT_TRUE(view.messages.back().isError);
    EXPECT_EQ(state().Points, 2);
    ExpectBetweenRuns("もういちど");
}

TEST_F(RunTest, StoppingTakesBackThePointsOfTheRunWithoutAMessage) {
    Configure(5, 60, Kind::CarryAddition, "1");
    engine.StartOrStop();
    // Three of five, so the goal is not reached and there are 3 points to take back.
    Solve(3);
    Ticks(7);
    engine.StartOrStop();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(state().Points, 0);
    EXPECT_EQ(screen().PointsText, "0てん");
    EXPECT_EQ(screen().FirstOperandText, "？");
    EXPECT_EQ(screen().AnswerDisplay, "？");
    ExpectBetweenRuns("スタート");
}

TEST_F(RunTest, TheSixtiethTickEndsTheRunAndDeductsWhatTheRunEarned) {
    Configure(5, 60, Kind::CarryAddition, "1");
    engine.StartOrStop();
    Solve(1);
    engine.NewProblem();
    // A copy, because the screen is compared with it after the run has ended.
    const std::string problemOnShow = screen().FirstOperandText;
    // One tick short of the limit, so the single tick after the checks is the one that ends the
    // run.
    Ticks(59);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(state().Elapsed, 59);
    engine.Tick();
    EXPECT_EQ(view.Texts(), (Texts{"まにあわなかった～！ﾌﾟﾚｲﾔｰさん", "げんてん1てん！"}));
    EXPECT_EQ(view.messages[1].pointsBehind, 1);  // deducted after the message
    // Behind both messages the run's input is closed and the settings are not yet open: "⇔"
    // and ファイル open together after the last message, as after a stop.
    for (const RecordingView::Message& message : view.messages) {
        const DrillScreen& behind = message.screenBehind;
        EXPECT_FALSE(behind.ClockRunning) << message.text;
        EXPECT_FALSE(behind.NextKindEnabled) << message.text;
        EXPECT_FALSE(behind.FileMenuEnabled) << message.text;
        EXPECT_FALSE(behind.ProblemKeyEnabled || behind.DigitKeysEnabled || behind.WipeEnabled ||
                     behind.CheckKeyEnabled)
            << message.text;
    }
    EXPECT_EQ(state().Points, 0);
    ExpectBetweenRuns("スタート");
    // The problem stays on show, but the lost race takes no more answers.
    EXPECT_EQ(screen().FirstOperandText, problemOnShow);
    engine.Tick();  // a stopped clock does not tick
    EXPECT_EQ(state().Elapsed, 0);
}

TEST_F(RunTest, TimeBackWindsFourSecondsTwentyTimesPerRun) {
    engine.StartOrStop();
    Ticks(4);
    // At 4 seconds nothing happens and no time-back is used up; one needs more than 4 seconds
    // elapsed.
    engine.TimeBack();
    EXPECT_EQ(state().Elapsed, 4);
    EXPECT_EQ(state().TimeBacksLeft, 20);
    engine.Tick();
    engine.TimeBack();
    EXPECT_EQ(state().Elapsed, 1);
    EXPECT_EQ(state().TimeBacksLeft, 19);
    // Each round goes from 1 to 5 seconds and back to 1, which uses up the 19 that are left.
    for (int i = 0; i < 19; ++i) {
        Ticks(4);
        engine.TimeBack();
    }
    EXPECT_EQ(state().TimeBacksLeft, 0);
    Ticks(4);
    engine.TimeBack();  // the 21st does nothing
    EXPECT_EQ(state().Elapsed, 5);
    engine.StartOrStop();
    EXPECT_EQ(state().TimeBacksLeft, 0);  // a stop does not restore them
    engine.StartOrStop();
    EXPECT_EQ(state().TimeBacksLeft, 20);  // the next start does
}

// With no limit the ticks are not counted, so Elapsed stays 0. The goal then shows only its own
// message, without win or bonus, and both points still count.
TEST_F(RunTest, ATimeLimitOfZeroNeverTimesOutAndItsGoalIsNoWin) {
    Configure(2, 0, Kind::CarryAddition, "1");
    engine.StartOrStop();
    Ticks(100);
    EXPECT_EQ(state().Elapsed, 0);
    Solve(2);
    EXPECT_EQ(view.Texts(), (Texts{"ゴール、おめでとう！ﾌﾟﾚｲﾔｰさん"}));
    EXPECT_FALSE(screen().ClockRunning);
    EXPECT_EQ(screen().StartCaption, "ストップ");
    EXPECT_FALSE(screen().FileMenuEnabled);
    EXPECT_TRUE(screen().NextKindEnabled);
    EXPECT_EQ(state().Solved, 2);
    EXPECT_EQ(state().Points, 2);
}

// With a count of zero Solved does not advance, so no goal can be met, yet each right answer still
// earns its point.
TEST_F(RunTest, AProblemCountOfZeroNeverReachesTheGoal) {
    Configure(0, 60, Kind::CarryAddition, "1");
    engine.StartOrStop();
    Solve(3);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(state().Solved, 0);
    EXPECT_EQ(state().Points, 3);
    EXPECT_TRUE(screen().ClockRunning);
}

TEST_F(RunTest, FarewellStopsTheClockAndUsesPlayerName) {
    // Greet alone sets the player name; the farewell does not wait for ConfirmName.
    engine.Greet("はなこ");
    engine.StartOrStop();
    engine.SayFarewell();
    EXPECT_FALSE(screen().ClockRunning);
    EXPECT_EQ(view.Texts(), (Texts{"はなこさん、またべんきょうしようね"}));
}

}  // namespace
}  // namespace parumin::testing
