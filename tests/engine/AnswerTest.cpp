/*
 * Plays one addition problem through the engine, from typed digits to the verdict, and checks
 * score, verdict, faces and enabled keys after each step. The fixture scripts the random draws so
 * that the problem is 23 + 34, and the tests build on its answer of 57. Digits are entered ones
 * first, so each new digit lands to the left of the earlier ones. Two parameterized groups cover
 * the price of a wrong answer and answers too large to convert.
 */
#include "EngineFixture.h"

namespace parumin::testing {
namespace {

// Bundles the enabled flags so that one comparison checks them together and a key left on by
// mistake can't go unnoticed.
struct Inputs {
    bool digits, wipe, problem, check;
    bool operator==(const Inputs&) const = default;
};
Inputs InputsOf(const DrillScreen& s) {
    return {s.DigitKeysEnabled, s.WipeEnabled, s.ProblemKeyEnabled, s.CheckKeyEnabled};
}

class AnswerTest : public EngineTest {
protected:
    void SetUp() override {
        engine.SelectSubmenuKind(Kind::NoCarryAddition);
        engine.StartOrStop();
        // The draws give the first tens less one, the second tens, the first ones less one and the
        // second ones: 1 + 1 = 2, 3, 2 + 1 = 3 and 4.
        random.script = {1, 3, 2, 4};  // 23 + 34
        engine.NewProblem();
        ASSERT_EQ(state().ExpectedAnswer, 57);
    }
};

TEST_F(AnswerTest, DigitsGrowLeftwardsAndSwitchTheInputs) {
    EXPECT_EQ(InputsOf(screen()), (Inputs{true, true, false, false}));
    EXPECT_EQ(screen().AnswerDisplay, "");
    engine.TypeDigit('3');
    engine.TypeDigit('2');
    engine.TypeDigit('1');
    EXPECT_EQ(state().AnswerText, "123");
    EXPECT_EQ(screen().AnswerDisplay, "123");
    // The first digit enables checking, and wiping turns it off again, so an empty answer can't be
    // submitted through the keys.
    EXPECT_EQ(InputsOf(screen()), (Inputs{true, true, false, true}));

    engine.WipeAnswer();
    EXPECT_EQ(state().AnswerText, "");
    EXPECT_EQ(InputsOf(screen()), (Inputs{true, true, false, false}));
}

TEST_F(AnswerTest, CorrectAnswerScoresAndAsksForTheNextProblem) {
    engine.TypeDigit('7');
    engine.TypeDigit('5');
    engine.CheckAnswer();
    EXPECT_EQ(screen().Verdict, "せいかい");
    EXPECT_TRUE(screen().HappyFaceVisible);
    EXPECT_FALSE(screen().SadFaceVisible);
    EXPECT_EQ(state().Solved, 1);
    EXPECT_EQ(state().Points, 1);
    EXPECT_EQ(screen().PointsText, "1てん");
    EXPECT_EQ(InputsOf(screen()), (Inputs{false, false, true, false}));
}

TEST_F(AnswerTest, LeadingZerosCountForNothing) {
    engine.TypeDigit('7');
    engine.TypeDigit('5');
    // Zeros typed after 7 and 5 end up in front of them. They stay on the display but don't change
    // the value, which is still 57.
    for (int i = 0; i < 30; ++i) engine.TypeDigit('0');
    EXPECT_EQ(screen().AnswerDisplay, std::string(30, '0') + "57");
    engine.CheckAnswer();
    EXPECT_EQ(screen().Verdict, "せいかい");
}

struct WrongCase {
    const char* name;
    const char* penalty;
    bool solvedOneFirst;
    std::int32_t solvedAfter;
    std::int32_t pointsAfter;
};
void PrintTo(const WrongCase& c, std::ostream* os) { *os << c.name; }

class WrongAnswerTest : public AnswerTest, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongAnswerTest, CostsAStepAndAPointOnlyWithThePenaltyOnAndSomethingSolved) {
    const WrongCase& c = GetParam();
    engine.ChoosePenalty(c.penalty);
    engine.ChooseProblemCount(kProblemCountChoices[1]);  // 5, so one answer is no goal
    // A penalty needs something to take away, so these cases first score one correct answer and
    // then replay the same draws to get 57 again.
    if (c.solvedOneFirst) {
        TypeNumber(57);
        engine.CheckAnswer();
        random.script = {1, 3, 2, 4};
        engine.NewProblem();
    }
    TypeNumber(58);
    engine.CheckAnswer();
    EXPECT_EQ(screen().Verdict, "ざんねん");
    EXPECT_TRUE(screen().SadFaceVisible);
    EXPECT_FALSE(screen().HappyFaceVisible);
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(state().Solved, c.solvedAfter);
    EXPECT_EQ(state().Points, c.pointsAfter);
    // The way on is "やりなおし": only the wipe key is left.
    EXPECT_EQ(InputsOf(screen()), (Inputs{false, true, false, false}));
    engine.WipeAnswer();
    EXPECT_EQ(InputsOf(screen()), (Inputs{true, true, false, false}));
}

// With the penalty on, one solved problem and one point both fall back to 0, and with nothing
// solved they stay at 0 instead of going negative. The last case shows that a text merely
// resembling the "off" choice still counts as on.
INSTANTIATE_TEST_SUITE_P(Penalty, WrongAnswerTest,
                         ::testing::Values(WrongCase{"NothingSolvedYet", "減点あり", false, 0, 0},
                                           WrongCase{"PenaltyOn", "減点あり", true, 0, 0},
                                           WrongCase{"PenaltyOff", "減点なし", true, 1, 1},
                                           WrongCase{"AnyOtherTextCountsAsOn", "なし", true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConversionCase {
    const char* typed;  // as shown, leftmost first
    bool converts;
};
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.typed; }

class ConversionTest : public AnswerTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionTest, ATooLargeAnswerFailsAndChangesNothing) {
    const std::string typed = GetParam().typed;
    // The text is written as displayed, so it is typed from its right end.
    for (auto it = typed.rbegin(); it != typed.rend(); ++it) engine.TypeDigit(*it);
    // Both snapshots must be copies: the accessors return references, and comparing those with
    // themselves later would prove nothing.
    const TDrillState stateBefore = state();
    const DrillScreen screenBefore = screen();
    if (GetParam().converts) {
        EXPECT_NO_THROW(engine.CheckAnswer());
        // No converting case equals 57, so getting as far as the "wrong" verdict proves that the
        // conversion went through.
        EXPECT_EQ(screen().Verdict, "ざんねん");
        return;
    }
    try {
        engine.CheckAnswer();
        FAIL() << "no failure for " << typed;
    } catch (const DrillFailure& failure) {
        EXPECT_EQ(std::string(failure.what()), "'" + typed + "' は整数ではありません");
        EXPECT_EQ(WithFinalPeriod(failure.what()), "'" + typed + "' は整数ではありません.");
    }
    EXPECT_EQ(state(), stateBefore);
    EXPECT_EQ(screen(), screenBefore);
    EXPECT_TRUE(screen().CheckKeyEnabled);
    EXPECT_EQ(view.beeps, 0);
}

// The limit is the largest 32-bit signed value, 2147483647; one more already fails. It concerns
// the value, not the length: the long row of zeros ending in 1 converts, while the equally long
// row of nines doesn't.
INSTANTIATE_TEST_SUITE_P(Limits, ConversionTest,
                         ::testing::Values(ConversionCase{"2147483647", true}, ConversionCase{"2147483648", false},
                                           ConversionCase{"12345678901", false},
                                           ConversionCase{"00000000000000000000000000000000000001", true},
                                           ConversionCase{"99999999999999999999999999999999999999", false}));

}  // namespace
}  // namespace parumin::testing
