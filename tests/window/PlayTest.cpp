/*
 * Drives the drill window through runs, settings changes and closing, then checks what the labels,
 * keys, menus, bars, clock and message boxes show. Tests that start a run call PassWelcome first
 * and then press key 12. Messages collect in `boxes`, except in the last test, which builds its
 * own form so that a real QMessageBox opens. Time passes by running Timer1Timer directly, so no
 * test waits for the clock.
 */
#include <QAccessible>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "FormLookup.h"
#include "SettingsFileLines.h"
#include "WindowFixture.h"

namespace parumin::testing {
namespace {

using Texts = std::vector<std::string>;

TEST_F(WindowTest, AWholeWonRunPlayedOnTheKeys) {
    Open();
    PassWelcome("たろう");
    Click(Key(12));
    EXPECT_TRUE(form->Clock().isActive());
    EXPECT_FALSE(MenuItemNamed(*form, "File1")->isEnabled());
    EXPECT_TRUE(MenuItemNamed(*form, "N2")->isEnabled());  // "へるぷ" stays usable
    EXPECT_FALSE(Key(13)->Enabled());
    EXPECT_EQ(Key(12)->Caption(), "ストップ");

    // A first start asks for two problems, so this answer moves the bar to 1 and the next one ends
    // the run.
    SolveOnKeys();
    EXPECT_EQ(Text("Label19"), "せいかい");
    EXPECT_TRUE(Find("Image2")->isVisible());
    EXPECT_EQ(Find<QSlider>("TrackBar1")->value(), 1);
    SolveOnKeys();

    EXPECT_EQ(BoxTexts(), (Texts{"ゴール、おめでとう！たろうさん", "あなたのかちです", "ボーナス2えんゲット！"}));
    EXPECT_EQ(Text("Label17"), "4てん");
    EXPECT_EQ(Key(12)->Caption(), "もういちど");
    EXPECT_EQ(Find<QSlider>("TrackBar1")->value(), 0);
    EXPECT_FALSE(form->Clock().isActive());
    EXPECT_TRUE(MenuItemNamed(*form, "File1")->isEnabled());
    EXPECT_FALSE(Key(1)->Enabled());
}

// Without a screen reader a typed key is no short key: a digit enters nothing, a letter
// presses nothing.
TEST_F(WindowTest, WithoutAScreenReaderTypedKeysPressNothing) {
    ASSERT_FALSE(QAccessible::isActive());
    Open();
    PassWelcome();
    for (Qt::Key key : {Qt::Key_S, Qt::Key_M}) QTest::keyClick(form.get(), key);
    EXPECT_EQ(Key(12)->Caption(), "スタート");
    Click(Key(12));
    Click("Button1");
    // Keys go to the widget that has the focus, as from a keyboard. A digit that got through would
    // show in Label10, a checked answer in Label19.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_K, Qt::Key_W}) QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(Text("Label10"), "");
    EXPECT_EQ(Text("Label19"), "");
}

TEST_F(WindowTest, TheClockRunsOutOnItsSixtiethTick) {
    Open();
    PassWelcome();
    Click(Key(12));
    // One of the two problems is solved, so the run is still open when the time ends.
    SolveOnKeys();
    // The limit is one minute, 60 ticks: after 59 the bar stands one short and no box has
    // appeared.
    for (int tick = 0; tick < 59; ++tick) form->Run(&TForm1::Timer1Timer);
    EXPECT_EQ(Find<QSlider>("TrackBar2")->value(), 59);
    EXPECT_TRUE(boxes.empty());
    form->Run(&TForm1::Timer1Timer);
    EXPECT_EQ(BoxTexts(), (Texts{"まにあわなかった～！ﾌﾟﾚｲﾔｰさん", "げんてん1てん！"}));
    EXPECT_EQ(Text("Label17"), "0てん");
    EXPECT_EQ(Key(12)->Caption(), "スタート");
    EXPECT_FALSE(form->Clock().isActive());
    EXPECT_TRUE(MenuItemNamed(*form, "File1")->isEnabled());
    EXPECT_FALSE(Find("Button1")->isEnabled());
}

TEST_F(WindowTest, AnElevenDigitAnswerShowsTheErrorBoxAndChangesNothing) {
    Open();
    PassWelcome();
    Click(Key(12));
    Click("Button1");
    // The number lies above 2,147,483,647, the largest signed 32-bit value.
    TypeOnKeys("12345678901");
    // A copy taken before the check, so the comparison below covers the whole state and not only
    // what the labels show.
    const TDrillState before = form->Engine().State();
    Click("Button2");
    ASSERT_EQ(boxes, (std::vector<Box>{{MessageKind::Error, "'12345678901' は整数ではありません."}}));
    EXPECT_EQ(form->Engine().State(), before);
    EXPECT_TRUE(Find("Button2")->isEnabled());
    EXPECT_EQ(Text("Label10"), "12345678901");
    Click(Key(11));  // the way on is "やりなおし"
    EXPECT_EQ(Text("Label10"), "");
}

TEST_F(WindowTest, SettingsMenusChangeTheSummaryAndTheKind) {
    Open();
    MenuItemNamed(*form, "N24")->trigger();
    MenuItemNamed(*form, "N25")->trigger();
    EXPECT_EQ(Text("Label12"), "15");
    EXPECT_EQ(Text("Label11"), "25");
    // The bar counts seconds: 15 minutes × 60 = 900.
    EXPECT_EQ(Find<QSlider>("TrackBar2")->maximum(), 900);

    // Emitting the signal stands in for opening the submenu; no item has been triggered yet when
    // the kind changes.
    emit MenuItemNamed(*form, "N8")->menu()->aboutToShow();  // opening "ひきざん" selects a kind at once
    EXPECT_EQ(Text("Label18"), "くりさがりなしのひきざん");
    EXPECT_EQ(Text("Label8"), "－");
    MenuItemNamed(*form, "N34")->trigger();
    EXPECT_EQ(Text("Label18"), "いろいろなひきざん");
    MenuItemNamed(*form, "N9")->trigger();
    EXPECT_EQ(Text("Label8"), "Ｘ");
    Click(Key(13));  // "⇔" from multiplication
    EXPECT_EQ(Text("Label18"), "くりあがりなしのたしざん");
    EXPECT_EQ(Text("Label8"), "＋");
}

TEST_F(WindowTest, ANameIsShownAsPlainTextNeverAsMarkup) {
    Open();
    PassWelcome("<b>x</b>");
    EXPECT_EQ(Text("Label2"), "<b>x</b>");
    // text() returns the raw string in either format, so this is the check that rules out markup:
    // QLabel's default, AutoText, would draw a bold x.
    EXPECT_EQ(Find<QLabel>("Label2")->textFormat(), Qt::PlainText);
}

TEST_F(WindowTest, ClosingSaysGoodbyeThenSavesTheSettings) {
    Open();
    PassWelcome("はなこ");
    MenuItemNamed(*form, "N30")->trigger();
    MenuItemNamed(*form, "N15")->trigger();
    MenuItemNamed(*form, "N5")->trigger();  // "しゅうりょう" closes like the close box
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(BoxTexts(), (Texts{"はなこさん、またべんきょうしようね"}));
    // Starts from the values of a first start; only the three settings changed above differ in the
    // saved file.
    FileValues saved;
    saved.problemCount = "5";
    saved.name = "\x82\xCD\x82\xC8\x82\xB1";  // はなこ
    saved.penalty = cp932::kPenaltyOff;
    EXPECT_EQ(SettingsBytes(), SettingsFile(saved));
}

TEST_F(WindowTest, AFailedSaveIsReportedOnceAndTheWindowStillCloses) {
    // A folder at this path cannot be opened as a file for writing, which makes the save fail.
    std::filesystem::create_directory(SettingsPath());  // a folder where the file should be
    Open();
    form->close();
    // The goodbye comes first and the error second; the assertion also guards the indexing below.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].kind, MessageKind::Error);
    EXPECT_EQ(boxes[1].text, SettingsPath().string() + " に書き込めません.");
    EXPECT_FALSE(form->isVisible());
}

// The real boxes: modal, the program's title, one OK button, no icon for a message.
TEST_F(WindowTest, MessageBoxesAreModalWithTheTitleAndOneOkButton) {
    TForm1 plain(SettingsPath());  // a window that shows real boxes
    plain.ShowCentred();
    std::string seenText;
    // Starts at a value the box must not have, so the check for NoIcon fails if the timer's
    // function never ran.
    QMessageBox::Icon seenIcon = QMessageBox::Critical;
    std::string seenTitle;
    qsizetype seenButtons = 0;
    // Set before close(), which blocks while the modal box is open: the timer fires inside the
    // box's own event loop, records what it shows and presses OK to let close() return.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text().toStdString();
        seenIcon = box->icon();
        seenTitle = box->windowTitle().toStdString();
        seenButtons = box->buttons().size();
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->button(QMessageBox::Ok)->click();
    });
    plain.close();
    // No name was entered, so the goodbye begins directly with "さん".
    EXPECT_EQ(seenText, "さん、またべんきょうしようね");
    EXPECT_EQ(seenIcon, QMessageBox::NoIcon);
    EXPECT_EQ(seenTitle, "ぱるみん");
    EXPECT_EQ(seenButtons, 1);
}

}  // namespace
}  // namespace parumin::testing
