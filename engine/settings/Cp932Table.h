#pragma once
// The code page 932 tables behind the codec (Cp932.h), kept as data in Cp932Table.cpp and
// written by Cp932TableGenerator from iconv. Only codes that convert both ways are in the
// decoding tables; the encoding table holds their characters and also those that the
// converter maps one way onto the code of another character (a wave dash onto the full-width
// tilde). Every character involved lies in the basic plane. All of it is constant data, so
// the first conversion of a run costs no more than any other.

#include <cstddef>
#include <cstdint>

namespace parumin::cp932 {

// No character: U+FFFF is a noncharacter that no code stands for.
inline constexpr char16_t kNoChar = 0xFFFF;

// The lead bytes 0x81-0x9F and 0xE0-0xFC, one row each; a row has a place for every byte
// from the first to the last trail byte (0x7F among them, which holds nothing).
inline constexpr std::size_t kLeadCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
inline constexpr unsigned kFirstTrail = 0x40;
inline constexpr unsigned kLastTrail = 0xFC;
inline constexpr std::size_t kTrailCount = kLastTrail - kFirstTrail + 1;

constexpr std::size_t LeadIndex(unsigned char lead) {
    return lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + (0x9F - 0x81 + 1);
}

// A character and its code: one byte below 0x100, else lead byte * 256 + trail byte.
struct EncodedChar {
    char16_t codePoint;
    std::uint16_t code;
};

extern const char16_t kSingleByte[256];  // kNoChar for lead bytes too
extern const char16_t kDoubleByte[kLeadCount][kTrailCount];
extern const EncodedChar kEncoded[];  // ordered by code point
extern const std::size_t kEncodedCount;

}  // namespace parumin::cp932
