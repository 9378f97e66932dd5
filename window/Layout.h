#pragma once
// The window's controls as data: one row per control with its place, size, colours, font
// and caption. Building the window walks these tables; no control is placed by hand.

#include <span>
#include <string_view>

#include "Color.h"
#include "Form1Controls.h"

class QWidget;

namespace parumin {

enum class ControlKind {
    Panel,        // a rectangle of `color` with a raised one-pixel bevel
    Label,        // sizes itself to its text; x is its left edge
    RightLabel,   // sizes itself to its text; x is its right edge
    HiddenLabel,  // holds a value that is never shown
    ColorKey,     // a colour button: `color` is its face, `textColor` its caption
    PushButton,
    Picture,  // `text` names the picture (PictureNamed)
    TrackBar,
    NameBox,  // the one-line edit box of the welcome panel
    ListBox,  // a list of the twelve multipliers
    Bevel,    // a sunken frame
};

enum FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2 };

// Labels paint their background in their parent's colour unless a row names one.
inline constexpr TColor kParentColor = 0xFFFFFFFFu;
// The window's own font: 24 pixels high, in the window-text colour.
inline constexpr int kWindowFontHeight = 24;

struct ControlSpec {
    ControlKind kind;
    AnySlot control;
    Slot<TPanel> parent;  // none: the window's client area
    int x, y, width, height;
    const char* text = "";
    TColor color = kParentColor;
    TColor textColor = clWindowText;
    int fontHeight = kWindowFontHeight;
    unsigned fontStyle = Regular;
};

// Whether a row's kind makes the class of its member: checked over the whole table when it
// compiles.
constexpr bool KindFitsControl(const ControlSpec& row) {
    switch (row.kind) {
        case ControlKind::Panel: return std::holds_alternative<Slot<TPanel>>(row.control);
        case ControlKind::Label:
        case ControlKind::RightLabel:
        case ControlKind::HiddenLabel: return std::holds_alternative<Slot<TLabel>>(row.control);
        case ControlKind::ColorKey: return std::holds_alternative<Slot<TColorButton>>(row.control);
        case ControlKind::PushButton: return std::holds_alternative<Slot<QPushButton>>(row.control);
        case ControlKind::Picture: return std::holds_alternative<Slot<TImage>>(row.control);
        case ControlKind::TrackBar: return std::holds_alternative<Slot<TTrackBar>>(row.control);
        case ControlKind::NameBox: return std::holds_alternative<Slot<QLineEdit>>(row.control);
        case ControlKind::ListBox: return std::holds_alternative<Slot<TListBox>>(row.control);
        case ControlKind::Bevel: return std::holds_alternative<Slot<TBevel>>(row.control);
    }
    return false;
}

// The controls of the main window made with it, the welcome panel included, in the order in
// which they are made; a parent comes before its children.
std::span<const ControlSpec> MainWindowControls();
// The bonus panel and its controls, in the same order: made when the panel is first shown.
std::span<const ControlSpec> BonusPanelControls();
// Bottom to top where controls overlap; a control not made yet is passed over.
std::span<const AnySlot> MainWindowStacking();
// The order in which Tab moves the focus; a control not made yet is passed over.
std::span<const AnySlot> MainWindowTabOrder();

// A control's object name, and the control itself once built.
std::string_view NameOf(const AnySlot& slot);
QWidget* WidgetOf(const Form1Controls& controls, const AnySlot& slot);

// The client area of the window below its menu bar, which holds every control.
inline constexpr int kClientWidth = 759;
inline constexpr int kClientHeight = 594;
inline constexpr TColor kWindowColor = ColorFromHex(0xA99C6B);

// Makes the controls of `rows` under `client` into their members, each named as its member.
void BuildControls(QWidget* client, std::span<const ControlSpec> rows, Form1Controls& controls);

}  // namespace parumin
