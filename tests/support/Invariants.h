#pragma once
// The rules that hold after every operation of the drill, whatever the child pressed before.
// They are written once here and checked by the engine's fuzzer and the window's monkey test.
// Each check returns the rules it found broken as readable sentences; an empty list means
// that every rule holds. Nothing here changes the drill.

#include <cstdint>
#include <string>
#include <vector>

#include "DrillScreen.h"
#include "DrillState.h"

namespace parumin {

// Everything an operation can change, copied before and after it.
struct DrillSnapshot {
    TDrillState State;
    DrillScreen Screen;
};

// The rules on one moment of the drill, between two operations:
//  - 0 <= Solved <= ProblemCount, 0 <= Elapsed <= TimeLimit, 0 <= TimeBacksLeft <= 20;
//  - while the clock runs, the settings menu and the kind key are disabled and the start
//    key reads "ストップ";
//  - the problem key, digit keys, wipe and check keys are in one of the states of a
//    problem's life (waiting, typing, typed, answered wrongly, answered, or all off);
//  - the typed answer holds digits only, and the check key is offered only for a non-empty one;
//  - every text that shows a value shows its current value (points, problem count, minutes,
//    operands, typed answer), the verdict matches the picture shown, and a problem on show
//    has an answer that its operands give.
std::vector<std::string> BrokenStateRules(const TDrillState& state, const DrillScreen& screen);

// The operations that may change Points; every other operation must leave Points alone.
enum class PointsAction { Check, StartOrStop, Tick, Other };

// The change of Points that an operation must make, from the state it started in, with the
// message that must report the amount (empty when none does).
struct PointsChange {
    std::int64_t Amount = 0;
    std::string Message;
};
PointsChange ExpectedPointsChange(PointsAction action, const DrillSnapshot& before);

// Points changes only by the amounts the rules give: the change from `before` to `after`
// must be the one ExpectedPointsChange gives (32-bit wrap-around allowed), and its message
// must be among those shown during the operation.
std::vector<std::string> BrokenPointsRules(PointsAction action, const DrillSnapshot& before, const DrillSnapshot& after,
                                           const std::vector<std::string>& messagesShown);

}  // namespace parumin
