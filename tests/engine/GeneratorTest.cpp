/*
 * Checks how problems are made, from exact scripted draws to properties that must hold over many
 * seeds. The scripted cases drive the engine through its menu and compare both the limits it asked
 * for and the operands it formed. The property test skips the engine and calls each kind's draw
 * function directly with a real random source. The remaining tests pin down what the generators
 * rely on: even distribution, one value used per draw, and a problem fixed by the time of day.
 */
#include <array>
#include <map>

#include "EngineFixture.h"

namespace parumin::testing {
namespace {

struct ScriptedProblem {
    const char* name;
    Kind kind;
    std::vector<std::int32_t> script;  // values the draws return, in order
    std::vector<std::int32_t> asked;   // the n of every draw, in order
    std::int32_t first;
    std::int32_t second;
    std::int32_t answer;
};
void PrintTo(const ScriptedProblem& c, std::ostream* os) { *os << c.name; }

class ScriptedGeneratorTest : public EngineTest, public ::testing::WithParamInterface<ScriptedProblem> {};

TEST_P(ScriptedGeneratorTest, DrawsInOrderAndFormsTheProblem) {
    const ScriptedProblem& p = GetParam();
    // Put the engine on the kind through its own menu operations.
    if (RowOf(p.kind).operation == Operation::Subtract) engine.SelectSubtractionGroup();
    // Multiplication is chosen by an operation of its own, while the other kinds go through the
    // submenu.
    if (p.kind == Kind::Multiplication)
        engine.SelectMultiplication();
    else
        engine.SelectSubmenuKind(p.kind);
    random.script.assign(p.script.begin(), p.script.end());
    // The last millisecond of a day, 24 * 60 * 60 * 1000 - 1, is the largest time the seed can
    // come from.
    clock.now = 86'399'999;

    engine.NewProblem();

    // Exactly one seed per problem, taken from the clock unchanged.
    EXPECT_EQ(random.seeds, std::vector<std::uint32_t>{86'399'999u});
    // Comparing the limits as well as the operands catches a wrong range that the scripted values
    // alone would hide.
    EXPECT_EQ(random.asked, p.asked);
    EXPECT_EQ(state().FirstOperand, p.first);
    EXPECT_EQ(state().SecondOperand, p.second);
    EXPECT_EQ(state().ExpectedAnswer, p.answer);
    EXPECT_EQ(screen().FirstOperandText, std::to_string(p.first));
    EXPECT_EQ(screen().SecondOperandText, std::to_string(p.second));
}

// In "Carry" the draws 3, 2, 4, 0 give tens 3 + 1 = 4 and 10 - 4 + 2 = 8, then ones 4 + 1 = 5 and
// 10 - 5 + 0 = 5, hence 45 + 85. Each second limit depends on the digit before it, so the order of
// draws matters.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ScriptedGeneratorTest,
    ::testing::Values(
        ScriptedProblem{"NoCarryPlain", Kind::NoCarryAddition, {1, 3, 2, 4}, {9, 7, 9, 6}, 23, 34, 57},
        // Both second digits 0 under a first operand ending in 3: the 0 becomes 1.
        ScriptedProblem{"NoCarryZeroBecomesOne", Kind::NoCarryAddition, {1, 0, 2, 0}, {9, 7, 9, 6}, 23, 1, 24},
        // A first operand ending in 9: R(0) still consumes a draw, and the 0 stays.
        ScriptedProblem{"NoCarryZeroUnderNine", Kind::NoCarryAddition, {0, 0, 8, 0}, {9, 8, 9, 0}, 19, 0, 19},
        ScriptedProblem{"NoCarryTensNine", Kind::NoCarryAddition, {8, 0, 0, 2}, {9, 0, 9, 8}, 91, 2, 93},
        ScriptedProblem{"Carry", Kind::CarryAddition, {3, 2, 4, 0}, {9, 4, 9, 5}, 45, 85, 130},
        ScriptedProblem{"Assorted", Kind::AssortedAddition, {98, 0}, {99, 99}, 99, 1, 100},
        ScriptedProblem{"NoBorrow", Kind::NoBorrowSubtraction, {4, 2, 6, 3}, {9, 5, 9, 7}, 57, 23, 34},
        // The first pass draws equal ones digits, so both are drawn again; the tens stay.
        ScriptedProblem{"BorrowRedraw", Kind::BorrowSubtraction, {4, 2, 3, 0, 1, 5}, {9, 5, 9, 7, 9, 9}, 51, 26, 25},
        ScriptedProblem{"AssortedSubtraction", Kind::AssortedSubtraction, {49, 49}, {99, 50}, 50, 49, 1},
        ScriptedProblem{"MultiplicationLargest", Kind::Multiplication, {88, 8}, {89, 9}, 98, 9, 882}),
    [](const auto& info) { return std::string(info.param.name); });

// Every kind's promise about its columns, over many seeds of the real source.
TEST(GeneratorProperties, EachKindKeepsItsPromisesOverManySeeds) {
    MersenneRandom random;
    for (std::uint32_t seed = 0; seed < 20'000; ++seed) {
        for (const KindRow& row : kKinds) {
            TDrillState s;
            // Seeding again for each kind makes its problem depend on the seed alone, not on how
            // many values the kinds before it used.
            random.Seed(seed);
            row.Draw(s, random);
            const int a = s.FirstOperand, b = s.SecondOperand;
            SCOPED_TRACE(std::string(row.Title) + " " + std::to_string(a) + " " + std::to_string(b));
            switch (row.kind) {
                case Kind::NoCarryAddition:
                    ASSERT_TRUE(a >= 11 && a <= 99 && a % 10 != 0);
                    ASSERT_TRUE(b >= 0 && b <= 77);
                    ASSERT_LE(a % 10 + b % 10, 9);
                    ASSERT_LE(a / 10 + b / 10, 9);
                    // A second operand of 0 is allowed only when the first ends in 9, where any
                    // other ones digit would carry.
                    if (b == 0) {
                        ASSERT_EQ(a % 10, 9);
                    }
                    break;
                case Kind::CarryAddition:
                    ASSERT_TRUE(a >= 11 && a <= 99 && b >= 11 && b <= 99);
                    ASSERT_GE(a % 10 + b % 10, 10);
                    // The tens must reach 10 without help from the ones, so both columns carry.
                    ASSERT_GE(a / 10 + b / 10, 10);
                    break;
                case Kind::AssortedAddition:
                case Kind::AssortedSubtraction:
                    ASSERT_TRUE(a >= 1 && a <= 99);
                    if (row.kind == Kind::AssortedAddition) {
                        ASSERT_TRUE(b >= 1 && b <= 99);
                    } else {
                        ASSERT_TRUE(b >= 0 && b < a);
                    }
                    break;
                case Kind::NoBorrowSubtraction:
                    ASSERT_TRUE(a >= 11 && a <= 99 && a % 10 != 0);
                    ASSERT_LT(b % 10, a % 10);
                    ASSERT_LT(b / 10, a / 10);
                    break;
                case Kind::BorrowSubtraction:
                    // The first operand's ones digit must be the smaller one, so it is at most 8
                    // and the number at most 98. The second needs smaller tens to keep the result
                    // positive, so it ends at 89.
                    ASSERT_TRUE(a >= 10 && a <= 98 && b >= 1 && b <= 89);
                    ASSERT_LT(a % 10, b % 10);
                    ASSERT_GE(a - b, 1);
                    break;
                case Kind::Multiplication: ASSERT_TRUE(a >= 10 && a <= 98 && b >= 1 && b <= 9); break;
            }
        }
    }
}

TEST(RandomDraw, IsUniformAndZeroForNoChoice) {
    MersenneRandom random;
    // The fixed seed makes this statistical check repeatable: it gives the same counts on every
    // run.
    random.Seed(7);
    constexpr int n = 9, draws = 90'000;
    std::array<int, n> counts{};
    for (int i = 0; i < draws; ++i) {
        const int value = random.Draw(n);
        // Also guards the array index on the next line.
        ASSERT_TRUE(value >= 0 && value < n);
        ++counts[static_cast<std::size_t>(value)];
    }
    // Chi-square with 8 degrees of freedom; 26.1 is the 0.1 % point.
    double chiSquare = 0;
    // 90,000 divides evenly by 9, so the expected count is exactly 10,000 and the integer division
    // loses nothing.
    for (int c : counts) chiSquare += (c - draws / n) * double(c - draws / n) / (draws / n);
    EXPECT_LT(chiSquare, 26.1);

    EXPECT_EQ(random.Draw(0), 0);
}

TEST(RandomDraw, ZeroStillConsumesOneValue) {
    MersenneRandom a, b;
    a.Seed(1);
    b.Seed(1);
    a.Draw(0);
    b.Draw(5);
    // The next draws agree only if Draw(0) moved its source on as far as Draw(5) did. A shortcut
    // for 0 would shift every later digit of a problem.
    EXPECT_EQ(a.Draw(1000), b.Draw(1000));
}

TEST_F(EngineTest, TheSameTimeOfDayGivesTheSameProblem) {
    MersenneRandom real;
    // Both engines share one source, so the second would continue where the first stopped if
    // NewProblem didn't seed it again from the clock.
    DrillEngine a{view, real, clock}, b{view, real, clock};
    clock.now = 4242;
    a.NewProblem();
    b.NewProblem();
    EXPECT_EQ(a.State().FirstOperand, b.State().FirstOperand);
    EXPECT_EQ(a.State().SecondOperand, b.State().SecondOperand);
}

}  // namespace
}  // namespace parumin::testing
