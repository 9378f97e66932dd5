#pragma once
// Which control had a key's real press, and what a held key is.
//
// A key held down repeats its press for as long as it is held, and Qt hands each repeated press
// to whichever control has the focus at that moment. When the first press closes a message box
// or hides the control that took it, the repeats land on another control, and the key's release
// then reaches that control as if the child had pressed it there. So:
// - the keys that click (Return, Enter and Space) repeat only at the control that had their
//   first press (THeldKeys); a repeat that reaches any other control is dropped, and other keys
//   (letters in the name box, arrows in a list, Tab) repeat as Qt delivers them;
// - a key's release reaches a control of ours only when that control had the key's press and
//   has kept the focus since (TKeyOwners), so the Return that closes a box never clicks the key
//   behind it.
//
// A key is held from its press until its release. A release that never comes here (the key came
// up while another window had the keyboard, or while a closing box still had it) must not make
// the next real press a repeat: whenever the keyboard moves between windows, what the desktop
// says is down now replaces what was thought held.

#include <QPointer>
#include <Qt>
#include <functional>
#include <map>

class QKeyEvent;
class QObject;
class QWindow;

namespace parumin {

class TCustomControl;

// Return, Enter and Space: the keys that click a control.
bool IsClickKey(int key);

class THeldKeys {
public:
    // Tells whether the key of a scan code is down now; empty where the desktop cannot say.
    using KeysDownNow = std::function<bool(quint32 scanCode)>;
    explicit THeldKeys(KeysDownNow keysDown) : m_keysDown(std::move(keysDown)) {}

    // Judges a key event from the platform as it reaches `window`, before Qt hands it to a
    // control. False when the event must go no further.
    bool Passes(QWindow& window, const QKeyEvent& event);
    // The keyboard went to another window, or to none.
    void KeyboardMoved();

private:
    std::map<quint32, QPointer<QObject>> m_held;  // each held key: the object that had its first press
    KeysDownNow m_keysDown;
};

class TKeyOwners {
public:
    // Hands a key event that reaches a control of ours to the control, when it may have it.
    // True when the control keeps the key from the form.
    bool Deliver(TCustomControl& control, QKeyEvent& event);
    // The control has lost the focus: the keys pressed on it no longer click it.
    void Forget(const TCustomControl& control);

private:
    std::map<int, QPointer<TCustomControl>> m_pressedAt;
};

}  // namespace parumin
