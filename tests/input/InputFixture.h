#pragma once
// The real drill window in a real X server under a window manager, driven only by real key
// and mouse events (XInput). Message boxes are the program's own modal boxes; a child answers
// each with Return: pressed while the box is active and released a moment later, by when the
// box has closed and the key comes up in the drill window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnswerOnScreen.h"
#include "ColorButton.h"
#include "Settings.h"
#include "Unit1.h"
#include "Unit2.h"
#include "XInput.h"

namespace parumin::testing {

// Watches for an active message box and answers it as a child does, one box at a time.
class BoxAnswerer {
public:
    explicit BoxAnswerer(XInput& input) : m_input(input) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start();
    }
    const std::vector<std::string>& Texts() const { return m_texts; }
    // For a test that answers the boxes its own way.
    void Stop() { m_timer.stop(); }
    bool Busy() const { return m_holding || QApplication::activeModalWidget() != nullptr; }

private:
    static constexpr int kHoldMs = 120;  // how long a child's finger rests on the key

    void Tick() {
        if (m_holding) {
            if (m_held.elapsed() < kHoldMs) return;
            m_holding = false;
            m_input.KeyUp("Return");
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow()) return;
        m_texts.push_back(box->text().toStdString());
        m_holding = true;
        m_held.start();
        m_input.KeyDown("Return");
    }

    XInput& m_input;
    QTimer m_timer;
    QElapsedTimer m_held;
    bool m_holding = false;
    std::vector<std::string> m_texts;
};

class RealInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    void TearDown() override {
        form.reset();
        input.Handled();
    }

    std::filesystem::path SettingsPath() const {
        return std::filesystem::path(m_folder.path().toStdString()) / "parumin.ini";
    }
    void WriteSettings(const StoredSettings& stored) { SaveSettings(SettingsPath(), stored); }

    // Opens the window as the program does and waits until the window manager has made it
    // the active window.
    TForm1& Open() {
        form = std::make_unique<TForm1>(SettingsPath());
        form->ShowCentred();
        // A busy machine can keep the window manager from answering for a while; ask again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            form->activateWindow();
            if (QTest::qWaitForWindowActive(form.get(), 10000)) break;
        }
        EXPECT_TRUE(form->isActiveWindow() && input.AwaitKeyboard(form.get()));
        return *form;
    }

    template <class T = QWidget>
    T* Find(const char* name) const {
        T* found = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    TColorButton* Key(int number) const { return Find<TColorButton>(("ColorButton" + std::to_string(number)).c_str()); }
    const TDrillState& State() const { return form->Engine().State(); }
    const DrillScreen& Screen() const { return form->Engine().Screen(); }

    // Waits until `done` holds and no message box is open or being answered, and then until
    // Qt has handled every event of the keyboard and the mouse made so far: a check that
    // something did not happen comes only after the sign that it had its chance.
    bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
        QElapsedTimer waited;
        waited.start();
        const auto ready = [&] { return !answerer.Busy() && done(); };
        while (waited.elapsed() < timeoutMs &&
               QTest::qWaitFor(ready, std::max<int>(1, timeoutMs - static_cast<int>(waited.elapsed()))))
            if (input.Handled() && ready()) return true;
        return false;
    }
    void WaitForBoxesToClose() {
        EXPECT_TRUE(WaitUntil([] { return true; }));
    }

    // Opens a menu of the menu bar and chooses one of its items, with the mouse.
    void ChooseMenuItem(const char* menu, const char* item) {
        auto* bar = form->findChild<QMenuBar*>();
        auto* menuAction = Find<QAction>(menu);
        input.Click(bar, bar->actionGeometry(menuAction).center());
        QMenu* popup = menuAction->menu();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 15000)) << menu;
        ASSERT_TRUE(input.AwaitViewable(popup)) << menu;
        input.Click(popup, popup->actionGeometry(Find<QAction>(item)).center());
        WaitForBoxesToClose();
    }

    // Pauses longer than the double-click time between two clicks on keys.
    void Pause() { XInput::Settle(QApplication::doubleClickInterval() + 80); }
    void ClickKey(int number) {
        input.Click(Key(number));
        Pause();
    }
    // The answer to the sum on show, worked out from its numbers and sign as the screen shows them.
    int RightAnswer() const {
        const std::optional<std::int64_t> answer = RightAnswerShown(*form);
        EXPECT_TRUE(answer) << "no sum to work out on the screen: " << SumShown(*form);
        return answer ? static_cast<int>(*answer) : -1;
    }
    void TypeAnswer(int answer) {
        const std::string digits = std::to_string(answer);
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) ClickKey(*it == '0' ? 10 : *it - '0');
    }
    void PassWelcomeByMouse() {
        input.Click(Find("Button3"));
        WaitForBoxesToClose();
    }
    void StartByMouse() {
        input.Click(Key(12));
        Pause();
    }
    void NewProblemByMouse() { input.Click(Find("Button1")); }
    void CheckByMouse() {
        input.Click(Find("Button2"));
        WaitForBoxesToClose();
    }
    // The window's About box once a menu click has made it, or null after the timeout.
    TAboutBox* AwaitAboutBox(int timeoutMs = 15000) {
        auto about = [this] { return form->findChild<TAboutBox*>(); };
        return WaitUntil([&] { return about() != nullptr; }, timeoutMs) ? about() : nullptr;
    }
    // Tabs until `target` has the keyboard focus; false when it never comes.
    bool FocusByTab(QWidget* target) {
        for (int i = 0; i < 30 && QApplication::focusWidget() != target; ++i) input.Tap("Tab");
        return QApplication::focusWidget() == target;
    }
    // Every colour button that shows the dotted focus outline.
    std::vector<int> OutlinedKeys() const {
        std::vector<int> outlined;
        for (int number = 1; number <= 13; ++number)
            if (Key(number)->Focused()) outlined.push_back(number);
        return outlined;
    }

    QTemporaryDir m_folder;
    XInput input;
    BoxAnswerer answerer{input};
    std::unique_ptr<TForm1> form;
};

}  // namespace parumin::testing
