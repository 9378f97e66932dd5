// The mouse on the keys and on the bonus lists, and the window titles, with real events.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <set>

#include "InputFixture.h"

namespace parumin::testing {
namespace {

using MouseAndLists = RealInputTest;

TEST_F(MouseAndLists, QuickTapsOnTwoNeighbouringKeysGiveTwoDigits) {
    Open();
    PassWelcomeByMouse();
    StartByMouse();
    NewProblemByMouse();
    // "1", then "2" four pixels away across their shared edge, quicker than a double-click.
    input.Click(Key(1), {Key(1)->width() - 3, 40});
    input.Click(Key(2), {2, 40});
    Pause();
    // A new digit goes in front of the earlier ones: 1 then 2 reads "21". That is why TypeAnswer
    // clicks the last digit first.
    EXPECT_EQ(State().AnswerText, "21");

    // Two quick taps on one key are a double-click: one digit.
    ClickKey(11);
    input.Click(Key(3));
    input.Click(Key(3));
    Pause();
    // Key 11 emptied the answer, or the "21" would still be in it; a second counted tap would give
    // "33".
    EXPECT_EQ(State().AnswerText, "3");
}

// Each drag presses on one key and releases on the other. The release goes to the key under the
// pointer, so the key that got the press never hears of it and keeps its pressed face: first key
// 7, then key 8 after the drag back.
TEST_F(MouseAndLists, ReleasesOfTheRightButtonReachTheKeyUnderThePointer) {
    Open();
    PassWelcomeByMouse();
    StartByMouse();
    NewProblemByMouse();
    input.MoveTo(Key(7));
    input.ButtonDown(3);
    EXPECT_EQ(Key(7)->State(), cbsDown);
    input.MoveTo(Key(8));
    input.ButtonUp(3);
    EXPECT_EQ(Key(7)->State(), cbsDown) << "released off it: the face stays pressed";
    EXPECT_EQ(Key(8)->State(), cbsUp);

    input.ButtonDown(3);
    input.MoveTo(Key(7));
    input.ButtonUp(3);
    EXPECT_EQ(Key(7)->State(), cbsUp) << "a later release on it brings it up";
    EXPECT_EQ(Key(8)->State(), cbsDown);
    EXPECT_EQ(State().AnswerText, "") << "the right button never clicks";
}

class BonusLists : public RealInputTest {
protected:
    QListWidget* List(const char* name) { return Find<QListWidget>(name); }
    // The text as the drill holds it, not a parsed number, so blanks count in comparisons: the
    // reset value of multiplication is "1.5 " with a blank at the end.
    std::string Multiplier(Kind kind) const { return State().Multipliers[IndexOf(kind)]; }
    // Scrolls with the wheel until the item shows, then clicks it.
    void ClickItem(QListWidget* list, const char* text) {
        QListWidgetItem* item = list->findItems(QString::fromUtf8(text), Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr);
        // Button 5 turns the wheel down, so only items in or below the current view can be
        // reached, within ten notches. A row that shows only in part keeps the loop going, since
        // its centre might lie outside the viewport.
        for (int i = 0; i < 10 && !list->viewport()->rect().contains(list->visualItemRect(item)); ++i) {
            input.MoveTo(list->viewport());
            input.ButtonDown(5);
            input.ButtonUp(5);
        }
        input.Click(list->viewport(), list->visualItemRect(item).center());
        WaitForBoxesToClose();
    }
};

// Thirty Tabs may go round the window more than once; the set ignores repeats. Checking that all
// seven lists had the focus gives the final comparison its meaning: unchanged multipliers prove
// nothing about a list that Tab never reached.
TEST_F(BonusLists, TabbingThroughTheListsChangesNoMultiplier) {
    Open();
    PassWelcomeByMouse();
    ChooseMenuItem("File1", "N35");
    ASSERT_TRUE(Screen().BonusPanelVisible);
    const auto before = State().Multipliers;
    std::set<QWidget*> focused;
    for (int i = 0; i < 30; ++i) {
        input.Tap("Tab");
        focused.insert(QApplication::focusWidget());
    }
    for (const char* name : {"ListBox1", "ListBox2", "ListBox3", "ListBox4", "ListBox5", "ListBox6", "ListBox7"})
        EXPECT_TRUE(focused.count(List(name))) << name << " never had the focus";
    EXPECT_EQ(State().Multipliers, before);
}

TEST_F(BonusLists, ClosingTheWelcomeOverTheOpenPanelChangesNoMultiplier) {
    StoredSettings stored;
    stored.Multipliers[IndexOf(Kind::NoCarryAddition)] = "2";
    WriteSettings(stored);
    Open();
    ChooseMenuItem("File1", "N35");
    // The name box lies under the bonus panel now: the window itself holds the focus.
    ASSERT_EQ(QApplication::focusWidget(), form.get());
    input.Tap("Return");
    WaitForBoxesToClose();
    EXPECT_FALSE(Screen().WelcomeVisible);
    EXPECT_EQ(Multiplier(Kind::NoCarryAddition), "2");
    EXPECT_EQ(Find<QLabel>("Label36")->text(), "2");
}

TEST_F(BonusLists, ClicksAndArrowKeysChooseAMultiplier) {
    Open();
    PassWelcomeByMouse();
    ChooseMenuItem("File1", "N35");
    ClickItem(List("ListBox2"), "3");
    EXPECT_EQ(Multiplier(Kind::Multiplication), "3");
    EXPECT_EQ(Find<QLabel>("Label42")->text(), "3");

    input.Click(Find("Button5"));  // しょきちにもどす
    WaitForBoxesToClose();
    EXPECT_EQ(Multiplier(Kind::Multiplication), "1.5 ");
    // A click on the item still highlighted chooses it again.
    ClickItem(List("ListBox2"), "3");
    EXPECT_EQ(Multiplier(Kind::Multiplication), "3");

    // The list has the focus now: an arrow key moves the selection and chooses.
    ASSERT_EQ(QApplication::focusWidget(), List("ListBox2"));
    // Up goes from "3" to the row above it, "2", with no click or Return to confirm.
    input.Tap("Up");
    WaitForBoxesToClose();
    EXPECT_EQ(Multiplier(Kind::Multiplication), "2");
    EXPECT_EQ(Find<QLabel>("Label42")->text(), "2");
}

TEST_F(MouseAndLists, WindowTitlesAreExactlyTheirCaptions) {
    Open();
    ChooseMenuItem("N2", "N6");
    TAboutBox* about = AwaitAboutBox();
    ASSERT_TRUE(about && QTest::qWaitForWindowExposed(about, 15000));
    ASSERT_TRUE(input.AwaitViewable(about));
    EXPECT_EQ(input.WindowName(about), "バージョンじょうほう");
    EXPECT_EQ(input.WindowName(form.get()), "ぱるみん");
}

}  // namespace
}  // namespace parumin::testing
