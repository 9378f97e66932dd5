#pragma once
// Every control of the drill window, as a typed member named as the program knows it. The
// layout table fills them; the window reaches its controls only through them, so a misspelt
// name or a control of the wrong kind does not compile.

#include <string_view>
#include <type_traits>
#include <variant>

class QLineEdit;
class QPushButton;

namespace parumin {

class TBevel;
class TColorButton;
class TImage;
class TLabel;
class TListBox;
class TPanel;
class TTrackBar;

struct Form1Controls {
    TPanel *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6, *Panel7;
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label10, *Label11, *Label12,
        *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22, *Label23,
        *Label25, *Label26, *Label27, *Label28, *Label29, *Label30, *Label31, *Label32, *Label33, *Label34, *Label35,
        *Label36, *Label37, *Label38, *Label39, *Label40, *Label41, *Label42, *Label43, *Label44, *Label45, *Label46,
        *Label47, *Label48;
    TColorButton *ColorButton1, *ColorButton2, *ColorButton3, *ColorButton4, *ColorButton5, *ColorButton6,
        *ColorButton7, *ColorButton8, *ColorButton9, *ColorButton10, *ColorButton11, *ColorButton12, *ColorButton13;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;
    TImage *Image1, *Image2, *Image3, *Image4;
    TTrackBar *TrackBar1, *TrackBar2;
    TListBox *ListBox1, *ListBox2, *ListBox3, *ListBox4, *ListBox5, *ListBox6, *ListBox7;
    QLineEdit* Edit1;
    TBevel* Bevel1;
};

// A member of Form1Controls, with the name it bears as an object.
template <class T>
struct Slot {
    T* Form1Controls::*member;
    std::string_view name;
};
using AnySlot = std::variant<Slot<TPanel>, Slot<TLabel>, Slot<TColorButton>, Slot<QPushButton>, Slot<TImage>,
                             Slot<TTrackBar>, Slot<TListBox>, Slot<QLineEdit>, Slot<TBevel>>;

// The one place where a control's member and its object name are written: the name is the
// member's own, spelt once.
#define PARUMIN_SLOT(member)                                                             \
    ::parumin::Slot<std::remove_pointer_t<decltype(::parumin::Form1Controls::member)>> { \
        &::parumin::Form1Controls::member, #member                                       \
    }

}  // namespace parumin
