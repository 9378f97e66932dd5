#pragma once
// The thirteen values that the settings file keeps, as plain values. The settings file reads
// into this record and writes from it; the engine takes it in and hands it out.

#include <array>
#include <cstdint>
#include <string>

#include "Kinds.h"

namespace parumin {

struct StoredSettings {
    std::int32_t ProblemCount = 2;
    std::int32_t TimeLimit = 60;
    std::string KindTitle = "くりあがりありのたしざん";
    std::string OperatorSign = "＋";
    std::string Name;  // the text of the name box, not PlayerName
    std::string PenaltyText = "減点あり";
    std::array<std::string, kKindCount> Multipliers = InitialMultipliers();

    bool operator==(const StoredSettings&) const = default;
};

}  // namespace parumin
