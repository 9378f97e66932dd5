// Every control that a child operates has a role and a spoken name, in the game's words.

#include <QSlider>

#include "AccessibleFixture.h"
#include "Layout.h"

namespace parumin::testing {
namespace {

using R = QAccessible::Role;

TEST_F(AccessibleWindow, EveryControlHasItsRoleAndSpokenName) {
    Open();
    MenuItemNamed(*form, "N35")->trigger();  // the bonus panel's lists are made when it first shows
    struct Expected {
        const char* control;
        R role;
        const char* name;
    };
    const Expected controls[] = {
        {"ColorButton1", R::Button, "1"},
        {"ColorButton2", R::Button, "2"},
        {"ColorButton3", R::Button, "3"},
        {"ColorButton4", R::Button, "4"},
        {"ColorButton5", R::Button, "5"},
        {"ColorButton6", R::Button, "6"},
        {"ColorButton7", R::Button, "7"},
        {"ColorButton8", R::Button, "8"},
        {"ColorButton9", R::Button, "9"},
        {"ColorButton10", R::Button, "0"},
        {"ColorButton11", R::Button, "やりなおし"},
        {"ColorButton12", R::Button, "スタート"},
        {"ColorButton13", R::Button, "けいさんのしゅるいをかえる"},
        {"Button1", R::Button, "もんだい"},
        {"Button2", R::Button, "こたえあわせ"},
        {"Button3", R::Button, "ＯＫ！"},
        {"Button4", R::Button, "とじる"},
        {"Button5", R::Button, "しょきちにもどす"},
        {"Edit1", R::EditableText, "あなたのお名前は？"},
        {"ListBox1", R::List, "くりあがりなしのたしざん"},
        {"ListBox3", R::List, "くりあがりありのたしざん"},
        {"ListBox4", R::List, "いろいろなたしざん"},
        {"ListBox5", R::List, "くりさがりなしのひきざん"},
        {"ListBox6", R::List, "くりさがりありのひきざん"},
        {"ListBox7", R::List, "いろいろなひきざん"},
        {"ListBox2", R::List, "２けたX１けたのかけざん"},
        {"TrackBar1", R::Slider, "ﾌﾟﾚｲﾔｰ"},
        {"TrackBar2", R::Slider, "ｺﾝﾋﾟｭｰﾀ"},
        {"Image1", R::Graphic, "ぱるみん"},
        {"Image2", R::Graphic, "やったね"},
        {"Image3", R::Button, "じかんをもどす"},
        {"Image4", R::Graphic, "にこにこ"},
    };
    for (const Expected& e : controls) {
        QAccessibleInterface* control = Of(e.control);
        ASSERT_NE(control, nullptr) << e.control;
        EXPECT_EQ(control->role(), e.role) << e.control;
        EXPECT_EQ(Name(control).toStdString(), e.name) << e.control;
    }
    QAccessibleInterface* window = Of(form.get());
    EXPECT_EQ(window->role(), R::Window);
    EXPECT_EQ(Name(window).toStdString(), "ぱるみん");

    // Whatever the tables hold, nothing is a nameless filler but the panels and the frame:
    // a label speaks its text (and an empty one has nothing to say).
    for (std::span<const ControlSpec> table : {MainWindowControls(), BonusPanelControls()}) {
        for (const ControlSpec& row : table) {
            if (row.kind == ControlKind::Panel || row.kind == ControlKind::Bevel) continue;
            QAccessibleInterface* control = Of(ControlNamed(*form, NameOf(row.control)));
            const std::string name(NameOf(row.control));
            EXPECT_NE(control->role(), R::Client) << name;
            const bool label = row.kind == ControlKind::Label || row.kind == ControlKind::RightLabel ||
                               row.kind == ControlKind::HiddenLabel;
            if (!label) {
                EXPECT_FALSE(Name(control).isEmpty()) << name;
            }
        }
    }
}

// The start key is named by its caption as it changes, and says so; "⇔" tells the kind it
// is on, the time-back picture how many time-backs are left.
TEST_F(AccessibleWindow, NamesAndDescriptionsFollowTheScreen) {
    Open();
    PassWelcome("たろう");
    EXPECT_EQ(Name(Of("TrackBar1")).toStdString(), "たろう");
    EXPECT_EQ(Of("ColorButton13")->text(QAccessible::Description).toStdString(), "くりあがりありのたしざん");
    SeenEvents().clear();
    Click(Key(13));
    EXPECT_EQ(Of("ColorButton13")->text(QAccessible::Description).toStdString(), "いろいろなたしざん");
    auto seen = [](QAccessible::Event type, const char* name) {
        return std::ranges::any_of(SeenEvents(), [&](const SeenEvent& e) { return e.type == type && e.name == name; });
    };
    EXPECT_TRUE(seen(QAccessible::DescriptionChanged, "けいさんのしゅるいをかえる"));

    Click(Key(12));
    EXPECT_EQ(Name(Of("ColorButton12")).toStdString(), "ストップ");
    EXPECT_TRUE(seen(QAccessible::NameChanged, "ストップ"));
    EXPECT_EQ(Of("Image3")->text(QAccessible::Description).toStdString(), "あと 20かい");

    // The race bars read their counters, and nothing from outside moves them.
    SolveOnKeys();
    QAccessibleValueInterface* bar = Of("TrackBar1")->valueInterface();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->currentValue().toInt(), 1);
    EXPECT_EQ(bar->maximumValue().toInt(), 2);
    bar->setCurrentValue(2);
    EXPECT_EQ(Find<QSlider>("TrackBar1")->value(), 1);
    EXPECT_TRUE(Actions(Of("TrackBar1")).isEmpty());
}

TEST_F(AccessibleWindow, DisabledFocusedAndPressedStatesAreReported) {
    Open();
    PassWelcome();
    EXPECT_TRUE(Of(Key(1))->state().disabled);
    EXPECT_FALSE(Of(Key(12))->state().disabled);

    Key(12)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(Of(Key(12))->state().focused);
    EXPECT_FALSE(Of(Key(13))->state().focused);

    QTest::mousePress(Key(13), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(Of(Key(13))->state().pressed);
    QTest::mouseRelease(Key(13), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(Of(Key(13))->state().pressed);
}

}  // namespace
}  // namespace parumin::testing
