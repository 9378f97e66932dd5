// Mouse, keyboard, focus and the setters: when the button clicks, what its
// face shows meanwhile, and when it repaints.

#include "ButtonFixture.h"

#include "DialogChars.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <string>
#include <vector>

namespace parumin::test {
namespace {

// Every state other than up and down reads as "disabled".
const char* StateName(TColorButtonState s) { return s == cbsUp ? "up" : s == cbsDown ? "down" : "disabled"; }

// Records the callbacks in order, each with the press state the button had
// when it ran.
class Recorded : public ButtonTest {
protected:
    // The base set-up creates the button, so it must run before the handlers are attached.
    void SetUp() override {
        ButtonTest::SetUp();
        button->SetColor(RGB(255, 255, 0));
        // The state is read when the callback runs, so "click:down" means that OnClick ran before
        // the button went back up.
        auto note = [this](const char* what) { log.push_back(std::string(what) + ":" + StateName(button->State())); };
        button->OnMouseDown = [note](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { note("mousedown"); };
        button->OnMouseUp = [note](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { note("mouseup"); };
        button->OnClick = [this, note] {
            note("click");
            // What the child sees while OnClick runs: the top-left ring's shade.
            clickFace.push_back(At(Face(), 0, 0));
        };
        button->OnDblClick = [note] { note("dblclick"); };
    }

    // Expected shades of pixel (0, 0): the top-left ring is light while the button stands up or is
    // disabled, and dark while it is pressed.
    QColor Up() const { return Q(LightenColor(RGB(255, 255, 0))); }
    QColor Down() const { return Q(DarkenColor(RGB(255, 255, 0))); }

    std::vector<std::string> log;
    // One entry for each run of the recorded OnClick, so its size doubles as the click count. A
    // test that puts its own OnClick in place has to count for itself.
    std::vector<QColor> clickFace;
};

using Log = std::vector<std::string>;

// OnMouseDown runs before the state goes down, OnClick and OnMouseUp before it comes back up. That
// is why the log reads up, down, down although the button ends up.
TEST_F(Recorded, LeftClickRunsOnClickWhileTheFaceShowsThePress) {
    Press(Qt::LeftButton);
    EXPECT_EQ(At(Face(), 0, 0), Down());
    Release(Qt::LeftButton);
    EXPECT_EQ(log, (Log{"mousedown:up", "click:down", "mouseup:down"}));
    EXPECT_EQ(clickFace, std::vector<QColor>{Down()});
    EXPECT_EQ(button->State(), cbsUp);
    EXPECT_EQ(At(Face(), 0, 0), Up());
}

TEST_F(Recorded, DraggedOffAndReleasedOutsideDoesNotClick) {
    Press(Qt::LeftButton);
    // The button is 89 wide, so x = 120 lies outside it. Qt's mouse grab still sends the move and
    // the release to the button, which therefore logs the mouseup and comes up again without a
    // click.
    QTest::mouseMove(Window(), InWindow({120, 10}));
    Release(Qt::LeftButton, {120, 10});
    EXPECT_EQ(log, (Log{"mousedown:up", "mouseup:down"}));
    EXPECT_EQ(button->State(), cbsUp);
}

// The second press of the pair reports dblclick ahead of its own mousedown, both still in the up
// state, and its release gives a mouseup but no second click.
TEST_F(Recorded, DoubleClickGivesOneClickAndOneDoubleClick) {
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow({10, 10}));
    EXPECT_EQ(log, (Log{"mousedown:up", "click:down", "mouseup:down", "dblclick:up", "mousedown:up", "mouseup:down"}));
    EXPECT_EQ(button->State(), cbsUp);
}

// QTest sets separate clicks further apart than the double-click interval, so the second press
// arrives as an ordinary one.
TEST_F(Recorded, TwoSlowPressesAreTwoClicks) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow({10, 10}));
    QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow({10, 10}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "click:down"), 2);
}

// The press look belongs to any mouse button, but clicks and double clicks belong to the left one.
// The last two checks cover the single click and the double click together.
TEST_F(Recorded, RightButtonShowsThePressButNeverClicks) {
    Press(Qt::RightButton);
    EXPECT_EQ(button->State(), cbsDown);
    Release(Qt::RightButton);
    EXPECT_EQ(log, (Log{"mousedown:up", "mouseup:down"}));
    EXPECT_EQ(button->State(), cbsUp);
    QTest::mouseDClick(Window(), Qt::RightButton, {}, InWindow({10, 10}));
    EXPECT_TRUE(clickFace.empty());
    EXPECT_EQ(std::count(log.begin(), log.end(), "dblclick:up"), 0);
}

