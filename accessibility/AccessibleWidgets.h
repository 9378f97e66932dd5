#pragma once
// How the window's own widgets show themselves to a screen reader. The names and descriptions
// come from the window (QWidget::setAccessibleName and setAccessibleDescription); these
// interfaces give each widget its role and route every action along the path of a click.

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <map>

class QListWidget;

namespace parumin {

class TImage;
class TTrackBar;

// An accessible object that is no widget and has no children (a list's item, the window's
// voice). The widget it belongs to is its parent and gives it its window.
class TLeafAccessible : public QAccessibleInterface {
public:
    explicit TLeafAccessible(QWidget* owner) : m_owner(owner) {}

    bool isValid() const override { return m_owner; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QWidget* Owner() const { return m_owner; }

private:
    QPointer<QWidget> m_owner;
};

// A picture: a push button when a click on it does something, else a graphic.
class TImageAccessible : public QAccessibleWidget {
public:
    explicit TImageAccessible(TImage* image);
    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TImage* Image() const;
};

// A race bar: a slider (which it is) with its counter as its value. A screen reader reads it
// when asked and, since it never has the focus, does not follow it as it moves: as a progress
// bar, every tenth second of the clock would be spoken, and the window tells the time left
// itself at the moments that matter. The value cannot be set from outside: only the drill
// moves a bar.
class TTrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TTrackBarAccessible(TTrackBar* bar);
    void* interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 0; }

private:
    TTrackBar* Bar() const;
};

// A list of multipliers with one child per item. Pressing an item chooses it as a click on it
// does; nothing else selects an item from outside. Every list of the program is a TListBox,
// but Qt asks for a list's interface while it is still being built as a QListWidget (it
// announces its model), so this interface takes any QListWidget.
class TListBoxAccessible : public QAccessibleWidget {
public:
    explicit TListBoxAccessible(QListWidget* list);
    ~TListBoxAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QListWidget* List() const;
    mutable std::map<int, QAccessible::Id> m_items;  // made when first asked for
};

}  // namespace parumin
