#pragma once
// The fixed choices of the settings menu. Each label shows the fixed text of its row; it is
// never computed from the value.

#include <array>
#include <cstdint>
#include <string_view>

namespace parumin {

struct MenuChoice {
    std::string_view Item;     // menu item name
    std::string_view Caption;  // what the menu shows
    std::int32_t Value;
    std::string_view LabelText;
};

inline constexpr std::array<MenuChoice, 8> kTimeLimitChoices{{
    {"N10", "１ふん", 60, "1"},
    {"N11", "３ふん", 180, "3"},
    {"N12", "５ふん", 300, "5"},
    {"N23", "７ふん", 420, "7"},
    {"N13", "１０ふん", 600, "10"},
    {"N24", "１５ふん", 900, "15"},
    {"N32", "２０ふん", 1200, "20"},
    {"N33", "２５ふん", 1500, "25"},
}};

inline constexpr std::array<MenuChoice, 8> kProblemCountChoices{{
    {"N14", "２もん", 2, "2"},
    {"N15", "５もん", 5, "5"},
    {"N26", "１０もん", 10, "10"},
    {"N16", "１５もん", 15, "15"},
    {"N17", "２０もん", 20, "20"},
    {"N25", "２５もん", 25, "25"},
    {"N18", "３０もん", 30, "30"},
    {"N27", "４０もん", 40, "40"},
}};

inline constexpr std::string_view kPenaltyOn = "減点あり";
inline constexpr std::string_view kPenaltyOff = "減点なし";

}  // namespace parumin