// A right release at x = 150 misses the button and does not bring it up. The state stays down
// until some release lands on the button, here the middle one, and that repair must not count as a
// click.
TEST_F(Recorded, RightReleaseOffTheButtonLeavesItPressedUntilTheNextRelease) {
    Press(Qt::RightButton);
    Release(Qt::RightButton, {150, 10});
    EXPECT_EQ(button->State(), cbsDown);
    EXPECT_EQ(At(Face(), 0, 0), Down());
    QTest::mouseClick(Window(), Qt::MiddleButton, {}, InWindow({10, 10}));
    EXPECT_EQ(button->State(), cbsUp);
    EXPECT_TRUE(clickFace.empty());
}

// Disabling replaces the pressed state and enabling starts from up, so the earlier press is not
// remembered.
TEST_F(Recorded, StuckPressIsClearedByAChangeOfEnabled) {
    Press(Qt::RightButton);
    Release(Qt::RightButton, {150, 10});
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_EQ(button->State(), cbsUp);
}

// A left release normally ends by putting the state up. That step must not overwrite the disabled
// state that OnClick has set in the meantime.
TEST_F(Recorded, ButtonThatDisablesItselfInOnClickStaysDisabled) {
    button->OnClick = [this] { button->SetEnabled(false); };
    QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow({10, 10}));
    EXPECT_EQ(button->State(), cbsDisabled);
    // Disabled, the bevel looks up again.
    EXPECT_EQ(At(Face(), 0, 0), Up());
    button->SetEnabled(true);
    EXPECT_EQ(button->State(), cbsUp);
}

// The empty log shows that none of the four handlers ran, not just that there was no click.
TEST_F(Recorded, DisabledButtonTakesNoMouse) {
    button->SetEnabled(false);
    QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow({10, 10}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(button->State(), cbsDisabled);
}

// The window has to be active first, since no widget reports the focus in an inactive one.
TEST_F(Recorded, PressDoesNotTakeTheFocus) {
    ASSERT_NO_FATAL_FAILURE(ActivateHost());
    other->setFocus();
    QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow({10, 10}));
    EXPECT_TRUE(other->hasFocus());
    EXPECT_FALSE(button->Focused());
}

// Keyboard input goes to the focused button, as the window delivers it.
class Keys : public Recorded {
protected:
    // A fatal failure here keeps the test body from running, so each key test can rely on the
    // button having the focus.
    void SetUp() override {
        Recorded::SetUp();
        ASSERT_NO_FATAL_FAILURE(FocusButton());
    }
};

// whileHeld is the state between key press and key release: Space shows the button pressed, the
// two Enter keys leave it up.
struct KeyCase {
    Qt::Key key;
    TColorButtonState whileHeld;
};

class KeyClicks : public Keys, public ::testing::WithParamInterface<KeyCase> {};

// The click list is checked before and after the release, which proves that the press alone does
// not click.
TEST_P(KeyClicks, OneClickOnRelease) {
    const auto [key, whileHeld] = GetParam();
    QTest::keyPress(button, key);
    EXPECT_EQ(button->State(), whileHeld);
    EXPECT_TRUE(clickFace.empty());
    QTest::keyRelease(button, key);
    EXPECT_EQ(clickFace.size(), 1u);
    EXPECT_EQ(button->State(), cbsUp);
}

// Key_Return is the main Enter key and Key_Enter the one on the keypad.
INSTANTIATE_TEST_SUITE_P(SpaceAndEnter, KeyClicks,
                         ::testing::Values(KeyCase{Qt::Key_Space, cbsDown}, KeyCase{Qt::Key_Return, cbsUp},
                                           KeyCase{Qt::Key_Enter, cbsUp}));

TEST_F(Keys, SpaceClicksOnTheFaceShownUp) {
    // Space: the state goes up just before OnClick, the face is repainted after it.
    QTest::keyClick(button, Qt::Key_Space);
    // Comparing the whole log also shows that a click by key runs no mouse handler. A mouse click
    // would have logged "click:down" here.
    EXPECT_EQ(log, (Log{"click:up"}));
}

