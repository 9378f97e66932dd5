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

void XInput::MoveToScreen(QPoint at) {
    XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
    XSync(m_display, False);
    Settle(30);
}

namespace {

// The 32-bit items of a window's property; none when it is not set.
std::vector<unsigned long> Items(Display* display, ::Window window, const char* property, Atom type) {
    Atom actualType;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1024, False, type, &actualType,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

}  // namespace

QRect XInput::FrameOnScreen(const QWidget* window) const {
    const auto id = static_cast<::Window>(window->winId());
    int x = 0, y = 0;
    ::Window child;
    XTranslateCoordinates(m_display, id, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    XWindowAttributes attributes;
    XGetWindowAttributes(m_display, id, &attributes);
    const std::vector<unsigned long> e = Items(m_display, id, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (e.size() != 4) return {};
    const int left = int(e[0]), right = int(e[1]), top = int(e[2]), bottom = int(e[3]);
    return {x - left, y - top, attributes.width + left + right, attributes.height + top + bottom};
}

std::vector<std::string> XInput::AtomNames(const QWidget* window, const char* property) const {
    std::vector<std::string> names;
    for (unsigned long atom : Items(m_display, static_cast<::Window>(window->winId()), property, XA_ATOM)) {
        char* name = XGetAtomName(m_display, atom);
        if (!name) continue;
        names.emplace_back(name);
        XFree(name);
    }
    return names;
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
