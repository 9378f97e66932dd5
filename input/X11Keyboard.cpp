#include "X11Keyboard.h"

#include <QGuiApplication>

#if defined(PARUMIN_WITH_X11) && QT_CONFIG(xcb)
// Xlib after Qt: its macros (Bool, Status, None) would clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#define PARUMIN_X11 1
#endif

namespace parumin {

#ifdef PARUMIN_X11

namespace {

Display* XDisplay() {
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->display();
    return nullptr;
}

}  // namespace

void ReportHeldKeysAsRepeatedPresses() {
    if (Display* display = XDisplay()) {
        Bool supported = False;
        XkbSetDetectableAutoRepeat(display, True, &supported);
    }
}

std::function<bool(quint32)> X11KeysDownNow() {
    if (!XDisplay()) return {};
    return [](quint32 keyCode) {
        Display* display = XDisplay();
        if (!display || keyCode > 255) return false;
        char keys[32] = {};
        XQueryKeymap(display, keys);
        return (keys[keyCode / 8] & (1 << (keyCode % 8))) != 0;
    };
}

#else

void ReportHeldKeysAsRepeatedPresses() {}

std::function<bool(quint32)> X11KeysDownNow() { return {}; }

#endif

}  // namespace parumin
