#include "DialogChars.h"

#include <QApplication>
#include <QKeyEvent>

#include "CustomControl.h"
#include "FocusRules.h"

namespace parumin {

namespace {

// Depth first in child order; a control outside the open panel, when one is open, is skipped.
bool OfferToControls(QWidget* parent, const QWidget* openPanel, char32_t ch) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow()) continue;
        if (auto* control = dynamic_cast<TCustomControl*>(widget)) {
            const bool covered = openPanel && !openPanel->isAncestorOf(control);
            if (!covered && control->DialogChar(ch)) return true;
        }
        if (OfferToControls(widget, openPanel, ch)) return true;
    }
    return false;
}

}  // namespace

bool DeliverDialogChar(QWidget* form, char32_t ch) { return OfferToControls(form, OpenPanel(*form), ch); }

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

bool OfferDialogChar(QObject* watched, QKeyEvent& key) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || key.type() != QEvent::KeyPress) return false;
    const bool alt = key.modifiers() & Qt::AltModifier;
    // Ctrl combinations are shortcuts, and Alt+Space opens the window menu.
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    if (alt && key.key() == Qt::Key_Space) return false;
    QWidget* form = widget->window();
    QWidget* focused = QApplication::focusWidget();
    QWidget* firstReceiver = focused && focused->window() == form ? focused : form;
    if (alt ? watched != firstReceiver : watched != form) return false;
    const char32_t ch = TypedChar(key);
    if (ch == 0 || !DeliverDialogChar(form, ch)) return false;
    key.accept();
    return true;
}

}  // namespace parumin
