/*
 * Compares what the drill window shows with what its drill engine holds, and returns one sentence
 * for each mismatch, so an empty list means the two agree. BrokenMirrorRules takes the expected
 * values from the engine's state and screen and hands them to a local Mirror, which finds the
 * controls by name and gathers the complaints. A mismatch does not stop the pass, so one call can
 * report several faults at once.
 */
#include "WindowMirror.h"

#include "FormLookup.h"

#include <QAction>
#include <QLabel>
#include <QSlider>

#include "ColorButton.h"
#include "Kinds.h"
#include "Unit1.h"

namespace parumin::testing {

namespace {

// Holds the form by reference, so it must not outlive it.
class Mirror {
public:
    explicit Mirror(TForm1& form) : m_form(form) {}

    // The cast is unchecked: the name must belong to an existing QLabel. The expected text is read
    // as UTF-8 and compared whole, so a stray space counts as a mismatch.
    void Label(const char* name, const std::string& value) {
        const QString shown = static_cast<QLabel*>(ControlNamed(m_form, name))->text();
        if (shown != QString::fromStdString(value))
            m_broken.push_back(std::string(name) + " shows \"" + shown.toStdString() + "\" for \"" + value + "\"");
    }
    // The caller reads the enabled state itself, because colour keys, plain widgets and menu
    // actions each offer it through a different type.
    void Enabled(const char* name, bool enabled, bool expected) {
        if (enabled != expected)
            m_broken.push_back(std::string(name) + (enabled ? " is enabled" : " is disabled") + " against the drill");
    }
    // isVisibleTo asks whether the control would show if the form did, so a form that is itself
    // hidden raises no false complaint.
    void Visible(const char* name, bool expected) {
        if (ControlNamed(m_form, name)->isVisibleTo(&m_form) != expected)
            m_broken.push_back(std::string(name) + (expected ? " is hidden" : " shows") + " against the drill");
    }
    // A slider clamps its value to its range: if 12 were solved of 10, the bar would stand at 10
    // of 10 and be reported against 12 of 10.
    void Bar(const char* name, int position, int maximum) {
        const auto* bar = static_cast<QSlider*>(ControlNamed(m_form, name));
        if (bar->value() != position || bar->maximum() != maximum)
            m_broken.push_back(std::string(name) + " stands at " + std::to_string(bar->value()) + " of " +
                               std::to_string(bar->maximum()) + " for " + std::to_string(position) + " of " +
                               std::to_string(maximum));
    }
    // Both checks can fail for one key. In the second, equal values mean a fault: enabled with the
    // disabled face gives true == true, disabled with another face gives false == false.
    void Key(int number, bool expected) {
        const std::string name = "ColorButton" + std::to_string(number);
        const auto* key = static_cast<TColorButton*>(ControlNamed(m_form, name));
        Enabled(name.c_str(), key->Enabled(), expected);
        // A disabled key shows the disabled face, an enabled one never does.
        if (key->Enabled() == (key->State() == cbsDisabled))
            m_broken.push_back(name + " shows a face that does not match its enabled state");
    }
    void Require(bool holds, std::string rule) {
        if (!holds) m_broken.push_back(std::move(rule));
    }
    // Moves the list out, so it can be called only on a Mirror that is being given up, hence the
    // std::move at the call.
    std::vector<std::string> Broken() && { return std::move(m_broken); }

private:
    TForm1& m_form;
    std::vector<std::string> m_broken;
};

}  // namespace

std::vector<std::string> BrokenMirrorRules(TForm1& form) {
    const TDrillState& s = form.Engine().State();
    const DrillScreen& screen = form.Engine().Screen();
    Mirror mirror(form);

    mirror.Label("Label18", s.KindTitle);
    mirror.Label("Label8", s.OperatorSign);
    mirror.Label("Label1", screen.FirstOperandText);
    mirror.Label("Label7", screen.SecondOperandText);
    mirror.Label("Label10", screen.AnswerDisplay);
    mirror.Label("Label11", screen.ProblemCountText);
    mirror.Label("Label12", screen.TimeLimitText);
    mirror.Label("Label23", s.PenaltyText);
    mirror.Label("Label2", screen.DisplayedName);
    mirror.Label("Label19", screen.Verdict);
    mirror.Label("Label17", screen.PointsText);
    mirror.Label("Label25", std::to_string(s.TimeBacksLeft));
    mirror.Label("Label20", screen.WelcomeQuestion);
    mirror.Label("Label21", screen.WelcomeSuffix);

    // The ten digit keys share one state: each is checked against the drill's one flag, and
    // against each other so that a fault names the odd key out.
    const bool firstDigit = static_cast<TColorButton*>(ControlNamed(form, "ColorButton1"))->Enabled();
    // If ColorButton1 alone is wrong, the other nine each report that they differ from it.
    for (int number = 1; number <= 10; ++number) {
        mirror.Key(number, screen.DigitKeysEnabled);
        const bool enabled =
            static_cast<TColorButton*>(ControlNamed(form, "ColorButton" + std::to_string(number)))->Enabled();
        mirror.Require(enabled == firstDigit, "ColorButton" + std::to_string(number) + " differs from ColorButton1");
    }
    mirror.Key(11, screen.WipeEnabled);
    // The start key must be enabled in every state; what varies is its caption, checked below.
    mirror.Key(12, true);
    mirror.Key(13, screen.NextKindEnabled);
    const std::string& caption = static_cast<TColorButton*>(ControlNamed(form, "ColorButton12"))->Caption();
    mirror.Require(caption == screen.StartCaption,
                   "the start key reads \"" + caption + "\" for \"" + screen.StartCaption + "\"");
    mirror.Enabled("Button1", ControlNamed(form, "Button1")->isEnabled(), screen.ProblemKeyEnabled);
    mirror.Enabled("Button2", ControlNamed(form, "Button2")->isEnabled(), screen.CheckKeyEnabled);
    mirror.Enabled("File1", MenuItemNamed(form, "File1")->isEnabled(), screen.FileMenuEnabled);

    mirror.Visible("Image2", screen.HappyFaceVisible);
    mirror.Visible("Image3", screen.SadFaceVisible);
    mirror.Visible("Panel6", screen.WelcomeVisible);
    // The bonus panel is made when it is first shown; until then it can only be hidden.
    if (ControlNamed(form, "Panel7")) {
        mirror.Visible("Panel7", screen.BonusPanelVisible);
        // Once the panel exists, its multiplier labels must match even while it is hidden.
        for (const KindWidgets& row : kKindWidgets) mirror.Label(row.multiplierLabel, s.Multipliers[IndexOf(row.kind)]);
    } else {
        mirror.Require(!screen.BonusPanelVisible, "the bonus panel shows but was never made");
    }
    mirror.Bar("TrackBar1", s.Solved, s.ProblemCount);
    mirror.Bar("TrackBar2", s.Elapsed, s.TimeLimit);

    // Compares only whether the timer is started, so holding back its tick events does not upset
    // this rule.
    mirror.Require(
        form.Clock().isActive() == screen.ClockRunning,
        std::string("the clock's timer ") + (form.Clock().isActive() ? "runs" : "stands") + " against the drill");
    return std::move(mirror).Broken();
}

}  // namespace parumin::testing
