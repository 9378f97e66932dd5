/*
 * Converts code page 932 bytes to UTF-8 and back by table lookup. Decoding tries a double-byte
 * character first, then a single byte, and finally an escape code point that carries the raw byte.
 * Encoding reads one code point at a time and tests for an escape before searching the encoding
 * table. Both directions keep no state between calls, and neither reports failure to the caller.
 */
#include "Cp932.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Cp932Table.h"
#include "Utf8.h"

namespace parumin {

namespace {

using cp932::kNoChar;
constexpr char32_t kEscapeBase = 0xDC00;  // U+DC00 + byte stands for a raw byte

// One code point from UTF-8 at `pos`, advancing past it. Surrogates are accepted, since the
// escapes are written that way; a malformed sequence yields nothing and consumes one byte.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos) {
    // The caller must pass a position inside the text, since the first byte is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(pos);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (first < 0x80) {
        ++pos;
        return first;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2, c = first & 0x1F, smallest = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, c = first & 0x0F, smallest = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, c = first & 0x07, smallest = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    if (pos + length > text.size()) {
        ++pos;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Rejects overlong forms: E0 80 80 would give 0, below the 0x800 that three bytes must reach.
    // ED B2 81 gives 0xDC81 and passes as the escape for byte 0x81.
    if (c < smallest || c > 0x10FFFF) {
        ++pos;
        return std::nullopt;
    }
    pos += length;
    return c;
}

char16_t DecodedSingle(unsigned char byte) { return cp932::kSingleByte[byte]; }

// Both bytes must already have passed the lead and trail tests, because nothing here checks the
// indexes.
char16_t DecodedPair(unsigned char lead, unsigned char trail) {
    return cp932::kDoubleByte[cp932::LeadIndex(lead)][trail - cp932::kFirstTrail];
}

std::optional<std::uint16_t> EncodedCode(char32_t c) {
    const cp932::EncodedChar* end = cp932::kEncoded + cp932::kEncodedCount;
    // The binary search relies on the table being ordered by code point.
    const cp932::EncodedChar* found =
        std::lower_bound(cp932::kEncoded, end, c,
                         [](const cp932::EncodedChar& entry, char32_t wanted) { return entry.codePoint < wanted; });
    if (found == end || found->codePoint != c) return std::nullopt;
    return found->code;
}

}  // namespace

std::string DecodeCp932(std::string_view cp932) {
    std::string out;
    // A two-byte character becomes at most three bytes of UTF-8; this is only a hint, and the
    // string still grows when single bytes expand.
    out.reserve(cp932.size() * 3 / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        if (IsCp932LeadByte(b) && i + 1 < cp932.size()) {
            const auto trail = static_cast<unsigned char>(cp932[i + 1]);
            if (IsCp932TrailByte(trail) && DecodedPair(b, trail) != kNoChar) {
                AppendUtf8(out, DecodedPair(b, trail));
                i += 2;
                continue;
            }
        }
        // A failed pair uses up only its first byte, so in 81 0A the 81 becomes U+DC81 and the
        // line feed is still decoded by itself.
        const char16_t single = DecodedSingle(b);
        AppendUtf8(out, single != kNoChar ? single : kEscapeBase + b);
        ++i;
    }
    return out;
}

std::string EncodeCp932(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto c = NextCodePoint(utf8, pos);
        if (!c) {
            out += '?';
        } else if (*c >= kEscapeBase && *c <= kEscapeBase + 0xFF) {
            out += static_cast<char>(*c - kEscapeBase);
        } else if (const auto code = EncodedCode(*c)) {
            // The lead byte goes out first: code 0x8140 is written as 81 40.
            if (*code > 0xFF) out += static_cast<char>(*code >> 8);
            out += static_cast<char>(*code & 0xFF);
        } else {
            out += '?';
        }
    }
    return out;
}

}  // namespace parumin
