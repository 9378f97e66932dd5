#pragma once
// TDrillState: every value the drill knows. Texts are UTF-8; the settings file is the only
// place where code page 932 appears.

#include <array>
#include <cstdint>
#include <string>

#include "InitialValues.h"
#include "Kinds.h"

namespace parumin {

struct TDrillState {
    std::string KindTitle{RowOf(kInitialKind).Title};
    std::string OperatorSign{RowOf(kInitialKind).Sign};

    std::int32_t FirstOperand = 0;
    std::int32_t SecondOperand = 0;
    // Digits drawn by the digit-wise kinds; only the generator reads them.
    std::int32_t FirstTens = 0;
    std::int32_t FirstOnes = 0;
    std::int32_t SecondTens = 0;
    std::int32_t SecondOnes = 0;
    std::int32_t ExpectedAnswer = 0;

    // The typed digits, the most recent first (leftmost).
    std::string AnswerText;

    std::int32_t Points = 0;

    // Two bounded counters (see BoundedCounter.h): only ever set through the counter rule.
    std::int32_t ProblemCount = kInitialProblemCount.Value;
    std::int32_t Solved = 0;
    std::int32_t TimeLimit = kInitialTimeLimit.Value;
    std::int32_t Elapsed = 0;

    std::string PenaltyText{kInitialPenalty};
    std::array<std::string, kKindCount> Multipliers = InitialMultipliers();
    std::int32_t TimeBacksLeft = kTimeBacksPerRun;
    std::string PlayerName;

    bool operator==(const TDrillState&) const = default;
};

}  // namespace parumin
