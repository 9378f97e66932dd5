#pragma once
// The program's own connection to the X server: the one Qt opened, on its xcb platform.

#include <QGuiApplication>

typedef struct _XDisplay Display;

namespace parumin {

// Null on any other platform.
inline Display* ApplicationXDisplay() {
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->display();
#endif
    return nullptr;
}

}  // namespace parumin
