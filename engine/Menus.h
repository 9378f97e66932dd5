#pragma once
// The fixed choices of the settings menu. Each label shows the fixed text of its row; it is
// never computed from the value.

#include <array>
#include <cstdint>
#include <string_view>

namespace parumin {

struct MenuChoice {
    std::int32_t Value;
    std::string_view LabelText;
};

inline constexpr std::array<MenuChoice, 8> kTimeLimitChoices{{
    {60, "1"},
    {180, "3"},
    {300, "5"},
    {420, "7"},
    {600, "10"},
    {900, "15"},
    {1200, "20"},
    {1500, "25"},
}};

inline constexpr std::array<MenuChoice, 8> kProblemCountChoices{{
    {2, "2"},
    {5, "5"},
    {10, "10"},
    {15, "15"},
    {20, "20"},
    {25, "25"},
    {30, "30"},
    {40, "40"},
}};

inline constexpr std::string_view kPenaltyOn = "減点あり";
inline constexpr std::string_view kPenaltyOff = "減点なし";

}  // namespace parumin
