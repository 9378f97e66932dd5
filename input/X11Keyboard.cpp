/*
 * Uses Qt's own X connection to change how key repeats arrive and to read which keys are down;
 * built without X11, the same two functions do nothing.
 */
#include "X11Keyboard.h"

#include "X11Display.h"

#if defined(PARUMIN_WITH_X11) && QT_CONFIG(xcb)
// Xlib after Qt: its macros (Bool, Status, None) would clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#define PARUMIN_X11 1
#endif

namespace parumin {

#ifdef PARUMIN_X11

void ReportHeldKeysAsRepeatedPresses() {
    if (Display* display = ApplicationXDisplay()) {
        Bool supported = False;
        XkbSetDetectableAutoRepeat(display, True, &supported);
    }
}

std::function<bool(quint32)> X11KeysDownNow() {
    if (!ApplicationXDisplay()) return {};
    return [](quint32 keyCode) {
        // Fetched anew on each call, so a kept function answers false once the application object
        // is gone.
        Display* display = ApplicationXDisplay();
        // The map holds 256 bits; a larger code would read past it.
        if (!display || keyCode > 255) return false;
        char keys[32] = {};
        XQueryKeymap(display, keys);
        // One bit per key, low bit first: code 38 is byte 4, bit 6.
        return (keys[keyCode / 8] & (1 << (keyCode % 8))) != 0;
    };
}

#else

void ReportHeldKeysAsRepeatedPresses() {}

std::function<bool(quint32)> X11KeysDownNow() { return {}; }

#endif

}  // namespace parumin
