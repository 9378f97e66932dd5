#pragma once
// The answer to the sum on show, worked out as the child works it: from the two numbers, the
// kind's title above them and the sign between them, as the labels show them. A test that needs
// the right answer takes it from here, never from the drill's own answer key, so that a wrong
// key shows as a wrong verdict.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace parumin::testing {

// A number as a label shows it: plain decimal digits, nothing else.
inline std::optional<std::int64_t> NumberShown(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The title names the sum: an addition or a subtraction. Any other title (the multiplication's
// included) leaves it to the sign, and only "Ｘ" asks for a product; a hand-edited settings file
// may pair a title with any sign.
inline std::optional<char> OperationShown(std::string_view title, std::string_view sign) {
    constexpr std::array<std::string_view, 3> additions{"くりあがりなしのたしざん", "くりあがりありのたしざん",
                                                        "いろいろなたしざん"};
    constexpr std::array<std::string_view, 3> subtractions{"くりさがりなしのひきざん", "くりさがりありのひきざん",
                                                           "いろいろなひきざん"};
    for (const std::string_view added : additions)
        if (title == added) return '+';
    for (const std::string_view subtracted : subtractions)
        if (title == subtracted) return '-';
    if (sign == "Ｘ") return '*';
    return std::nullopt;
}

// "？" for both numbers means that no problem was drawn since the run began (a kind the drill
// cannot draw): it then takes 0, the answer a start clears to. Nothing for a sum the child could
// not work out.
inline std::optional<std::int64_t> AnswerToTheSumShown(std::string_view title, std::string_view first,
                                                       std::string_view sign, std::string_view second) {
    if (first == "？" && second == "？") return 0;
    const std::optional<std::int64_t> a = NumberShown(first), b = NumberShown(second);
    const std::optional<char> operation = OperationShown(title, sign);
    if (!a || !b || !operation) return std::nullopt;
    switch (*operation) {
        case '+': return *a + *b;
        case '-': return *a - *b;
        default: return *a * *b;
    }
}

}  // namespace parumin::testing
