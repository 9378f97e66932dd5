// The main window's controls. Positions are relative to the client area or to the panel that
// holds the control. The written sum in Panel2 keeps its three numbers on one right edge so
// that their ones stand in one column:
//
//          ２３      <- Label1, right edge at 383
//     ＋   ３４      <- Label8, Label7
//   ━━━━━━━━━      <- Panel1, the rule
//          ５７      <- Label10, the typed answer

#include "DrillScreen.h"
#include "Layout.h"

#include <algorithm>

namespace parumin {

namespace {

using K = ControlKind;
// Takes the digits red first, so Hex(0xFF0000) is red and Hex(0x0000FF) is blue; a bare number in
// a row would skip ColorFromHex and its conversion to a TColor. kParentColor and the cl... names
// are TColor values already and go into the rows as they are. It has to stay constexpr, because
// the tables that call it are constexpr themselves and are checked while compiling.
constexpr TColor Hex(std::uint32_t rrggbb) { return ColorFromHex(rrggbb); }

// Shared by the ten digit keys, so that their captions change size together. The limit is the
// lower keys: they are 81 high against 89 for the row of 7, 8 and 9, which leaves 17 pixels around
// a 64 pixel font. ColorButton11 beside them keeps a font of 32 for its five-character caption,
// although it spans two columns: 89 + 89 less the shared pixel is its width of 177.
constexpr int kDigitFont = 64;

// The texts of labels and keys that show the drill's state are left empty here: the window
// mirrors them from the state before it is first shown.
constexpr ControlSpec kMainControls[] = {
    // The top row.
    {K::Panel, PARUMIN_SLOT(Panel5), {}, 32, 16, 337, 73, "", Hex(0x39868C)},
    {K::Label, PARUMIN_SLOT(Label18), PARUMIN_SLOT(Panel5), 14, 24, 0, 0, "", kParentColor, Hex(0x00FFFF), 29},
    {K::ColorKey, PARUMIN_SLOT(ColorButton13), {}, 368, 16, 73, 73, "⇔", Hex(0xC950E2), Hex(0x00FF00), 32},

    // The written sum and the settings summary.
    {K::Panel, PARUMIN_SLOT(Panel2), {}, 32, 88, 409, 409, "", Hex(0x8FAEC5)},
    {K::RightLabel, PARUMIN_SLOT(Label1), PARUMIN_SLOT(Panel2), 383, 0, 0, 0, "", Hex(0x8FAEC5), Hex(0x000080), 133,
     Bold},
    {K::Label, PARUMIN_SLOT(Label8), PARUMIN_SLOT(Panel2), 8, 136, 0, 0, "", Hex(0x8FAEC5), Hex(0x800000), 133, Bold},
    {K::RightLabel, PARUMIN_SLOT(Label7), PARUMIN_SLOT(Panel2), 383, 136, 0, 0, "", kParentColor, Hex(0x008000), 133,
     Bold},
    {K::RightLabel, PARUMIN_SLOT(Label10), PARUMIN_SLOT(Panel2), 383, 272, 0, 0, "", kParentColor, Hex(0xFF0000), 133,
     Bold},
    {K::Label, PARUMIN_SLOT(Label13), PARUMIN_SLOT(Panel2), 8, 296, 0, 0, "もんだいすう", kParentColor, clWindowText,
     13},
    {K::Label, PARUMIN_SLOT(Label11), PARUMIN_SLOT(Panel2), 24, 312, 0, 0, "", kParentColor, Hex(0xFF0000), 29},
    {K::Label, PARUMIN_SLOT(Label15), PARUMIN_SLOT(Panel2), 56, 320, 0, 0, "もん", kParentColor, clWindowText, 13},
    {K::Label, PARUMIN_SLOT(Label14), PARUMIN_SLOT(Panel2), 8, 344, 0, 0, "せいげんじかん", kParentColor, clWindowText,
     13},
    {K::Label, PARUMIN_SLOT(Label12), PARUMIN_SLOT(Panel2), 24, 360, 0, 0, "", kParentColor, Hex(0xFF0000), 29},
    {K::Label, PARUMIN_SLOT(Label16), PARUMIN_SLOT(Panel2), 56, 368, 0, 0, "ふん", kParentColor, clWindowText, 13},
    {K::HiddenLabel, PARUMIN_SLOT(Label23), PARUMIN_SLOT(Panel2), 0, 0, 0, 0, ""},
    {K::Panel, PARUMIN_SLOT(Panel1), {}, 48, 352, 377, 13, "", Hex(0x0D67A4)},
    {K::ColorKey, PARUMIN_SLOT(ColorButton12), {}, 48, 104, 105, 105, "", Hex(0xE3F088), Hex(0x0000FF), 24},

    // The keys, laid out like a calculator's keypad; neighbours overlap by one pixel.
    {K::PushButton, PARUMIN_SLOT(Button1), {}, 472, 16, 265, 81, "もんだい", kParentColor, clWindowText, 37},
    {K::ColorKey, PARUMIN_SLOT(ColorButton7), {}, 472, 96, 89, 89, "7", Hex(0x800080), Hex(0x00FFFF), kDigitFont},
    {K::ColorKey, PARUMIN_SLOT(ColorButton8), {}, 560, 96, 89, 89, "8", Hex(0xFF8000), Hex(0x800000), kDigitFont},
    {K::ColorKey, PARUMIN_SLOT(ColorButton9), {}, 648, 96, 89, 89, "9", Hex(0x00FFFF), Hex(0x008000), kDigitFont},
    {K::ColorKey, PARUMIN_SLOT(ColorButton4), {}, 472, 184, 89, 81, "4", Hex(0xFF0000), Hex(0x008000), kDigitFont},
    {K::ColorKey, PARUMIN_SLOT(ColorButton5), {}, 560, 184, 89, 81, "5", Hex(0x808000), Hex(0xFFFF00), kDigitFont},
    {K::ColorKey, PARUMIN_SLOT(ColorButton6), {}, 648, 184, 89, 81, "6", Hex(0x2D2DFF), Hex(0xFFFFFF), kDigitFont},
    {K::ColorKey, PARUMIN_SLOT(ColorButton1), {}, 472, 264, 89, 81, "1", Hex(0xFFFF00), Hex(0xFF0000), kDigitFont},
    {K::ColorKey, PARUMIN_SLOT(ColorButton2), {}, 560, 264, 89, 81, "2", Hex(0x00A600), Hex(0x00FFFF), kDigitFont},
    {K::ColorKey, PARUMIN_SLOT(ColorButton3), {}, 648, 264, 89, 81, "3", Hex(0xFF00FF), Hex(0x00FF00), kDigitFont},
    {K::ColorKey, PARUMIN_SLOT(ColorButton10), {}, 472, 344, 89, 81, "0", Hex(0xFF80C0), Hex(0x0000FF), kDigitFont},
    {K::ColorKey,
     PARUMIN_SLOT(ColorButton11),
     {},
     560,
     344,
     177,
     81,
     "やりなおし",
     clGradientActiveCaption,
     Hex(0x0000FF),
     32},
    {K::PushButton, PARUMIN_SLOT(Button2), {}, 472, 424, 265, 73, "こたえあわせ", kParentColor, clWindowText, 37},

    // The race: the player's bar against the computer's clock.
    {K::Panel, PARUMIN_SLOT(Panel3), {}, 32, 512, 529, 65, "", Hex(0x325E92)},
    {K::Label, PARUMIN_SLOT(Label2), PARUMIN_SLOT(Panel3), 16, 8, 0, 0, "", kParentColor, Hex(0xFFFF00), 13},
    {K::TrackBar, PARUMIN_SLOT(TrackBar1), PARUMIN_SLOT(Panel3), 64, 8, 417, 25},
    {K::Label, PARUMIN_SLOT(Label3), PARUMIN_SLOT(Panel3), 16, 40, 0, 0, "ｺﾝﾋﾟｭｰﾀ", kParentColor, Hex(0xFFFF00), 13},
    {K::TrackBar, PARUMIN_SLOT(TrackBar2), PARUMIN_SLOT(Panel3), 64, 32, 417, 25},
    {K::Label, PARUMIN_SLOT(Label4), PARUMIN_SLOT(Panel3), 496, 8, 0, 0, "ゴ", kParentColor, Hex(0xFFFF00), 13},
    {K::Label, PARUMIN_SLOT(Label5), PARUMIN_SLOT(Panel3), 496, 24, 0, 0, "｜", kParentColor, Hex(0xFFFF00), 13},
    {K::Label, PARUMIN_SLOT(Label6), PARUMIN_SLOT(Panel3), 496, 40, 0, 0, "ル", kParentColor, Hex(0xFFFF00), 13},

    // The verdict and the points.
    {K::Panel, PARUMIN_SLOT(Panel4), {}, 584, 512, 153, 65, "", Hex(0x5ECE72)},
    {K::Label, PARUMIN_SLOT(Label19), PARUMIN_SLOT(Panel4), 6, 4, 0, 0, "", kParentColor, Hex(0xFF0000), 24, Bold},
    {K::Label, PARUMIN_SLOT(Label17), PARUMIN_SLOT(Panel4), 8, 40, 0, 0, "", kParentColor, Hex(0x0000FF), 21, Italic},
    {K::Picture, PARUMIN_SLOT(Image2), PARUMIN_SLOT(Panel4), 120, 32, 33, 33, "yattane"},
    {K::Picture, PARUMIN_SLOT(Image3), PARUMIN_SLOT(Panel4), 120, 32, 33, 33, "gaan"},
    {K::Label, PARUMIN_SLOT(Label25), PARUMIN_SLOT(Panel4), 107, 52, 0, 0, "", Hex(0x83BA83), Hex(0xFFFF00), 11},

    // The welcome panel, over the left part of the window until "ＯＫ！".
    {K::Panel, PARUMIN_SLOT(Panel6), {}, 32, 16, 409, 481, "", Hex(0x8FAEC5)},
    {K::Bevel, PARUMIN_SLOT(Bevel1), PARUMIN_SLOT(Panel6), 80, 16, 249, 49},
    {K::Label, PARUMIN_SLOT(Label22), PARUMIN_SLOT(Panel6), 96, 32, 0, 0, kWelcomeTitle, kParentColor, clWindowText,
     19},
    {K::Picture, PARUMIN_SLOT(Image1), PARUMIN_SLOT(Panel6), 184, 88, 33, 33, "icon"},
    {K::Label, PARUMIN_SLOT(Label20), PARUMIN_SLOT(Panel6), 128, 160, 0, 0, "", kParentColor, clWindowText, 16},
    {K::NameBox, PARUMIN_SLOT(Edit1), PARUMIN_SLOT(Panel6), 112, 200, 185, 32},
    {K::Label, PARUMIN_SLOT(Label21), PARUMIN_SLOT(Panel6), 136, 272, 0, 0, "", kParentColor, clWindowText, 16},
    {K::PushButton, PARUMIN_SLOT(Button3), PARUMIN_SLOT(Panel6), 152, 336, 89, 33, "ＯＫ！"},
};

// The bonus multiplier panel. Few children ever open it, so it is made when the menu first
// shows it rather than before the window's first paint.
constexpr ControlSpec kBonusPanelControls[] = {
    {K::Panel, PARUMIN_SLOT(Panel7), {}, 32, 16, 513, 385, "", clBtnFace},
    {K::Label, PARUMIN_SLOT(Label26), PARUMIN_SLOT(Panel7), 48, 16, 291, 24, "ボーナスばいりつのせってい", kParentColor,
     Hex(0x008080)},
    {K::Label, PARUMIN_SLOT(Label48), PARUMIN_SLOT(Panel7), 64, 56, 276, 16, "↓リストからえらんだばいりつをクリック↓",
     kParentColor, clWindowText, 16},
    {K::Picture, PARUMIN_SLOT(Image4), PARUMIN_SLOT(Panel7), 400, 24, 33, 33, "smile"},
    {K::ListBox, PARUMIN_SLOT(ListBox1), PARUMIN_SLOT(Panel7), 24, 88, 73, 49},
    {K::Label, PARUMIN_SLOT(Label29), PARUMIN_SLOT(Panel7), 112, 88, 0, 13, "くりあがりなしのたしざん", kParentColor,
     clWindowText, 13},
    {K::Label, PARUMIN_SLOT(Label36), PARUMIN_SLOT(Panel7), 128, 112, 0, 24, ""},
    {K::Label, PARUMIN_SLOT(Label31), PARUMIN_SLOT(Panel7), 168, 112, 47, 24, "ばい"},
    {K::ListBox, PARUMIN_SLOT(ListBox3), PARUMIN_SLOT(Panel7), 24, 168, 73, 49},
    {K::Label, PARUMIN_SLOT(Label27), PARUMIN_SLOT(Panel7), 120, 168, 0, 13, "くりあがりありのたしざん", kParentColor,
     clWindowText, 13},
    {K::Label, PARUMIN_SLOT(Label37), PARUMIN_SLOT(Panel7), 120, 192, 0, 24, ""},
    {K::Label, PARUMIN_SLOT(Label35), PARUMIN_SLOT(Panel7), 168, 192, 47, 24, "ばい"},
    {K::ListBox, PARUMIN_SLOT(ListBox4), PARUMIN_SLOT(Panel7), 24, 248, 73, 49},
    {K::Label, PARUMIN_SLOT(Label32), PARUMIN_SLOT(Panel7), 120, 248, 0, 13, "いろいろなたしざん", kParentColor,
     clWindowText, 13},
    {K::Label, PARUMIN_SLOT(Label38), PARUMIN_SLOT(Panel7), 120, 272, 0, 24, ""},
    {K::Label, PARUMIN_SLOT(Label43), PARUMIN_SLOT(Panel7), 176, 272, 47, 24, "ばい"},
    {K::ListBox, PARUMIN_SLOT(ListBox5), PARUMIN_SLOT(Panel7), 264, 88, 73, 49},
    {K::Label, PARUMIN_SLOT(Label28), PARUMIN_SLOT(Panel7), 368, 88, 0, 13, "くりさがりなしのひきざん", kParentColor,
     clWindowText, 13},
    {K::Label, PARUMIN_SLOT(Label39), PARUMIN_SLOT(Panel7), 368, 112, 0, 24, ""},
    {K::Label, PARUMIN_SLOT(Label44), PARUMIN_SLOT(Panel7), 416, 112, 47, 24, "ばい"},
    {K::ListBox, PARUMIN_SLOT(ListBox6), PARUMIN_SLOT(Panel7), 264, 168, 73, 49},
    {K::Label, PARUMIN_SLOT(Label30), PARUMIN_SLOT(Panel7), 360, 168, 0, 13, "くりさがりありのひきざん", kParentColor,
     clWindowText, 13},
    {K::Label, PARUMIN_SLOT(Label40), PARUMIN_SLOT(Panel7), 368, 192, 0, 24, ""},
    {K::Label, PARUMIN_SLOT(Label45), PARUMIN_SLOT(Panel7), 416, 192, 47, 24, "ばい"},
    {K::ListBox, PARUMIN_SLOT(ListBox7), PARUMIN_SLOT(Panel7), 264, 248, 73, 49},
    {K::Label, PARUMIN_SLOT(Label33), PARUMIN_SLOT(Panel7), 368, 248, 0, 13, "いろいろなひきざん", kParentColor,
     clWindowText, 13},
    {K::Label, PARUMIN_SLOT(Label41), PARUMIN_SLOT(Panel7), 360, 272, 0, 24, ""},
    {K::Label, PARUMIN_SLOT(Label46), PARUMIN_SLOT(Panel7), 424, 272, 47, 24, "ばい"},
    {K::ListBox, PARUMIN_SLOT(ListBox2), PARUMIN_SLOT(Panel7), 24, 320, 73, 49},
    {K::Label, PARUMIN_SLOT(Label34), PARUMIN_SLOT(Panel7), 120, 320, 0, 13, "かけざん", kParentColor, clWindowText,
     13},
    {K::Label, PARUMIN_SLOT(Label42), PARUMIN_SLOT(Panel7), 128, 344, 0, 24, ""},
    {K::Label, PARUMIN_SLOT(Label47), PARUMIN_SLOT(Panel7), 176, 344, 47, 24, "ばい"},
    {K::PushButton, PARUMIN_SLOT(Button5), PARUMIN_SLOT(Panel7), 248, 328, 105, 25, "しょきちにもどす", kParentColor,
     clWindowText, 13},
    {K::PushButton, PARUMIN_SLOT(Button4), PARUMIN_SLOT(Panel7), 384, 328, 113, 25, "とじる"},
};

// Lists just the controls whose parent is the client area, since stacking matters between
// siblings. Panel1 and ColorButton12 lie within Panel2's rectangle without being its children, so
// they must come after it or it would cover them. Panel6 and Panel7 come last because they lie
// over the others: Panel7 reaches x = 32 + 513 = 545, past the left edge of the keys at 472. The
// order also settles who owns a shared edge: ColorButton7 ends at 472 + 89 = 561 and ColorButton8
// starts at 560, so the later ColorButton8 shows its border there.
constexpr AnySlot kStacking[] = {
    PARUMIN_SLOT(Panel4),       PARUMIN_SLOT(Panel2),        PARUMIN_SLOT(ColorButton1),  PARUMIN_SLOT(ColorButton2),
    PARUMIN_SLOT(ColorButton3), PARUMIN_SLOT(ColorButton4),  PARUMIN_SLOT(ColorButton5),  PARUMIN_SLOT(ColorButton6),
    PARUMIN_SLOT(ColorButton7), PARUMIN_SLOT(ColorButton8),  PARUMIN_SLOT(ColorButton9),  PARUMIN_SLOT(Panel1),
    PARUMIN_SLOT(Button1),      PARUMIN_SLOT(ColorButton10), PARUMIN_SLOT(ColorButton11), PARUMIN_SLOT(ColorButton12),
    PARUMIN_SLOT(Panel3),       PARUMIN_SLOT(Button2),       PARUMIN_SLOT(Panel5),        PARUMIN_SLOT(ColorButton13),
    PARUMIN_SLOT(Panel6),       PARUMIN_SLOT(Panel7),
};

// The race bars take no focus, so they are left out of the Tab order.
constexpr AnySlot kTabOrder[] = {
    PARUMIN_SLOT(ColorButton1),  PARUMIN_SLOT(ColorButton2), PARUMIN_SLOT(ColorButton3),  PARUMIN_SLOT(ColorButton4),
    PARUMIN_SLOT(ColorButton5),  PARUMIN_SLOT(ColorButton6), PARUMIN_SLOT(ColorButton7),  PARUMIN_SLOT(ColorButton8),
    PARUMIN_SLOT(ColorButton9),  PARUMIN_SLOT(Button1),      PARUMIN_SLOT(ColorButton10), PARUMIN_SLOT(ColorButton11),
    PARUMIN_SLOT(ColorButton12), PARUMIN_SLOT(Button2),      PARUMIN_SLOT(ColorButton13), PARUMIN_SLOT(Edit1),
    PARUMIN_SLOT(Button3),       PARUMIN_SLOT(ListBox1),     PARUMIN_SLOT(ListBox3),      PARUMIN_SLOT(ListBox4),
    PARUMIN_SLOT(ListBox5),      PARUMIN_SLOT(ListBox6),     PARUMIN_SLOT(ListBox7),      PARUMIN_SLOT(ListBox2),
    PARUMIN_SLOT(Button4),       PARUMIN_SLOT(Button5),
};

}  // namespace

// Runs KindFitsControl over each row during compilation, which works because both the table and
// the function are constexpr. A row pairing K::Label with Panel5, for example, holds a
// Slot<TPanel> where Slot<TLabel> is wanted, so the function returns false and the build stops. A
// new ControlKind needs its own case there, or its rows end at the final return false. The order
// of rows is not checked: a child placed before its parent still compiles.
static_assert(std::ranges::all_of(kMainControls, KindFitsControl), "a row's kind must make its member's class");
// The bonus table needs a check of its own, as would a further table, because the one above sees
// only kMainControls. It matters more here: these controls are made when the panel is first shown,
// so a mismatched row would otherwise stay unnoticed through the start of the program and come up
// only once somebody opens the panel.
static_assert(std::ranges::all_of(kBonusPanelControls, KindFitsControl), "a row's kind must make its member's class");

// The span points into the constexpr array, which lives as long as the program, so a caller may
// keep it and nobody frees it. Its length comes from the array's type, so a row added to the table
// needs no count changed elsewhere. Rows must be walked from the front: Label18, for instance,
// names Panel5 as its parent, and Panel5 is the row just before it.
std::span<const ControlSpec> MainWindowControls() { return kMainControls; }
// The first row is Panel7 and each later row names it as parent, so the rows have to be built into
// the same Form1Controls from the front, as a whole. Positions after the first row count from the
// panel: ListBox1 at 24, 88 stands at 32 + 24 = 56 and 16 + 88 = 104 in the client area. Moving
// the panel's own row therefore moves everything in it.
std::span<const ControlSpec> BonusPanelControls() { return kBonusPanelControls; }
// The entries are pointers to members, not widgets, so the table can exist before any control
// does; WidgetOf turns an entry into the control of a given Form1Controls. Panel7 is in this list
// but is made later than the rest, so a walk done before that leaves it out and cannot settle its
// place. A new control placed directly in the client area needs an entry here as well as its row.
std::span<const AnySlot> MainWindowStacking() { return kStacking; }
// Unlike the stacking list, this one reaches inside the panels, since focus moves between controls
// whatever their parent is. It is independent of the order in which controls are made: the keypad
// rows are built from 7 downwards, yet Tab starts at 1. In the bonus panel it goes down the left
// column, ListBox1, 3 and 4, then down the right, 5, 6 and 7, and only then to ListBox2 at the
// bottom left, followed by the two buttons.
std::span<const AnySlot> MainWindowTabOrder() { return kTabOrder; }

}  // namespace parumin
