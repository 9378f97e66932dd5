#pragma once
// The window's controls as data: one row per control with its place, size, colours, font
// and caption. Building the window walks these tables; no control is placed by hand.

#include <map>
#include <span>
#include <string>

#include "Color.h"

class QWidget;

namespace parumin {

enum class ControlKind {
    Panel,       // a rectangle of `color` with a raised one-pixel bevel
    Label,       // sizes itself to its text; x is its left edge
    RightLabel,  // sizes itself to its text; x is its right edge
    HiddenLabel, // holds a value that is never shown
    ColorKey,    // a colour button: `color` is its face, `textColor` its caption
    PushButton,
    Picture,     // `text` names the picture resource
    TrackBar,
    NameBox,     // the one-line edit box of the welcome panel
    ListBox,     // a list of the twelve multipliers
    Bevel,       // a sunken frame
};

enum FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2 };

// Labels paint their background in their parent's colour unless a row names one.
inline constexpr TColor kParentColor = 0xFFFFFFFFu;
// The window's own font: 24 pixels high, in the window-text colour.
inline constexpr int kWindowFontHeight = 24;

struct ControlSpec {
    ControlKind kind;
    const char* name;
    const char* parent;  // nullptr: the window's client area
    int x, y, width, height;
    const char* text = "";
    TColor color = kParentColor;
    TColor textColor = clWindowText;
    int fontHeight = kWindowFontHeight;
    unsigned fontStyle = Regular;
};

// Every control of the main window, the welcome and bonus panels included, in the order in
// which they are made; a parent comes before its children.
std::span<const ControlSpec> MainWindowControls();
// Bottom to top where controls overlap.
std::span<const char* const> MainWindowStacking();
// The order in which Tab moves the focus.
std::span<const char* const> MainWindowTabOrder();

// The client area of the window below its menu bar, which holds every control.
inline constexpr int kClientWidth = 759;
inline constexpr int kClientHeight = 594;
inline constexpr TColor kWindowColor = ColorFromHex(0xA99C6B);

// Makes the controls of `rows` under `client`, each named as its row says.
std::map<std::string, QWidget*> BuildControls(QWidget* client, std::span<const ControlSpec> rows);

}  // namespace parumin
