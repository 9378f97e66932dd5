#pragma once
// TAboutBox: the small window with the program's name, version and a line of encouragement.
// It is modeless, made hidden at start-up, and only hidden again by its buttons.

#include <QDialog>

namespace parumin {

class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    // Shows the box centred on the screen, or brings the open box to the front.
    void ShowInFront();
    void OKButtonClick() { hide(); }
};

}  // namespace parumin
