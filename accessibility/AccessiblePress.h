#pragma once
// A press through accessibility (a screen reader's "Press", or a short key) is a click that
// arrives by another road. It is carried out on the next turn of the event loop, never inside
// the caller's request, and only where a click could land at that moment: on a control that
// is still there, enabled, shown and not covered by another control where a click would hit it,
// in a window that no modal box is blocking. So it runs exactly the operation of a click, never
// one that a click could not have reached.

#include <QWidget>
#include <functional>

namespace parumin {

// Whether a left click on the middle of `control` would reach it now.
bool ReachableByClick(const QWidget& control);

// Runs `click` for `control` once the event loop next turns, if a click could then reach it.
void PressLikeAClick(QWidget& control, std::function<void()> click);

}  // namespace parumin
