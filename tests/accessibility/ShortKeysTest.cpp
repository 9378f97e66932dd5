// A screen reader's short keys, each pressed as a real key event where the keyboard focus is:
// every action of a race has one, each does what a click on its control does, and nothing
// where a click could not land; a message box keeps its text until its own key closes it.

#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "AccessibleFixture.h"

namespace parumin::testing {
namespace {

class ShortKeys : public AccessibleWindow {
protected:
    // A key pressed and released where a typed key arrives: the focused widget, else the box
    // that is up, else the window.
    void Type(Qt::Key key) const {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = QApplication::activeModalWidget();
        if (!target) target = form.get();
        QTest::keyClick(target, key, Qt::NoModifier);
        QCoreApplication::sendPostedEvents();
    }
    static Qt::Key DigitKey(char digit) { return static_cast<Qt::Key>(Qt::Key_0 + (digit - '0')); }

    // The answer of the sum on the screen, worked out from its labels as the child reads them.
    std::string AnswerOnTheScreen() const {
        const long first = std::stol(Text("Label1"));
        const long second = std::stol(Text("Label7"));
        const std::string sign = Text("Label8");
        if (sign == "＋") return std::to_string(first + second);
        if (sign == "－") return std::to_string(first - second);
        return std::to_string(first * second);
    }
    // Types an answer on the digit keys' short keys, ones first.
    void TypeAnswer(const std::string& digits) {
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) Type(DigitKey(*it));
    }
    std::string StartCaption() const { return Key(12)->Caption(); }
};

TEST_F(ShortKeys, EveryActionOfARaceHasItsKeyAndDoesWhatAClickDoes) {
    Open();
    PassWelcome("たろう");
    EXPECT_EQ(QApplication::focusWidget(), form.get());  // the focus is on no control

    Type(Qt::Key_S);
    EXPECT_EQ(StartCaption(), "ストップ");
    Type(Qt::Key_M);
    ASSERT_NE(Text("Label1"), "？");
    const std::string answer = AnswerOnTheScreen();
    TypeAnswer(answer);
    EXPECT_EQ(Text("Label10"), answer);
    Type(Qt::Key_Y);
    EXPECT_EQ(Text("Label10"), "");
    TypeAnswer(answer);
    Type(Qt::Key_K);
    EXPECT_EQ(Text("Label19"), "せいかい");
    EXPECT_EQ(Text("Label17"), "1てん");

    // A wrong answer shows the time-back picture; its key winds the clock back.
    Type(Qt::Key_M);
    Type(Qt::Key_1);  // no sum of two two-digit numbers is 1
    Type(Qt::Key_K);
    EXPECT_EQ(Text("Label19"), "ざんねん");
    for (int tick = 0; tick < 9; ++tick) Tick();
    Type(Qt::Key_J);
    EXPECT_EQ(form->Engine().State().Elapsed, 5);
    EXPECT_EQ(Text("Label25"), "19");

    Type(Qt::Key_S);
    EXPECT_EQ(StartCaption(), "スタート");
    Type(Qt::Key_X);
    EXPECT_EQ(Text("Label18"), "いろいろなたしざん");
}

// Each key is published as the key binding of its control's press action.
TEST_F(ShortKeys, EachKeyIsPublishedWithItsControlsPressAction) {
    Open();
    const std::pair<const char*, const char*> published[] = {
        {"ColorButton1", ";;1"},  {"ColorButton9", ";;9"},  {"ColorButton10", ";;0"},
        {"ColorButton11", ";;Y"}, {"ColorButton12", ";;S"}, {"ColorButton13", ";;X"},
        {"Button1", ";;M"},       {"Button2", ";;K"},       {"Image3", ";;J"},
    };
    for (const auto& [control, binding] : published) {
        QAccessibleActionInterface* actions = Of(control)->actionInterface();
        ASSERT_NE(actions, nullptr) << control;
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{QString::fromUtf8(binding)})
            << control;
    }
    EXPECT_EQ(Of("Button3")->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{});  // "ＯＫ！" is pressed by Return, from the name box
}

