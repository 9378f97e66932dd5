// Where every control of the drill window, the welcome panel, the bonus panel and the About box
// lies, written out here as the game's layout gives it, not read from the window's own tables.

#include <QMenu>
#include <QMenuBar>
#include <span>

#include "FormLookup.h"
#include "WindowFixture.h"

namespace parumin::testing {
namespace {

// A control's place in its parent (the window's client area, below the menu bar, when the
// parent is empty) and its size. Labels size themselves to their text: they are given by their
// left edge, or by their right edge when `right` is set, and only the extents the layout fixes.
struct Place {
    const char* name;
    const char* parent;
    int x, y, width = 0, height = 0;
    bool right = false;
};

const Place kMainWindow[] = {
    // The top row.
    {"Panel5", "", 32, 16, 337, 73},
    {"Label18", "Panel5", 14, 24},
    {"ColorButton13", "", 368, 16, 73, 73},
    // The written sum, with the settings summary in its lower left corner.
    {"Panel2", "", 32, 88, 409, 409},
    {"Label1", "Panel2", 383, 0, 0, 0, true},
    {"Label8", "Panel2", 8, 136},
    {"Label7", "Panel2", 383, 136, 0, 0, true},
    {"Label10", "Panel2", 383, 272, 0, 0, true},
    {"Label13", "Panel2", 8, 296},
    {"Label11", "Panel2", 24, 312},
    {"Label15", "Panel2", 56, 320},
    {"Label14", "Panel2", 8, 344},
    {"Label12", "Panel2", 24, 360},
    {"Label16", "Panel2", 56, 368},
    {"Panel1", "", 48, 352, 377, 13},
    {"ColorButton12", "", 48, 104, 105, 105},
    // The keys.
    {"Button1", "", 472, 16, 265, 81},
    {"ColorButton7", "", 472, 96, 89, 89},
    {"ColorButton8", "", 560, 96, 89, 89},
    {"ColorButton9", "", 648, 96, 89, 89},
    {"ColorButton4", "", 472, 184, 89, 81},
    {"ColorButton5", "", 560, 184, 89, 81},
    {"ColorButton6", "", 648, 184, 89, 81},
    {"ColorButton1", "", 472, 264, 89, 81},
    {"ColorButton2", "", 560, 264, 89, 81},
    {"ColorButton3", "", 648, 264, 89, 81},
    {"ColorButton10", "", 472, 344, 89, 81},
    {"ColorButton11", "", 560, 344, 177, 81},
    {"Button2", "", 472, 424, 265, 73},
    // The race.
    {"Panel3", "", 32, 512, 529, 65},
    {"Label2", "Panel3", 16, 8},
    {"TrackBar1", "Panel3", 64, 8, 417, 25},
    {"Label3", "Panel3", 16, 40},
    {"TrackBar2", "Panel3", 64, 32, 417, 25},
    {"Label4", "Panel3", 496, 8},
    {"Label5", "Panel3", 496, 24},
    {"Label6", "Panel3", 496, 40},
    // The verdict and the points.
    {"Panel4", "", 584, 512, 153, 65},
    {"Label19", "Panel4", 6, 4},
    {"Label17", "Panel4", 8, 40},
    {"Image2", "Panel4", 120, 32, 33, 33},
    {"Image3", "Panel4", 120, 32, 33, 33},
    {"Label25", "Panel4", 107, 52},
    // The welcome panel.
    {"Panel6", "", 32, 16, 409, 481},
    {"Bevel1", "Panel6", 80, 16, 249, 49},
    {"Label22", "Panel6", 96, 32},
    {"Image1", "Panel6", 184, 88, 33, 33},
    {"Label20", "Panel6", 128, 160},
    {"Edit1", "Panel6", 112, 200, 185, 32},
    {"Label21", "Panel6", 136, 272},
    {"Button3", "Panel6", 152, 336, 89, 33},
};

const Place kBonusPanel[] = {
    {"Panel7", "", 32, 16, 513, 385},
    {"Label26", "Panel7", 48, 16, 291, 24},
    {"Label48", "Panel7", 64, 56, 276, 16},
    {"Image4", "Panel7", 400, 24, 33, 33},
    {"Button5", "Panel7", 248, 328, 105, 25},
    {"Button4", "Panel7", 384, 328, 113, 25},
    // Per kind: the list, its caption, the multiplier and "ばい".
    {"ListBox1", "Panel7", 24, 88, 73, 49},
    {"Label29", "Panel7", 112, 88, 0, 13},
    {"Label36", "Panel7", 128, 112, 0, 24},
    {"Label31", "Panel7", 168, 112, 47, 24},
    {"ListBox3", "Panel7", 24, 168, 73, 49},
    {"Label27", "Panel7", 120, 168, 0, 13},
    {"Label37", "Panel7", 120, 192, 0, 24},
    {"Label35", "Panel7", 168, 192, 47, 24},
    {"ListBox4", "Panel7", 24, 248, 73, 49},
    {"Label32", "Panel7", 120, 248, 0, 13},
    {"Label38", "Panel7", 120, 272, 0, 24},
    {"Label43", "Panel7", 176, 272, 47, 24},
    {"ListBox5", "Panel7", 264, 88, 73, 49},
    {"Label28", "Panel7", 368, 88, 0, 13},
    {"Label39", "Panel7", 368, 112, 0, 24},
    {"Label44", "Panel7", 416, 112, 47, 24},
    {"ListBox6", "Panel7", 264, 168, 73, 49},
    {"Label30", "Panel7", 360, 168, 0, 13},
    {"Label40", "Panel7", 368, 192, 0, 24},
    {"Label45", "Panel7", 416, 192, 47, 24},
    {"ListBox7", "Panel7", 264, 248, 73, 49},
    {"Label33", "Panel7", 368, 248, 0, 13},
    {"Label41", "Panel7", 360, 272, 0, 24},
    {"Label46", "Panel7", 424, 272, 47, 24},
    {"ListBox2", "Panel7", 24, 320, 73, 49},
    {"Label34", "Panel7", 120, 320, 0, 13},
    {"Label42", "Panel7", 128, 344, 0, 24},
    {"Label47", "Panel7", 176, 344, 47, 24},
};

// The About box's own client area is the parent of its panel and its button.
const Place kAboutBox[] = {
    {"Panel1", "", 8, 8, 281, 161},     {"ProgramIcon", "Panel1", 32, 24, 33, 33}, {"ProductName", "Panel1", 80, 24},
    {"Version", "Panel1", 80, 48},      {"Copyright", "Panel1", 24, 96},           {"Comments", "Panel1", 24, 120},
    {"OKButton", "", 111, 180, 75, 25},
};

// Every control of `places` lies in its parent at its place, with its size.
void ExpectPlaces(const QWidget& window, const QWidget* client, std::span<const Place> places) {
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const QWidget* control = ControlNamed(window, place.name);
        ASSERT_NE(control, nullptr);
        const QWidget* parent = *place.parent ? ControlNamed(window, place.parent) : client;
        EXPECT_EQ(control->parentWidget(), parent);
        const QRect at = control->geometry();
        EXPECT_EQ(place.right ? at.x() + at.width() : at.x(), place.x);
        EXPECT_EQ(at.y(), place.y);
        if (place.width) {
            EXPECT_EQ(at.width(), place.width);
        }
        if (place.height) {
            EXPECT_EQ(at.height(), place.height);
        }
    }
}

TEST_F(WindowTest, EveryControlLiesAtItsPlaceWithItsSize) {
    Open();
    // The client area starts right below the menu bar.
    QWidget* client = Find("Panel2")->parentWidget();
    const QMenuBar* menuBar = form->findChild<QMenuBar*>();
    EXPECT_EQ(client->mapTo(form.get(), QPoint(0, 0)), QPoint(0, menuBar->height()));
    // The numbers of the sum keep their right edge: a problem on show puts numbers there.
    PassWelcome();
    Click(Key(12));
    Click("Button1");
    TypeOnKeys("7");
    ExpectPlaces(*form, client, kMainWindow);
    MenuItemNamed(*form, "N35")->trigger();
    ExpectPlaces(*form, client, kBonusPanel);
    // Every control of the window lies inside its client area.
    for (const QWidget* control : client->findChildren<QWidget*>())
        EXPECT_TRUE(client->rect().contains(QRect(control->mapTo(client, QPoint(0, 0)), control->size())))
            << control->objectName().toStdString();

    MenuItemNamed(*form, "N6")->trigger();
    ASSERT_NE(About(), nullptr);
    EXPECT_EQ(About()->size(), QSize(298, 213));
    ExpectPlaces(*About(), About(), kAboutBox);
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
    EXPECT_EQ(form->minimumSize(), form->size());  // never smaller than its controls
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
    EXPECT_FALSE(form->Clock().isActive());
    EXPECT_EQ(QApplication::focusWidget(), Find("Edit1"));
    // The welcome panel lies over the sum and the start key; the keys on the right stay
    // visible, and the bonus panel, which would cover the left edge of "もんだい", is hidden.
    QWidget* client = Find("Panel2")->parentWidget();
    EXPECT_EQ(client->childAt(60, 120), Find("Panel6"));
    EXPECT_EQ(client->childAt(500, 300), Key(1));
    EXPECT_EQ(client->childAt(500, 60), Find("Button1"));
}

// Where controls overlap, the later one in the stacking order lies above: a point of each
// overlap shows the control that the child sees there.
TEST_F(WindowTest, OverlappingControlsLieInTheirStackingOrder) {
    Open();
    QWidget* client = Find("Panel2")->parentWidget();
    const std::vector<std::pair<QPoint, const char*>> welcome{
        {{100, 150}, "Panel6"}, {{400, 40}, "Panel6"}, {{300, 570}, "Panel3"}};
    for (const auto& [point, name] : welcome) EXPECT_EQ(client->childAt(point), Find(name)) << name;

    PassWelcome();
    const std::vector<std::pair<QPoint, const char*>> overlaps{
        {{560, 120}, "ColorButton8"},   // the one-pixel overlap of 7 and 8
        {{648, 200}, "ColorButton6"},   // of 5 and 6
        {{600, 184}, "ColorButton8"},   // of 8 over 5: "1" to "9" in order
        {{500, 96}, "Button1"},         // "もんだい" over 7
        {{500, 344}, "ColorButton10"},  // "0" over 1
        {{560, 380}, "ColorButton11"},  // "やりなおし" over "0"
        {{500, 424}, "Button2"},        // "こたえあわせ" over "0"
        {{100, 358}, "Panel1"},         // the rule over the sum
        {{100, 150}, "ColorButton12"},  // the start key over the sum
        {{100, 88}, "Panel5"},          // the kind title over the sum
        {{368, 50}, "ColorButton13"},   // "⇔" over the kind title
        {{400, 88}, "ColorButton13"},   // and over the sum
    };
    for (const auto& [point, name] : overlaps) EXPECT_EQ(client->childAt(point), Find(name)) << name;

    MenuItemNamed(*form, "N35")->trigger();
    EXPECT_EQ(client->childAt(502, 216), Find("Panel7")) << "the bonus panel over the digit keys";
    EXPECT_EQ(client->childAt(500, 60), Find("Panel7")) << "and over the left edge of もんだい";
}

TEST_F(WindowTest, TabOrder) {
    Open();
    PassWelcome();
    MenuItemNamed(*form, "N35")->trigger();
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

// Every menu with its items in order, each item by its name and caption.
TEST_F(WindowTest, TheMenuTreeWithItsCaptionsAndFixedCheckMarks) {
    Open();
    using Items = std::vector<std::string>;
    auto items = [](const QList<QAction*>& actions) {
        Items seen;
        for (const QAction* action : actions)
            seen.push_back(action->objectName().toStdString() + " " + action->text().toStdString());
        return seen;
    };
    EXPECT_EQ(items(form->findChild<QMenuBar*>()->actions()), (Items{"File1 ファイル", "N2 へるぷ"}));
    const std::vector<std::pair<const char*, Items>> menus{
        {"File1",
         {"N1 けいさんのしゅるい", "N3 せいげんじかん", "N4 もんだいすう", "N28 げんてんのうむ",
          "N35 ボーナスのばいりつ", "N5 しゅうりょう"}},
        {"N1", {"N7 たしざん", "N8 ひきざん", "N9 かけざん（２けたｘ１けた）"}},
        {"N7", {"N19 くりあがりなし", "N20 くりあがりあり", "N31 いろいろ"}},
        {"N8", {"N21 くりさがりなし", "N22 くりさがりあり", "N34 いろいろ"}},
        {"N3",
         {"N10 １ふん", "N11 ３ふん", "N12 ５ふん", "N23 ７ふん", "N13 １０ふん", "N24 １５ふん", "N32 ２０ふん",
          "N33 ２５ふん"}},
        {"N4",
         {"N14 ２もん", "N15 ５もん", "N26 １０もん", "N16 １５もん", "N17 ２０もん", "N25 ２５もん", "N18 ３０もん",
          "N27 ４０もん"}},
        {"N28", {"N29 あり", "N30 なし"}},
        {"N2", {"N6 ばーじょんじょうほう"}},
    };
    for (const auto& [menu, expected] : menus)
        EXPECT_EQ(items(MenuItemNamed(*form, menu)->menu()->actions()), expected) << menu;

    MenuItemNamed(*form, "N12")->trigger();
    MenuItemNamed(*form, "N10")->trigger();
    for (const char* marked : {"N7", "N10", "N14"}) EXPECT_TRUE(MenuItemNamed(*form, marked)->isChecked()) << marked;
    for (const char* plain : {"N12", "N8", "N29", "N30"})
        EXPECT_FALSE(MenuItemNamed(*form, plain)->isChecked()) << plain;
}

}  // namespace
}  // namespace parumin::testing
