#pragma once
// Real input for the window tests: key and button events made by the X server's XTest
// extension, exactly as a keyboard and a mouse make them, delivered through the window
// manager's focus and Qt's own event handling. Each call flushes the events and lets Qt
// take them before it returns.

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

class QWidget;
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
    // Letters and digits, one tap each.
    void Type(const char* text);

    // Turns the X server's key repeat on, as a desktop has it: a held key repeats after
    // `delayMs`, `perSecond` times a second.
    void SetKeyRepeat(int delayMs, int perSecond);

    // Moves the pointer to a point of the screen, in the X server's pixels.
    void MoveToScreen(QPoint at);
    // The window manager's frame around a top-level widget's window, on the screen.
    QRect FrameOnScreen(const QWidget* window) const;
    // The names of the atoms that a property of a top-level widget's window lists
    // (_NET_WM_STATE, _NET_WM_ALLOWED_ACTIONS).
    std::vector<std::string> AtomNames(const QWidget* window, const char* property) const;

    // Lets Qt handle whatever has arrived, for at least `ms`.
    static void Settle(int ms = 60);
    // The title that the X server holds for a top-level widget's window.
    std::string WindowName(const QWidget* window) const;

private:
    void Key(const char* keysym, bool down);
    Display* m_display;
};

}  // namespace parumin::testing
