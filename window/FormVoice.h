#pragma once
// The drill window's side of accessibility: the spoken names and descriptions of its controls,
// kept in step with what the labels beside them show, and the news of each operation, told to
// a screen reader. It changes nothing that a seeing child sees.

#include "DrillScreen.h"
#include "DrillState.h"
#include "Form1Controls.h"
#include "Speech.h"

class QWidget;

namespace parumin {

class TForm1;

class FormVoice {
public:
    using Handler = void (TForm1::*)();

    explicit FormVoice(QWidget& form) : m_form(form) {}

    // Gives the controls made so far the names that never change.
    static void NameControls(const Form1Controls& controls);
    // The operation that is about to run; nullptr when it failed and so has no news.
    void Expect(Handler handler);
    // Names and describes the controls from the labels beside them, and tells what is new.
    void Mirror(const Form1Controls& controls, const TDrillState& state, const DrillScreen& screen);

private:
    QWidget& m_form;
    Announcer m_announcer;
};

}  // namespace parumin
