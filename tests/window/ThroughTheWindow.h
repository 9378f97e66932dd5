#pragma once
// The drill window driven as the window system drives it: QTest's mouse and key events go to a
// top-level window's own QWindow, which finds the control under the pointer or with the focus
// through Qt's mouse grab, double-click detection, focus rules and the program's application
// filters; the menus open with the mouse; the clock ticks through its timer. Helpers read what
// the child sees: the keys that take a click, the written sum, the verdict, the points, the bars.

#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTimerEvent>
#include <QWindow>
#include <initializer_list>

#include "WindowFixture.h"

namespace parumin::testing {

class ThroughTheWindow : public WindowTest {
protected:
    void Open() {
        WindowTest::Open();
        // What shows behind each message box, when the box comes up.
        form->PresentMessage = [this](MessageKind kind, const std::string& text) {
            boxes.push_back({kind, text});
            behindBoxes.push_back(Points() + " " + Bars());
        };
    }
    // The window active, as the desktop makes it when the child clicks it.
    void Activate(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static QPoint At(QWidget* control, QPoint local) {
        return control->mapTo(control->window(), local == QPoint(-1, -1) ? control->rect().center() : local);
    }
    void PressOn(QWidget* control, QPoint local = {-1, -1}) {
        QTest::mousePress(control->window()->windowHandle(), Qt::LeftButton, {}, At(control, local));
    }
    void ReleaseOn(QWidget* control, QPoint local = {-1, -1}) {
        QTest::mouseRelease(control->window()->windowHandle(), Qt::LeftButton, {}, At(control, local));
    }
    void MoveOn(QWidget* control, QPoint local = {-1, -1}) {
        QTest::mouseMove(control->window()->windowHandle(), At(control, local));
    }
    void ClickOn(QWidget* control, QPoint local = {-1, -1}) {
        QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {}, At(control, local));
    }
    void ClickOn(const char* name) { ClickOn(Find(name)); }
    void ClickOnItem(QListWidget* list, const char* text) {
        QListWidgetItem* item = list->findItems(QString::fromUtf8(text), Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << text;
        list->scrollToItem(item);
        ClickOn(list->viewport(), list->visualItemRect(item).center());
    }
    void TapKey(Qt::Key key) { QTest::keyClick(form->windowHandle(), key); }
    void TypeOnKeyboard(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(form->windowHandle(), *c);
    }
    // Opens the menu bar's menu and the submenus along `path` with the mouse, and clicks the
    // last item.
    void ChooseFromMenu(std::initializer_list<const char*> path) {
        auto* bar = form->findChild<QMenuBar*>();
        QAction* item = MenuItemNamed(*form, *path.begin());
        ClickOn(bar, bar->actionGeometry(item).center());
        for (auto name = path.begin() + 1; name != path.end(); ++name) {
            QMenu* menu = item->menu();
            ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); })) << *name;
            item = MenuItemNamed(*form, *name);
            ClickOn(menu, menu->actionGeometry(item).center());
        }
    }
    // A number on the digit keys, ones first, as a result is written under a sum.
    void Answer(int number) {
        const std::string digits = std::to_string(number);
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) ClickOn(Key(*it == '0' ? 10 : *it - '0'));
    }
    // A new problem, answered on the keys and checked: right, or `wrongBy` off. The kind the
    // window starts with adds its two numbers.
    void AnswerANewProblem(int wrongBy = 0) {
        ClickOn("Button1");
        Answer(First() + Second() + wrongBy);
        ClickOn("Button2");
    }
    // One tick of the clock, through its timer.
    void Tick() {
        QTimerEvent tick(form->Clock().timerId());
        QCoreApplication::sendEvent(&form->Clock(), &tick);
    }

    // The inputs that take a click, by their captions; the ten digit keys go together.
    std::string Inputs() const {
        std::string on;
        auto add = [&](bool enabled, const char* name) {
            if (enabled) on += on.empty() ? name : std::string(" ") + name;
        };
        add(Find("Button1")->isEnabled(), "もんだい");
        int digits = 0;
        for (int number = 1; number <= 10; ++number) digits += Key(number)->Enabled();
        add(digits == 10, "1-0");
        if (digits != 0 && digits != 10) on += " (" + std::to_string(digits) + " digit keys)";
        add(Key(11)->Enabled(), "やりなおし");
        add(Find("Button2")->isEnabled(), "こたえあわせ");
        add(Key(12)->Enabled(), "start");
        add(Key(13)->Enabled(), "⇔");
        add(MenuItemNamed(*form, "File1")->isEnabled(), "ファイル");
        return on;
    }
    // The written sum: first number, sign, second number, answer.
    std::string Sum() const {
        return Text("Label1") + " " + Text("Label8") + " " + Text("Label7") + " " + Text("Label10");
    }
    // The verdict and the picture beside it.
    std::string Verdict() const {
        std::string seen = Text("Label19");
        if (Find("Image2")->isVisible()) seen += " やったね";
        if (Find("Image3")->isVisible()) seen += " がーん";
        return seen;
    }
    std::string Points() const { return Text("Label17") + " " + Text("Label25"); }
    std::string Bars() const {
        auto bar = [this](const char* name) {
            const auto* slider = Find<QSlider>(name);
            return std::to_string(slider->value()) + "/" + std::to_string(slider->maximum());
        };
        return bar("TrackBar1") + " " + bar("TrackBar2");
    }
    // The problem on show, as the child reads it.
    int First() const { return std::stoi(Text("Label1")); }
    int Second() const { return std::stoi(Text("Label7")); }
    // The colour keys that show the focus outline.
    std::vector<int> OutlinedKeys() const {
        std::vector<int> outlined;
        for (int number = 1; number <= 13; ++number)
            if (Key(number)->Focused()) outlined.push_back(number);
        return outlined;
    }

    std::vector<std::string> behindBoxes;
};

}  // namespace parumin::testing
