// Where the keyboard focus goes when the control that holds it is disabled or hidden, and
// which control a key's press and release reach: every case is played with real keys and
// clicks, and the message boxes are answered with Return as a child answers them.

#include <QLabel>
#include <QPushButton>

#include "InputFixture.h"

namespace parumin::testing {
namespace {

using FocusAndKeys = RealInputTest;

// Tab until `target` has the focus; false when it never comes.
bool TabTo(XInput& input, QWidget* target) {
    for (int i = 0; i < 30 && QApplication::focusWidget() != target; ++i) input.Tap("Tab");
    return QApplication::focusWidget() == target;
}

TEST_F(FocusAndKeys, ReturnOnTheLastMessageOfAWonRunStartsNoNewRun) {
    Open();
    PassWelcomeByMouse();
    StartByMouse();
    for (int problem = 0; problem < 2; ++problem) {
        NewProblemByMouse();
        TypeAnswer(RightAnswer());
        CheckByMouse();  // the check key takes the focus; the win disables it
    }
    ASSERT_TRUE(WaitUntil([&] { return Screen().StartCaption == "もういちど"; }))
        << "start key reads " << Screen().StartCaption;
    EXPECT_GE(answerer.Texts().size(), 2u);
    EXPECT_FALSE(Screen().ClockRunning);
    EXPECT_TRUE(Screen().FileMenuEnabled);
    EXPECT_EQ(QApplication::focusWidget(), form.get()) << "the form holds the focus";
    EXPECT_TRUE(OutlinedKeys().empty());
}

TEST_F(FocusAndKeys, ReturnInTheNameBoxPressesOkAndNothingElse) {
    Open();
    ASSERT_EQ(QApplication::focusWidget(), Find("Edit1"));
    input.Type("ken");
    input.Tap("Return");
    WaitForBoxesToClose();
    EXPECT_FALSE(Screen().WelcomeVisible);
    EXPECT_EQ(Find<QLabel>("Label2")->text(), "ken");
    EXPECT_FALSE(Screen().ClockRunning);
    EXPECT_EQ(Screen().StartCaption, "スタート");
    EXPECT_EQ(QApplication::focusWidget(), form.get());
    EXPECT_TRUE(OutlinedKeys().empty());
}

TEST_F(FocusAndKeys, ReturnOnTheAboutBoxDoesNotReachTheFocusedKeyBehindIt) {
    Open();
    PassWelcomeByMouse();
    StartByMouse();
    ASSERT_TRUE(TabTo(input, Key(12)));
    ChooseMenuItem("N2", "N6");
    TAboutBox* about = AwaitAboutBox();
    ASSERT_TRUE(about && QTest::qWaitForWindowActive(about, 15000) && input.AwaitKeyboard(about));
    // The child keeps the key down well past the desktop's repeat delay: "オーケー" closes the box
    // on the first press, and the repeated presses and the release come up in the drill window.
    input.SetKeyRepeat(250, 30);
    QElapsedTimer held;
    held.start();
    input.KeyDown("Return");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !about->isVisible(); }, 20000));
    ASSERT_TRUE(input.AwaitKeyboard(form.get()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.elapsed() > 1200; }, 20000));
    input.KeyUp("Return");
    ASSERT_TRUE(input.Handled());
    EXPECT_TRUE(Screen().ClockRunning) << "the race goes on";
    EXPECT_EQ(Screen().StartCaption, "ストップ");

    // The focused key itself still answers its own keys.
    ASSERT_EQ(QApplication::focusWidget(), Key(12));
    input.Tap("space");
    WaitForBoxesToClose();
    EXPECT_FALSE(Screen().ClockRunning) << "Space on the focused start key stops the race";
}

// The welcome panel keeps the keyboard: Tab and Shift+Tab go round its own controls, so the
// keys behind it are never focused and never pressed.
TEST_F(FocusAndKeys, TabAndShiftTabGoRoundTheWelcomePanelOnly) {
    Open();
    QWidget* name = Find("Edit1");
    QWidget* ok = Find("Button3");
    ASSERT_EQ(QApplication::focusWidget(), name);
    input.Type("abc");
    const QWidget* expected[] = {ok, name, ok, name};
    for (const QWidget* next : expected) {
        input.Tap("Tab");
        EXPECT_EQ(QApplication::focusWidget(), next) << "Tab";
    }
    for (const QWidget* next : expected) {
        input.KeyDown("Shift_L");
        input.Tap("Tab");
        input.KeyUp("Shift_L");
        EXPECT_EQ(QApplication::focusWidget(), next) << "Shift+Tab";
    }
    EXPECT_TRUE(OutlinedKeys().empty());

    // What a child who tabs and presses Space at random does: it reaches the name box and OK.
    input.Tap("Tab");
    input.Tap("Tab");
    input.Tap("space");
    input.Tap("Tab");
    input.Tap("space");
    WaitForBoxesToClose();
    EXPECT_FALSE(Screen().ClockRunning) << "no race started behind the panel";
    EXPECT_EQ(Screen().StartCaption, "スタート");
    EXPECT_TRUE(Screen().FileMenuEnabled);
    EXPECT_FALSE(Screen().WelcomeVisible) << "Space on the focused OK passed the welcome";
    EXPECT_EQ(Find<QLabel>("Label2")->text(), " ") << "Tab selected the name, and Space typed over it";
}

TEST_F(FocusAndKeys, AKeyDisabledWhileTheWindowIsInactiveLeavesAtMostOneOutline) {
    StoredSettings stored;
    stored.TimeLimit = 2;
    WriteSettings(stored);
    Open();
    PassWelcomeByMouse();
    StartByMouse();
    NewProblemByMouse();
    ASSERT_TRUE(TabTo(input, Key(1)));
    ASSERT_EQ(OutlinedKeys(), std::vector<int>{1});

    // The time-out comes while the child looks at the About box.
    ChooseMenuItem("N2", "N6");
    TAboutBox* about = AwaitAboutBox();
    ASSERT_TRUE(about && QTest::qWaitForWindowActive(about, 15000) && input.AwaitKeyboard(about));
    ASSERT_TRUE(WaitUntil([&] { return !Screen().ClockRunning; }, 20000));
    EXPECT_FALSE(Key(1)->isEnabled());

    // Back in the drill window, a new run brings the digit keys back.
    input.Click(about->findChild<QPushButton*>("OKButton"));
    input.Click(Find("Panel5"), {4, 4});
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), 15000));
    StartByMouse();
    NewProblemByMouse();
    ASSERT_TRUE(Key(1)->isEnabled());
    const std::vector<int> outlined = OutlinedKeys();
    EXPECT_LE(outlined.size(), 1u);
    for (int number : outlined) EXPECT_EQ(QApplication::focusWidget(), Key(number));
}

}  // namespace
}  // namespace parumin::testing
