#include "KeyPresses.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "CustomControl.h"

namespace parumin {

namespace {

// Marks a key known by Qt's key code alone, where the platform gives no scan code to ask about.
constexpr quint32 kNoScanCode = 0x80000000u;

// One physical key: its scan code where the platform gives one, else Qt's key code.
quint32 KeyOf(const QKeyEvent& event) {
    return event.nativeScanCode() != 0 ? event.nativeScanCode() : kNoScanCode | quint32(event.key());
}

// The object that a key event arriving at a window goes to, as Qt's widgets choose it: the
// keyboard grabber, else an open popup menu, else the window's focused control.
QObject* KeyReceiver(QWindow& window) {
    if (QWidget* grabber = QWidget::keyboardGrabber()) return grabber;
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    return window.focusObject();
}

}  // namespace

bool IsClickKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

bool THeldKeys::Passes(QWindow& window, const QKeyEvent& event) {
    if (!IsClickKey(event.key())) return true;
    const quint32 key = KeyOf(event);
    if (event.type() == QEvent::KeyRelease) {
        // Some platforms report a repeat as a made-up release and press, marked as such.
        if (!event.isAutoRepeat()) m_held.erase(key);
        return true;
    }
    QObject* receiver = KeyReceiver(window);
    const auto held = m_held.find(key);
    if (!event.isAutoRepeat() && held == m_held.end()) {
        m_held[key] = receiver;
        return true;
    }
    return held != m_held.end() && receiver && held->second == receiver;
}

void THeldKeys::KeyboardMoved() {
    for (auto it = m_held.begin(); it != m_held.end();) {
        const bool scanCode = (it->first & kNoScanCode) == 0;
        const bool stillDown = scanCode && m_keysDown && m_keysDown(it->first);
        it = stillDown ? std::next(it) : m_held.erase(it);
    }
}

bool TKeyOwners::Deliver(TCustomControl& control, QKeyEvent& event) {
    const int key = event.key();
    if (event.type() == QEvent::KeyPress) {
        m_pressedAt[key] = &control;
        return control.KeyPressed(key, event.modifiers());
    }
    // Some platforms report a held key's repeat as release/press pairs; only the last release
    // is the key really coming up.
    if (event.type() != QEvent::KeyRelease || event.isAutoRepeat()) return false;
    const auto owner = m_pressedAt.find(key);
    if (owner == m_pressedAt.end() || owner->second != &control) return false;
    m_pressedAt.erase(owner);
    return control.KeyReleased(key, event.modifiers());
}

void TKeyOwners::Forget(const TCustomControl& control) {
    std::erase_if(m_pressedAt, [&](const auto& entry) { return entry.second == &control; });
}

}  // namespace parumin
