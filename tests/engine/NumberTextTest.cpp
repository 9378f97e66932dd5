/*
 * Checks the conversions between text and numbers and the final period of error texts. ReadInt32
 * and ReadDecimal give an empty optional for text they refuse, so a refusal differs from a zero.
 * They also differ on blanks: both skip leading ones, but only ReadDecimal accepts them at the
 * end.
 */
#include <gtest/gtest.h>

#include "Failure.h"
#include "NumberText.h"

namespace parumin {
namespace {

// Hexadecimal digits fill a 32-bit pattern that is then read as signed, so "$FFFFFFFF" is -1,
// while decimal text must fit the signed range. Length alone decides nothing: 100,000 zeros before
// a 1 still give 1.
TEST(ReadInt32, FollowsTheConversionTable) {
    const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases{
        {"2", 2},
        {"  42", 42},
        {"+7", 7},
        {"-5", -5},
        {"0", 0},
        {"0x0A", 10},
        {"0X0a", 10},
        {"$A", 10},
        {"xff", 255},
        {"Xff", 255},
        {"$FFFFFFFF", -1},
        {"$7FFFFFFF", 2147483647},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"$100000000", {}},
        {"", {}},
        {"   ", {}},
        {"abc", {}},
        {"7.5", {}},
        {"5 ", {}},
        {"-", {}},
        {"$", {}},
        {"0x", {}},
        {"-$A", {}},
        {"\t5", {}},
        {std::string(100'000, '0') + "1", 1},
        {std::string(100'000, '9'), {}}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(ReadInt32(text), expected) << '"' << text.substr(0, 20) << '"';
}

TEST(ReadDecimal, IgnoresBlanksAndTheLocale) {
    EXPECT_EQ(ReadDecimal("1.5 "), 1.5);
    EXPECT_EQ(ReadDecimal(" 0.25"), 0.25);
    EXPECT_EQ(ReadDecimal("5"), 5.0);
    EXPECT_EQ(ReadDecimal("-5"), -5.0);
    EXPECT_EQ(ReadDecimal("+1.25"), 1.25);
    for (const char* bad : {"", " ", "+", "abc", "1,5", "1.5x", "nan", "inf", "++1", "+-5", "--5"})
        EXPECT_FALSE(ReadDecimal(bad)) << bad;
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(7.4999), 7);
    // 3e9 is above 2147483647, so there is no result.
    EXPECT_FALSE(RoundHalfEven(3e9));
}

// In ASCII ")" and "-" sort before ".", so neither gets a period, and "." itself is not doubled.
TEST(WithFinalPeriod, AppendsOnlyAfterCharactersThatSortAfterThePeriod) {
    EXPECT_EQ(WithFinalPeriod("ありません"), "ありません.");
    EXPECT_EQ(WithFinalPeriod("x"), "x.");
    EXPECT_EQ(WithFinalPeriod("(1)"), "(1)");
    EXPECT_EQ(WithFinalPeriod("end."), "end.");
    EXPECT_EQ(WithFinalPeriod("a-"), "a-");
    EXPECT_EQ(WithFinalPeriod(""), "");
}

}  // namespace
}  // namespace parumin
