// Qt's own menus in Japanese, whatever language the desktop speaks: the name box's and a scroll
// bar's menu, opened with a real right click.

#include <QListWidget>
#include <QMenu>
#include <QScrollBar>

#include "InputFixture.h"

namespace parumin::testing {
namespace {

using QtTexts = RealInputTest;
using Texts = std::vector<std::string>;

// The texts of the menu that a right click at the widget's centre opens, without the shortcut
// keys shown beside them. The menu is read and closed with Escape from a timer, since some menus
// (a scroll bar's) wait for their choice inside the click.
Texts RightClickMenu(XInput& input, QWidget* widget) {
    Texts texts;
    bool read = false;
    QTimer reader;
    reader.setInterval(20);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (read || !menu || !menu->isVisible() || !input.AwaitViewable(menu)) return;
        read = true;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts.push_back(action->text().section(u'\t', 0, 0).toStdString());
        input.Tap("Escape");
    });
    reader.start();
    input.Click(widget, {-1, -1}, 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return read && !QApplication::activePopupWidget(); }, 15000));
    return texts;
}

TEST_F(QtTexts, TheNameBoxMenuIsJapanese) {
    Open();
    const Texts texts = RightClickMenu(input, Find("Edit1"));
    const Texts expected = {"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)",
                            "貼り付け(&P)", "削除",         "すべてを選択"};
    ASSERT_GE(texts.size(), expected.size());
    EXPECT_EQ(Texts(texts.begin(), texts.begin() + expected.size()), expected);
}

TEST_F(QtTexts, AScrollBarMenuOfTheBonusPanelIsJapanese) {
    Open();
    PassWelcomeByMouse();
    ChooseMenuItem("File1", "N35");
    QScrollBar* bar = Find<QListWidget>("ListBox1")->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(RightClickMenu(input, bar), (Texts{"ここにスクロール", "上端にスクロール", "下端にスクロール",
                                                 "１ページ戻る", "１ページ進む", "上へスクロール", "下へスクロール"}));
}

}  // namespace
}  // namespace parumin::testing
