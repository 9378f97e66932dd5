// A press through accessibility runs what a click runs, and only where a click could land.

#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "AccessibleFixture.h"

namespace parumin::testing {
namespace {

using Texts = std::vector<std::string>;

// The drill's whole state, less the numbers drawn at random: two windows draw different
// problems, and only what the key did is compared.
struct Drill {
    TDrillState state;
    DrillScreen screen;
    bool operator==(const Drill&) const = default;
};

class PressTest : public AccessibleWindow {
protected:
    Drill Now() const {
        Drill drill{form->Engine().State(), form->Engine().Screen()};
        TDrillState& s = drill.state;
        s.FirstOperand = s.SecondOperand = s.FirstTens = s.FirstOnes = s.SecondTens = s.SecondOnes = 0;
        s.ExpectedAnswer = 0;
        drill.screen.FirstOperandText = drill.screen.SecondOperandText = "";
        return drill;
    }
};

TEST_F(PressTest, ThePressActionOnEachKeyDoesWhatAClickDoes) {
    auto welcomed = [&] { PassWelcome(); };
    auto asked = [&] {
        PassWelcome();
        Click(Key(12));
        Click("Button1");
    };
    auto typed = [&] {
        asked();
        Click(Key(1));
    };
    auto missed = [&] {  // a wrong answer shows the time-back picture; the clock has run six seconds
        typed();
        Click("Button2");
        for (int tick = 0; tick < 6; ++tick) Tick();
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"ColorButton1", asked},     {"ColorButton2", asked},  {"ColorButton3", asked},  {"ColorButton4", asked},
        {"ColorButton5", asked},     {"ColorButton6", asked},  {"ColorButton7", asked},  {"ColorButton8", asked},
        {"ColorButton9", asked},     {"ColorButton10", asked}, {"ColorButton11", typed}, {"ColorButton12", welcomed},
        {"ColorButton13", welcomed}, {"Image3", missed},
    };
    for (const auto& [control, before] : cases) {
        Open();
        before();
        const Drill untouched = Now();
        Click(control);
        const Drill clicked = Now();
        ASSERT_NE(clicked, untouched) << control << ": the click must do something";

        Open();
        before();
        Press(control);
        EXPECT_TRUE(Now() == clicked) << control;
    }
}

TEST_F(PressTest, AKeyThatCannotBeClickedCannotBePressed) {
    Open();
    PassWelcome();
    const Drill before = Now();
    for (const char* control : {"ColorButton1", "ColorButton11", "Image3", "Button1"}) {  // disabled or hidden
        // The press is offered with its key binding, and does nothing.
        EXPECT_TRUE(Actions(Of(control)).contains(QAccessibleActionInterface::pressAction())) << control;
        Press(control);
        EXPECT_TRUE(Now() == before) << control;
    }
}

// While a message box is open, a click cannot reach the window below it: neither can a press.
// Each box is answered by its OK button's press action.
TEST_F(PressTest, WhileABoxIsOpenNothingBelowItCanBePressed) {
    form = std::make_unique<TForm1>(SettingsPath());  // a window that shows real boxes
    form->ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    PassWelcome();
    Click(Key(12));
    SolveOnKeys();

    Texts texts;
    QPointer<QMessageBox> answered;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered) return;
        answered = box;
        texts.push_back(box->text().toStdString());
        Press(Of(Key(12)));  // "ストップ" stays enabled behind the goal's boxes
        Press(Of(box->button(QMessageBox::Ok)));
    });
    answer.start();
    SeenEvents().clear();
    SolveOnKeys();  // the goal: three boxes
    answer.stop();

    EXPECT_EQ(texts, (Texts{"ゴール、おめでとう！ﾌﾟﾚｲﾔｰさん", "あなたのかちです", "ボーナス2えんゲット！"}));
    EXPECT_EQ(Text("Label17"), "4てん");  // a stop pressed in between would have taken points back
    EXPECT_EQ(Key(12)->Caption(), "もういちど");

    // The focus moved to each box's button (the offscreen platform gives no window the focus
    // back once a box has gone; the end-to-end run shows where it lands on a desktop).
    int focusEvents = 0;
    for (const SeenEvent& event : SeenEvents()) {
        if (event.type != QAccessible::Focus) continue;
        ++focusEvents;
        EXPECT_FALSE(event.name.isEmpty());
        EXPECT_TRUE(event.role == QAccessible::Button || event.role == QAccessible::Window) << event.role;
    }
    EXPECT_GE(focusEvents, 3);
}

// A list item is chosen by its press action as by a click on it; the list taking the focus
// chooses nothing.
TEST_F(PressTest, PressingAListItemChoosesItAsAClickDoes) {
    constexpr int kRow = 2;  // "0.5", in sight without scrolling
    auto* clickedList = [&] {
        Open();
        MenuItemNamed(*form, "N35")->trigger();
        auto* list = Find<QListWidget>("ListBox1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(kRow)).center());
        return list;
    }();
    const Drill clicked = Now();
    EXPECT_EQ(clickedList->currentRow(), kRow);
    EXPECT_EQ(Text("Label36"), "0.5");

    Open();
    MenuItemNamed(*form, "N35")->trigger();
    auto* list = Find<QListWidget>("ListBox1");
    QAccessibleInterface* listed = Of(list);
    ASSERT_EQ(listed->childCount(), 12);
    EXPECT_EQ(Name(listed->child(kRow)).toStdString(), "0.5");
    EXPECT_EQ(listed->child(kRow)->role(), QAccessible::ListItem);

    ASSERT_NE(listed->actionInterface(), nullptr);
    listed->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(Text("Label36"), "0");
    EXPECT_TRUE(boxes.empty());

    Press(listed->child(kRow));
    EXPECT_TRUE(Now() == clicked);
    EXPECT_TRUE(listed->child(kRow)->state().selected);

    // The item already chosen is chosen again, as a click on it does.
    Click("Button5");  // "しょきちにもどす" keeps the selection
    EXPECT_EQ(Text("Label36"), "0");
    Press(listed->child(kRow));
    EXPECT_EQ(Text("Label36"), "0.5");
    Press(listed->child(11));  // "5", out of sight
    EXPECT_EQ(Text("Label36"), "5");
}

}  // namespace
}  // namespace parumin::testing
