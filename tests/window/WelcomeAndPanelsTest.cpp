#include <QMenu>

#include "FormLookup.h"
#include "SettingsFileLines.h"
#include "WindowFixture.h"

namespace parumin::testing {
namespace {

using Texts = std::vector<std::string>;

TEST_F(WindowTest, AFirstStartAsksForTheNameAndAnEmptyNameIsThePlayer) {
    Open();
    EXPECT_EQ(Text("Label20"), "あなたのお名前は？");
    EXPECT_EQ(Text("Label21"), "");
    EXPECT_TRUE(Find<QLineEdit>("Edit1")->text().isEmpty());
    Click("Button3");
    EXPECT_FALSE(Find("Panel6")->isVisible());
    EXPECT_EQ(Text("Label2"), "ﾌﾟﾚｲﾔｰ");
    form->close();
    EXPECT_EQ(BoxTexts(), (Texts{"ﾌﾟﾚｲﾔｰさん、またべんきょうしようね"}));
    EXPECT_EQ(SettingsBytes(), SettingsFile({}));  // "namae=" with nothing after it
}

TEST_F(WindowTest, AReturningChildIsGreetedByTheStoredName) {
    StoredSettings stored;
    stored.Name = "じろう";
    WriteSettings(stored);
    Open();
    EXPECT_EQ(Text("Label20"), "まいど");
    EXPECT_EQ(Text("Label21"), "さんですね！");
    EXPECT_EQ(Find<QLineEdit>("Edit1")->text().toStdString(), "じろう");
    QTest::keyClick(Find("Edit1"), Qt::Key_Return);  // Enter in the name box presses "ＯＫ！"
    EXPECT_FALSE(Find("Panel6")->isVisible());
    EXPECT_EQ(Text("Label2"), "じろう");
    form->close();
    EXPECT_EQ(BoxTexts(), (Texts{"じろうさん、またべんきょうしようね"}));
}

TEST_F(WindowTest, ClosingOnTheWelcomePanelUsesTheStoredNameAndSavesTheBox) {
    Open();
    form->close();
    EXPECT_EQ(BoxTexts(), (Texts{"さん、またべんきょうしようね"}));

    FileValues stored;
    stored.name = "\x82\xB3\x82\xD4\x82\xEB\x82\xA4";  // さぶろう
    WriteSettingsBytes(SettingsFile(stored));
    boxes.clear();
    Open();
    Find<QLineEdit>("Edit1")->clear();
    QTest::keyClicks(Find("Edit1"), "hanako");
    form->close();
    EXPECT_EQ(BoxTexts(), (Texts{"さぶろうさん、またべんきょうしようね"}));
    FileValues saved;
    saved.name = "hanako";
    EXPECT_EQ(SettingsBytes(), SettingsFile(saved));
}

TEST_F(WindowTest, TheAboutBoxOpensOnceAndComesToTheFront) {
    Open();
    MenuItemNamed(*form, "N6")->trigger();
    // The second choice must find the box already open: a further TAboutBox under the form would
    // make the count below 2.
    MenuItemNamed(*form, "N6")->trigger();
    EXPECT_TRUE(About()->isVisible());
    EXPECT_FALSE(About()->isModal());
    EXPECT_EQ(About()->windowTitle().toStdString(), "バージョンじょうほう");
    EXPECT_EQ(form->findChildren<TAboutBox*>().size(), 1);
    EXPECT_EQ(About()->findChild<QLabel*>("Version")->text().toStdString(), "R２．３J");
    About()->findChild<QPushButton*>("OKButton")->click();
    EXPECT_FALSE(About()->isVisible());
    MenuItemNamed(*form, "N6")->trigger();
    EXPECT_TRUE(About()->isVisible());
}

TEST_F(WindowTest, ThePanelsMultiplierDecidesTheBonus) {
    Open();
    PassWelcome();
    MenuItemNamed(*form, "N35")->trigger();
    EXPECT_TRUE(Find("Panel7")->isVisible());
    auto* carrying = Find<QListWidget>("ListBox3");
    QTest::mouseClick(carrying->viewport(), Qt::LeftButton, {}, carrying->visualItemRect(carrying->item(1)).center());
    EXPECT_EQ(Text("Label37"), "0.25");
    Click("Button4");
    EXPECT_FALSE(Find("Panel7")->isVisible());
    Click(Key(12));
    SolveOnKeys();
    SolveOnKeys();
    ASSERT_FALSE(boxes.empty()) << "two right answers reached no goal";
    EXPECT_EQ(BoxTexts().back(), "ボーナス0えんゲット！");  // 0.5 goes to the even 0
}

TEST_F(WindowTest, ResetKeepsTheSelectionsAndAStoredMultiplierIsShownUnchanged) {
    StoredSettings stored;
    stored.Multipliers[IndexOf(Kind::AssortedAddition)] = "2.5";
    WriteSettings(stored);
    Open();
    MenuItemNamed(*form, "N35")->trigger();
    EXPECT_EQ(Text("Label38"), "2.5");
    // A stored multiplier goes to its label without selecting a row in the list, so the label, not
    // the selection, tells which value is in force.
    EXPECT_EQ(Find<QListWidget>("ListBox4")->currentRow(), -1);
    auto* multiplication = Find<QListWidget>("ListBox2");
    QTest::mouseClick(multiplication->viewport(), Qt::LeftButton, {},
                      multiplication->visualItemRect(multiplication->item(0)).center());
    EXPECT_EQ(Text("Label42"), "0");
    // End goes to row 11, the last; two steps up reach row 9, which holds "3", and the step down
    // reaches row 10, which holds "4".
    QTest::keyClick(multiplication, Qt::Key_End);  // keys that move the selection choose as well
    QTest::keyClick(multiplication, Qt::Key_Up);
    QTest::keyClick(multiplication, Qt::Key_Up);
    EXPECT_EQ(Text("Label42"), "3");
    QTest::keyClick(multiplication, Qt::Key_Down);
    EXPECT_EQ(Text("Label42"), "4");
    Click("Button5");
    // The comparison is exact, and this reset text ends in a space.
    EXPECT_EQ(Text("Label42"), "1.5 ");
    EXPECT_EQ(Text("Label38"), "0.5");
    // Still on "4" although the label has gone back, so label and selection may differ after a
    // reset.
    EXPECT_EQ(multiplication->currentRow(), 10);
}

TEST_F(WindowTest, AListHandlerWithNothingSelectedShowsTheIndexError) {
    Open();
    // With no row selected the index is -1, and Run turns the handler's failure into an error box.
    // The second call shows that opening the panel selects nothing by itself.
    form->Run(&TForm1::ListBox5Click);  // before the bonus panel is first shown
    MenuItemNamed(*form, "N35")->trigger();
    form->Run(&TForm1::ListBox5Click);
    const Box indexError{MessageKind::Error, "リストのインデックスが範囲を超えています (-1)"};
    EXPECT_EQ(boxes, (std::vector<Box>{indexError, indexError}));
    EXPECT_EQ(Text("Label39"), "0");
}

}  // namespace
}  // namespace parumin::testing

