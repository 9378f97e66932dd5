#pragma once
// Keys that are commands, never text or a press of a control.
//
// F10 opens the window's menu bar from the keyboard, as Alt pressed and released alone does: its
// first title is highlighted, Down opens it, and Escape (or F10 again) closes it and gives the
// focus back where it was. A chord with Alt, Ctrl or the Super key types nothing into a text
// box and presses no control: after Alt+character has been offered to the controls'
// accelerators, it goes no further (Ctrl's editing shortcuts stay the text box's own).

class QKeyEvent;
class QObject;

namespace parumin {

// Judges a key event where it first arrives. True when it has been used as a command (or
// refused as one) and must go no further.
bool UseAsCommand(QObject* receiver, QKeyEvent& key);

}  // namespace parumin
