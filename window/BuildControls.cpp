/*
 * Builds the window's widgets from a table, one row after another, and stores each in the
 * Form1Controls member its row names. Make picks the widget class by the row's kind; BuildControls
 * finds the parent, sets the object name and stores the pointer. A parent is read from the same
 * controls being filled, so its row must come before those of its children. Row order also decides
 * which of two overlapping siblings lies on top: the later one.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ColorButton.h"
#include "Kinds.h"
#include "Layout.h"
#include "NameBox.h"
#include "Widgets.h"

namespace parumin {

namespace {

QFont FontOf(const ControlSpec& row) {
    return ProgramFont(row.fontHeight, row.fontStyle & Bold, row.fontStyle & Italic);
}

// Qt's labels draw with WindowText, push buttons with ButtonText and input fields with Text, so
// setting all three works whichever widget is passed. The other colours of the palette stay.
void SetTextColor(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    palette.setColor(QPalette::ButtonText, ToQColor(color));
    palette.setColor(QPalette::Text, ToQColor(color));
    widget->setPalette(palette);
}

// The row's own colour wins; kParentColor takes the colour of a TPanel parent, and under any other
// parent the window's.
QColor BackgroundOf(const ControlSpec& row, QWidget* parent) {
    if (row.color != kParentColor) return ToQColor(row.color);
    if (auto* panel = dynamic_cast<TPanel*>(parent)) return ToQColor(panel->Color());
    return ToQColor(kWindowColor);
}

QWidget* MakeLabel(const ControlSpec& row, QWidget* parent) {
    auto* label = new TLabel(parent, BackgroundOf(row, parent));
    label->setFont(FontOf(row));
    SetTextColor(label, row.textColor);
    label->SetFixedExtent(row.width, row.height);
    label->move(row.x, row.y);
    if (row.kind == ControlKind::RightLabel) label->AnchorRightEdgeAt(row.x);
    label->SetCaption(row.text);
    // An explicit hide() holds when the parent is shown, so the label stays away until it is shown
    // itself.
    if (row.kind == ControlKind::HiddenLabel) label->hide();
    return label;
}

QWidget* MakeColorKey(const ControlSpec& row, QWidget* parent) {
    auto* key = new TColorButton(parent);
    key->SetBounds(row.x, row.y, row.width, row.height);
    key->SetColor(row.color);
    // Only the bold bit is passed on; an italic bit in a colour key's row is not used.
    key->SetFont(TFont{DefaultFontName, row.fontHeight, (row.fontStyle & Bold) != 0, row.textColor});
    key->SetCaption(row.text);
    key->Loaded();
    return key;
}

QWidget* MakePushButton(const ControlSpec& row, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(row.text), parent);
    button->setFont(FontOf(row));
    // A focused push button takes Enter for itself, as a dialog's buttons do.
    button->setAutoDefault(true);
    button->setGeometry(row.x, row.y, row.width, row.height);
    return button;
}

QWidget* MakeListBox(const ControlSpec& row, QWidget* parent) {
    auto* list = new TListBox(parent);
    QFont font = FontOf(row);
    // Replaces the row's fontHeight; only its bold and italic bits still count. The items' height
    // below is the same 13, so ten items take 130 pixels. Change the two together.
    font.setPixelSize(13);
    list->setFont(font);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (std::string_view item : kMultiplierItems) {
        // Given the list as parent, the item appends itself and the list owns it.
        auto* listItem = new QListWidgetItem(QString::fromUtf8(item.data(), static_cast<int>(item.size())), list);
        listItem->setSizeHint(QSize(0, 13));
    }
    list->setGeometry(row.x, row.y, row.width, row.height);
    return list;
}

// Each widget is made as a child of parent, which deletes it. A new kind needs a case here:
// BuildControls uses the result without a null test.
QWidget* Make(const ControlSpec& row, QWidget* parent) {
    switch (row.kind) {
        case ControlKind::Panel: {
            auto* panel = new TPanel(parent, row.color);
            panel->setGeometry(row.x, row.y, row.width, row.height);
            return panel;
        }
        case ControlKind::Label:
        case ControlKind::RightLabel:
        case ControlKind::HiddenLabel: return MakeLabel(row, parent);
        case ControlKind::ColorKey: return MakeColorKey(row, parent);
        case ControlKind::PushButton: return MakePushButton(row, parent);
        case ControlKind::Picture: {
            auto* picture = new TImage(parent, row.text);
            picture->setGeometry(row.x, row.y, row.width, row.height);
            return picture;
        }
        case ControlKind::TrackBar: {
            auto* bar = new TTrackBar(parent);
            bar->setGeometry(row.x, row.y, row.width, row.height);
            return bar;
        }
        case ControlKind::NameBox: {
            auto* edit = new QLineEdit(parent);
            edit->setFont(FontOf(row));
            edit->setAttribute(Qt::WA_InputMethodEnabled);
            MakeNameBox(*edit);
            edit->setGeometry(row.x, row.y, row.width, row.height);
            return edit;
        }
        case ControlKind::ListBox: return MakeListBox(row, parent);
        case ControlKind::Bevel: {
            auto* bevel = new TBevel(parent);
            bevel->setGeometry(row.x, row.y, row.width, row.height);
            return bevel;
        }
    }
    return nullptr;
}

}  // namespace

std::string_view NameOf(const AnySlot& slot) {
    return std::visit([](const auto& s) { return s.name; }, slot);
}

// The return type is spelled out because std::visit needs one type from all alternatives, while
// the members are pointers to different widget classes. Useful only after BuildControls has filled
// the controls.
QWidget* WidgetOf(const Form1Controls& controls, const AnySlot& slot) {
    return std::visit([&](const auto& s) -> QWidget* { return controls.*s.member; }, slot);
}

void BuildControls(QWidget* client, std::span<const ControlSpec> rows, Form1Controls& controls) {
    for (const ControlSpec& row : rows) {
        QWidget* parent = row.parent.member ? controls.*row.parent.member : client;
        QWidget* control = Make(row, parent);
        // The length is passed along because a string_view need not end in a zero byte.
        control->setObjectName(QString::fromUtf8(NameOf(row.control).data(), qsizetype(NameOf(row.control).size())));
        // The table's kinds are checked against its members when it compiles (KindFitsControl).
        std::visit(
            [&](const auto& slot) {
                // The target type comes from the member: for a TLabel* member, decltype gives
                // TLabel*&, decay TLabel* and remove_pointer TLabel. The cast is unchecked at run
                // time, so Make must return that very class or one derived from it.
                controls.*slot.member =
                    static_cast<std::remove_pointer_t<std::decay_t<decltype(controls.*slot.member)>>*>(control);
            },
            row.control);
    }
}

}  // namespace parumin
