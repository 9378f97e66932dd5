#pragma once
// Where the keyboard focus may be in a window of the program.
//
// A control that is disabled, hidden, or covered by an open panel takes no focus, and when the
// control that holds it becomes one of these it gives the focus to its window itself (no
// control outlined), never to the next control in Qt's chain. An open panel is a panel raised
// over controls that can take the focus (the drill window's welcome and bonus panels): while
// one is open, Tab and Shift+Tab go round its own controls only, and nothing under it can be
// focused, pressed by a key, or reached by a dialog character.

class QKeyEvent;
class QWidget;

namespace parumin {

// The topmost open panel of the window, or null.
QWidget* OpenPanel(const QWidget& window);

// Whether the keyboard may reach the control: shown, enabled, and inside the open panel, if any.
bool KeyboardReaches(const QWidget& control);

// Gives the focus to the window itself when the control that holds it may no longer have it.
// True when it did.
bool GiveUpLostFocus(QWidget& window);

// Tab or Shift+Tab in a window with an open panel: the next control of the panel takes the
// focus. True when the key was such a Tab, and so has been used.
bool TabWithinOpenPanel(QWidget& window, const QKeyEvent& key);

}  // namespace parumin
