/*
 * Describes pictures, race bars and lists to assistive technology, and lets it press pictures and
 * list items. Roles, values, texts and states are read from the live widget at each query, so no
 * copy has to be kept in step with it. A press goes through PressLikeAClick, which is handed the
 * widget and the action to run. List items are made on first request in TListBoxAccessible::child,
 * which the lookups by position and by focus also use, and they live until the list's own
 * interface is destroyed.
 */
#include "AccessibleWidgets.h"

#include <QPointer>

#include "AccessiblePress.h"
#include "Widgets.h"

namespace parumin {

// ---- Pictures ----

TImageAccessible::TImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

TImage* TImageAccessible::Image() const { return static_cast<TImage*>(widget()); }

QAccessible::Role TImageAccessible::role() const {
    // A picture counts as a button only while it has a click handler, so the role can change
    // during its life.
    return Image()->OnClick ? QAccessible::Button : QAccessible::Graphic;
}

QStringList TImageAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // Press is offered only while a click could reach the picture, and goes first, ahead of the
    // actions the base class lists.
    if (Image()->OnClick && ReachableByClick(*Image())) names.prepend(pressAction());
    return names;
}

void TImageAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
    TImage* image = Image();
    PressLikeAClick(*image, [image] {
        // Checked when the press runs, since the action can be requested by name even if
        // actionNames() did not offer it.
        if (image->OnClick) image->OnClick();
    });
}

// ---- Race bars ----

TTrackBarAccessible::TTrackBarAccessible(TTrackBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

TTrackBar* TTrackBarAccessible::Bar() const { return static_cast<TTrackBar*>(widget()); }

void* TTrackBarAccessible::interface_cast(QAccessible::InterfaceType t) {
    // The cast to the exact base matters: the caller gets a bare void*, and with several bases the
    // address of that part can differ from this.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant TTrackBarAccessible::currentValue() const { return Bar()->value(); }
QVariant TTrackBarAccessible::maximumValue() const { return Bar()->maximum(); }
QVariant TTrackBarAccessible::minimumValue() const { return Bar()->minimum(); }

// ---- Lists ----

namespace {

// One item of a list: it has no object of its own, so the list's interface owns it.
class TListItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Holds a row, not an item: if items are inserted or removed above it, the same interface
    // describes whatever now stands at that row.
    TListItemAccessible(QListWidget* list, int row) : m_list(list), m_row(row) {}

    // The QPointer turns null when the list is destroyed, and a shrinking list can leave the row
    // past its end; the other queries rely on this check before they touch the item.
    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_list->item(m_row)->text() : QString();
    }

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect inView = m_list->visualItemRect(m_list->item(m_row));
        // visualItemRect is in viewport coordinates, while accessibility clients expect screen
        // coordinates.
        return QRect(m_list->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        const QListWidgetItem* item = m_list->item(m_row);
        state.selectable = true;
        state.selected = item->isSelected();
        state.focusable = true;
        state.focused = m_list->hasFocus() && m_list->currentRow() == m_row;
        state.disabled = !m_list->isEnabled();
        state.invisible = !m_list->isVisible();
        // Scrolled out of view is reported as offscreen, apart from invisible, which follows the
        // list as a whole.
        state.offscreen = !m_list->viewport()->rect().intersects(m_list->visualItemRect(item));
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        return isValid() && ReachableByClick(*m_list) ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction() || !m_list) return;
        // Captures the list and row by value rather than this, so the action does not depend on
        // this interface staying alive.
        PressLikeAClick(*m_list, [list = m_list.data(), row = m_row] {
            if (auto* box = dynamic_cast<TListBox*>(list)) box->ChooseItem(row);
        });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QListWidget> m_list;
    int m_row;
};

}  // namespace

TListBoxAccessible::TListBoxAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}

TListBoxAccessible::~TListBoxAccessible() {
    // Registering handed the item interfaces to Qt's accessibility cache, so they are released by
    // id here and not with delete.
    for (const auto& [row, id] : m_items) QAccessible::deleteAccessibleInterface(id);
}

QListWidget* TListBoxAccessible::List() const { return static_cast<QListWidget*>(widget()); }

int TListBoxAccessible::childCount() const { return List()->count(); }

QAccessibleInterface* TListBoxAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // One interface per row, so that repeated queries give the same pointer. An entry outlives its
    // row: when a list of three drops to two, child(2) gives null, and the entry for row 2 serves
    // again once a third item is added.
    auto found = m_items.find(index);
    if (found == m_items.end())
        found = m_items.emplace(index, QAccessible::registerAccessibleInterface(new TListItemAccessible(List(), index)))
                    .first;
    return QAccessible::accessibleInterface(found->second);
}

int TListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Finds only items that child() has already made; any other interface gives -1.
    for (const auto& [row, id] : m_items)
        if (QAccessible::accessibleInterface(id) == child) return row;
    return -1;
}

QAccessibleInterface* TListBoxAccessible::childAt(int x, int y) const {
    const QPoint inView = List()->viewport()->mapFromGlobal(QPoint(x, y));
    const QListWidgetItem* item = List()->itemAt(inView);
    return item ? child(List()->row(item)) : nullptr;
}

QAccessibleInterface* TListBoxAccessible::focusChild() const {
    // A list with focus but no current item has currentRow() of -1, and then no child is reported.
    return List()->hasFocus() && List()->currentRow() >= 0 ? child(List()->currentRow()) : nullptr;
}

}  // namespace parumin
