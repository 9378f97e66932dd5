// What the bonus lists, the keyboard focus and the race bars do with the child's clicks and
// keys, sent through the window: a list chooses only what the child chooses, the focus of a
// control that is disabled or hidden goes to the form itself, and the mouse moves no bar.

#include "ThroughTheWindow.h"

namespace parumin::testing {
namespace {

using ListsFocusAndBars = ThroughTheWindow;

TEST_F(ListsFocusAndBars, AListChoosesOnlyWhatTheChildChooses) {
    Open();
    ClickOn("Button3");
    ChooseFromMenu({"File1", "N35"});
    ASSERT_TRUE(Find("Panel7")->isVisible());
    auto* list = Find<QListWidget>("ListBox2");
    ClickOnItem(list, "3");
    EXPECT_EQ(Text("Label42"), "3");
    ClickOn("Button5");
    ASSERT_EQ(Text("Label42"), "1.5 ") << "the reset leaves the list's selection on 3";
    // A click on the highlighted item chooses it again.
    ClickOnItem(list, "3");
    EXPECT_EQ(Text("Label42"), "3");
    ClickOn("Button5");
    ASSERT_EQ(Text("Label42"), "1.5 ");

    // Pressed on the highlighted item and released off the list: nothing is chosen.
    QListWidgetItem* three = list->findItems("3", Qt::MatchExactly).value(0);
    PressOn(list->viewport(), list->visualItemRect(three).center());
    ReleaseOn(Find("Panel7"), {200, 300});
    EXPECT_EQ(Text("Label42"), "1.5 ");
    EXPECT_TRUE(boxes.empty());
    ClickOnItem(list, "3");
    EXPECT_EQ(Text("Label42"), "3");

    // The list has the focus from the click. A key that moves the selection chooses; a key
    // that moves nothing, at the top of the list, chooses nothing.
    ASSERT_EQ(QApplication::focusWidget(), list);
    TapKey(Qt::Key_Home);
    EXPECT_EQ(Text("Label42"), "0");
    ClickOn("Button5");
    ASSERT_EQ(Text("Label42"), "1.5 ");
    // The reset button took the focus with its click; Shift+Tab brings it back to the list.
    for (int i = 0; i < 4 && QApplication::focusWidget() != list; ++i) TapKey(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    for (Qt::Key still : {Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp}) {
        TapKey(still);
        EXPECT_EQ(Text("Label42"), "1.5 ") << "a key that moves nothing: " << still;
    }
    TapKey(Qt::Key_Down);
    EXPECT_EQ(Text("Label42"), "0.25");
}

// A control hidden while the window is inactive keeps the window's focus in Qt until the window
// is activated again, and Qt then gives it to the next control in the chain.
TEST_F(ListsFocusAndBars, AControlHiddenWhileTheWindowIsInactiveLeavesTheFocusToTheForm) {
    Open();
    Activate(form.get());
    ASSERT_EQ(QApplication::focusWidget(), Find("Edit1"));
    QWidget otherProgram;
    otherProgram.setGeometry(10, 10, 100, 60);
    otherProgram.show();
    Activate(&otherProgram);

    ClickOn("Button3");  // "ＯＫ！" hides the welcome panel and the name box with it
    ASSERT_FALSE(Find("Panel6")->isVisible());
    EXPECT_EQ(form->focusWidget(), form.get())
        << "the window's focus stays on " << form->focusWidget()->objectName().toStdString();
    Activate(form.get());
    EXPECT_EQ(QApplication::focusWidget(), form.get());
    EXPECT_TRUE(OutlinedKeys().empty());
}

TEST_F(ListsFocusAndBars, AFocusedKeyDisabledByTheTimeOutLeavesTheFocusToTheForm) {
    Open();
    Activate(form.get());
    ClickOn("Button3");
    ClickOn(Key(12));
    ClickOn("Button1");
    for (int i = 0; i < 30 && QApplication::focusWidget() != Key(1); ++i) TapKey(Qt::Key_Tab);
    ASSERT_EQ(OutlinedKeys(), std::vector<int>{1});
    for (int tick = 0; tick < 60; ++tick) Tick();
    ASSERT_FALSE(Key(1)->isEnabled()) << "the time-out ends the run's input";
    EXPECT_EQ(QApplication::focusWidget(), form.get());
    EXPECT_TRUE(OutlinedKeys().empty());
}

TEST_F(ListsFocusAndBars, APressOrADragOnARaceBarMovesNeitherBar) {
    Open();
    ClickOn("Button3");
    ClickOn(Key(12));
    AnswerANewProblem();
    for (int tick = 0; tick < 3; ++tick) Tick();
    ASSERT_EQ(Bars(), "1/2 3/60");
    for (const char* name : {"TrackBar1", "TrackBar2"}) {
        QWidget* bar = Find(name);
        ClickOn(bar, {bar->width() - 4, bar->height() / 2});
        ClickOn(bar, {4, bar->height() / 2});
        PressOn(bar, {bar->width() / 2, 8});
        MoveOn(bar, {bar->width() - 2, 8});
        ReleaseOn(bar, {bar->width() - 2, 8});
    }
    EXPECT_EQ(Bars(), "1/2 3/60");
}

}  // namespace
}  // namespace parumin::testing
