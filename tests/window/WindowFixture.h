#pragma once
// A drill window over a settings file in a fresh temporary folder, with message boxes
// answered by the test: each box's text is recorded and the box counts as closed at once.

#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include "AnswerOnScreen.h"
#include "ColorButton.h"
#include "FormLookup.h"
#include "Settings.h"
#include "Unit1.h"
#include "Unit2.h"

// Colours in failure messages as #rrggbb. Every test file of the window compares colours
// through this header, so that all of them print colours alike.
inline void PrintTo(const QColor& colour, std::ostream* os) { *os << colour.name().toStdString(); }

namespace parumin::testing {

struct Box {
    MessageKind kind;
    std::string text;
    bool operator==(const Box&) const = default;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    std::filesystem::path SettingsPath() const {
        return std::filesystem::path(m_folder.path().toStdString()) / "parumin.ini";
    }

    void WriteSettings(const StoredSettings& stored) { SaveSettings(SettingsPath(), stored); }
    void WriteSettingsBytes(const std::string& bytes) const {
        std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string SettingsBytes() const {
        std::ifstream in(SettingsPath(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    TForm1& Open() {
        form = std::make_unique<TForm1>(SettingsPath());
        form->PresentMessage = [this](MessageKind kind, const std::string& text) { boxes.push_back({kind, text}); };
        form->ShowCentred();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    template <class T = QWidget>
    T* Find(const char* name) const {
        return static_cast<T*>(ControlNamed(*form, name));
    }
    std::string Text(const char* label) const { return Find<QLabel>(label)->text().toStdString(); }
    TColorButton* Key(int number) const { return Find<TColorButton>(("ColorButton" + std::to_string(number)).c_str()); }

    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    void Click(const char* name) { Click(Find(name)); }
    // Digit keys for a number, ones first; a pause between presses keeps two presses of one
    // key from being taken as a double-click.
    void TypeOnKeys(const std::string& digits) {
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const int number = *it == '0' ? 10 : *it - '0';
            QTest::mouseClick(Key(number), Qt::LeftButton, {}, QPoint(10, 10),
                              QApplication::doubleClickInterval() + 50);
        }
    }
    // The answer to the sum on show, worked out from its numbers and sign as the screen shows them.
    std::string RightAnswer() const {
        const std::optional<std::int64_t> answer = RightAnswerShown(*form);
        EXPECT_TRUE(answer) << "no sum to work out on the screen: " << SumShown(*form);
        return answer ? std::to_string(*answer) : "";
    }
    void SolveOnKeys() {
        Click("Button1");
        TypeOnKeys(RightAnswer());
        Click("Button2");
    }
    void PassWelcome(const char* name = "") {
        Find<QLineEdit>("Edit1")->setText(QString::fromUtf8(name));
        Click("Button3");
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const Box& box : boxes) texts.push_back(box.text);
        return texts;
    }

    // The window's About box, once the menu has made it.
    TAboutBox* About() const { return form ? form->findChild<TAboutBox*>() : nullptr; }

    QTemporaryDir m_folder;
    std::unique_ptr<TForm1> form;
    std::vector<Box> boxes;
};

}  // namespace parumin::testing
