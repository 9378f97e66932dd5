#pragma once
// What the mouse does to the program's own controls, beyond Qt's own delivery.
//
// Qt reports a double-click for any two quick presses in one window, even on two different
// controls, and grabs the mouse for every button. The drill window's keys follow the
// platform's rules instead: a press is the second press of a double-click only when the first
// press of the pair was on the same control, with the same button, within the system's
// double-click time and distance, and that second press does not click; only the left button
// is captured, so a release of any other button reaches the control under the pointer; and a
// left release clicks only the control that had the left press, when it ends over it.

#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <Qt>

class QMouseEvent;
class QWidget;

namespace parumin {

class TCustomControl;

class TPointerRules {
public:
    // Judges a mouse event as Qt delivers it to `receiver`, and hands a control of ours what it
    // should react to. True when the control has had the event and nobody else may get it.
    bool Deliver(QWidget& receiver, QMouseEvent& event);

private:
    struct Press {
        QPointer<QWidget> target;
        QEvent::Type type = QEvent::None;
        Qt::MouseButton button = Qt::NoButton;
        quint64 time = 0;
        QPoint global;
        bool secondOfDouble = false;
    };

    bool IsSecondPressOfDoubleClick(const TCustomControl& control, const QMouseEvent& press) const;
    void Record(QWidget& receiver, const QMouseEvent& press);
    void Pressed(TCustomControl& control, const QMouseEvent& press);
    void Released(TCustomControl& control, const QMouseEvent& release);
    void ForwardUncapturedRelease(const QWidget& receiver, const QMouseEvent& release);

    // The last two presses on the program's controls, newest last.
    Press m_previous;
    Press m_current;
    // The control whose left press may still click on its release.
    QPointer<TCustomControl> m_leftPressedAt;
    // A release goes up from the grabbing widget to its parents; it is forwarded once.
    quint64 m_lastReleaseForwarded = ~quint64(0);
};

}  // namespace parumin
