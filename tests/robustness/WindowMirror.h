#pragma once
// The window's side of the invariants: every control shows what the drill holds right now.
// The drill's own rules live in tests/support; these add what only a window can get wrong.

#include <string>
#include <vector>

namespace parumin {
class TForm1;
}

namespace parumin::testing {

// Every label shows its field's current value; the keys, the menu, the pictures, the panels
// and the bars show the drill's state; the ten digit keys share one state; the clock runs
// exactly when the drill says it does. Empty when all of it holds.
std::vector<std::string> BrokenMirrorRules(TForm1& form);

}  // namespace parumin::testing
