#include "ShortKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

#include "FormVoice.h"

namespace parumin {

namespace {

constexpr const char* kShortKeyProperty = "parumin_short_key";

// The character a plain key stands for as a short key (Shift and the keypad allowed), or null.
QChar ShortKeyOfEvent(const QKeyEvent& key) {
    if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return {};
    const int code = key.key();
    if (code >= Qt::Key_0 && code <= Qt::Key_9) return QChar(u'0' + (code - Qt::Key_0));
    if (code >= Qt::Key_A && code <= Qt::Key_Z) return QChar(u'A' + (code - Qt::Key_A));
    return {};
}

QWidget* ControlWithShortKey(const QWidget& window, QChar key) {
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->isWindow() && ShortKeyOf(*widget) == key) return widget;
    return nullptr;
}

// The window whose short keys the key stands for: the receiver's own, or, while a box shown
// over it is up, the window below the box.
const QWidget* WindowOfShortKeys(const QWidget& receiver) {
    const QWidget* window = receiver.window();
    if (FormVoice::Of(*window)) return window;
    const QWidget* below = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return below && FormVoice::Of(*below) ? below : nullptr;
}

void Press(QWidget& control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        actions->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

void GiveShortKey(QWidget& control, QChar key) { control.setProperty(kShortKeyProperty, QString(key)); }

QChar ShortKeyOf(const QWidget& control) {
    const QString key = control.property(kShortKeyProperty).toString();
    return key.isEmpty() ? QChar() : key.front();
}

QStringList PressKeyBindings(const QWidget& control) {
    const QChar key = ShortKeyOf(control);
    if (key.isNull()) return {};
    return {QStringLiteral(";;") + key};
}

bool TShortKeys::Use(QWidget& receiver, QKeyEvent& key) {
    if (!QAccessible::isActive()) return false;
    const QChar shortKey = ShortKeyOfEvent(key);
    // The name box types every key, and the menus take theirs while the keyboard is in them.
    if (shortKey.isNull() || qobject_cast<QLineEdit*>(&receiver) || qobject_cast<QMenuBar*>(&receiver) ||
        QApplication::activePopupWidget())
        return false;
    const QWidget* window = WindowOfShortKeys(receiver);
    QWidget* control = window ? ControlWithShortKey(*window, shortKey) : nullptr;
    if (!control && !(window && shortKey == kWhereAmIKey)) return false;
    // The key is the short key's, press and release alike, held or not; it acts once, when
    // pressed, and never on a box over its window.
    if (key.type() != QEvent::KeyPress || key.isAutoRepeat()) return true;
    if (shortKey == kWhereAmIKey) {
        FormVoice::Of(*window)->SayWhereAmI();
        return true;
    }
    if (window == receiver.window()) Press(*control);
    return true;
}

}  // namespace parumin