TEST_F(ShortKeys, NothingHappensWhereAClickCouldNotLand) {
    Open();
    // The name box types every letter and digit.
    QTest::keyClicks(Find("Edit1"), "s1");
    EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "s1");
    // The welcome panel covers the start key: from its "ＯＫ！", S starts nothing.
    Type(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Find("Button3"));
    Type(Qt::Key_S);
    EXPECT_EQ(StartCaption(), "スタート");

    PassWelcome();
    // Before a run: no problem to draw, no digit to type, no picture to press.
    Type(Qt::Key_M);
    Type(Qt::Key_1);
    Type(Qt::Key_K);
    Type(Qt::Key_J);
    EXPECT_EQ(Text("Label1"), "？");
    EXPECT_EQ(Text("Label10"), "？");
    EXPECT_EQ(Text("Label25"), "20");
    // During a run "⇔" is closed.
    Type(Qt::Key_S);
    Type(Qt::Key_X);
    EXPECT_EQ(Text("Label18"), "くりあがりありのたしざん");
    // A chord or a held key is no short key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyEvent(QTest::KeyAction::Press, QApplication::focusWidget(), Qt::Key_M);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "m", true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(StartCaption(), "ストップ");
    const std::string drawn = Text("Label1");
    EXPECT_NE(drawn, "？");
    Type(Qt::Key_M);  // the problem key is disabled until the answer is checked
    EXPECT_EQ(Text("Label1"), drawn);

    // With the keyboard in the menu bar (F10), a letter is the menus'.
    Type(Qt::Key_F10);
    ASSERT_TRUE(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
    Type(Qt::Key_S);
    EXPECT_EQ(StartCaption(), "ストップ");
}

// With the window's real message boxes: the goal's three messages, each open until its own key.
TEST_F(ShortKeys, AMessageBoxStaysUntilItsOwnKeyAndWhereAmIRepeatsIt) {
    Open();
    form->PresentMessage = [this](MessageKind kind, const std::string& text) {
        ShowMessageBox(form.get(), kind, text);
    };
    PassWelcome("たろう");
    Type(Qt::Key_S);
    for (int problem = 0; problem < 2; ++problem) {
        Type(Qt::Key_M);
        TypeAnswer(AnswerOnTheScreen());
        if (problem == 0) Type(Qt::Key_K);
    }

    std::vector<std::string> shown;
    std::vector<std::string> heardInBox;
    std::function<void()> answerTheBox = [&] {
        // A box that is up but not yet active would not get the keys typed to the box.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || QApplication::activeWindow() != box || !box->focusWidget())
            return QTimer::singleShot(10, answerTheBox);
        shown.push_back(box->text().toStdString());
        const std::string pointsBehind = Text("Label17");
        for (Qt::Key key : {Qt::Key_S, Qt::Key_M, Qt::Key_K, Qt::Key_1, Qt::Key_Y, Qt::Key_X, Qt::Key_J}) Type(key);
        EXPECT_EQ(QApplication::activeModalWidget(), box) << "a short key closed " << shown.back();
        EXPECT_EQ(Text("Label17"), pointsBehind);
        SeenEvents().clear();
        Type(Qt::Key_W);
        const std::vector<QString> said = Announcements();
        heardInBox.push_back(said.empty() ? std::string() : said.back().toStdString());
        Type(Qt::Key_Return);  // the box's own key
        if (shown.size() < 3) QTimer::singleShot(10, answerTheBox);
    };
    QTimer::singleShot(10, answerTheBox);
    Type(Qt::Key_K);

    ASSERT_EQ(shown, (std::vector<std::string>{"ゴール、おめでとう！たろうさん", "あなたのかちです",
                                               "ボーナス2えんゲット！"}));
    ASSERT_EQ(heardInBox.size(), 3u);
    const char* const heardAsMessage[] = {"ゴール、おめでとう！たろうさん", "あなたのかちです",
                                          "ボーナス2えんゲット！"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(heardInBox[i].find(std::string("メッセージ ") + heardAsMessage[i]), std::string::npos)
            << heardInBox[i];
    EXPECT_EQ(StartCaption(), "もういちど");

    // Closed before it was heard out: the where-am-I key says the last one again, after the
    // sum that stays on show, its answer, the time and the problems of the next run.
    SeenEvents().clear();
    Type(Qt::Key_W);
    ASSERT_FALSE(Announcements().empty());
    static const QRegularExpression whereAmI(
        u"^[0-9]+ たす [0-9]+ は？、こたえ [0-9]+、のこり 60びょう、2もんのうち 0もん できた。"
        u"メッセージ ボーナス2えんゲット！$"_qs);
    EXPECT_TRUE(whereAmI.match(Announcements().back()).hasMatch()) << Announcements().back().toStdString();
}

}  // namespace
}  // namespace parumin::testing
