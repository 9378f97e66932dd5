#pragma once
// What the operations since it was last taken changed that a child who cannot see the screen
// must be told. The engine records it as each operation runs, at the moment of the change (so
// a verdict is recorded before the goal's messages are shown); whoever tells it takes it, and
// the record starts afresh. A failed operation records nothing it did not do.

namespace parumin {

struct DrillNews {
    bool Problem = false;   // a problem was drawn and is on show
    bool Answer = false;    // the typed answer changed (a digit, or wiped)
    bool Verdict = false;   // an answer was checked
    bool Kind = false;      // "⇔" moved to the next kind of problem
    bool TimeBack = false;  // the clock was put back and a time-back used
    bool Greeting = false;  // the welcome panel greets the child (by name, one it knows)
    bool Clock = false;     // a second of a run passed

    bool operator==(const DrillNews&) const = default;
};

}  // namespace parumin
