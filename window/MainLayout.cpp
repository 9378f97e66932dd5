// The main window's controls. Positions are relative to the client area or to the panel that
// holds the control. The written sum in Panel2 keeps its three numbers on one right edge so
// that their ones stand in one column:
//
//          ２３      <- Label1, right edge at 383
//     ＋   ３４      <- Label8, Label7
//   ━━━━━━━━━      <- Panel1, the rule
//          ５７      <- Label10, the typed answer

#include "Layout.h"

#include <array>

namespace parumin {

namespace {

using K = ControlKind;
constexpr TColor Hex(std::uint32_t rrggbb) { return ColorFromHex(rrggbb); }

constexpr int kDigitFont = 64;

const ControlSpec kControls[] = {
    // The top row.
    {K::Panel, "Panel5", nullptr, 32, 16, 337, 73, "", Hex(0x39868C)},
    {K::Label, "Label18", "Panel5", 14, 24, 0, 0, "くりあがりありのたしざん", kParentColor, Hex(0x00FFFF), 29},
    {K::ColorKey, "ColorButton13", nullptr, 368, 16, 73, 73, "⇔", Hex(0xC950E2), Hex(0x00FF00), 32},

    // The written sum and the settings summary.
    {K::Panel, "Panel2", nullptr, 32, 88, 409, 409, "", Hex(0x8FAEC5)},
    {K::RightLabel, "Label1", "Panel2", 383, 0, 0, 0, "？", Hex(0x8FAEC5), Hex(0x000080), 133, Bold},
    {K::Label, "Label8", "Panel2", 8, 136, 0, 0, "＋", Hex(0x8FAEC5), Hex(0x800000), 133, Bold},
    {K::RightLabel, "Label7", "Panel2", 383, 136, 0, 0, "？", kParentColor, Hex(0x008000), 133, Bold},
    {K::RightLabel, "Label10", "Panel2", 383, 272, 0, 0, "？", kParentColor, Hex(0xFF0000), 133, Bold},
    {K::Label, "Label13", "Panel2", 8, 296, 0, 0, "もんだいすう", kParentColor, clWindowText, 13},
    {K::Label, "Label11", "Panel2", 24, 312, 0, 0, "2", kParentColor, Hex(0xFF0000), 29},
    {K::Label, "Label15", "Panel2", 56, 320, 0, 0, "もん", kParentColor, clWindowText, 13},
    {K::Label, "Label14", "Panel2", 8, 344, 0, 0, "せいげんじかん", kParentColor, clWindowText, 13},
    {K::Label, "Label12", "Panel2", 24, 360, 0, 0, "1", kParentColor, Hex(0xFF0000), 29},
    {K::Label, "Label16", "Panel2", 56, 368, 0, 0, "ふん", kParentColor, clWindowText, 13},
    {K::HiddenLabel, "Label23", "Panel2", 0, 0, 0, 0, "減点あり"},
    {K::Panel, "Panel1", nullptr, 48, 352, 377, 13, "", Hex(0x0D67A4)},
    {K::ColorKey, "ColorButton12", nullptr, 48, 104, 105, 105, "スタート", Hex(0xE3F088), Hex(0x0000FF), 24},

    // The keys, laid out like a calculator's keypad; neighbours overlap by one pixel.
    {K::PushButton, "Button1", nullptr, 472, 16, 265, 81, "もんだい", kParentColor, clWindowText, 37},
    {K::ColorKey, "ColorButton7", nullptr, 472, 96, 89, 89, "7", Hex(0x800080), Hex(0x00FFFF), kDigitFont},
    {K::ColorKey, "ColorButton8", nullptr, 560, 96, 89, 89, "8", Hex(0xFF8000), Hex(0x800000), kDigitFont},
    {K::ColorKey, "ColorButton9", nullptr, 648, 96, 89, 89, "9", Hex(0x00FFFF), Hex(0x008000), kDigitFont},
    {K::ColorKey, "ColorButton4", nullptr, 472, 184, 89, 81, "4", Hex(0xFF0000), Hex(0x008000), kDigitFont},
    {K::ColorKey, "ColorButton5", nullptr, 560, 184, 89, 81, "5", Hex(0x808000), Hex(0xFFFF00), kDigitFont},
    {K::ColorKey, "ColorButton6", nullptr, 648, 184, 89, 81, "6", Hex(0x2D2DFF), Hex(0xFFFFFF), kDigitFont},
    {K::ColorKey, "ColorButton1", nullptr, 472, 264, 89, 81, "1", Hex(0xFFFF00), Hex(0xFF0000), kDigitFont},
    {K::ColorKey, "ColorButton2", nullptr, 560, 264, 89, 81, "2", Hex(0x00A600), Hex(0x00FFFF), kDigitFont},
    {K::ColorKey, "ColorButton3", nullptr, 648, 264, 89, 81, "3", Hex(0xFF00FF), Hex(0x00FF00), kDigitFont},
    {K::ColorKey, "ColorButton10", nullptr, 472, 344, 89, 81, "0", Hex(0xFF80C0), Hex(0x0000FF), kDigitFont},
    {K::ColorKey, "ColorButton11", nullptr, 560, 344, 177, 81, "やりなおし", clGradientActiveCaption, Hex(0x0000FF), 32},
    {K::PushButton, "Button2", nullptr, 472, 424, 265, 73, "こたえあわせ", kParentColor, clWindowText, 37},

    // The race: the player's bar against the computer's clock.
    {K::Panel, "Panel3", nullptr, 32, 512, 529, 65, "", Hex(0x325E92)},
    {K::Label, "Label2", "Panel3", 16, 8, 0, 0, "ﾌﾟﾚｲﾔｰ", kParentColor, Hex(0xFFFF00), 13},
    {K::TrackBar, "TrackBar1", "Panel3", 64, 8, 417, 25},
    {K::Label, "Label3", "Panel3", 16, 40, 0, 0, "ｺﾝﾋﾟｭｰﾀ", kParentColor, Hex(0xFFFF00), 13},
    {K::TrackBar, "TrackBar2", "Panel3", 64, 32, 417, 25},
    {K::Label, "Label4", "Panel3", 496, 8, 0, 0, "ゴ", kParentColor, Hex(0xFFFF00), 13},
    {K::Label, "Label5", "Panel3", 496, 24, 0, 0, "｜", kParentColor, Hex(0xFFFF00), 13},
    {K::Label, "Label6", "Panel3", 496, 40, 0, 0, "ル", kParentColor, Hex(0xFFFF00), 13},

    // The verdict and the points.
    {K::Panel, "Panel4", nullptr, 584, 512, 153, 65, "", Hex(0x5ECE72)},
    {K::Label, "Label19", "Panel4", 6, 4, 0, 0, "", kParentColor, Hex(0xFF0000), 24, Bold},
    {K::Label, "Label17", "Panel4", 8, 40, 0, 0, "ポイント", kParentColor, Hex(0x0000FF), 21, Italic},
    {K::Picture, "Image2", "Panel4", 120, 32, 33, 33, ":/pictures/yattane.xpm"},
    {K::Picture, "Image3", "Panel4", 120, 32, 33, 33, ":/pictures/gaan.xpm"},
    {K::Label, "Label25", "Panel4", 107, 52, 0, 0, "20", Hex(0x83BA83), Hex(0xFFFF00), 11},

    // The welcome panel, over the left part of the window until "ＯＫ！".
    {K::Panel, "Panel6", nullptr, 32, 16, 409, 481, "", Hex(0x8FAEC5)},
    {K::Bevel, "Bevel1", "Panel6", 80, 16, 249, 49},
    {K::Label, "Label22", "Panel6", 96, 32, 0, 0, "ぱるみんにようこそ", kParentColor, clWindowText, 19},
    {K::Picture, "Image1", "Panel6", 184, 88, 33, 33, ":/pictures/icon.xpm"},
    {K::Label, "Label20", "Panel6", 128, 160, 0, 0, "あなたのお名前は？", kParentColor, clWindowText, 16},
    {K::NameBox, "Edit1", "Panel6", 112, 200, 185, 32},
    {K::Label, "Label21", "Panel6", 136, 272, 0, 0, "", kParentColor, clWindowText, 16},
    {K::PushButton, "Button3", "Panel6", 152, 336, 89, 33, "ＯＫ！"},

    // The bonus multiplier panel, hidden until the menu shows it.
    {K::Panel, "Panel7", nullptr, 32, 16, 513, 385, "", clBtnFace},
    {K::Label, "Label26", "Panel7", 48, 16, 291, 24, "ボーナスばいりつのせってい", kParentColor, Hex(0x008080)},
    {K::Label, "Label48", "Panel7", 64, 56, 276, 16, "↓リストからえらんだばいりつをクリック↓", kParentColor, clWindowText, 16},
    {K::Picture, "Image4", "Panel7", 400, 24, 33, 33, ":/pictures/smile.xpm"},
    {K::ListBox, "ListBox1", "Panel7", 24, 88, 73, 49},
    {K::Label, "Label29", "Panel7", 112, 88, 0, 13, "くりあがりなしのたしざん", kParentColor, clWindowText, 13},
    {K::Label, "Label36", "Panel7", 128, 112, 0, 24, "0"},
    {K::Label, "Label31", "Panel7", 168, 112, 47, 24, "ばい"},
    {K::ListBox, "ListBox3", "Panel7", 24, 168, 73, 49},
    {K::Label, "Label27", "Panel7", 120, 168, 0, 13, "くりあがりありのたしざん", kParentColor, clWindowText, 13},
    {K::Label, "Label37", "Panel7", 120, 192, 0, 24, "1"},
    {K::Label, "Label35", "Panel7", 168, 192, 47, 24, "ばい"},
    {K::ListBox, "ListBox4", "Panel7", 24, 248, 73, 49},
    {K::Label, "Label32", "Panel7", 120, 248, 0, 13, "いろいろなたしざん", kParentColor, clWindowText, 13},
    {K::Label, "Label38", "Panel7", 120, 272, 0, 24, "0.5"},
    {K::Label, "Label43", "Panel7", 176, 272, 47, 24, "ばい"},
    {K::ListBox, "ListBox5", "Panel7", 264, 88, 73, 49},
    {K::Label, "Label28", "Panel7", 368, 88, 0, 13, "くりさがりなしのひきざん", kParentColor, clWindowText, 13},
    {K::Label, "Label39", "Panel7", 368, 112, 0, 24, "0"},
    {K::Label, "Label44", "Panel7", 416, 112, 47, 24, "ばい"},
    {K::ListBox, "ListBox6", "Panel7", 264, 168, 73, 49},
    {K::Label, "Label30", "Panel7", 360, 168, 0, 13, "くりさがりありのひきざん", kParentColor, clWindowText, 13},
    {K::Label, "Label40", "Panel7", 368, 192, 0, 24, "1"},
    {K::Label, "Label45", "Panel7", 416, 192, 47, 24, "ばい"},
    {K::ListBox, "ListBox7", "Panel7", 264, 248, 73, 49},
    {K::Label, "Label33", "Panel7", 368, 248, 0, 13, "いろいろなひきざん", kParentColor, clWindowText, 13},
    {K::Label, "Label41", "Panel7", 360, 272, 0, 24, "0.5"},
    {K::Label, "Label46", "Panel7", 424, 272, 47, 24, "ばい"},
    {K::ListBox, "ListBox2", "Panel7", 24, 320, 73, 49},
    {K::Label, "Label34", "Panel7", 120, 320, 0, 13, "かけざん", kParentColor, clWindowText, 13},
    {K::Label, "Label42", "Panel7", 128, 344, 0, 24, "1.5"},
    {K::Label, "Label47", "Panel7", 176, 344, 47, 24, "ばい"},
    {K::PushButton, "Button5", "Panel7", 248, 328, 105, 25, "しょきちにもどす", kParentColor, clWindowText, 13},
    {K::PushButton, "Button4", "Panel7", 384, 328, 113, 25, "とじる"},
};

constexpr std::array kStacking{
    "Panel4",        "Panel2",        "ColorButton1",  "ColorButton2", "ColorButton3", "ColorButton4",
    "ColorButton5",  "ColorButton6",  "ColorButton7",  "ColorButton8", "ColorButton9", "Panel1",
    "Button1",       "ColorButton10", "ColorButton11", "ColorButton12", "Panel3",      "Button2",
    "Panel5",        "ColorButton13", "Panel6",        "Panel7",
};

// The race bars take no focus, so they are left out of the Tab order.
constexpr std::array kTabOrder{
    "ColorButton1",  "ColorButton2",  "ColorButton3", "ColorButton4", "ColorButton5", "ColorButton6",
    "ColorButton7",  "ColorButton8",  "ColorButton9", "Button1",      "ColorButton10", "ColorButton11",
    "ColorButton12", "Button2",       "ColorButton13", "Edit1",       "Button3",      "ListBox1",
    "ListBox3",      "ListBox4",      "ListBox5",     "ListBox6",     "ListBox7",     "ListBox2",
    "Button4",       "Button5",
};

}  // namespace

std::span<const ControlSpec> MainWindowControls() { return kControls; }
std::span<const char* const> MainWindowStacking() { return kStacking; }
std::span<const char* const> MainWindowTabOrder() { return kTabOrder; }

}  // namespace parumin
