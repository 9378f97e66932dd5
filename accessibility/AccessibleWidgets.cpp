/*
 * Gives pictures, race bars and lists their roles, values and actions, read from the live widgets.
 * A list makes an interface for a row when child() is first asked for it, registers it with Qt and
 * keeps its id in m_items; the other lookups go through child() or that map. Presses on pictures
 * and items are queued with PressLikeAClick.
 */
#include "AccessibleWidgets.h"

#include "AccessiblePress.h"
#include "ShortKeys.h"
#include "Widgets.h"

namespace parumin {

// ---- Pictures ----

TImageAccessible::TImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

TImage* TImageAccessible::Image() const { return static_cast<TImage*>(widget()); }

// Worked out on every call, so a picture changes role as soon as its OnClick is set or cleared.
QAccessible::Role TImageAccessible::role() const {
    return Image()->OnClick ? QAccessible::Button : QAccessible::Graphic;
}

QStringList TImageAccessible::actionNames() const {
    // Offered whenever a click on the picture does something, with its key binding; a press
    // while it is hidden does nothing.
    QStringList names = QAccessibleWidget::actionNames();
    if (Image()->OnClick) names.prepend(pressAction());
    return names;
}

void TImageAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
    TImage* image = Image();
    PressLikeAClick(*image, [image] {
        // Tested again because the handler may have been cleared between the request and this turn
        // of the event loop.
        if (image->OnClick) image->OnClick();
    });
}

QStringList TImageAccessible::keyBindingsForAction(const QString& actionName) const {
    return actionName == pressAction() && Image()->OnClick ? PressKeyBindings(*Image()) : QStringList{};
}

// ---- Race bars ----

TTrackBarAccessible::TTrackBarAccessible(TTrackBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

TTrackBar* TTrackBarAccessible::Bar() const { return static_cast<TTrackBar*>(widget()); }

void* TTrackBarAccessible::interface_cast(QAccessible::InterfaceType t) {
    // The value interface is a second base class, so the cast has to adjust the pointer before it
    // becomes a void*; returning plain "this" would hand out the wrong base.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant TTrackBarAccessible::currentValue() const { return Bar()->value(); }
QVariant TTrackBarAccessible::maximumValue() const { return Bar()->maximum(); }
QVariant TTrackBarAccessible::minimumValue() const { return Bar()->minimum(); }

// ---- Lists ----

namespace {

// One item of a list: it has no object of its own, so the list's interface owns it.
class TListItemAccessible : public TLeafAccessible, public QAccessibleActionInterface {
public:
    TListItemAccessible(QListWidget* list, int row) : TLeafAccessible(list), m_row(row) {}

    // The row is a position, not a particular item: if the list shrinks to 3 items, the interface
    // for row 3 turns invalid, and it becomes valid again when the list regrows. The methods below
    // test this before they touch the item, since item() gives null for a missing row.
    bool isValid() const override { return TLeafAccessible::isValid() && m_row < List()->count(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? List()->item(m_row)->text() : QString();
    }

    QRect rect() const override {
        if (!isValid()) return {};
        // visualItemRect answers in viewport coordinates, so the viewport, not the list with its
        // frame, must do the mapping to the screen.
        const QRect inView = List()->visualItemRect(List()->item(m_row));
        return QRect(List()->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        const QListWidget* list = List();
        const QListWidgetItem* item = list->item(m_row);
        state.selectable = true;
        state.selected = item->isSelected();
        state.focusable = true;
        // The keyboard focus belongs to the list widget; the current row is what tells which item
        // has it.
        state.focused = list->hasFocus() && list->currentRow() == m_row;
        state.disabled = !list->isEnabled();
        state.invisible = !list->isVisible();
        // True for an item scrolled wholly out of view; one that is partly visible still
        // intersects the viewport.
        state.offscreen = !list->viewport()->rect().intersects(list->visualItemRect(item));
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        // Unlike a button's, an item's press is offered only while a click on the middle of the
        // list could land.
        return isValid() && ReachableByClick(*List()) ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction() || !isValid()) return;
        // List and row are copied instead of capturing this, because the item's interface can be
        // deleted before the event loop turns. A plain QListWidget fails the cast and ignores the
        // press.
        PressLikeAClick(*List(), [list = List(), row = m_row] {
            if (auto* box = dynamic_cast<TListBox*>(list)) box->ChooseItem(row);
        });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QListWidget* List() const { return static_cast<QListWidget*>(Owner()); }
    int m_row;
};

}  // namespace

TListBoxAccessible::TListBoxAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}

TListBoxAccessible::~TListBoxAccessible() {
    // The items have no QObject whose destruction would make Qt drop their interfaces, so the ids
    // registered in child() must be released here.
    for (const auto& [row, id] : m_items) QAccessible::deleteAccessibleInterface(id);
}

QListWidget* TListBoxAccessible::List() const { return static_cast<QListWidget*>(widget()); }

int TListBoxAccessible::childCount() const { return List()->count(); }

QAccessibleInterface* TListBoxAccessible::child(int index) const {
    // Tested against the present count, so an entry left in the map for a row that has gone is not
    // handed out.
    if (index < 0 || index >= childCount()) return nullptr;
    auto found = m_items.find(index);
    if (found == m_items.end())
        found = m_items.emplace(index, QAccessible::registerAccessibleInterface(new TListItemAccessible(List(), index)))
                    .first;
    // Asking twice for a row gives the same interface, which indexOfChild depends on when it
    // compares pointers.
    return QAccessible::accessibleInterface(found->second);
}

int TListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (const auto& [row, id] : m_items)
        if (QAccessible::accessibleInterface(id) == child) return row;
    // Reached for a foreign interface or a null one, as only rows that child() has already made
    // are in the map.
    return -1;
}

QAccessibleInterface* TListBoxAccessible::childAt(int x, int y) const {
    // Qt passes screen coordinates, while itemAt expects those of the viewport.
    const QPoint inView = List()->viewport()->mapFromGlobal(QPoint(x, y));
    const QListWidgetItem* item = List()->itemAt(inView);
    return item ? child(List()->row(item)) : nullptr;
}

QAccessibleInterface* TListBoxAccessible::focusChild() const {
    // currentRow is -1 when no item is current, so a focused list can still have no focused child.
    return List()->hasFocus() && List()->currentRow() >= 0 ? child(List()->currentRow()) : nullptr;
}

}  // namespace parumin
