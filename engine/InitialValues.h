#pragma once
// What the drill holds at program start, before a settings file is read. The drill state, the
// record the settings file fills and the labels the child sees all start from these, so a
// missing settings value and a fresh start agree.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Kinds.h"
#include "Menus.h"

namespace parumin {

inline constexpr Kind kInitialKind = Kind::CarryAddition;
// Two problems in one minute: the first entries of the settings menus.
inline constexpr const MenuChoice& kInitialProblemCount = kProblemCountChoices.front();
inline constexpr const MenuChoice& kInitialTimeLimit = kTimeLimitChoices.front();
inline constexpr std::string_view kInitialPenalty = kPenaltyOn;
inline constexpr std::int32_t kTimeBacksPerRun = 20;

// The multipliers of the kinds table's column, in its row order.
inline std::array<std::string, kKindCount> InitialMultipliers() {
    std::array<std::string, kKindCount> values;
    for (std::size_t i = 0; i < kKindCount; ++i) values[i] = std::string(kKinds[i].InitialMultiplier);
    return values;
}

}  // namespace parumin
