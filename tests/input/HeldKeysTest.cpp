// A key held down on a focused control, with the X server's own key repeat on and the server
// kept busy by another client: a colour key clicks once, on the real release, however the
// repeat reaches the program; a push button clicks once as well.

#include <QKeyEvent>

#include "BusyXServer.h"
#include "InputFixture.h"

namespace parumin::testing {
namespace {

enum class Before { Welcome, BetweenRuns, Running, Problem };

struct HeldKeyCase {
    const char* name;
    const char* control;
    const char* keysym;
    Before before;
    // What the control's click changes, read from the drill.
    std::string (*reading)(const DrillEngine&);
    const char* after;  // the reading after one click
    bool clicksOnRelease;
};
void PrintTo(const HeldKeyCase& c, std::ostream* os) { *os << c.name; }

std::string Answer(const DrillEngine& e) { return e.State().AnswerText; }
std::string StartCaption(const DrillEngine& e) { return e.Screen().StartCaption; }
std::string KindTitle(const DrillEngine& e) { return e.State().KindTitle; }
std::string Problem(const DrillEngine& e) {
    return e.Screen().FirstOperandText == "？" ? "？"
                                               : "drawn " + e.Screen().FirstOperandText + e.Screen().SecondOperandText;
}
std::string Welcome(const DrillEngine& e) { return e.Screen().WelcomeVisible ? "welcome" : "closed"; }

// A push button takes Return on the press, as Qt's buttons do; Space on the release.
const HeldKeyCase kCases[] = {
    {"SpaceOnADigitKey", "ColorButton1", "space", Before::Problem, Answer, "1", true},
    {"ReturnOnADigitKey", "ColorButton1", "Return", Before::Problem, Answer, "1", true},
    {"SpaceOnTheStartKey", "ColorButton12", "space", Before::BetweenRuns, StartCaption, "ストップ", true},
    {"ReturnOnTheStartKey", "ColorButton12", "Return", Before::BetweenRuns, StartCaption, "ストップ", true},
    {"SpaceOnTheKindKey", "ColorButton13", "space", Before::BetweenRuns, KindTitle, "いろいろなたしざん", true},
    {"ReturnOnTheKindKey", "ColorButton13", "Return", Before::BetweenRuns, KindTitle, "いろいろなたしざん", true},
    {"SpaceOnTheProblemKey", "Button1", "space", Before::Running, Problem, "drawn", true},
    {"ReturnOnTheProblemKey", "Button1", "Return", Before::Running, Problem, "drawn", false},
    {"SpaceOnOk", "Button3", "space", Before::Welcome, Welcome, "closed", true},
    {"ReturnOnOk", "Button3", "Return", Before::Welcome, Welcome, "closed", false},
};

constexpr int kHoldMs = 1300;

// Counts the presses of one key that reach the program's windows, repeats included.
class PressCounter : public QObject {
public:
    explicit PressCounter(int key) : m_key(key) { qApp->installEventFilter(this); }
    int Presses() const { return m_presses; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWindowType() && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == m_key)
            ++m_presses;
        return false;
    }

private:
    int m_key;
    int m_presses = 0;
};

class HeldKeys : public RealInputTest, public ::testing::WithParamInterface<HeldKeyCase> {
protected:
    void Prepare(Before before) {
        Open();
        if (before == Before::Welcome) return;
        PassWelcomeByMouse();
        if (before == Before::BetweenRuns) return;
        StartByMouse();
        if (before == Before::Problem) NewProblemByMouse();
    }
};

TEST_P(HeldKeys, ClickOnce) {
    const HeldKeyCase& c = GetParam();
    input.SetKeyRepeat(250, 30);
    Prepare(c.before);
    ASSERT_TRUE(FocusByTab(Find(c.control)));
    auto read = [&] {
        const std::string value = c.reading(form->Engine());
        return value.rfind("drawn", 0) == 0 ? std::string("drawn") : value;
    };
    const std::string first = c.reading(form->Engine());

    // Every value the reading takes, in order, from the press until well after the release.
    std::vector<std::string> seen{first};
    auto note = [&] {
        const std::string value = c.reading(form->Engine());
        if (value != seen.back()) seen.push_back(value);
    };
    bool changedWhileHeld = false;
    PressCounter presses(std::string(c.keysym) == "space" ? Qt::Key_Space : Qt::Key_Return);
    {
        BusyXServer busy;
        input.KeyDown(c.keysym);
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < kHoldMs) {
            XInput::Settle(15);
            note();
        }
        changedWhileHeld = seen.size() > 1;
        input.KeyUp(c.keysym);
        EXPECT_GT(busy.Reads(), 0) << "the other client kept the server busy";
    }
    QElapsedTimer after;
    after.start();
    while (after.elapsed() < 1500) {
        XInput::Settle(15);
        note();
    }
    WaitForBoxesToClose();
    note();

    EXPECT_GE(presses.Presses(), 10) << "the key repeated while it was held";
    EXPECT_EQ(read(), c.after);
    EXPECT_EQ(seen.size(), 2u) << "the reading changed " << seen.size() - 1 << " times, last to " << seen.back();
    if (c.clicksOnRelease) {
        EXPECT_FALSE(changedWhileHeld) << "clicked before the key came up";
    }
}

INSTANTIATE_TEST_SUITE_P(RealRepeat, HeldKeys, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parumin::testing
