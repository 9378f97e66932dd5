/*
 * Puts a QPushButton's caption, held-down state and click behind the accessible interface, reading
 * each from the button when asked. The press action is the only one handled here; other action
 * names go to QAccessibleWidget.
 */
#include "AccessiblePushButton.h"

#include <QPushButton>

#include "AccessibleColorButton.h"
#include "AccessiblePress.h"
#include "ShortKeys.h"

namespace parumin {

TPushButtonAccessible::TPushButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

QPushButton* TPushButtonAccessible::Button() const { return static_cast<QPushButton*>(widget()); }

QString TPushButtonAccessible::text(QAccessible::Text t) const {
    // Only the name is replaced, and only when the window has set none; descriptions and other
    // texts come from the base class.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return CaptionWithoutAccelerator(Button()->text());
    return QAccessibleWidget::text(t);
}

QAccessible::State TPushButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    return state;
}

QStringList TPushButtonAccessible::actionNames() const {
    // Offered always, with its key binding; a press where no click could land does nothing.
    QStringList names = QAccessibleWidget::actionNames();
    names.prepend(pressAction());
    return names;
}

void TPushButtonAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
    QPushButton* button = Button();
    // click() runs on a later turn of the event loop, so a slot that opens a modal box does not
    // hold up the screen reader's request.
    PressLikeAClick(*button, [button] { button->click(); });
}

QStringList TPushButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    return actionName == pressAction() ? PressKeyBindings(*Button()) : QStringList{};
}

}  // namespace parumin
