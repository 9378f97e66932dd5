#include "CommandKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include "KeyPresses.h"

namespace parumin {

namespace {

constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Qt's menu bar enters its keyboard mode when Alt goes down and up alone in its window: it
// watches the window for that and for nothing else, so F10 shows it the same two steps.
void OpenMenuBarFromTheKeyboard(QMenuBar& bar) {
    QWidget* window = bar.window();
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altUp);
}

QMenuBar* MenuBarOf(const QWidget& widget) {
    QWidget* window = widget.window();
    if (!window || window->windowType() == Qt::Popup) return nullptr;
    auto* bar = window->findChild<QMenuBar*>();
    return bar && bar->isVisible() && bar->isEnabled() ? bar : nullptr;
}

bool TypesText(const QKeyEvent& key) {
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint();
}

}  // namespace

bool UseAsCommand(QObject* receiver, QKeyEvent& key) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || (key.type() != QEvent::KeyPress && key.type() != QEvent::KeyRelease)) return false;
    if (key.key() == Qt::Key_F10 && !(key.modifiers() & kCommandModifiers) && !QApplication::activePopupWidget()) {
        QMenuBar* bar = MenuBarOf(*widget);
        if (!bar) return false;
        if (key.type() == QEvent::KeyPress && !key.isAutoRepeat()) OpenMenuBarFromTheKeyboard(*bar);
        return true;
    }
    if (key.type() != QEvent::KeyPress || !(key.modifiers() & kCommandModifiers)) return false;
    if (IsClickKey(key.key())) return true;
    return (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && TypesText(key);
}

}  // namespace parumin
