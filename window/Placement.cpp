#include "Placement.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "DesktopPlatform.h"

namespace parumin {

namespace {

// The frame as the platform knows it now: on some platforms as soon as the window is made, on X11
// only once the window manager has framed it. (The widget's own frame geometry is updated only
// when the window moves or is resized.)
QMargins KnownFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QRect WorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void PlaceWithFrame(QWidget& window, const QMargins& frame) {
    const QRect area = WorkArea();
    if (area.isEmpty()) return;
    const QSize outer = window.size().grownBy(frame);
    const QPoint frameAt(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                         area.top() + std::max(0, (area.height() - outer.height()) / 2));
    window.setGeometry(QRect(frameAt + QPoint(frame.left(), frame.top()), window.size()));
}

// How long a window manager that tells the frame only once it has framed the window is waited for.
constexpr int kFramedWithinMs = 3000;
constexpr int kLookEveryMs = 25;

void PlaceAgainWhenFramed(QWidget& window) {
    auto* timer = new QTimer(&window);
    timer->setInterval(kLookEveryMs);
    QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, deadline = QDeadlineTimer(kFramedWithinMs)] {
        const QMargins frame = KnownFrame(window);
        const bool framed = !frame.isNull();
        if (framed) PlaceWithFrame(window, frame);
        if (framed || deadline.hasExpired()) timer->deleteLater();
    });
    timer->start();
}

}  // namespace

QMargins ExpectedFrame(QWidget& window) {
    if (!window.isVisible())
        if (const std::optional<QMargins> frame = FrameBeforeShowing(window)) return *frame;
    return KnownFrame(window);
}

QSize RoomInWorkArea(const QMargins& frame) {
    const QRect area = WorkArea();
    return area.isEmpty() ? QSize() : area.size().shrunkBy(frame);
}

void CentreOnScreen(QWidget& window) { CentreOnScreen(window, ExpectedFrame(window)); }

void CentreOnScreen(QWidget& window, const QMargins& frame) {
    PlaceWithFrame(window, frame);
    // An X11 window manager that did not say gives the frame once the window is shown.
    if (!window.isVisible() && frame.isNull() && QGuiApplication::platformName() == QLatin1String("xcb"))
        QTimer::singleShot(0, &window, [target = QPointer<QWidget>(&window)] {
            if (target) PlaceAgainWhenFramed(*target);
        });
}

}  // namespace parumin
