#include "AccessiblePress.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace parumin {

bool ReachableByClick(const QWidget& control) {
    if (!control.isEnabled() || !control.isVisible()) return false;
    // A modal box takes every click meant for the windows below it.
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == control.window();
}

void PressLikeAClick(QWidget& control, std::function<void()> click) {
    QTimer::singleShot(0, &control, [target = QPointer<QWidget>(&control), click = std::move(click)] {
        if (target && ReachableByClick(*target)) click();
    });
}

}  // namespace parumin
