#include "FormVoice.h"

#include <QLineEdit>
#include <utility>

#include "AccessibleForm.h"
#include "ColorButton.h"
#include "Layout.h"
#include "Unit1.h"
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

const std::pair<FormVoice::Handler, News> kNewsOf[] = {
    {&TForm1::Button1Click, News::Problem},      {&TForm1::Button2Click, News::Verdict},
    {&TForm1::ColorButton1Click, News::Answer},  {&TForm1::ColorButton2Click, News::Answer},
    {&TForm1::ColorButton3Click, News::Answer},  {&TForm1::ColorButton4Click, News::Answer},
    {&TForm1::ColorButton5Click, News::Answer},  {&TForm1::ColorButton6Click, News::Answer},
    {&TForm1::ColorButton7Click, News::Answer},  {&TForm1::ColorButton8Click, News::Answer},
    {&TForm1::ColorButton9Click, News::Answer},  {&TForm1::ColorButton10Click, News::Answer},
    {&TForm1::ColorButton11Click, News::Answer},
};

// Qt tells a screen reader of every change of a name or description, so an unchanged one is
// not set again.
void SetName(QWidget* widget, const QString& name) {
    if (widget && widget->accessibleName() != name) widget->setAccessibleName(name);
}

void SetDescription(QWidget* widget, const QString& description) {
    if (widget && widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

}  // namespace

void FormVoice::NameControls(const Form1Controls& controls) {
    for (const auto& [control, name] : kSpokenNames) SetName(WidgetOf(controls, control), QString::fromUtf8(name));
}

void FormVoice::Expect(Handler handler) {
    News news = News::None;
    for (const auto& [operation, itsNews] : kNewsOf)
        if (operation == handler) news = itsNews;
    m_announcer.Expect(news);
}

void FormVoice::Mirror(const Form1Controls& c, const TDrillState& state, const DrillScreen& screen) {
    // The name box is named by the question above it, each race bar by the name before it.
    SetName(c.Edit1, c.Label20->text());
    SetName(c.TrackBar1, c.Label2->text());
    SetName(c.TrackBar2, c.Label3->text());
    SetDescription(c.ColorButton13, c.Label18->text());
    SetDescription(c.Image3, ToQString(TimeBacksSentence(state.TimeBacksLeft)));
    Announce(m_form, ToQString(m_announcer.Next(state, screen)));
}

}  // namespace parumin
