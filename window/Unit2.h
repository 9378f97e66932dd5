#pragma once
// TAboutBox: the small window with the program's name, version and a line of encouragement.
// It is modeless and made the first time the menu asks for it; "オーケー", its close box and
// the closing of the drill window hide it, and it is kept, never made twice.

#include <QDialog>

namespace parumin {

class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    // Shows the box centred on the screen, or brings the open box to the front, restored if it
    // was minimised.
    void ShowInFront();
    void OKButtonClick() { hide(); }
};

}  // namespace parumin
