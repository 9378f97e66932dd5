#include "FocusRules.h"

#include <QKeyEvent>
#include <QWidget>

namespace parumin {

namespace {

bool TakesTabFocus(const QWidget& widget) { return (widget.focusPolicy() & Qt::TabFocus) != 0; }

// Whether `widget` or a widget inside it could take the focus by Tab somewhere inside `area`,
// given in the coordinates of the widget's parent.
bool HoldsFocusableIn(const QWidget& widget, const QRect& area) {
    if (widget.isHidden() || !widget.geometry().intersects(area)) return false;
    if (TakesTabFocus(widget)) return true;
    const QRect inside = area.translated(-widget.pos());
    for (const QObject* child : widget.children())
        if (const auto* w = qobject_cast<const QWidget*>(child); w && !w->isWindow() && HoldsFocusableIn(*w, inside))
            return true;
    return false;
}

// A shown panel (a widget that takes no focus itself) covers a control when it is raised over
// a sibling that holds one under it. Qt keeps siblings in stacking order, lowest first.
bool CoversAControl(const QWidget& panel) {
    if (panel.isHidden() || panel.isWindow() || TakesTabFocus(panel) || !panel.parentWidget()) return false;
    for (const QObject* sibling : panel.parentWidget()->children()) {
        if (sibling == &panel) return false;
        if (const auto* w = qobject_cast<const QWidget*>(sibling);
            w && !w->isWindow() && HoldsFocusableIn(*w, panel.geometry()))
            return true;
    }
    return false;
}

// Depth first, in stacking order: the last panel found is the topmost.
void FindOpenPanel(const QWidget& parent, QWidget*& found) {
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || w->isHidden()) continue;
        if (CoversAControl(*w)) found = w;
        FindOpenPanel(*w, found);
    }
}

}  // namespace

QWidget* OpenPanel(const QWidget& window) {
    QWidget* found = nullptr;
    FindOpenPanel(window, found);
    return found;
}

bool KeyboardReaches(const QWidget& control) {
    if (!control.isVisible() || !control.isEnabled()) return false;
    const QWidget* panel = OpenPanel(*control.window());
    return !panel || panel->isAncestorOf(&control);
}

bool GiveUpLostFocus(QWidget& window) {
    QWidget* focused = window.focusWidget();
    if (!focused || focused == &window || KeyboardReaches(*focused)) return false;
    window.setFocus(Qt::OtherFocusReason);
    return true;
}

bool TabWithinOpenPanel(QWidget& window, const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool back =
        key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
    if (!back && key.key() != Qt::Key_Tab) return false;
    const QWidget* panel = OpenPanel(window);
    if (!panel) return false;
    QWidget* from = window.focusWidget() ? window.focusWidget() : &window;
    QWidget* next = from;
    // The chain is a ring through every widget of the window, the window too; once round is
    // enough.
    for (int step = 0; step < 10000; ++step) {
        next = back ? next->previousInFocusChain() : next->nextInFocusChain();
        if (panel->isAncestorOf(next) && TakesTabFocus(*next) && !next->focusProxy() && next->isVisible() &&
            next->isEnabled()) {
            next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return true;
        }
        if (next == from) break;
    }
    return true;
}

}  // namespace parumin