namespace parumin::testing {
namespace {

// A message box that cannot be shown is a failure like any other: it ends the operation and
// is reported in the error box, and the window goes on with the next event.
TEST_F(WindowTest, AMessageThatCannotBeShownIsReportedAndTheWindowGoesOn) {
    Open();
    bool failedOnce = false;
    form->PresentMessage = [&](MessageKind kind, const std::string& text) {
        // Only the first ordinary message fails. Error boxes pass through, or the report of this
        // failure could not be recorded.
        if (kind == MessageKind::Message && !failedOnce) {
            failedOnce = true;
            throw std::runtime_error("表示できません");
        }
        boxes.push_back({kind, text});
    };
    PassWelcome();
    Click(Key(12));
    SolveOnKeys();
    SolveOnKeys();  // the goal message fails
    ASSERT_FALSE(boxes.empty());
    // The failed message threw before it was recorded, so the error comes first; the report adds a
    // full stop to the exception's text.
    EXPECT_EQ(boxes.front(), (Box{MessageKind::Error, "表示できません."}));
    MenuItemNamed(*form, "N6")->trigger();
    EXPECT_TRUE(About()->isVisible());
}

// Even an error box that cannot be shown ends nothing but the operation: the guard around
// the handlers is noexcept, so a throw that left it would end this test program here.
TEST_F(WindowTest, AnErrorBoxThatCannotBeShownEndsNothingButTheOperation) {
    Open();
    // Counted before the throw, so a failed attempt is counted too. A guard that reported the
    // error box's own failure in another box would bring this to 2 or more.
    int attempts = 0;
    form->PresentMessage = [&](MessageKind, const std::string&) {
        ++attempts;
        throw std::runtime_error("表示できません");
    };
    form->Run(&TForm1::ListBox5Click);  // no item selected: an index error
    EXPECT_EQ(attempts, 1) << "the error box was tried once";
    MenuItemNamed(*form, "N6")->trigger();
    EXPECT_TRUE(About()->isVisible());
}

}  // namespace
}  // namespace parumin::testing
