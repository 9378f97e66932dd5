#include <QMenu>

#include "FormLookup.h"
#include "Layout.h"
#include "Widgets.h"
#include "WindowFixture.h"

namespace parumin::testing {
namespace {

QRect InClient(QWidget* widget, QWidget* client) { return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()); }

TEST_F(WindowTest, EveryControlSitsAtItsPlaceInsideTheClientArea) {
    Open();
    QWidget* client = Find("Panel2")->parentWidget();
    EXPECT_EQ(client->size(), QSize(kClientWidth, kClientHeight));
    MenuItemNamed(*form, "N35")->trigger();  // the bonus panel is made when it is first shown
    for (auto rows : {MainWindowControls(), BonusPanelControls()}) {
        for (const ControlSpec& row : rows) {
            QWidget* control = ControlNamed(*form, NameOf(row.control));
            SCOPED_TRACE(std::string(NameOf(row.control)));
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(client->rect().contains(InClient(control, client)));
            if (row.kind == ControlKind::Label || row.kind == ControlKind::RightLabel) continue;
            if (row.kind == ControlKind::HiddenLabel) continue;
            EXPECT_EQ(control->geometry(), QRect(row.x, row.y, row.width, row.height));
        }
    }
    // A few places in client coordinates, through their panels.
    EXPECT_EQ(InClient(Find("Label18"), client).topLeft(), QPoint(32 + 14, 16 + 24));
    EXPECT_EQ(InClient(Find("Image3"), client), QRect(584 + 120, 512 + 32, 33, 33));
    EXPECT_EQ(InClient(Find("TrackBar2"), client), QRect(32 + 64, 512 + 32, 417, 25));
}

TEST_F(WindowTest, TheNumbersOfTheSumKeepTheirRightEdgeAndEveryLabelPaintsItsBackground) {
    Open();
    PassWelcome();  // the sum's "？" were set while the welcome panel hid them
    for (const char* name : {"Label1", "Label7", "Label10"}) EXPECT_EQ(Find(name)->geometry().right() + 1, 383) << name;
    Click(Key(12));
    Click("Button1");
    TypeOnKeys("123");
    for (const char* name : {"Label1", "Label7", "Label10"}) {
        EXPECT_EQ(Find(name)->geometry().right() + 1, 383) << name;
        EXPECT_TRUE(Find(name)->autoFillBackground());
    }
    EXPECT_EQ(Text("Label10"), "123");
    EXPECT_EQ(Find<QLabel>("Label1")->palette().color(QPalette::Window), QColor(0x8F, 0xAE, 0xC5));
    EXPECT_EQ(Find<QLabel>("Label25")->palette().color(QPalette::Window), QColor(0x83, 0xBA, 0x83));
    EXPECT_EQ(Find<QLabel>("Label17")->palette().color(QPalette::Window), QColor(0x5E, 0xCE, 0x72));
}

TEST_F(WindowTest, StartsWithTheWelcomePanelAndOnlyTheStartAndKindKeysEnabled) {
    Open();
    EXPECT_EQ(form->windowTitle().toStdString(), "ぱるみん");
    EXPECT_EQ(form->minimumSize(), form->maximumSize());  // no resizing
    for (int number = 1; number <= 11; ++number) EXPECT_FALSE(Key(number)->Enabled()) << number;
    EXPECT_TRUE(Key(12)->Enabled());
    EXPECT_TRUE(Key(13)->Enabled());
    EXPECT_EQ(Key(12)->Caption(), "スタート");
    EXPECT_FALSE(Find("Button1")->isEnabled());
    EXPECT_FALSE(Find("Button2")->isEnabled());
    EXPECT_TRUE(MenuItemNamed(*form, "File1")->isEnabled());
    for (const char* name : {"Label1", "Label7", "Label10"}) EXPECT_EQ(Text(name), "？");
    EXPECT_EQ(Text("Label17"), "ポイント");
    EXPECT_EQ(Text("Label25"), "20");
    EXPECT_EQ(Text("Label11"), "2");
    EXPECT_EQ(Text("Label12"), "1");
    EXPECT_TRUE(Find("Panel6")->isVisible());
    for (const char* hidden : {"Image2", "Image3", "Label23"}) EXPECT_FALSE(Find(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(!Find("Panel7") || !Find("Panel7")->isVisible());
    EXPECT_FALSE(form->Clock().isActive());
    EXPECT_EQ(QApplication::focusWidget(), Find("Edit1"));
    // The welcome panel lies over the sum and the start key; the keys on the right stay visible.
    QWidget* client = Find("Panel2")->parentWidget();
    EXPECT_EQ(client->childAt(60, 120), Find("Panel6"));
    EXPECT_NE(client->childAt(500, 300), Find("Panel6"));
}

TEST_F(WindowTest, StackingAndTabOrder) {
    Open();
    PassWelcome();
    MenuItemNamed(*form, "N35")->trigger();  // made now, the panel still lies over the welcome panel
    QWidget* client = Find("Panel2")->parentWidget();
    const QObjectList& children = client->children();
    auto indexOf = [&](const char* name) { return children.indexOf(Find(name)); };
    EXPECT_GT(indexOf("Panel1"), indexOf("Panel2"));         // the rule lies over the sum
    EXPECT_GT(indexOf("ColorButton12"), indexOf("Panel2"));  // so does the start key
    EXPECT_GT(indexOf("Panel7"), indexOf("Panel6"));
    // The next control in the chain that Tab stops at.
    auto nextTabStop = [](QWidget* widget) {
        do widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    };
    EXPECT_EQ(nextTabStop(Find("ColorButton1")), Find("ColorButton2"));
    EXPECT_EQ(nextTabStop(Find("ColorButton9")), Find("Button1"));
    EXPECT_EQ(nextTabStop(Find("ColorButton12")), Find("Button2"));
    EXPECT_EQ(nextTabStop(Find("Button3")), Find("ListBox1"));
    EXPECT_EQ(nextTabStop(Find("ListBox2")), Find("Button4"));
    EXPECT_EQ(nextTabStop(Find("Button4")), Find("Button5"));
    EXPECT_EQ(Find("TrackBar1")->focusPolicy(), Qt::NoFocus);
}

TEST_F(WindowTest, MenuTreeCaptionsAndFixedCheckMarks) {
    Open();
    const std::vector<std::pair<const char*, const char*>> captions{
        {"File1", "ファイル"},         {"N1", "けいさんのしゅるい"}, {"N9", "かけざん（２けたｘ１けた）"},
        {"N33", "２５ふん"},           {"N27", "４０もん"},          {"N28", "げんてんのうむ"},
        {"N35", "ボーナスのばいりつ"}, {"N5", "しゅうりょう"},       {"N2", "へるぷ"},
        {"N6", "ばーじょんじょうほう"}};
    for (const auto& [name, caption] : captions) EXPECT_EQ(MenuItemNamed(*form, name)->text().toStdString(), caption);
    EXPECT_EQ(MenuItemNamed(*form, "N19")->parent(), MenuItemNamed(*form, "N7")->menu());

    MenuItemNamed(*form, "N12")->trigger();
    MenuItemNamed(*form, "N10")->trigger();
    for (const char* marked : {"N7", "N10", "N14"}) EXPECT_TRUE(MenuItemNamed(*form, marked)->isChecked()) << marked;
    for (const char* plain : {"N12", "N8", "N29", "N30"})
        EXPECT_FALSE(MenuItemNamed(*form, plain)->isChecked()) << plain;
}

}  // namespace
}  // namespace parumin::testing