TEST_F(Keys, HeldSpaceRepeatsThePressAndClicksOnceOnTheRealRelease) {
    // The event is built by hand so that its auto-repeat flag can be set.
    auto send = [this](QEvent::Type type, bool autoRepeat) {
        QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
        QApplication::sendEvent(button, &e);
    };
    send(QEvent::KeyPress, false);
    // A held key arrives as pairs of release and press, both flagged as repeats. If the button
    // took a flagged release for a real one, this loop would add three clicks.
    for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
        EXPECT_EQ(button->State(), cbsDown);
    }
    EXPECT_TRUE(clickFace.empty());
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(clickFace.size(), 1u);
}

// The handler gets the key by reference, and the button goes by the value it leaves. With 0 the
// release is no longer a Space, so neither the click nor the return to up takes place.
TEST_F(Keys, KeyHandlerCanSwallowTheKey) {
    button->OnKeyUp = [](int& key, Qt::KeyboardModifiers) { key = 0; };
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(clickFace.empty());
    EXPECT_EQ(button->State(), cbsDown) << "the press was shown, the release was taken away";
}

// For Space the state goes up before OnClick, so nothing after the handler may touch it, or the
// disabled state would be lost. The clicks are counted locally because the recording handler is
// replaced.
TEST_F(Keys, DisablingInOnClickStopsEnterFromClickingAgain) {
    int clicks = 0;
    button->OnClick = [&] {
        ++clicks;
        button->SetEnabled(false);
    };
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->State(), cbsDisabled);
}

// The flag changes before the handler runs: OnExit already finds the button unfocused and OnEnter
// finds it focused. The handlers are set after the fixture gave the focus, so that first entry is
// not in the list.
TEST_F(Keys, FocusMovesTheFlagAndRunsEnterAndExit) {
    Log seen;
    button->OnEnter = [&] { seen.push_back(std::string("enter:") + (button->Focused() ? "focused" : "not")); };
    button->OnExit = [&] { seen.push_back(std::string("exit:") + (button->Focused() ? "focused" : "not")); };
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(button->Focused());
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_TRUE(button->Focused());
    EXPECT_EQ(seen, (Log{"exit:not", "enter:focused"}));
}

// The button's own answer and Qt's are asked separately, so that the two cannot drift apart.
TEST_F(Keys, DisablingTheFocusedButtonGivesUpTheFocus) {
    button->SetEnabled(false);
    EXPECT_FALSE(button->Focused());
    EXPECT_FALSE(button->hasFocus());
}

// Accelerators: the window installs the dialog-character filter.
TEST(Accelerator, RuleOfTheCaption) {
    // accel is 0 when the caption has no accelerator. A doubled & is a plain character, a trailing
    // & marks nothing, and the last mark wins: "&A&B" gives B, and "&&&B" is one plain & followed
    // by a marked B.
    struct Case {
        const char* caption;
        char32_t accel;
    } cases[] = {
        {"&B", U'B'},   {"A&Bc", U'B'}, {"&&B", 0},  {"1", 0},         {"AB&", 0},   {"", 0},
        {"&A&B", U'B'}, {"&&&B", U'B'}, {"&&&&", 0}, {"あ&い", U'い'}, {"&&あ&", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CaptionAccelerator(c.caption), c.accel) << c.caption;
    // Case is ignored in both directions, whether the capital is typed or stands in the caption.
    EXPECT_TRUE(IsAccel(U'b', "&B"));
    EXPECT_TRUE(IsAccel(U'B', "&b"));
    EXPECT_FALSE(IsAccel(U'ｂ', "&Ｂ")) << "only ASCII letters ignore case";
    EXPECT_TRUE(IsAccel(U'い', "あ&い"));
}

class Accelerators : public Recorded {
protected:
    // The focus starts on the other control, so a click can come only through the accelerator and
    // not from the button's own key handling.
    void SetUp() override {
        Recorded::SetUp();
        ASSERT_NO_FATAL_FAILURE(ActivateHost());
        other->setFocus();
    }
    int Clicks() const { return int(clickFace.size()); }
};

// The character is typed at the other control, and clicks is the number of clicks the button
// should then have received.
struct TypedCase {
    const char* caption;
    char typed;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case.
// Without it the struct would be printed as raw bytes.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << "'" << c.typed << "' (modifiers " << c.modifiers.toInt() << ") on \"" << c.caption << '"';
}

class TypedCharacter : public Accelerators, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedCharacter, ClicksTheButtonWhoseAcceleratorItIs) {
    const TypedCase c = GetParam();
    button->SetCaption(c.caption);
    QTest::keyClick(other, c.typed, c.modifiers);
    EXPECT_EQ(Clicks(), c.clicks);
}

