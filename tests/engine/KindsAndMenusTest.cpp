/*
 * Checks what the kind keys, the menus, the greeting and the bonus panel leave in the engine's
 * state and on its screen. The tests call the engine as the window would and read the result back
 * as exact text. A kind is held as two separate strings, title and sign, so several tests look at
 * whether both change or only one. Values that no menu offers are brought in through
 * ApplyStoredSettings.
 */
#include "EngineFixture.h"

namespace parumin::testing {
namespace {

// The seventh title, addition with carrying, is the row just before the first one listed, so seven
// presses close the circle. After multiplication, the last row, the list wraps to addition without
// carrying.
TEST_F(EngineTest, NextKindCyclesThroughAllSevenInTableOrder) {
    std::vector<std::string> titles;
    for (int i = 0; i < 7; ++i) {
        engine.NextKind();
        titles.push_back(state().KindTitle + state().OperatorSign);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"いろいろなたしざん＋", "くりさがりなしのひきざん－",
                                                "くりさがりありのひきざん－", "いろいろなひきざん－",
                                                "２けたX１けたのかけざんＸ", "くりあがりなしのたしざん＋",
                                                "くりあがりありのたしざん＋"}));
}

TEST_F(EngineTest, GroupEntriesSetTheSignAndSubmenuEntriesOnlyTheTitle) {
    // Leaves a subtraction title under the addition sign, so the next call has to replace the
    // title itself for the check to pass.
    engine.SelectSubmenuKind(Kind::BorrowSubtraction);
    engine.SelectAdditionGroup();  // opening "たしざん" alone selects carrying addition
    EXPECT_EQ(state().KindTitle, "くりあがりありのたしざん");
    EXPECT_EQ(state().OperatorSign, "＋");
    engine.SelectSubtractionGroup();
    engine.SelectSubmenuKind(Kind::AssortedSubtraction);
    EXPECT_EQ(state().KindTitle, "いろいろなひきざん");
    EXPECT_EQ(state().OperatorSign, "－");
    engine.SelectMultiplication();
    EXPECT_EQ(state().KindTitle, "２けたX１けたのかけざん");
    EXPECT_EQ(state().OperatorSign, "Ｘ");
}

TEST_F(EngineTest, AStoredTitleOutsideTheTableOrAMismatchedSign) {
    StoredSettings stored;
    // The multiplication title with another sign: no problem is drawn, "⇔" still moves on.
    stored.KindTitle = "２けたX１けたのかけざん";
    stored.OperatorSign = "＋";
    engine.ApplyStoredSettings(stored);
    engine.StartOrStop();
    engine.NewProblem();
    EXPECT_TRUE(random.asked.empty());
    EXPECT_EQ(screen().FirstOperandText, "？");
    EXPECT_TRUE(screen().DigitKeysEnabled);  // the inputs are switched all the same
    EXPECT_FALSE(screen().ProblemKeyEnabled);
    // The run has to be stopped first, because the kind key is disabled while the clock runs.
    engine.StartOrStop();
    engine.NextKind();
    EXPECT_EQ(state().KindTitle, "くりあがりなしのたしざん");
    EXPECT_EQ(state().OperatorSign, "＋");

    // An unknown title: "⇔" changes nothing.
    stored.KindTitle = "なにか";
    stored.OperatorSign = "？";
    engine.ApplyStoredSettings(stored);
    engine.NextKind();
    EXPECT_EQ(state().KindTitle, "なにか");
    EXPECT_EQ(state().OperatorSign, "？");
}

