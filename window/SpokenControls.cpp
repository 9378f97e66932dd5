#include "SpokenControls.h"

#include <QLineEdit>
#include <utility>

#include "ColorButton.h"
#include "Layout.h"
#include "ShortKeys.h"
#include "Speech.h"
#include "SpokenNames.h"
#include "Widgets.h"

namespace parumin {

namespace {

// Controls whose spoken name is not their caption: the kind key, whose caption is a sign,
// and the pictures.
const std::pair<AnySlot, const char*> kSpokenNames[] = {
    {PARUMIN_SLOT(ColorButton13), "けいさんのしゅるいをかえる"},
    {PARUMIN_SLOT(Image1), "ぱるみん"},
    {PARUMIN_SLOT(Image2), "やったね"},
    {PARUMIN_SLOT(Image3), "じかんをもどす"},
    {PARUMIN_SLOT(Image4), "にこにこ"},
};

// One key for each action of a race: the digits for the digit keys, and for the others a letter
// of their Japanese name where one is free (スタート, もんだい, こたえあわせ, やりなおし, じかん),
// and X, a crossing, for "⇔". The screen reader leaves all of them to the program; W, for where
// the child is, is the voice's (ShortKeys.h).
const std::pair<AnySlot, char16_t> kShortKeys[] = {
    {PARUMIN_SLOT(ColorButton1), u'1'},  {PARUMIN_SLOT(ColorButton2), u'2'},  {PARUMIN_SLOT(ColorButton3), u'3'},
    {PARUMIN_SLOT(ColorButton4), u'4'},  {PARUMIN_SLOT(ColorButton5), u'5'},  {PARUMIN_SLOT(ColorButton6), u'6'},
    {PARUMIN_SLOT(ColorButton7), u'7'},  {PARUMIN_SLOT(ColorButton8), u'8'},  {PARUMIN_SLOT(ColorButton9), u'9'},
    {PARUMIN_SLOT(ColorButton10), u'0'}, {PARUMIN_SLOT(ColorButton11), u'Y'}, {PARUMIN_SLOT(ColorButton12), u'S'},
    {PARUMIN_SLOT(ColorButton13), u'X'}, {PARUMIN_SLOT(Button1), u'M'},       {PARUMIN_SLOT(Button2), u'K'},
    {PARUMIN_SLOT(Image3), u'J'},
};

}  // namespace

void NameSpokenControls(const Form1Controls& controls) {
    for (const auto& [control, name] : kSpokenNames)
        SetSpokenName(WidgetOf(controls, control), QString::fromUtf8(name));
    for (const auto& [control, key] : kShortKeys)
        if (QWidget* widget = WidgetOf(controls, control)) GiveShortKey(*widget, QChar(key));
}

void MirrorSpokenNames(const Form1Controls& c, const TDrillState& state) {
    // The name box is named by the question above it, each race bar by the name before it.
    SetSpokenName(c.Edit1, c.Label20->text());
    SetSpokenName(c.TrackBar1, c.Label2->text());
    SetSpokenName(c.TrackBar2, c.Label3->text());
    SetSpokenDescription(c.ColorButton13, c.Label18->text());
    SetSpokenDescription(c.Image3, ToQString(TimeBacksSentence(state.TimeBacksLeft)));
}

}  // namespace parumin
