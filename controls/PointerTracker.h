#pragma once
// What the platform tells a control about the mouse beyond Qt's own delivery.
//
// Qt reports a double-click for any two quick presses in one window, even on two different
// controls, and grabs the mouse for every button. The drill window's keys need the platform's
// rules instead: a press is the second press of a double-click only when the first press of
// the pair was on the same control, with the same button, within the system's double-click
// time and distance; and only the left button is captured, so a release of any other button
// reaches the control under the pointer.

#include <QPoint>
#include <QPointer>
#include <Qt>

class QMouseEvent;
class QWidget;

namespace parumin {

class TCustomControl;

class TPointerTracker {
public:
    // Installs the tracker on the application once; every custom control asks for it.
    static void Install();

    // Whether `press`, arriving at `control`, is the second press of a double-click. A press
    // that is one cannot begin another.
    static bool IsSecondPressOfDoubleClick(const QWidget* control, const QMouseEvent& press);
};

}  // namespace parumin
