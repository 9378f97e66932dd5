#pragma once
// Keyboard accelerators of a window's controls. A character typed with Alt, or one that the
// focused widget does not take for itself, is offered to the window's custom controls in turn
// until one of them takes it (a disabled one takes none); a control under an open panel is not
// asked.

class QKeyEvent;
class QObject;
class QWidget;

namespace parumin {

// Offers ch to every TCustomControl below form that no open panel covers, depth first in child
// order, until one takes it. True when one did.
bool DeliverDialogChar(QWidget* form, char32_t ch);

// Judges a key press as it arrives at `watched` (first the focused widget, then each parent it
// goes up to): Alt+character is offered where it first arrives, a plain character once it has
// come up to the window unaccepted. True when a control took it.
bool OfferDialogChar(QObject* watched, QKeyEvent& key);

}  // namespace parumin