TEST_F(EngineTest, MenuChoicesSetTheMaximumAndTheFixedLabelText) {
    engine.ChooseTimeLimit(kTimeLimitChoices[5]);
    // The state holds seconds and the label minutes: 900 / 60 gives "15".
    EXPECT_EQ(state().TimeLimit, 900);
    EXPECT_EQ(screen().TimeLimitText, "15");
    engine.ChooseProblemCount(kProblemCountChoices[5]);
    EXPECT_EQ(state().ProblemCount, 25);
    EXPECT_EQ(screen().ProblemCountText, "25");
    engine.ChoosePenalty(kPenaltyOff);
    EXPECT_EQ(state().PenaltyText, "減点なし");
    EXPECT_EQ(engine.CurrentSettings("x").PenaltyText, "減点なし");
}

TEST_F(EngineTest, SummaryLabelsRoundMinutesHalfToEvenAndIgnoreNegativeMaxima) {
    // Half minutes go to the even neighbour: 90 s is 1.5 and gives 2, 150 s is 2.5 and also gives
    // 2, 210 s is 3.5 and gives 4. 89 s is just under 1.5 and gives 1.
    const std::vector<std::pair<std::int32_t, std::string>> cases{{90, "2"},  {150, "2"}, {30, "0"},
                                                                  {210, "4"}, {0, "0"},   {89, "1"}};
    for (const auto& [seconds, minutes] : cases) {
        StoredSettings stored;
        stored.TimeLimit = seconds;
        stored.ProblemCount = -5;
        engine.ApplyStoredSettings(stored);
        engine.ShowSummaryLabels();
        EXPECT_EQ(screen().TimeLimitText, minutes) << seconds;
        // The stored -5 never reaches the label.
        EXPECT_EQ(screen().ProblemCountText, "2");
    }
}

TEST_F(EngineTest, GreetingAndNames) {
    engine.Greet("");
    EXPECT_EQ(screen().WelcomeQuestion, "あなたのお名前は？");
    EXPECT_EQ(screen().WelcomeSuffix, "");
    engine.ConfirmName("");
    EXPECT_FALSE(screen().WelcomeVisible);
    EXPECT_EQ(screen().DisplayedName, "ﾌﾟﾚｲﾔｰ");
    EXPECT_EQ(state().PlayerName, "ﾌﾟﾚｲﾔｰ");

    // A second engine on the same view, random source and clock stands for a later start with a
    // remembered name.
    DrillEngine returning{view, random, clock};
    returning.Greet("じろう");
    EXPECT_EQ(returning.Screen().WelcomeQuestion, "まいど");
    EXPECT_EQ(returning.Screen().WelcomeSuffix, "さんですね！");
    EXPECT_EQ(returning.State().PlayerName, "じろう");
    returning.ConfirmName("  ");  // blanks alone are a name
    EXPECT_EQ(returning.Screen().DisplayedName, "  ");
}

TEST_F(EngineTest, MultiplierChoicesCopyTheItemAndResetWritesTheResetValues) {
    engine.ChooseMultiplier(Kind::CarryAddition, 1);
    EXPECT_EQ(state().Multipliers[IndexOf(Kind::CarryAddition)], "0.25");
    engine.ChooseMultiplier(Kind::Multiplication, 9);
    EXPECT_EQ(state().Multipliers[IndexOf(Kind::Multiplication)], "3");
    try {
        engine.ChooseMultiplier(Kind::Multiplication, -1);
        // Without this line the test would pass if nothing were thrown. FAIL returns from the
        // test, so the handler below does not swallow it.
        FAIL();
    } catch (const DrillFailure& failure) {
        EXPECT_EQ(std::string(failure.what()), "リストのインデックスが範囲を超えています (-1)");
        EXPECT_EQ(WithFinalPeriod(failure.what()), failure.what());  // ends in ")", no period
    }
    EXPECT_EQ(state().Multipliers[IndexOf(Kind::Multiplication)], "3");
    engine.ResetMultipliers();
    // Multipliers are kept as text, so the blank at the end of "1.5 " counts in this comparison.
    EXPECT_EQ(state().Multipliers, (std::array<std::string, kKindCount>{"0", "1", "0.5", "0", "1", "0.5", "1.5 "}));
}

}  // namespace
}  // namespace parumin::testing
