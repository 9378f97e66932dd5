#include "XInput.h"

// Qt's headers go first: Xlib defines macros (Status, Bool) that clash with Qt's names.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <xcb/xcb.h>

namespace parumin::testing {

XInput::XInput() : m_display(XOpenDisplay(nullptr)) {
    if (!m_display) throw std::runtime_error("no X display for real input");
    int event, error, major, minor;
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
    // The markers go to a window of Qt's own, never shown, through the same X server.
    m_markerWindow = std::make_unique<QWindow>();
    m_markerWindow->create();
    m_markers.atom = XInternAtom(m_display, "_PARUMIN_TEST_MARKER", False);
    int opcode = 0;
    if (XQueryExtension(m_display, "XInputExtension", &opcode, &event, &error))
        m_markers.inputOpcode = static_cast<unsigned>(opcode);
    QCoreApplication::instance()->installNativeEventFilter(&m_markers);
}

XInput::~XInput() {
    QCoreApplication::instance()->removeNativeEventFilter(&m_markers);
    XCloseDisplay(m_display);
}

bool XInput::Markers::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
        case XCB_BUTTON_PRESS: ++presses; return false;
        case XCB_BUTTON_RELEASE: ++releases; return false;
        case XCB_GE_GENERIC: {
            // Qt takes the mouse through the XInput 2 extension where the server has it, and
            // acts on the events of the master pointer. The XTest device's own copy of a press
            // comes at once; the master's waits while the window manager holds the pointer.
            const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
            if (generic->extension != inputOpcode) return false;
            std::uint16_t device = 0;  // the device id follows the event type on the wire
            std::memcpy(&device, static_cast<const char*>(message) + 10, sizeof device);
            if (device != kMasterPointer) return false;
            if (generic->event_type == kXIButtonPress) ++presses;
            if (generic->event_type == kXIButtonRelease) ++releases;
            return false;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* client = static_cast<const xcb_client_message_event_t*>(message);
            if (client->type != atom) return false;
            seen = client->data.data32[0];
            return true;  // the marker is the test's own: Qt need not see it
        }
        default: return false;
    }
}

bool XInput::Await(const std::function<bool()>& arrived, int timeoutMs, const char* what) {
    const bool seen = QTest::qWaitFor(arrived, timeoutMs);
    // Qt queues what an X event means for its widgets and delivers it in its next pass.
    QCoreApplication::processEvents();
    if (!seen) qWarning("real input: Qt had not received %s after %d ms", what, timeoutMs);
    return seen;
}

// The X server hands its events to Qt in the order it made them, and the marker is made last.
bool XInput::Handled(int timeoutMs) {
    XEvent marker{};
    marker.xclient.type = ClientMessage;
    marker.xclient.window = static_cast<::Window>(m_markerWindow->winId());
    marker.xclient.message_type = m_markers.atom;
    marker.xclient.format = 32;
    marker.xclient.data.l[0] = static_cast<long>(++m_sent);
    XSendEvent(m_display, marker.xclient.window, False, NoEventMask, &marker);
    XSync(m_display, False);
    return Await([this] { return m_markers.seen >= m_sent; }, timeoutMs, "the marker");
}

bool XInput::AwaitViewable(const QWidget* window, int timeoutMs) {
    const auto id = static_cast<::Window>(window->winId());
    return Await(
        [&] {
            XWindowAttributes attributes;
            return XGetWindowAttributes(m_display, id, &attributes) && attributes.map_state == IsViewable;
        },
        timeoutMs, "the window shown");
}

bool XInput::AwaitKeyboard(const QWidget* window, int timeoutMs) {
    const auto id = static_cast<::Window>(window->winId());
    ::Window focus = 0;
    const bool focused = Await(
        [&] {
            int revert = 0;
            XGetInputFocus(m_display, &focus, &revert);
            return focus == id;
        },
        timeoutMs, "the keyboard focus");
    if (!focused) qWarning("real input: the keyboard stays with window 0x%lx, not 0x%lx", focus, id);
    return focused && Handled(timeoutMs);
}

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
    Handled();
}

// The window manager sees a press on a window first (it focuses and raises the window) and
// then lets it through, later than a marker would come: a button waits for its own event.
void XInput::Button(int button, bool down) {
    const unsigned long before = down ? m_markers.presses : m_markers.releases;
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), down ? True : False, CurrentTime);
    XSync(m_display, False);
    Await([&] { return (down ? m_markers.presses : m_markers.releases) > before; }, 20000,
          down ? "the button press" : "the button release");
}

void XInput::ButtonDown(int button) { Button(button, true); }

void XInput::ButtonUp(int button) { Button(button, false); }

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
    Handled();
}

void XInput::KeyDown(const char* keysym) { Key(keysym, true); }
void XInput::KeyUp(const char* keysym) { Key(keysym, false); }

void XInput::Tap(const char* keysym) {
    KeyDown(keysym);
    KeyUp(keysym);
}

void XInput::QuickTap(const char* keysym, int holdMs, const std::function<bool()>& upWhen) {
    const KeySym sym = XStringToKeysym(keysym);
    const KeyCode code = XKeysymToKeycode(m_display, sym);
    if (sym == NoSymbol || code == 0) throw std::runtime_error(std::string("no key for ") + keysym);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XFlush(m_display);
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < holdMs && !upWhen()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XFlush(m_display);
    Handled();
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
    Handled();
}

// The frame is the window manager's: Qt never hears of these clicks, so nothing waits for them.
void XInput::ClickOnFrame(QPoint at, int clicks) {
    XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
    for (int click = 0; click < clicks; ++click) {
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    }
    XSync(m_display, False);
    Handled();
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
    // Until then the extents may already be known (asked for before showing) while the window
    // still stands where it was made.
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, id, &root, &parent, &children, &count)) return {};
    if (children) XFree(children);
    XWindowAttributes attributes;
    if (parent == root || !XGetWindowAttributes(m_display, id, &attributes) || attributes.map_state != IsViewable)
        return {};
    int x = 0, y = 0;
    ::Window child;
    XTranslateCoordinates(m_display, id, root, 0, 0, &x, &y, &child);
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
