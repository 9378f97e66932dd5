// The typed answer's conversion, ReadInt32, against a reference that reads the same texts
// another way: digits are compared as strings with the limits instead of being accumulated.
// Any text at all is read (the settings file's integers go through it too); a second text
// made only of digits, behind a run of zeros that the input sets, stands for what the digit
// keys can type.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "NumberText.h"

namespace {

bool IsDecimal(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string_view WithoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

// Digits that are not longer than the limit's and, at the same length, sort no higher.
bool FitsUnder(std::string_view digits, std::string_view limit) {
    return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

// Blanks, then either an optional sign and decimal digits, or "$", "x", "X", "0x", "0X" and
// at most 32 bits of hexadecimal digits taken as a signed number; nothing may follow.
std::optional<std::int32_t> Reference(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);

    std::size_t hexPrefix = 0;
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X')
        hexPrefix = 1;
    else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        hexPrefix = 2;
    if (hexPrefix > 0) {
        const std::string_view digits = text.substr(hexPrefix);
        if (digits.empty()) return std::nullopt;
        for (char c : digits)
            if (!IsHex(c)) return std::nullopt;
        const std::string_view significant = WithoutLeadingZeros(digits);
        if (significant.size() > 8) return std::nullopt;
        const unsigned long value = significant.empty() ? 0 : std::stoul(std::string(significant), nullptr, 16);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (!IsDecimal(c)) return std::nullopt;
    const std::string_view significant = WithoutLeadingZeros(text);
    if (!FitsUnder(significant, negative ? "2147483648" : "2147483647")) return std::nullopt;
    const long long magnitude = significant.empty() ? 0 : std::stoll(std::string(significant));
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

void Compare(std::string_view text) {
    const std::optional<std::int32_t> got = parumin::ReadInt32(text);
    const std::optional<std::int32_t> expected = Reference(text);
    if (got != expected) {
        std::fprintf(stderr, "ReadInt32(\"%.*s\") gives %s%lld, the reference %s%lld\n", static_cast<int>(text.size()),
                     text.data(), got ? "" : "nothing ", static_cast<long long>(got.value_or(0)),
                     expected ? "" : "nothing ", static_cast<long long>(expected.value_or(0)));
        std::abort();
    }
    // A number read back from its own decimal text is the same number.
    if (got && parumin::ReadInt32(parumin::ToDecimal(*got)) != got) {
        std::fprintf(stderr, "%lld does not read back from its decimal text\n", static_cast<long long>(*got));
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    Compare(raw);

    if (size == 0) return 0;
    std::string typed(static_cast<std::size_t>(data[0]) * 8, '0');
    for (std::size_t i = 1; i < size; ++i) typed += static_cast<char>('0' + data[i] % 10);
    Compare(typed);
    return 0;
}
