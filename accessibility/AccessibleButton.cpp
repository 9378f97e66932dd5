/*
 * Gives the colour key and the push buttons one shared set of answers for a screen reader. The
 * base class builds name, state and press action out of three virtual questions, Caption, IsDown
 * and Click, and the two subclasses answer them from their own widget. A press is handed to
 * PressLikeAClick, so doAction returns before the click has run.
 */
#include "AccessibleButton.h"

#include <QPushButton>

#include "AccessiblePress.h"
#include "ColorButton.h"
#include "ShortKeys.h"

namespace parumin {

QString CaptionWithoutAccelerator(const QString& caption) {
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after a "&" is copied without being tested itself, so "&Next" gives "Next"
        // and "A && B" gives "A & B". A "&" at the very end has nothing to skip to and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        spoken += caption[i];
    }
    return spoken;
}

QString TButtonAccessible::text(QAccessible::Text t) const {
    // A name set on the widget wins: the base class then returns it untouched, ampersands
    // included.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return CaptionWithoutAccelerator(Caption());
    return QAccessibleWidget::text(t);
}

QAccessible::State TButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = IsDown();
    return state;
}

QStringList TButtonAccessible::actionNames() const {
    // Offered whether or not a click could land now, with the key binding that goes with it
    // (a disabled key's too); a press where no click could land does nothing.
    QStringList names = QAccessibleWidget::actionNames();
    names.prepend(pressAction());
    return names;
}

void TButtonAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
    // Reachability is tested when the event loop turns, not here, so a key disabled in between is
    // not clicked.
    PressLikeAClick(*widget(), [this] { Click(); });
}

QStringList TButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    return actionName == pressAction() ? PressKeyBindings(*widget()) : QStringList{};
}

// ---- The colour key ----

TColorButtonAccessible::TColorButtonAccessible(TColorButton* button) : TButtonAccessible(button) {}

// The cast holds because the constructor accepts nothing but a TColorButton.
TColorButton* TColorButtonAccessible::Button() const { return static_cast<TColorButton*>(widget()); }
QString TColorButtonAccessible::Caption() const { return QString::fromStdString(Button()->Caption()); }
bool TColorButtonAccessible::IsDown() const { return Button()->State() == cbsDown; }
void TColorButtonAccessible::Click() { Button()->Click(); }

// ---- Push buttons ----

TPushButtonAccessible::TPushButtonAccessible(QPushButton* button) : TButtonAccessible(button) {}

QPushButton* TPushButtonAccessible::Button() const { return static_cast<QPushButton*>(widget()); }
QString TPushButtonAccessible::Caption() const { return Button()->text(); }
bool TPushButtonAccessible::IsDown() const { return Button()->isDown(); }
void TPushButtonAccessible::Click() { Button()->click(); }

}  // namespace parumin
