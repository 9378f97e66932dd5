#pragma once
// What the program asks of the desktop beyond what Qt offers on every platform. On an X11
// desktop (Qt's xcb platform) each request goes to the X server or the window manager; on any
// other platform, or where the desktop cannot answer, it does nothing and says so.

#include <QMargins>
#include <optional>

class QWidget;

namespace parumin {

// The frame the window manager will put around a top-level window that is not shown yet, in
// the window's own pixels; nothing when the platform knows no way to ask.
std::optional<QMargins> FrameBeforeShowing(QWidget& window);

}  // namespace parumin
