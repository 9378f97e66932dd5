#include "Cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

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
        {"２けたX１けたのかけざん",
         "\x82\x51\x82\xAF\x82\xBD"
         "X"
         "\x82\x50\x82\xAF\x82\xBD\x82\xCC\x82\xA9\x82\xAF\x82\xB4\x82\xF1"},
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
        {"a lead byte before a byte that cannot follow it",
         "\x82"
         "0",
         "\xED\xB2\x82"
         "0"},
        {"an unassigned double-byte code", "\x85\x40", "\xED\xB2\x85@"},
        {"a byte that is no character", "\xFD", "\xED\xB3\xBD"},
        // Two codes for one character: only the one that the encoder gives back decodes.
        {"the NEC-selected duplicate of an IBM extension", "\xED\x40", "\xED\xB3\xAD@"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeCp932(c.bytes), c.decoded) << c.what;
    EXPECT_EQ(DecodeCp932("\xFA\x5C"), "纊");
}

// The system's converter, the reference that the codec's tables were taken from.
class Iconv {
public:
    Iconv(const char* to, const char* from) : m_handle(iconv_open(to, from)) {}
    ~Iconv() {
        if (Works()) iconv_close(m_handle);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool Works() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted, or nothing when any of it does not convert.
    std::optional<std::string> Convert(std::string input) {
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = input.data();
        std::size_t inLeft = input.size();
        std::array<char, 16> out{};
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        if (iconv(m_handle, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            iconv(m_handle, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        return std::string(out.data(), outPtr);
    }

private:
    iconv_t m_handle;
};

std::string Utf8(char32_t c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    if (c < 0x10000)
        return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
}

// The tests below compare the codec with the system's converter; without one they cannot run,
// and fail rather than skip, so that a run never passes with fewer tests.
constexpr const char* kNoConverter = "this system's iconv has no CP932 converter (glibc's gconv modules)";

bool IsOneCharacter(const std::string& utf8) {
    if (utf8.empty()) return false;
    const auto first = static_cast<unsigned char>(utf8[0]);
    const std::size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    return utf8.size() == length;
}

// Every code that iconv converts to one character and back to the same code decodes to that
// character; any other code decodes to the escape of its first byte.
TEST(Cp932, EveryCodeDecodesAsTheSystemsConverterRoundTripsIt) {
    Iconv decoder("UTF-8", "CP932"), encoder("CP932", "UTF-8");
    ASSERT_TRUE(decoder.Works() && encoder.Works()) << kNoConverter;
    std::vector<std::string> codes;
    for (unsigned b = 0; b < 256; ++b)
        if (!IsCp932LeadByte(static_cast<unsigned char>(b))) codes.push_back(std::string(1, static_cast<char>(b)));
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
            if (IsCp932LeadByte(static_cast<unsigned char>(lead)) &&
                IsCp932TrailByte(static_cast<unsigned char>(trail)))
                codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    int roundTrips = 0;
    for (const std::string& code : codes) {
        const auto utf8 = decoder.Convert(code);
        const std::string decoded = DecodeCp932(code);
        if (utf8 && IsOneCharacter(*utf8) && encoder.Convert(*utf8) == code) {
            ASSERT_EQ(decoded, *utf8) << std::hex << "code "
                                      << static_cast<unsigned>(static_cast<unsigned char>(code[0]));
            ++roundTrips;
        } else {
            // The first byte travels as its escape, U+DC00 + byte.
            ASSERT_EQ(decoded.substr(0, 3), Utf8(0xDC00 + static_cast<unsigned char>(code[0])))
                << std::hex << "code " << static_cast<unsigned>(static_cast<unsigned char>(code[0]));
        }
    }
    EXPECT_GT(roundTrips, 9000);  // the JIS characters, NEC and IBM extensions, ASCII and kana
}

// Every character encodes as iconv encodes it to one or two bytes; any other gives "?".
TEST(Cp932, EveryCharacterEncodesAsTheSystemsConverterEncodesIt) {
    Iconv encoder("CP932", "UTF-8");
    ASSERT_TRUE(encoder.Works()) << kNoConverter;
    int encoded = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;  // no characters; U+DC00 + byte is an escape
        const std::string utf8 = Utf8(c);
        const auto bytes = encoder.Convert(utf8);
        const bool encodes = bytes && !bytes->empty() && bytes->size() <= 2;
        ASSERT_EQ(EncodeCp932(utf8), encodes ? *bytes : "?") << "U+" << std::hex << static_cast<unsigned>(c);
        encoded += encodes;
    }
    EXPECT_GT(encoded, 9000);
}

}  // namespace
}  // namespace parumin
