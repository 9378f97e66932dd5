#include "PointerRules.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <cstdlib>

#include "CustomControl.h"

namespace parumin {

bool TPointerRules::Deliver(QWidget& receiver, QMouseEvent& event) {
    const bool press = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (press) Record(receiver, event);
    if (event.type() == QEvent::MouseButtonRelease) ForwardUncapturedRelease(receiver, event);
    auto* control = dynamic_cast<TCustomControl*>(&receiver);
    // A disabled control takes no mouse; Qt passes the event on to its parent.
    if (!control || !control->isEnabled()) return false;
    switch (event.type()) {
        // Qt hands a widget the second of two quick presses as a double-click event alone.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: Pressed(*control, event); return true;
        case QEvent::MouseButtonRelease: Released(*control, event); return true;
        default: return false;
    }
}

bool TPointerRules::IsSecondPressOfDoubleClick(const TCustomControl& control, const QMouseEvent& press) const {
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPoint moved = press.globalPosition().toPoint() - m_previous.global;
    const int distance = hints->mouseDoubleClickDistance();
    return m_previous.target == &control && !m_previous.secondOfDouble && m_previous.button == press.button() &&
           press.timestamp() - m_previous.time <= quint64(hints->mouseDoubleClickInterval()) &&
           std::abs(moved.x()) <= distance && std::abs(moved.y()) <= distance;
}

// Every press from the platform is noted where it first arrives (it is seen again at each parent
// it goes up to), on any widget: a press elsewhere between two presses on a key breaks the pair.
void TPointerRules::Record(QWidget& receiver, const QMouseEvent& press) {
    if (!press.spontaneous()) return;
    if (m_current.target && press.type() == m_current.type && press.timestamp() == m_current.time &&
        press.button() == m_current.button)
        return;
    m_previous = m_current;
    m_current = Press{&receiver, press.type(), press.button(), press.timestamp(), press.globalPosition().toPoint()};
}

void TPointerRules::Pressed(TCustomControl& control, const QMouseEvent& press) {
    // Only presses from the platform carry a time to judge a double-click by; a press made up
    // by the program is always a first press.
    bool second = false;
    if (press.spontaneous() && m_current.target == &control && press.type() == m_current.type &&
        press.timestamp() == m_current.time) {
        second = press.button() == Qt::LeftButton && IsSecondPressOfDoubleClick(control, press);
        m_current.secondOfDouble = second;
    }
    if (press.button() == Qt::LeftButton) m_leftPressedAt = second ? nullptr : &control;
    control.PointerPressed(press.button(), press.modifiers(), press.position().toPoint(), second);
}

void TPointerRules::Released(TCustomControl& control, const QMouseEvent& release) {
    const QPoint at = release.position().toPoint();
    if (release.button() != Qt::LeftButton) {
        // Qt grabbed the mouse for this button too; off the control, the release is not its.
        if (!control.rect().contains(at)) return;
        control.PointerReleased(release.button(), release.modifiers(), at, false);
        return;
    }
    const bool clicks = m_leftPressedAt == &control && control.rect().contains(at);
    m_leftPressedAt = nullptr;
    control.PointerReleased(release.button(), release.modifiers(), at, clicks);
}

// Qt has grabbed the mouse for the control that had the press; the control under the pointer
// gets the release of a button other than the left one.
void TPointerRules::ForwardUncapturedRelease(const QWidget& receiver, const QMouseEvent& release) {
    if (!release.spontaneous() || release.button() == Qt::LeftButton || (release.buttons() & Qt::LeftButton)) return;
    if (release.timestamp() == m_lastReleaseForwarded) return;
    m_lastReleaseForwarded = release.timestamp();
    const QPoint global = release.globalPosition().toPoint();
    auto* under = dynamic_cast<TCustomControl*>(QApplication::widgetAt(global));
    if (!under || under == &receiver || !under->isEnabled()) return;
    under->PointerReleased(release.button(), release.modifiers(), under->mapFromGlobal(global), false);
}

}  // namespace parumin
