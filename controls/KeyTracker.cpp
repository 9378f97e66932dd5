#include "KeyTracker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <map>

namespace parumin {

namespace {

bool IsClickKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

// A held key repeats many times a second once the desktop's repeat delay has passed. A key whose
// last press is older than this was let go while another program had the keyboard, so its
// release never came here.
constexpr qint64 kLongestRepeatGapMs = 2000;

// The object that a key event arriving at a window goes to, as Qt's widgets choose it: the
// keyboard grabber, else an open popup menu, else the window's focused control.
QObject* KeyReceiver(QWindow& window) {
    if (QWidget* grabber = QWidget::keyboardGrabber()) return grabber;
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    return window.focusObject();
}

struct HeldKey {
    QPointer<QObject> pressedAt;  // the control that had the key's first press
    QElapsedTimer lastPress;
};

// Each key event is judged once, where it reaches a window, before Qt hands it to a control.
class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType()) return false;
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (!event->spontaneous() || !IsClickKey(key.key())) return false;
        if (type == QEvent::KeyRelease) {
            // Some platforms report a repeat as a made-up release and press, marked as such.
            if (!key.isAutoRepeat()) m_held.erase(key.key());
            return false;
        }
        return !Pressed(KeyReceiver(static_cast<QWindow&>(*watched)), key);
    }

private:
    // Whether the press may go on to the control that Qt would give it to.
    bool Pressed(QObject* receiver, const QKeyEvent& press) {
        const auto held = m_held.find(press.key());
        const bool repeat =
            press.isAutoRepeat() || (held != m_held.end() && held->second.lastPress.elapsed() < kLongestRepeatGapMs);
        if (!repeat) {
            HeldKey& fresh = m_held[press.key()];
            fresh.pressedAt = receiver;
            fresh.lastPress.start();
            return true;
        }
        if (held == m_held.end() || !receiver || held->second.pressedAt != receiver) return false;
        held->second.lastPress.start();
        return true;
    }

    std::map<int, HeldKey> m_held;
};

}  // namespace

void TKeyTracker::Install() {
    static KeyFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new KeyFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace parumin
