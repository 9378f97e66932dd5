#pragma once
// Where a top-level window of the program goes on the screen, with the frame its window manager
// gives it, inside the screen's work area (the screen less the desktop's panels).

#include <QMargins>
#include <QSize>

class QWidget;

namespace parumin {

// The frame the window manager gives the window, or will give it when it is not shown yet; none
// where the window manager does not say before it has framed the window.
QMargins ExpectedFrame(QWidget& window);

// The largest size of a window that fits the work area with that frame.
QSize RoomInWorkArea(const QMargins& frame);

// Places the window, with its frame, in the middle of the work area. Where the frame is larger
// than the work area, its top-left corner stays inside, so the title bar with its close box is
// on the screen. A window manager that cannot tell the frame before showing the window (KWin)
// has the window placed again once it has framed it.
void CentreOnScreen(QWidget& window);
// The same with the frame already asked for (ExpectedFrame), so that it is asked only once.
void CentreOnScreen(QWidget& window, const QMargins& frame);

}  // namespace parumin
