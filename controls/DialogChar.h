#pragma once
// Keyboard accelerators of the form's controls. A character typed with Alt,
// or one that the focused widget does not take for itself, is offered to the
// form's custom controls in turn until one of them takes it.

#include <QObject>

class QWidget;

namespace parumin {

// Offers ch to every TCustomControl below form, depth first in child order,
// until one takes it. True when one did.
bool DeliverDialogChar(QWidget* form, char32_t ch);

// Watches the form's key presses: Alt+character, and characters that reach
// the form because no widget accepted them, go to DeliverDialogChar.
class TDialogCharFilter : public QObject {
public:
    explicit TDialogCharFilter(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FForm;
};

// Creates the filter as a child of form (so it goes with the form) and
// installs it on the application.
TDialogCharFilter* InstallDialogCharFilter(QWidget* form);

}  // namespace parumin
