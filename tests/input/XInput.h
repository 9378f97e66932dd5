#pragma once
// Real input for the window tests: key and button events made by the X server's XTest
// extension, exactly as a keyboard and a mouse make them, delivered through the window
// manager's focus and Qt's own event handling. Each call returns once Qt has handled the
// events it made (Handled), however long a busy machine takes, and no longer.

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class QWindow;
typedef struct _XDisplay Display;

namespace parumin::testing {

class XInput {
public:
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    // Moves the pointer to `local` (default: the centre) of a visible widget.
    void MoveTo(const QWidget* widget, QPoint local = {-1, -1});
    void ButtonDown(int button = 1);
    void ButtonUp(int button = 1);
    // Moves there, presses and releases.
    void Click(const QWidget* widget, QPoint local = {-1, -1}, int button = 1);

    // Keys by their X keysym name: "Return", "Tab", "space", "Down", "a".
    void KeyDown(const char* keysym);
    void KeyUp(const char* keysym);
    void Tap(const char* keysym);
    // A tap as quick as a switch device or a fast finger makes it: the key comes up as soon as
    // `upWhen` holds once Qt has handled the press (a box it closes has gone, say), or after
    // `holdMs` at the latest.
    void QuickTap(const char* keysym, int holdMs, const std::function<bool()>& upWhen);
    // Letters and digits, one tap each.
    void Type(const char* text);

    // Turns the X server's key repeat on, as a desktop has it: a held key repeats after
    // `delayMs`, `perSecond` times a second.
    void SetKeyRepeat(int delayMs, int perSecond);

    // Moves the pointer to a point of the screen, in the X server's pixels.
    void MoveToScreen(QPoint at);
    // Clicks the left button once or more at a point of the window manager's frame (a title
    // bar, a button of it).
    void ClickOnFrame(QPoint at, int clicks = 1);
    // The window manager's frame around a top-level widget's window, on the screen; empty until
    // the window manager has taken the window into its frame and shown it.
    QRect FrameOnScreen(const QWidget* window) const;
    // The names of the atoms that a property of a top-level widget's window lists
    // (_NET_WM_STATE, _NET_WM_ALLOWED_ACTIONS).
    std::vector<std::string> AtomNames(const QWidget* window, const char* property) const;

    // Waits until Qt has handled every event that the X server made before this call: a marker
    // message sent to a window of Qt's own comes through Qt's event queue behind them. False
    // when the deadline passes first.
    bool Handled(int timeoutMs = 20000);
    // Waits until the X server shows a top-level widget's window (a menu that Qt has just
    // opened, say), so that the pointer can reach it.
    bool AwaitViewable(const QWidget* window, int timeoutMs = 20000);
    // Waits until the X server gives the keyboard to a top-level widget's window (the window
    // manager hands it back when a window above closes) and Qt has heard of it.
    bool AwaitKeyboard(const QWidget* window, int timeoutMs = 20000);

    // Lets Qt handle whatever has arrived, for at least `ms`.
    static void Settle(int ms = 60);
    // The title that the X server holds for a top-level widget's window.
    std::string WindowName(const QWidget* window) const;

private:
    // Sees the marker messages, and the button presses and releases, come through Qt's event
    // queue.
    class Markers : public QAbstractNativeEventFilter {
    public:
        static constexpr unsigned kXIButtonPress = 4, kXIButtonRelease = 5;
        static constexpr unsigned kMasterPointer = 2;  // the X server's virtual core pointer
        unsigned long atom = 0;
        unsigned inputOpcode = 0;  // of the XInput extension, whose events Qt takes
        unsigned long seen = 0;
        unsigned long presses = 0;
        unsigned long releases = 0;
        bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    };

    void Key(const char* keysym, bool down);
    void Button(int button, bool down);
    // Waits until `arrived` holds, then lets Qt deliver what it has queued.
    bool Await(const std::function<bool()>& arrived, int timeoutMs, const char* what);
    Display* m_display;
    std::unique_ptr<QWindow> m_markerWindow;
    Markers m_markers;
    unsigned long m_sent = 0;
};

}  // namespace parumin::testing
