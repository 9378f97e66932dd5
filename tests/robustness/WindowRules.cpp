/*
 * Compares what the widgets of a TForm1 show with the state its engine holds. Widgets are found by
 * object name, so a renamed widget breaks these checks at run time, not at build time.
 * ScreenAsSeen copies the widgets into a DrillScreen; BrokenWindowRules passes one list through
 * the Check helpers, which add a sentence through Require for each rule that fails. Nothing stops
 * at the first failure, so one call can report several broken rules.
 */
#include "WindowRules.h"

#include <QAction>
#include <QLabel>
#include <QSlider>

#include "ColorButton.h"
#include "FormLookup.h"
#include "Unit1.h"

namespace parumin::testing {

namespace {

// The cast is unchecked: the name must belong to a QLabel that already exists.
std::string LabelText(TForm1& form, const char* name) {
    return static_cast<QLabel*>(ControlNamed(form, name))->text().toStdString();
}
// A widget that does not exist counts as hidden, which Panel7 needs before it is made.
// isVisibleTo(&form) looks only at the widget and its parents below the form, so the answer is the
// same when the window itself is not on screen.
bool Shows(TForm1& form, const char* name) {
    const QWidget* widget = ControlNamed(form, name);
    return widget && widget->isVisibleTo(&form);
}
// Numbers run from 1 to 13: 1 to 10 are the digit keys, 11 wipes, 12 starts and 13 picks the next
// kind.
TColorButton* Key(TForm1& form, int number) {
    return static_cast<TColorButton*>(ControlNamed(form, "ColorButton" + std::to_string(number)));
}

// The caller builds the rule's text even when the rule holds, so every expression in it must be
// valid then too.
void Require(std::vector<std::string>& broken, bool holds, std::string rule) {
    if (!holds) broken.push_back(std::move(rule));
}

// A label shows a text as Qt reads its bytes: a text from a settings file that is not whole
// UTF-8 shows with replacement characters.
void CheckLabel(std::vector<std::string>& broken, TForm1& form, const char* name, const std::string& value) {
    const QString shown = static_cast<QLabel*>(ControlNamed(form, name))->text();
    // Compared as QString: a stray byte 0xFF in the value becomes U+FFFD on both sides and
    // matches, while the label's text turned back into bytes would be EF BF BD.
    Require(broken, shown == QString::fromStdString(value),
            std::string(name) + " shows \"" + shown.toStdString() + "\" for \"" + value + "\"");
}

// QSlider keeps its value within its range, so position 5 with a maximum of 3 stands at 3 and is
// reported. The message leaves out the minimum: "3 of 10 for 3 of 10" means that the minimum is
// not 0.
void CheckBar(std::vector<std::string>& broken, TForm1& form, const char* name, int position, int maximum) {
    const auto* bar = static_cast<QSlider*>(ControlNamed(form, name));
    Require(broken, bar->value() == position && bar->maximum() == maximum && bar->minimum() == 0,
            std::string(name) + " stands at " + std::to_string(bar->value()) + " of " + std::to_string(bar->maximum()) +
                " for " + std::to_string(position) + " of " + std::to_string(maximum));
}

void CheckKeys(std::vector<std::string>& broken, TForm1& form) {
    // Key 1 is the reference. If it alone differs, keys 2 to 10 are reported and key 1 is not.
    const bool digits = Key(form, 1)->Enabled();
    for (int number = 1; number <= 13; ++number) {
        const TColorButton* key = Key(form, number);
        const std::string name = "ColorButton" + std::to_string(number);
        if (number <= 10)
            Require(broken, key->Enabled() == digits, name + " is not in the state of the other digit keys");
        // A disabled key shows the embossed face, an enabled one never does.
        Require(broken, key->Enabled() != (key->State() == cbsDisabled),
                name + " shows a face that does not match its enabled state");
    }
}

// A control that is disabled or hidden gives the focus to the form itself, never to the next
// control in the chain; only the focused key shows the outline.
void CheckFocus(std::vector<std::string>& broken, TForm1& form) {
    // The form's own focus widget is remembered while another window is active, so this also works
    // behind a message box.
    const QWidget* focused = form.focusWidget();
    if (focused && focused != &form)
        Require(broken, focused->isEnabled() && focused->isVisibleTo(&form),
                "the window's focus stays on " + focused->objectName().toStdString() + ", which is " +
                    (focused->isEnabled() ? "hidden" : "disabled"));
    // With no focus widget at all, any key with an outline is reported, hence the null check
    // inside the message.
    for (int number = 1; number <= 13; ++number)
        if (Key(form, number)->Focused())
            Require(broken, focused == Key(form, number),
                    "ColorButton" + std::to_string(number) +
                        " shows the focus outline while the window's focus is on " +
                        (focused ? focused->objectName().toStdString() : std::string("nothing")));
}

}  // namespace

DrillScreen ScreenAsSeen(TForm1& form) {
    DrillScreen seen;
    seen.FirstOperandText = LabelText(form, "Label1");
    seen.SecondOperandText = LabelText(form, "Label7");
    seen.AnswerDisplay = LabelText(form, "Label10");
    seen.PointsText = LabelText(form, "Label17");
    seen.Verdict = LabelText(form, "Label19");
    seen.ProblemCountText = LabelText(form, "Label11");
    seen.TimeLimitText = LabelText(form, "Label12");
    seen.DisplayedName = LabelText(form, "Label2");
    seen.WelcomeVisible = Shows(form, "Panel6");
    seen.WelcomeQuestion = LabelText(form, "Label20");
    seen.WelcomeSuffix = LabelText(form, "Label21");
    seen.BonusPanelVisible = Shows(form, "Panel7");
    // Key 1 stands for all ten digit keys; CheckKeys reports those that differ from it.
    seen.DigitKeysEnabled = Key(form, 1)->Enabled();
    seen.WipeEnabled = Key(form, 11)->Enabled();
    seen.ProblemKeyEnabled = ControlNamed(form, "Button1")->isEnabled();
    seen.CheckKeyEnabled = ControlNamed(form, "Button2")->isEnabled();
    seen.NextKindEnabled = Key(form, 13)->Enabled();
    seen.FileMenuEnabled = MenuItemNamed(form, "File1")->isEnabled();
    seen.StartCaption = Key(form, 12)->Caption();
    seen.HappyFaceVisible = Shows(form, "Image2");
    seen.SadFaceVisible = Shows(form, "Image3");
    seen.ClockRunning = form.Clock().isActive();
    return seen;
}

std::vector<std::string> BrokenWindowRules(TForm1& form) {
    const TDrillState& s = form.Engine().State();
    const DrillScreen seen = ScreenAsSeen(form);
    std::vector<std::string> broken;
    CheckKeys(broken, form);
    // The start key is the only one that must be enabled in every state.
    Require(broken, Key(form, 12)->Enabled(), "the start key is disabled");
    CheckLabel(broken, form, "Label18", s.KindTitle);
    CheckLabel(broken, form, "Label8", s.OperatorSign);
    CheckLabel(broken, form, "Label25", std::to_string(s.TimeBacksLeft));
    CheckLabel(broken, form, "Label23", s.PenaltyText);
    Require(broken, !Shows(form, "Label23"), "the penalty label shows");
    // The bonus panel is made when it is first shown; its labels show the multipliers from then on.
    if (ControlNamed(form, "Panel7"))
        for (const KindWidgets& row : kKindWidgets)
            CheckLabel(broken, form, row.multiplierLabel, s.Multipliers[IndexOf(row.kind)]);
    else
        Require(broken, !form.Engine().Screen().BonusPanelVisible, "the bonus panel shows but was never made");
    // With 3 of 10 problems solved, the bar must have the value 3 and the maximum 10.
    CheckBar(broken, form, "TrackBar1", s.Solved, s.ProblemCount);
    CheckBar(broken, form, "TrackBar2", s.Elapsed, s.TimeLimit);
    // While the welcome panel shows, Label2 may differ from the player's name, so it is left
    // unchecked.
    if (!seen.WelcomeVisible) CheckLabel(broken, form, "Label2", s.PlayerName);
    CheckFocus(broken, form);
    return broken;
}

}  // namespace parumin::testing
