#pragma once
// Tests reach the drill window's controls and menu items by the object names they bear, and
// know which list and label of the bonus panel belong to each kind of problem.

#include <QAction>
#include <QString>
#include <QWidget>
#include <array>
#include <string_view>

#include "Kinds.h"

namespace parumin::testing {

inline QString QName(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

inline QWidget* ControlNamed(const QWidget& form, std::string_view name) {
    return form.findChild<QWidget*>(QName(name));
}

inline QAction* MenuItemNamed(const QWidget& form, std::string_view name) {
    return form.findChild<QAction*>(QName(name));
}

// The bonus panel's list and multiplier label of each kind, in the kinds table's order.
struct KindWidgets {
    Kind kind;
    const char* list;
    const char* multiplierLabel;
};
inline constexpr std::array<KindWidgets, kKindCount> kKindWidgets{{
    {Kind::NoCarryAddition, "ListBox1", "Label36"},
    {Kind::CarryAddition, "ListBox3", "Label37"},
    {Kind::AssortedAddition, "ListBox4", "Label38"},
    {Kind::NoBorrowSubtraction, "ListBox5", "Label39"},
    {Kind::BorrowSubtraction, "ListBox6", "Label40"},
    {Kind::AssortedSubtraction, "ListBox7", "Label41"},
    {Kind::Multiplication, "ListBox2", "Label42"},
}};

}  // namespace parumin::testing
