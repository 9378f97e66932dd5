#pragma once
// Numbers as the child sees them and as texts are read back into numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parumin {

// Plain decimal, "-" before a negative number, no grouping.
std::string ToDecimal(std::int64_t value);

// A 32-bit signed integer from text: blanks before it are skipped, then either an optional
// sign and decimal digits, or "$", "x", "X", "0x", "0X" and hexadecimal digits (the 32 bits
// taken as signed, so "$FFFFFFFF" is -1). Nothing may follow. Empty on any failure.
std::optional<std::int32_t> ReadInt32(std::string_view text);

// A decimal number with "." as the point, surrounding blanks ignored, whatever the locale.
std::optional<double> ReadDecimal(std::string_view text);

// To the nearest whole number, an exact half to the even neighbour; empty when the result
// does not fit in 32 bits.
std::optional<std::int32_t> RoundHalfEven(double value);

}  // namespace parumin
