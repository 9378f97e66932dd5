/*
 * Answers a screen reader's questions about a TColorButton by asking the widget afresh each time;
 * no copy of its caption or state is kept. What QAccessibleWidget already knows is taken from it
 * and then extended. A press is queued through PressLikeAClick and ends in the button's own Click.
 */
#include "AccessibleColorButton.h"

#include "AccessiblePress.h"
#include "ColorButton.h"
#include "ShortKeys.h"

namespace parumin {

TColorButtonAccessible::TColorButtonAccessible(TColorButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

TColorButton* TColorButtonAccessible::Button() const { return static_cast<TColorButton*>(widget()); }

QString CaptionWithoutAccelerator(const QString& caption) {
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Stepping past the "&" makes the next line copy what follows it, so "&&" yields a single
        // "&"; the bounds test keeps a final "&" from reading past the end.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        spoken += caption[i];
    }
    return spoken;
}

QString TColorButtonAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return CaptionWithoutAccelerator(QString::fromStdString(Button()->Caption()));
    return QAccessibleWidget::text(t);
}

QAccessible::State TColorButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The base state has the disabled and focused flags; only the key's own held-down state must
    // be added.
    state.pressed = Button()->State() == cbsDown;
    return state;
}

QStringList TColorButtonAccessible::actionNames() const {
    // Offered whether or not a click could land now, as the key binding that goes with it
    // (a disabled key's too); a press where no click could land does nothing.
    QStringList names = QAccessibleWidget::actionNames();
    names.prepend(pressAction());
    return names;
}

void TColorButtonAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
    TColorButton* button = Button();
    // The lambda holds the bare button pointer, which is enough because PressLikeAClick drops the
    // call if the widget has been destroyed by then.
    PressLikeAClick(*button, [button] { button->Click(); });
}

QStringList TColorButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    return actionName == pressAction() ? PressKeyBindings(*Button()) : QStringList{};
}

}  // namespace parumin