// Plain, Shift and Alt typing reach the accelerator, but Ctrl does not. "A&&B" has no accelerator,
// so neither b nor & clicks, and the unmarked "1" does not answer to its own character.
INSTANTIATE_TEST_SUITE_P(Captions, TypedCharacter,
                         ::testing::Values(TypedCase{"A&B", 'b', {}, 1}, TypedCase{"A&B", 'B', Qt::ShiftModifier, 1},
                                           TypedCase{"A&B", 'b', Qt::AltModifier, 1}, TypedCase{"A&B", 'a', {}, 0},
                                           TypedCase{"A&&B", 'b', {}, 0}, TypedCase{"A&&B", '&', {}, 0},
                                           TypedCase{"1", '1', {}, 0}, TypedCase{"A&B", 'b', Qt::ControlModifier, 0}));

// The character matches the caption, so only the disabled state can hold the click back.
TEST_F(Accelerators, DisabledButtonIgnoresItsAccelerator) {
    button->SetCaption("&B");
    button->SetEnabled(false);
    QTest::keyClick(other, 'b');
    EXPECT_EQ(Clicks(), 0);
}

// The focused button has no matching accelerator, so the k must travel on to the second button
// without clicking the first. The host owns the second button and deletes it.
TEST_F(Accelerators, FocusedButtonPassesTypedCharactersOn) {
    auto* second = new TColorButton(&host);
    second->SetCaption("&K");
    int secondClicks = 0;
    second->OnClick = [&] { ++secondClicks; };
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, 'k');
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(Accelerators, ATextBoxKeepsPlainCharactersButNotAltOnes) {
    auto* edit = new QLineEdit(&host);
    // A child added to a window that is already visible stays hidden until it is shown, and a
    // hidden widget cannot take the focus.
    edit->show();
    edit->setFocus();
    button->SetCaption("&B");
    QTest::keyClick(edit, 'b');
    EXPECT_EQ(edit->text(), QStringLiteral("b"));
    EXPECT_EQ(Clicks(), 0);
    // With Alt the character goes to the accelerator, and the text must still be the single b
    // typed before.
    QTest::keyClick(edit, 'b', Qt::AltModifier);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("b"));
}

// The second button gets its caption first, yet the first button wins, so the order of creation
// decides and not that of the captions. Delivery stops at the first taker and returns true; x
// matches no caption and gives false.
TEST_F(Accelerators, FirstControlInChildOrderTakesASharedAccelerator) {
    auto* second = new TColorButton(&host);
    second->SetCaption("&B");
    int secondClicks = 0;
    second->OnClick = [&] { ++secondClicks; };
    button->SetCaption("&B");
    EXPECT_TRUE(DeliverDialogChar(&host, U'b'));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(secondClicks, 0);
    EXPECT_FALSE(DeliverDialogChar(&host, U'x'));
}

// Setters: clamps, and which ones repaint at once even without a change.
TEST_F(ButtonTest, SettersClampBevelSizeAndSpacing) {
    // The bevel is at least 1 wide, so both 0 and -5 become 1, while spacing may go down to 0.
    for (int v : {0, -5}) {
        button->SetBevelSize(v);
        EXPECT_EQ(button->BevelSize(), 1) << v;
    }
    button->SetSpacing(-3);
    EXPECT_EQ(button->Spacing(), 0);
}

