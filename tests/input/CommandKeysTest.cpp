// Keys that are commands: F10 opens the menu bar from the keyboard, and a chord with Alt, Ctrl
// or the Super key types nothing and presses nothing. Played with real keys.

#include <QLineEdit>
#include <QMenuBar>

#include "InputFixture.h"

namespace parumin::testing {
namespace {

using CommandKeys = RealInputTest;

TEST_F(CommandKeys, F10OpensTheMenuBarAndEscapeGivesTheFocusBack) {
    Open();
    PassWelcomeByMouse();
    // The focus starts on the start key so that a stray press would show: its caption would no
    // longer read "スタート" at the end.
    ASSERT_TRUE(FocusByTab(Key(12)));
    auto* bar = form->findChild<QMenuBar*>();
    QAction* file = Find<QAction>("File1");

    input.Tap("F10");
    ASSERT_TRUE(input.Handled());
    EXPECT_EQ(bar->activeAction(), file) << "the first title is highlighted";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "and not opened yet";
    EXPECT_EQ(QApplication::focusWidget(), bar);

    input.Tap("Down");
    // The popup comes up only once the real key event has travelled through the X server, so the
    // test waits, for at most 15 seconds, before it sends Escape.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == file->menu(); }, 15000));
    input.Tap("Escape");
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 15000));
    // The first Escape closed only the popup; a second one is needed to leave the bar and hand the
    // focus back.
    input.Tap("Escape");
    ASSERT_TRUE(input.Handled());
    EXPECT_EQ(bar->activeAction(), nullptr) << "the menu bar is left";
    EXPECT_EQ(QApplication::focusWidget(), Key(12)) << "the focus is back where it was";
    EXPECT_TRUE(Screen().FileMenuEnabled);
    EXPECT_EQ(Screen().StartCaption, "スタート") << "nothing was pressed on the way";
}

struct Chord {
    const char* modifier;
    const char* key;
};

// GoogleTest finds this by its name and argument type, and prints a failing parameter as, say,
// "Alt_L+f".
void PrintTo(const Chord& chord, std::ostream* os) { *os << chord.modifier << "+" << chord.key; }

class ChordsInTheNameBox : public RealInputTest, public ::testing::WithParamInterface<Chord> {};

TEST_P(ChordsInTheNameBox, TypeNothingAndPressNothing) {
    Open();
    auto* name = Find<QLineEdit>("Edit1");
    ASSERT_EQ(QApplication::focusWidget(), name);
    // The letters typed before and after enclose the chord: "xy" shows both that it typed nothing
    // and that the box still takes keys. A leaking Alt_L+f would give "xfy".
    input.Type("x");
    input.KeyDown(GetParam().modifier);
    input.Tap(GetParam().key);
    // The modifier has to come up before "y", or that letter would be a chord too.
    input.KeyUp(GetParam().modifier);
    input.Type("y");
    ASSERT_TRUE(input.Handled());
    EXPECT_EQ(name->text(), "xy");
    EXPECT_TRUE(Screen().WelcomeVisible) << "OK was not pressed";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The letter and digit chords could leak into the text; the Return chords could press OK, as a
// plain Return does in this box.
INSTANTIATE_TEST_SUITE_P(Chords, ChordsInTheNameBox,
                         ::testing::Values(Chord{"Alt_L", "f"}, Chord{"Alt_L", "1"}, Chord{"Super_L", "g"},
                                           Chord{"Alt_L", "Return"}, Chord{"Control_L", "Return"}));

TEST_F(CommandKeys, ChordsOnAFocusedKeyPressNothing) {
    Open();
    PassWelcomeByMouse();
    ASSERT_TRUE(FocusByTab(Key(12)));
    for (const Chord chord : {Chord{"Control_L", "space"}, Chord{"Alt_L", "Return"}, Chord{"Super_L", "space"}}) {
        input.KeyDown(chord.modifier);
        input.Tap(chord.key);
        input.KeyUp(chord.modifier);
        WaitForBoxesToClose();
        EXPECT_FALSE(Screen().ClockRunning) << chord.modifier << "+" << chord.key << " started a race";
    }
    // The same key without a modifier must work, which shows that the chords failed because of
    // their modifiers and not because the focus was lost.
    input.Tap("space");
    WaitForBoxesToClose();
    EXPECT_TRUE(Screen().ClockRunning) << "a plain Space still presses the key";
}

}  // namespace
}  // namespace parumin::testing
