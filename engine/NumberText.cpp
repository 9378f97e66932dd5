/*
 * Turns numbers into text and text into numbers for the drill. CheckAnswer passes the typed digits
 * to ReadInt32, while AddBonus passes a multiplier to ReadDecimal and its product with the problem
 * count to RoundHalfEven. Malformed text and out-of-range values come back as nullopt, so the
 * caller decides what to report. The functions share no state and can be called in any order.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace parumin {

std::string ToDecimal(std::int64_t value) { return std::to_string(value); }

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ReadHexDigits(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so value stays below 2^32 and the next multiplication by 16
        // cannot overflow 64 bits.
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    // The digits are a 32-bit pattern, not a magnitude: "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ReadDecimalDigits(std::string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    // Accumulate as a magnitude with an early stop, so 100,000 digits cost one pass and no
    // overflow; leading zeros add nothing.
    constexpr std::uint64_t limit = std::uint64_t{1} << 31;  // |INT32_MIN|
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // The limit itself passes here, because 2147483648 is valid with a minus sign; the sign is
        // weighed after the loop.
        if (value > limit) return std::nullopt;
    }
    // Negated in 64 bits, since 2^31 has no positive int32 form.
    if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
    if (value == limit) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool StartsWithHexPrefix(std::string_view text) {
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

}  // namespace

// Only leading spaces are skipped; a trailing one fails as a non-digit. A sign leads to decimal
// digits only, so "-$5" is refused.
std::optional<std::int32_t> ReadInt32(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    std::string_view rest = text.substr(start);
    if (rest.empty()) return std::nullopt;

    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') return ReadHexDigits(rest.substr(1));
    if (StartsWithHexPrefix(rest)) return ReadHexDigits(rest.substr(2));

    bool negative = false;
    if (rest[0] == '-' || rest[0] == '+') {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    return ReadDecimalDigits(rest, negative);
}

// Trimming both ends lets the reset multiplier "1.5 " read as 1.5.
std::optional<double> ReadDecimal(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // One sign at most: from_chars reads "-" itself, so a "+" is taken off first and must
    // not leave another sign behind ("+-5" is no number).
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Parsing stops at the first unusable character, so "1.5x" is caught by end; from_chars also
    // accepts "inf" and "nan", which isfinite rejects.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// With multiplier 0.5, five problems give 2.5 and round to 2; with 1.5 they give 7.5 and round to
// 8.
std::optional<std::int32_t> RoundHalfEven(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const double rounded = std::nearbyint(value);
    // Tested before the cast, because converting an out-of-range double to an integer is
    // undefined.
    if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace parumin
