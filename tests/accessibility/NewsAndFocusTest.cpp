// What a listener hears while playing: each problem, each change of the answer, the verdict
// with the points and the start key's new caption; and where the focus lands when the control
// that had it goes away.

#include <QRegularExpression>

#include "AccessibleFixture.h"

namespace parumin::testing {
namespace {

using Said = std::vector<std::string>;

// Longer than the voice takes to say "こたえ 3" and stay quiet a moment.
constexpr int kQuietWait = 4000;

Said Heard() {
    Said said;
    for (const QString& text : Announcements()) said.push_back(text.toStdString());
    return said;
}

class Listener : public AccessibleWindow {
protected:
    // The problem just heard, checked against the written sum on the screen.
    void ExpectTheProblemHeard() {
        const std::vector<QString> said = Announcements();
        ASSERT_FALSE(said.empty());
        static const QRegularExpression sentence(u"^([0-9]+) たす ([0-9]+) は？$"_qs);
        const QRegularExpressionMatch match = sentence.match(said.back());
        ASSERT_TRUE(match.hasMatch()) << said.back().toStdString();
        EXPECT_EQ(match.captured(1).toStdString(), Text("Label1"));
        EXPECT_EQ(match.captured(2).toStdString(), Text("Label7"));
    }
};

TEST_F(Listener, AWonRunIsToldStepByStep) {
    Open();
    PassWelcome();
    Click(Key(12));
    EXPECT_EQ(Heard(), (Said{"ストップ"}));

    SeenEvents().clear();
    Click("Button1");
    ExpectTheProblemHeard();
    Click(Key(3));
    QTest::mouseClick(Key(2), Qt::LeftButton, {}, QPoint(10, 10), QApplication::doubleClickInterval() + 50);
    Click(Key(11));
    const Said typing = Heard();
    ASSERT_EQ(typing.size(), 4u);
    EXPECT_EQ(Said(typing.begin() + 1, typing.end()), (Said{"こたえ 3", "こたえ 23", "こたえ なし"}));

    SeenEvents().clear();
    TypeOnKeys(RightAnswer());
    Click("Button2");
    EXPECT_EQ(Heard().back(), "せいかい、1てん");

    SeenEvents().clear();
    SolveOnKeys();  // the goal: the verdict comes before its boxes, the win's points after them
    const Said heard = Heard();
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[heard.size() - 2], "せいかい");
    EXPECT_EQ(heard.back(), "4てん、もういちど");
}

TEST_F(Listener, AMissAFailedCheckAndATimeOutAreToldToo) {
    Open();
    PassWelcome();
    Click(Key(12));
    SolveOnKeys();
    SeenEvents().clear();
    Click("Button1");
    Click(Key(1));  // no sum of two two-digit numbers is 1
    Click("Button2");
    EXPECT_EQ(Heard().back(), "ざんねん、0てん");  // the penalty takes the point back

    SeenEvents().clear();
    Click(Key(11));
    TypeOnKeys("12345678901");
    Click("Button2");  // too long to be a number: the error box, and no verdict
    EXPECT_EQ(BoxTexts().back(), "'12345678901' は整数ではありません.");
    EXPECT_EQ(Heard().back(), "こたえ 12345678901");

    SeenEvents().clear();
    // Sixty seconds at once: the time left waits for the answer to be heard out, and the run
    // is over before it could be told.
    for (int tick = 0; tick < 60; ++tick) Tick();
    EXPECT_EQ(Heard(), (Said{"スタート"}));
}

// News that used to go unsaid: the kind after "⇔", a known child's greeting once the window is
// up, and the time-backs and time left after a time-back.
TEST_F(Listener, TheGreetingTheKindAndATimeBackAreTold) {
    StoredSettings stored;
    stored.Name = "はなこ";
    WriteSettings(stored);
    Open();
    form->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(Heard(), (Said{"ぱるみんにようこそ、まいど はなこさんですね！"}));

    PassWelcome("はなこ");
    SeenEvents().clear();
    Click(Key(13));
    EXPECT_EQ(Heard(), (Said{"いろいろなたしざん"}));

    Click(Key(12));
    Click("Button1");
    Click(Key(1));
    Click("Button2");  // wrong: the time-back picture shows
    for (int tick = 0; tick < 9; ++tick) Tick();
    SeenEvents().clear();
    Click("Image3");
    EXPECT_EQ(Heard(), (Said{"あと 19かい、のこり 55びょう"}));
}

// The time left is told at half-time and ten seconds before the end, as it stands, never over
// what the child is hearing: alone once the voice has been quiet a moment, or after the news of
// the child's next key.
TEST_F(Listener, TheTimeLeftIsToldAtItsMomentsNeverOverOtherNews) {
    Open();
    form->Clock().setInterval(3600 * 1000);  // the seconds are the test's
    form->activateWindow();
    QTest::qWait(10);  // the welcome is said
    PassWelcome();
    Click(Key(12));  // "ストップ" is being said
    for (int tick = 0; tick < 29; ++tick) Tick();
    SeenEvents().clear();
    Tick();
    EXPECT_EQ(Heard(), (Said{}));
    QTRY_COMPARE_WITH_TIMEOUT(Heard(), (Said{"のこり 30びょう"}), 10000);
    Tick();
    EXPECT_EQ(Heard(), (Said{"のこり 30びょう"}));  // once

    for (int tick = 0; tick < 18; ++tick) Tick();
    Click("Button1");
    SeenEvents().clear();
    Tick();  // ten seconds left while the problem is being said
    EXPECT_EQ(Heard(), (Said{}));
    Tick();
    Click(Key(3));
    EXPECT_EQ(Heard(), (Said{"こたえ 3、のこり 9びょう"}));
    QTest::qWait(kQuietWait);
    EXPECT_EQ(Heard(), (Said{"こたえ 3、のこり 9びょう"}));  // told once
}

TEST_F(AccessibleWindow, WhenItsControlGoesAwayTheFocusLandsOnTheNamedWindow) {
    auto expectTheWindowFocused = [&](const char* after) {
        ASSERT_NE(LastFocus(), nullptr) << after;
        EXPECT_EQ(QApplication::focusWidget(), form.get()) << after;
        EXPECT_EQ(LastFocus()->object, form.get()) << after;
        EXPECT_EQ(LastFocus()->role, QAccessible::Window) << after;
        EXPECT_EQ(LastFocus()->name.toStdString(), "ぱるみん") << after;
    };
    Open();
    PassWelcome();  // "ＯＫ！" had the focus and is hidden with its panel
    expectTheWindowFocused("ＯＫ！");

    Click(Key(12));
    Click("Button1");
    TypeOnKeys(RightAnswer());
    SeenEvents().clear();
    Click("Button2");  // the click gave "こたえあわせ" the focus; the check disables it
    expectTheWindowFocused("a check");

    Click("Button1");
    Key(1)->setFocus(Qt::TabFocusReason);
    SeenEvents().clear();
    for (int tick = 0; tick < 60; ++tick) Tick();
    expectTheWindowFocused("a time-out");
}

}  // namespace
}  // namespace parumin::testing
