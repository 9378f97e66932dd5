// Every fixed text of the game as the child reads it, reached through the window: titles,
// labels, captions and list items, the About box's lines, and the messages of a run, of a
// wrong number and of the farewell as the real message boxes show them.

#include <QMessageBox>
#include <QPointer>

#include "ThroughTheWindow.h"

namespace parumin::testing {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// What a control shows as its text: a label's, a push button's or a colour key's caption.
std::string Shown(const QWidget* control) {
    // The casts are tried in turn and each gives null on a mismatch, so a control of another type,
    // or a null pointer, ends at "(no text)" and shows up as a failed text comparison, not a
    // crash.
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text().toStdString();
    if (const auto* button = qobject_cast<const QPushButton*>(control)) return button->text().toStdString();
    if (const auto* key = dynamic_cast<const TColorButton*>(control)) return key->Caption();
    return "(no text)";
}

using FixedTexts = ThroughTheWindow;

// The test walks the screens in the order a child can reach them, because each step opens the
// next: welcome, drill, multiplier settings, About box. Texts are looked up by control name, so a
// failure message names the control that reads wrongly.
TEST_F(FixedTexts, EveryTitleLabelCaptionAndListItemReadsAsItShould) {
    Open();
    // The window is a parameter because the About box is a window of its own, whose controls are
    // not looked up in the form.
    auto expectTexts = [](const QWidget& window, const Texts& texts) {
        for (const auto& [name, text] : texts) EXPECT_EQ(Shown(ControlNamed(window, name)), text) << name;
    };
    EXPECT_EQ(form->windowTitle().toStdString(), "ぱるみん");
    expectTexts(*form, {{"Label22", "ぱるみんにようこそ"}, {"Label20", "あなたのお名前は？"}, {"Button3", "ＯＫ！"}});

    ClickOn("Button3");
    expectTexts(*form, {
                           {"Label18", "くりあがりありのたしざん"},
                           {"ColorButton13", "⇔"},
                           {"ColorButton12", "スタート"},
                           {"Label8", "＋"},
                           {"Label13", "もんだいすう"},
                           {"Label15", "もん"},
                           {"Label14", "せいげんじかん"},
                           {"Label16", "ふん"},
                           {"Button1", "もんだい"},
                           {"ColorButton7", "7"},
                           {"ColorButton8", "8"},
                           {"ColorButton9", "9"},
                           {"ColorButton4", "4"},
                           {"ColorButton5", "5"},
                           {"ColorButton6", "6"},
                           {"ColorButton1", "1"},
                           {"ColorButton2", "2"},
                           {"ColorButton3", "3"},
                           {"ColorButton10", "0"},
                           {"ColorButton11", "やりなおし"},
                           {"Button2", "こたえあわせ"},
                           {"Label2", "ﾌﾟﾚｲﾔｰ"},
                           {"Label3", "ｺﾝﾋﾟｭｰﾀ"},
                           {"Label4", "ゴ"},
                           {"Label5", "｜"},
                           {"Label6", "ル"},
                           {"Label17", "ポイント"},
                       });

    ChooseFromMenu({"File1", "N35"});
    expectTexts(*form, {
                           {"Label26", "ボーナスばいりつのせってい"},
                           {"Label48", "↓リストからえらんだばいりつをクリック↓"},
                           {"Label29", "くりあがりなしのたしざん"},
                           {"Label27", "くりあがりありのたしざん"},
                           {"Label32", "いろいろなたしざん"},
                           {"Label28", "くりさがりなしのひきざん"},
                           {"Label30", "くりさがりありのひきざん"},
                           {"Label33", "いろいろなひきざん"},
                           {"Label34", "かけざん"},
                           {"Label36", "0"},
                           {"Label37", "1"},
                           {"Label38", "0.5"},
                           {"Label39", "0"},
                           {"Label40", "1"},
                           {"Label41", "0.5"},
                           {"Label42", "1.5"},
                           {"Label31", "ばい"},
                           {"Label35", "ばい"},
                           {"Label43", "ばい"},
                           {"Label44", "ばい"},
                           {"Label45", "ばい"},
                           {"Label46", "ばい"},
                           {"Label47", "ばい"},
                           {"Button5", "しょきちにもどす"},
                           {"Button4", "とじる"},
                       });
    // The seven lists must hold these twelve items in exactly this order; comparing whole vectors
    // also catches a missing, extra or swapped item.
    const std::vector<std::string> items{"0", "0.25", "0.5", "0.75", "1", "1.25", "1.5", "1.75", "2", "3", "4", "5"};
    for (const char* name : {"ListBox1", "ListBox3", "ListBox4", "ListBox5", "ListBox6", "ListBox7", "ListBox2"}) {
        std::vector<std::string> seen;
        const auto* list = Find<QListWidget>(name);
        for (int row = 0; row < list->count(); ++row) seen.push_back(list->item(row)->text().toStdString());
        EXPECT_EQ(seen, items) << name;
    }

    ChooseFromMenu({"N2", "N6"});
    // An ASSERT, since the lines below dereference the box and must not run without it.
    ASSERT_NE(About(), nullptr);
    EXPECT_EQ(About()->windowTitle().toStdString(), "バージョンじょうほう");
    expectTexts(*About(), {
                              {"ProductName", "ぱるみん"},
                              {"Version", "R２．３J"},
                              {"Comments", "がんばっておべんきょうしてね"},
                              {"OKButton", "オーケー"},
                          });
    EXPECT_NE(Shown(ControlNamed(*About(), "Copyright")), "") << "a credit line";
}

// A message box as it was shown: its text, title, icon and buttons.
struct ShownBox {
    std::string text;
    std::string title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    // Compares all four members, so a box with the right text but a wrong icon or an extra button
    // still fails.
    bool operator==(const ShownBox&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to print a failed comparison
// readably. The stream is set back to decimal so that later numbers don't come out in hex.
void PrintTo(const ShownBox& box, std::ostream* os) {
    *os << "{" << box.text << " | " << box.title << " | icon " << box.icon << " | buttons 0x" << std::hex
        << box.buttons.toInt() << std::dec << "}";
}

// Reads every message box that comes up and closes it with a click on its OK button, once it
// is on screen.
class BoxReader : public QObject {
public:
    // A filter on the application object sees the events of every object in its thread, so boxes
    // are caught without the test holding a pointer to them. The application must exist before a
    // reader is made.
    BoxReader() { qApp->installEventFilter(this); }
    std::vector<ShownBox> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            seen.push_back(
                {box->text().toStdString(), box->windowTitle().toStdString(), box->icon(), box->standardButtons()});
            // The click is queued because the Show event arrives while the box is still being
            // shown; it runs when the event loop next turns, which for a modal box is the box's
            // own loop. Without it that loop would wait for a user.
            QMetaObject::invokeMethod(
                this,
                [box = QPointer<QMessageBox>(box)] {
                    // The box may be gone by the time the queued call runs; the QPointer is then
                    // null and nothing is clicked.
                    if (box && box->button(QMessageBox::Ok))
                        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                },
                Qt::QueuedConnection);
        }
        // False lets the event go on to the box; true would swallow its Show event.
        return false;
    }
};

class RealBoxes : public ThroughTheWindow {
protected:
    // Hides the base Open and, once that has run, routes the form's messages to real message
    // boxes, which the reader then records and closes.
    void Open() {
        ThroughTheWindow::Open();
        form->PresentMessage = [this](MessageKind kind, const std::string& text) {
            ShowMessageBox(form.get(), kind, text);
        };
    }
    static ShownBox Message(const std::string& text) {
        return {text, "ぱるみん", QMessageBox::NoIcon, QMessageBox::Ok};
    }
    static ShownBox Error(const std::string& text) {
        return {text, "ぱるみん", QMessageBox::Critical, QMessageBox::Ok};
    }
    // Digits typed on the keys, so that the answer reads `digits`: ones first.
    void TypeDigits(const std::string& digits) {
        // Goes through the text from its end, as the first key pressed gives the ones: "120"
        // presses key 10 for the 0, then key 2, then key 1.
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) ClickOn(Key(*it == '0' ? 10 : *it - '0'));
    }

