#include "DialogChar.h"

#include "CustomControl.h"

#include <QApplication>
#include <QKeyEvent>

namespace parumin {

bool DeliverDialogChar(QWidget* form, char32_t ch) {
    for (QObject* child : form->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget) continue;
        if (auto* control = dynamic_cast<TCustomControl*>(widget); control && control->DialogChar(ch)) return true;
        if (DeliverDialogChar(widget, ch)) return true;
    }
    return false;
}

namespace {

// The one character a key press types, or 0. With Alt held some keyboard
// layouts type nothing, so a letter or digit key stands for its own character.
char32_t TypedChar(const QKeyEvent& e) {
    const QList<uint> ucs = e.text().toUcs4();
    if (ucs.size() == 1 && QChar::isPrint(char32_t(ucs.front()))) return char32_t(ucs.front());
    const int key = e.key();
    if ((e.modifiers() & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return char32_t('a' + (key - Qt::Key_A));
    if ((e.modifiers() & Qt::AltModifier) && key >= Qt::Key_0 && key <= Qt::Key_9)
        return char32_t('0' + (key - Qt::Key_0));
    return 0;
}

}  // namespace

TDialogCharFilter::TDialogCharFilter(QWidget* form) : QObject(form), FForm(form) {}

bool TDialogCharFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->modifiers() & Qt::AltModifier;
    // Ctrl combinations are shortcuts, and Alt+Space opens the window menu.
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    if (alt && key->key() == Qt::Key_Space) return false;
    // Alt+character is taken before the focused widget sees it; a plain
    // character only once it has come up to the form unaccepted.
    QWidget* focused = QApplication::focusWidget();
    QWidget* firstReceiver = focused ? focused : FForm;
    if (alt) {
        if (watched != firstReceiver || !(firstReceiver == FForm || FForm->isAncestorOf(firstReceiver))) return false;
    } else if (watched != FForm) {
        return false;
    }
    const char32_t ch = TypedChar(*key);
    if (ch == 0 || !DeliverDialogChar(FForm, ch)) return false;
    key->accept();
    return true;
}

TDialogCharFilter* InstallDialogCharFilter(QWidget* form) {
    // Watching the application sees a key at the focused widget first and
    // again at each parent it goes up to.
    auto* filter = new TDialogCharFilter(form);
    qApp->installEventFilter(filter);
    return filter;
}

}  // namespace parumin
