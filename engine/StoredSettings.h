#pragma once
// The thirteen values that the settings file keeps, as plain values. The settings file reads
// into this record and writes from it; the engine takes it in and hands it out.

#include <array>
#include <cstdint>
#include <string>

#include "InitialValues.h"
#include "Kinds.h"

namespace parumin {

struct StoredSettings {
    std::int32_t ProblemCount = kInitialProblemCount.Value;
    std::int32_t TimeLimit = kInitialTimeLimit.Value;
    std::string KindTitle{RowOf(kInitialKind).Title};
    std::string OperatorSign{RowOf(kInitialKind).Sign};
    std::string Name;  // the text of the name box, not PlayerName
    std::string PenaltyText{kInitialPenalty};
    std::array<std::string, kKindCount> Multipliers = InitialMultipliers();

    bool operator==(const StoredSettings&) const = default;
};

}  // namespace parumin
