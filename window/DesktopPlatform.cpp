#include "DesktopPlatform.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <vector>

#include "X11Display.h"

#if defined(PARUMIN_WITH_X11) && QT_CONFIG(xcb)
// Xlib after Qt: its macros (Bool, Status, None) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <cmath>
#define PARUMIN_X11 1
#endif

namespace parumin {

#ifdef PARUMIN_X11

namespace {

// The 32-bit items of a window's property, or none when it is not set.
std::vector<long> Property(Display* display, ::Window window, Atom name, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actualType, &format, &count, &after, &data) ==
            Success &&
        data && format == 32) {
        const auto* values = reinterpret_cast<const long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

bool WindowManagerSupports(Display* display, Atom feature) {
    const std::vector<long> supported =
        Property(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM);
    return std::find(supported.begin(), supported.end(), static_cast<long>(feature)) != supported.end();
}

// A window manager that is slow to answer leaves the window centred by its own size.
constexpr int kFrameAnswerMs = 1000;

}  // namespace

// The window manager answers _NET_REQUEST_FRAME_EXTENTS by setting _NET_FRAME_EXTENTS on the
// window, with the frame it would give the window as the window's properties now stand.
std::optional<QMargins> FrameBeforeShowing(QWidget& widget) {
    Display* display = ApplicationXDisplay();
    if (!display) return std::nullopt;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (!WindowManagerSupports(display, request)) return std::nullopt;

    const auto window = static_cast<::Window>(widget.winId());
    XDeleteProperty(display, window, extents);  // an answer from an earlier showing is stale
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);

    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kFrameAnswerMs) {
        const std::vector<long> frame = Property(display, window, extents, XA_CARDINAL);
        if (frame.size() == 4) {
            const qreal ratio = widget.devicePixelRatioF();
            auto pixels = [ratio](long value) { return static_cast<int>(std::lround(value / ratio)); };
            return QMargins(pixels(frame[0]), pixels(frame[2]), pixels(frame[1]), pixels(frame[3]));
        }
        QThread::msleep(2);
    }
    return std::nullopt;
}

#else

std::optional<QMargins> FrameBeforeShowing(QWidget&) { return std::nullopt; }

#endif

}  // namespace parumin