TEST(Construction, DefaultsOfANewButton) {
    TColorButton b;
    EXPECT_EQ(b.size(), QSize(75, 25));
    EXPECT_EQ(b.Alignment(), alMiddleCenter);
    EXPECT_EQ(b.BevelStyle(), bbRaised);
    EXPECT_EQ(b.BevelSize(), 2);
    EXPECT_EQ(b.Color(), clBtnFace);
    EXPECT_EQ(b.Picture().Graphic(), nullptr);
    EXPECT_EQ(b.Spacing(), 2);
    EXPECT_EQ(b.Style(), (TButtonStyle{bsCenter, bsShowFocus, bsShowKey}));
    // Fixes the bit positions as well as the set: three styles give bits 1, 3 and 4, which is 2 +
    // 8 + 16 = 26.
    EXPECT_EQ(b.Style().Bits(), 0b11010);
    EXPECT_FALSE(b.Focused());
    EXPECT_EQ(b.State(), cbsUp);
    EXPECT_TRUE(b.Enabled());
    EXPECT_TRUE(b.TabStop());
    // TabFocus lets the Tab key reach the button but keeps a mouse press from taking the focus.
    EXPECT_EQ(b.focusPolicy(), Qt::TabFocus);
}

// Counts paint events the button receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Returning false lets the event through, so the button still paints while it is counted.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// setter is a label that also becomes the test's name, sameAgain makes the call, and repaints says
// whether a paint must happen before it returns.
struct RepaintCase {
    const char* setter;
    std::function<void(TColorButton&)> sameAgain;
    bool repaints;
};

class RepaintOnSet : public ButtonTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(RepaintOnSet, SameValueRepaintsOnlyWhereItMust) {
    const RepaintCase& c = GetParam();
    PaintCounter counter;
    // The counter dies before the button does; Qt drops a destroyed event filter by itself.
    button->installEventFilter(&counter);
    // No event loop runs between the call and the check: a repaint counted
    // here happened inside the setter.
    c.sameAgain(*button);
    // Only whether the setter painted is compared, not how often.
    EXPECT_EQ(counter.paints > 0, c.repaints) << c.setter;
}

INSTANTIATE_TEST_SUITE_P(
    Setters, RepaintOnSet,
    ::testing::Values(RepaintCase{"Alignment", [](TColorButton& b) { b.SetAlignment(b.Alignment()); }, true},
                      RepaintCase{"BevelStyle", [](TColorButton& b) { b.SetBevelStyle(b.BevelStyle()); }, true},
                      RepaintCase{"BevelSize", [](TColorButton& b) { b.SetBevelSize(b.BevelSize()); }, true},
                      RepaintCase{"Color", [](TColorButton& b) { b.SetColor(b.Color()); }, true},
                      RepaintCase{"Spacing", [](TColorButton& b) { b.SetSpacing(b.Spacing()); }, false},
                      RepaintCase{"Spacing clamped",
                                  [](TColorButton& b) {
                                      // The spacing is 2 by default, so this call changes nothing.
                                      // The -1 that follows is stored as 0, a change from 2 that
                                      // has to repaint.
                                      b.SetSpacing(2);
                                      b.SetSpacing(-1);
                                      b.SetSpacing(-1);
                                  },
                                  true},
                      RepaintCase{"Style", [](TColorButton& b) { b.SetStyle(b.Style()); }, false},
                      RepaintCase{"Picture", [](TColorButton& b) { b.SetPicture(&b.Picture()); }, false},
                      RepaintCase{"Caption", [](TColorButton& b) { b.SetCaption(b.Caption()); }, false},
                      RepaintCase{"Caption changed", [](TColorButton& b) { b.SetCaption("x"); }, true},
                      RepaintCase{"Font", [](TColorButton& b) { b.SetFont(b.Font()); }, true},
                      RepaintCase{"Enabled", [](TColorButton& b) { b.SetEnabled(false); }, true}),
    [](const auto& info) {
        // GoogleTest allows no spaces in test names, so "Spacing clamped" becomes
        // "Spacingclamped". The labels must stay unique after that.
        std::string name = info.param.setter;
        std::erase(name, ' ');
        return name;
    });

// Loaded() works the state out afresh from Enabled, so it also drops a press in progress: with the
// mouse still held down, the state is up again.
TEST_F(ButtonTest, LoadedTakesTheStateFromEnabled) {
    button->SetEnabled(false);
    button->Loaded();
    EXPECT_EQ(button->State(), cbsDisabled);
    button->SetEnabled(true);
    Press(Qt::LeftButton);
    button->Loaded();
    EXPECT_EQ(button->State(), cbsUp);
    // Ends the press, so that no held mouse button is carried over into the next test.
    Release(Qt::LeftButton);
}

}  // namespace
}  // namespace parumin::test
