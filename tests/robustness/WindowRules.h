#pragma once
// The rules on what the drill window shows, read off its widgets alone: what a child sees, not
// what the engine meant to show. Between two events the drill's own rules (tests/support) hold
// for the screen as seen (ScreenAsSeen); the rules here add what only a window can get wrong,
// and they hold at every moment, behind every message box as well.

#include <string>
#include <vector>

#include "DrillScreen.h"

namespace parumin {
class TForm1;
}

namespace parumin::testing {

// The screen as the window's widgets show it: the labels' texts, the keys' and the menu's
// enabled states, the start key's caption, which panels and pictures show, whether the clock's
// timer runs.
DrillScreen ScreenAsSeen(TForm1& form);

// The ten digit keys share one state and each key's face agrees with it; the kind, the sign, the time-backs, the
// multipliers and the hidden penalty label show their fields; both bars stand at their
// counters; the name beside the player bar is the player's once the welcome panel is gone;
// the control that holds the window's focus is enabled and shown, or the form itself holds it;
// and no colour key but that one shows the focus outline. Empty when all of it holds.
std::vector<std::string> BrokenWindowRules(TForm1& form);

}  // namespace parumin::testing
