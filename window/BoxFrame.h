#pragma once
// The frame of a box (the About box, every message box): a fixed-size window over the drill
// window, with a title bar and a close box only, never maximised, minimised or full screen.
//
// An X11 window manager draws that frame from the box's hints. On Wayland, Qt's own title bar
// offers maximise and minimise to every window whatever its hints, and a maximised box that
// keeps its fixed size is a protocol error that ends the program; there the box wears a title
// bar of its own instead. On every platform a state that a window manager or compositor puts
// on the box anyway (maximised, full screen) is undone at once.

class QDialog;

namespace parumin {

// Dresses the box; call once its children are made, before it is shown.
void DressAsBox(QDialog& box);

}  // namespace parumin
