// The multiplier text as the bonus reads it: ReadDecimal, then RoundHalfEven of the product
// with a problem count. Any bytes: no crash and no undefined behaviour, and sane results:
//  - a text that is a decimal number (one optional sign, digits with at most one ".", an
//    optional exponent, blanks around it) reads as the C library reads it, unless it is too
//    big for a double; any other text does not read at all;
//  - rounding lands within one half of the value, an exact half on the even neighbour, and
//    fails exactly when the result does not fit in 32 bits.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "NumberText.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
bool IsDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// Half-even rounding by floor and the distance to it, not by the rounding mode.
std::optional<std::int32_t> ReferenceRound(double value) {
    const double down = std::floor(value);
    const double above = value - down;  // exact: both lie in the same binade or value is whole
    double rounded = down;
    if (above > 0.5 || (above == 0.5 && std::fmod(down, 2.0) != 0.0)) rounded = down + 1;
    if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

void CheckRounding(double value, std::string_view text) {
    const std::optional<std::int32_t> rounded = parumin::RoundHalfEven(value);
    if (rounded != ReferenceRound(value)) Fail("RoundHalfEven differs from half-even rounding", text);
    if (rounded && std::fabs(static_cast<double>(*rounded) - value) > 0.5)
        Fail("rounding moved more than a half", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte is the problem count the bonus multiplies by; the rest is the text.
    const int problemCount = data[0] % 41;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const std::optional<double> value = parumin::ReadDecimal(text);
    const std::string_view number = Trimmed(text);
    if (!IsDecimalNumber(number)) {
        if (value) Fail("a text that is not a decimal number reads as one", text);
        return 0;
    }
    errno = 0;
    const std::string terminated(number);
    const double library = std::strtod(terminated.c_str(), nullptr);
    const bool outOfRange = errno == ERANGE;
    if (!outOfRange && value != library) Fail("ReadDecimal differs from strtod", text);
    if (outOfRange && value && *value != library) Fail("an underflowing text reads as another value", text);
    if (!value) {
        if (!outOfRange) Fail("a decimal number does not read", text);
        return 0;
    }
    if (!std::isfinite(*value)) Fail("ReadDecimal gave a value that is not finite", text);

    CheckRounding(*value, text);
    CheckRounding(*value * problemCount, text);
    return 0;
}
