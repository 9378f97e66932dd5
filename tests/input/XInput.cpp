#include "XInput.h"

// Qt's headers go first: Xlib defines macros (Status, Bool) that clash with Qt's names.
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace parumin::testing {

XInput::XInput() : m_display(XOpenDisplay(nullptr)) {
    if (!m_display) throw std::runtime_error("no X display for real input");
    int event, error, major, minor;
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
}

XInput::~XInput() { XCloseDisplay(m_display); }

void XInput::Settle(int ms) { QTest::qWait(ms); }

void XInput::MoveTo(const QWidget* widget, QPoint local) {
    if (local == QPoint(-1, -1)) local = widget->rect().center();
    // The top-level window's place on the screen as the X server has it, under the window
    // manager's frame, and the widget's place inside it as Qt has laid it out.
    const QWidget* top = widget->window();
    int rootX = 0, rootY = 0;
    ::Window child;
    XTranslateCoordinates(m_display, static_cast<::Window>(top->winId()), DefaultRootWindow(m_display), 0, 0, &rootX,
                          &rootY, &child);
    const QPoint inTop = widget->mapTo(top, local);
    XTestFakeMotionEvent(m_display, -1, rootX + inTop.x(), rootY + inTop.y(), CurrentTime);
    XSync(m_display, False);
    Settle(30);
}

void XInput::ButtonDown(int button) {
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), True, CurrentTime);
    XSync(m_display, False);
    Settle();
}

void XInput::ButtonUp(int button) {
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), False, CurrentTime);
    XSync(m_display, False);
    Settle();
}

void XInput::Click(const QWidget* widget, QPoint local, int button) {
    MoveTo(widget, local);
    ButtonDown(button);
    ButtonUp(button);
}

void XInput::Key(const char* keysym, bool down) {
    const KeySym sym = XStringToKeysym(keysym);
    const KeyCode code = XKeysymToKeycode(m_display, sym);
    if (sym == NoSymbol || code == 0) throw std::runtime_error(std::string("no key for ") + keysym);
    XTestFakeKeyEvent(m_display, code, down ? True : False, CurrentTime);
    XSync(m_display, False);
    Settle();
}

void XInput::KeyDown(const char* keysym) { Key(keysym, true); }
void XInput::KeyUp(const char* keysym) { Key(keysym, false); }

void XInput::Tap(const char* keysym) {
    KeyDown(keysym);
    KeyUp(keysym);
}

void XInput::Type(const char* text) {
    for (const char* c = text; *c; ++c) Tap(std::string(1, *c).c_str());
}

void XInput::SetKeyRepeat(int delayMs, int perSecond) {
    XAutoRepeatOn(m_display);
    if (!XkbSetAutoRepeatRate(m_display, XkbUseCoreKbd, static_cast<unsigned>(delayMs),
                              static_cast<unsigned>(1000 / perSecond)))
        throw std::runtime_error("the X server refused the key repeat rate");
    XSync(m_display, False);
}

std::string XInput::WindowName(const QWidget* window) const {
    const Atom netWmName = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(m_display, static_cast<::Window>(window->winId()), netWmName, 0, 1024, False, utf8, &type,
                           &format, &count, &after, &data) == Success &&
        data) {
        name.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return name;
}

}  // namespace parumin::testing
