#include "AccessiblePress.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace parumin {

bool ReachableByClick(const QWidget& control) {
    if (!control.isEnabled() || !control.isVisible()) return false;
    // A modal box takes every click meant for the windows below it.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != control.window()) return false;
    // A click lands on the topmost control under the pointer (a panel raised over a key takes
    // it), as Qt finds it.
    const QWidget* window = control.window();
    if (window == &control) return true;
    const QWidget* hit = window->childAt(control.mapTo(window, control.rect().center()));
    return hit && (hit == &control || control.isAncestorOf(hit));
}

void PressLikeAClick(QWidget& control, std::function<void()> click) {
    QTimer::singleShot(0, &control, [target = QPointer<QWidget>(&control), click = std::move(click)] {
        if (target && ReachableByClick(*target)) click();
    });
}

}  // namespace parumin
