#pragma once
// The answer to the sum on show, worked out as the child works it: from the two numbers and
// the sign between them, as the labels show them. A test that needs the right answer takes it
// from here, never from the drill's own answer key, so that a wrong key shows as a wrong verdict.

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

// "？" for both numbers means that no problem was drawn since the run began (a kind the
// settings file named but the drill does not know): the drill then takes 0, the answer a start
// clears to. Nothing for a sum the child could not work out.
inline std::optional<std::int64_t> AnswerToTheSumShown(std::string_view first, std::string_view sign,
                                                       std::string_view second) {
    if (first == "？" && second == "？") return 0;
    const std::optional<std::int64_t> a = NumberShown(first), b = NumberShown(second);
    if (!a || !b) return std::nullopt;
    if (sign == "＋") return *a + *b;
    if (sign == "－") return *a - *b;
    if (sign == "Ｘ") return *a * *b;
    return std::nullopt;
}

}  // namespace parumin::testing