    // As a member it is listening before the test body starts, so no box can come up unread.
    BoxReader reader;
};

TEST_F(RealBoxes, TheMessagesOfARunOfAWrongNumberAndOfTheFarewell) {
    Open();
    form->Clock().setInterval(3600 * 1000);  // the test's own ticks are the seconds
    TypeOnKeyboard("taro");
    ClickOn("Button3");
    ClickOn(Key(12));
    // A first start sets two problems, so the second right answer ends the run and brings the
    // three boxes, compared in the order shown.
    AnswerANewProblem();
    AnswerANewProblem();
    EXPECT_EQ(reader.seen, (std::vector<ShownBox>{Message("ゴール、おめでとう！taroさん"), Message("あなたのかちです"),
                                                  Message("ボーナス2えんゲット！")}));
    EXPECT_EQ(Text("Label17"), "4てん");

    // Cleared before each step, so that a comparison covers only the boxes of that step.
    reader.seen.clear();
    ClickOn(Key(12));
    ClickOn("Button1");
    // Eleven digits go beyond the largest 32-bit integer, 2147483647, so the check reports the
    // typed text as no integer.
    TypeDigits("12345678901");
    ClickOn("Button2");
    EXPECT_EQ(reader.seen, (std::vector<ShownBox>{Error("'12345678901' は整数ではありません.")}));

    reader.seen.clear();
    // Wipes the refused digits; the same problem is still on show and is then answered with its
    // sum, as the default kind is an addition.
    ClickOn(Key(11));
    Answer(First() + Second());
    ClickOn("Button2");
    // Sixty ticks use up the default limit of 60 seconds with only one of the two problems solved,
    // so the run ends as a loss that costs a point.
    for (int second = 0; second < 60; ++second) Tick();
    EXPECT_EQ(reader.seen,
              (std::vector<ShownBox>{Message("まにあわなかった～！taroさん"), Message("げんてん1てん！")}));

    reader.seen.clear();
    ChooseFromMenu({"File1", "N5"});
    EXPECT_EQ(reader.seen, (std::vector<ShownBox>{Message("taroさん、またべんきょうしようね")}));
}

TEST_F(RealBoxes, ASettingsFileThatCannotBeWrittenIsNamedInAnErrorBox) {
    // Opening a folder for writing as a file fails, which forces the save error without touching
    // permissions.
    std::filesystem::create_directory(SettingsPath());  // a folder where the file should be
    Open();
    ClickOn("Button3");
    ChooseFromMenu({"File1", "N5"});
    // No name was typed, so the farewell uses the default one; it comes before the error box, and
    // the order is part of the check.
    EXPECT_EQ(reader.seen, (std::vector<ShownBox>{Message("ﾌﾟﾚｲﾔｰさん、またべんきょうしようね"),
                                                  Error(SettingsPath().string() + " に書き込めません.")}));
}

}  // namespace
}  // namespace parumin::testing
