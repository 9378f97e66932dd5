#include <QMenu>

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
    StoredSettings saved;
    saved.Name = "not read";
    LoadSettings(SettingsPath(), saved);
    EXPECT_EQ(saved.Name, "");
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

    StoredSettings stored;
    stored.Name = "さぶろう";
    WriteSettings(stored);
    boxes.clear();
    Open();
    Find<QLineEdit>("Edit1")->clear();
    QTest::keyClicks(Find("Edit1"), "hanako");
    form->close();
    EXPECT_EQ(BoxTexts(), (Texts{"さぶろうさん、またべんきょうしようね"}));
    StoredSettings saved;
    LoadSettings(SettingsPath(), saved);
    EXPECT_EQ(saved.Name, "hanako");
}

TEST_F(WindowTest, TheAboutBoxOpensOnceAndComesToTheFront) {
    Open();
    form->MenuItem("N6")->trigger();
    form->MenuItem("N6")->trigger();
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle().toStdString(), "バージョンじょうほう");
    EXPECT_EQ(form->findChildren<TAboutBox*>().size(), 1);
    EXPECT_EQ(about->findChild<QLabel*>("Version")->text().toStdString(), "R２．３J");
    about->findChild<QPushButton*>("OKButton")->click();
    EXPECT_FALSE(about->isVisible());
    form->MenuItem("N6")->trigger();
    EXPECT_TRUE(about->isVisible());
}

TEST_F(WindowTest, ThePanelsMultiplierDecidesTheBonus) {
    Open();
    PassWelcome();
    form->MenuItem("N35")->trigger();
    EXPECT_TRUE(Find("Panel7")->isVisible());
    auto* carrying = Find<QListWidget>("ListBox3");
    QTest::mouseClick(carrying->viewport(), Qt::LeftButton, {}, carrying->visualItemRect(carrying->item(1)).center());
    EXPECT_EQ(Text("Label37"), "0.25");
    Click("Button4");
    EXPECT_FALSE(Find("Panel7")->isVisible());
    Click(Key(12));
    SolveOnKeys();
    SolveOnKeys();
    EXPECT_EQ(BoxTexts().back(), "ボーナス0えんゲット！");  // 0.5 goes to the even 0
}

TEST_F(WindowTest, ResetKeepsTheSelectionsAndAStoredMultiplierIsShownUnchanged) {
    StoredSettings stored;
    stored.Multipliers[IndexOf(Kind::AssortedAddition)] = "2.5";
    WriteSettings(stored);
    Open();
    EXPECT_EQ(Text("Label38"), "2.5");
    EXPECT_EQ(Find<QListWidget>("ListBox4")->currentRow(), -1);
    form->MenuItem("N35")->trigger();
    auto* multiplication = Find<QListWidget>("ListBox2");
    QTest::mouseClick(multiplication->viewport(), Qt::LeftButton, {},
                      multiplication->visualItemRect(multiplication->item(0)).center());
    EXPECT_EQ(Text("Label42"), "0");
    QTest::keyClick(multiplication, Qt::Key_End);  // keys that move the selection choose as well
    QTest::keyClick(multiplication, Qt::Key_Up);
    QTest::keyClick(multiplication, Qt::Key_Up);
    EXPECT_EQ(Text("Label42"), "3");
    QTest::keyClick(multiplication, Qt::Key_Down);
    EXPECT_EQ(Text("Label42"), "4");
    Click("Button5");
    EXPECT_EQ(Text("Label42"), "1.5 ");
    EXPECT_EQ(Text("Label38"), "0.5");
    EXPECT_EQ(multiplication->currentRow(), 10);
}

TEST_F(WindowTest, AListHandlerWithNothingSelectedShowsTheIndexError) {
    Open();
    form->Run(&TForm1::ListBox5Click);
    EXPECT_EQ(boxes, (std::vector<Box>{{MessageKind::Error, "リストのインデックスが範囲を超えています (-1)"}}));
    EXPECT_EQ(Text("Label39"), "0");
}

}  // namespace
}  // namespace parumin::testing
