#pragma once
// What the program knows of a held key beyond Qt's own delivery.
//
// A key held down repeats its press for as long as it is held, and Qt hands each repeated press
// to whichever control has the focus at that moment. When the first press closes a message box
// or hides the control that took it, the repeats land on another control, and the key's release
// then reaches that control as if the child had pressed it there. The keys that click (Return,
// Enter and Space) therefore repeat only at the control that had their first press; a repeat that
// reaches any other control is dropped, so that control neither shows a press nor clicks on the
// release. Other keys (letters in the name box, arrows in a list, Tab) repeat as Qt delivers them.

namespace parumin {

class TKeyTracker {
public:
    // Installs the tracker on the application once; every custom control asks for it.
    static void Install();
};

}  // namespace parumin
