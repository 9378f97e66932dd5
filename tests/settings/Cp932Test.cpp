#include "Cp932.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace parumin {
namespace {

struct KnownText {
    std::string utf8;
    std::string cp932;
};

TEST(Cp932, KnownTextsConvertBothWays) {
    const KnownText cases[] = {
        {"mondaisuu=60 ;[]\\~", "mondaisuu=60 ;[]\\~"},
        {"＋", "\x81\x7B"},
        {"－", "\x81\x7C"},
        {"Ｘ", "\x82\x77"},
        {"２けたX１けたのかけざん", "\x82\x51\x82\xAF\x82\xBD" "X" "\x82\x50\x82\xAF\x82\xBD\x82\xCC\x82\xA9\x82\xAF\x82\xB4\x82\xF1"},
        {"減点の有無", "\x8C\xB8\x93_\x82\xCC\x97L\x96\xB3"},
        {"ﾌﾟﾚｲﾔｰ", "\xCC\xDF\xDA\xB2\xD4\xB0"},  // half-width katakana are single bytes
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const KnownText& text : cases) {
        EXPECT_EQ(EncodeCp932(text.utf8), text.cp932) << text.utf8;
        EXPECT_EQ(DecodeCp932(text.cp932), text.utf8) << text.utf8;
    }
}

TEST(Cp932, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(EncodeCp932("é"), "?");
    EXPECT_EQ(EncodeCp932("a😀b"), "a?b");
    EXPECT_EQ(EncodeCp932("한"), "?");
    // Malformed UTF-8 gives one "?" per byte that does not start a character.
    EXPECT_EQ(EncodeCp932("x\xC3"), "x?");
    EXPECT_EQ(EncodeCp932("\xE3\x81"), "??");
    EXPECT_EQ(EncodeCp932("\xC0\xAF"), "??");  // an overlong "/"
    // A wave dash has no code of its own, but the converter maps it onto the full-width tilde.
    EXPECT_EQ(EncodeCp932("〜"), "\x81\x60");
}

// Whatever the bytes, decoding and encoding again gives them back: invalid and one-way codes
// travel as escapes.
TEST(Cp932, EveryByteSequenceSurvivesDecodingAndEncoding) {
    for (unsigned first = 0; first < 256; ++first) {
        for (unsigned second = 0; second < 256; ++second) {
            const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
            ASSERT_EQ(EncodeCp932(DecodeCp932(bytes)), bytes) << std::hex << first << " " << second;
        }
    }
    std::mt19937 random(932);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(static_cast<std::size_t>(round % 40), '\0');
        for (char& b : bytes) b = static_cast<char>(byte(random));
        ASSERT_EQ(EncodeCp932(DecodeCp932(bytes)), bytes);
    }
}

TEST(Cp932, InvalidBytesDecodeToEscapesNotToCharacters) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string decoded;
    };
    const Case cases[] = {
        {"a lead byte at the end", "a\x82", "a\xED\xB2\x82"},
        {"a lead byte before a byte that cannot follow it", "\x82" "0", "\xED\xB2\x82" "0"},
        {"an unassigned double-byte code", "\x85\x40", "\xED\xB2\x85@"},
        {"a byte that is no character", "\xFD", "\xED\xB3\xBD"},
        // Two codes for one character: only the one that the encoder gives back decodes.
        {"the NEC-selected duplicate of an IBM extension", "\xED\x40", "\xED\xB3\xAD@"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeCp932(c.bytes), c.decoded) << c.what;
    EXPECT_EQ(DecodeCp932("\xFA\x5C"), "纊");
}

}  // namespace
}  // namespace parumin
