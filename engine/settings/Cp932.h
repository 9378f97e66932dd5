#pragma once
// Code page 932 (Shift-JIS) at the edge of the settings file. Texts inside the program are
// UTF-8; the file holds code page 932 bytes.
//
// Nothing a user stored is lost: a byte that is not part of a valid code page 932 character
// (a stray lead byte, an unassigned code, a double-byte character cut in half, or one of the
// duplicate codes that do not map back to themselves) is decoded to the private code point
// U+DC00 + byte, written as a three-byte UTF-8 sequence. Encoding turns such a code point back
// into the very same byte, so decoding and encoding again gives the original bytes.
//
// Encoding a character that code page 932 cannot hold gives "?", as the ANSI profile functions
// do; so does a malformed UTF-8 sequence (one "?" per byte).
//
// The mapping is iconv's "CP932", kept as tables in the program (Cp932Table.h): converting
// needs no converter at run time and costs nothing at the first use.

#include <string>
#include <string_view>

namespace parumin {

// Whether a byte starts a double-byte character of code page 932.
constexpr bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Whether a byte may follow a lead byte as the second byte of a double-byte character.
constexpr bool IsCp932TrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

std::string DecodeCp932(std::string_view cp932);
std::string EncodeCp932(std::string_view utf8);

}  // namespace parumin
