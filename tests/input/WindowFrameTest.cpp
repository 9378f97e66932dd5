// The drill window and its About box as the window manager frames them: the menu bar of a
// desktop menu bar's height above the client area, the frame centred on the screen, and
// maximise, played with real clicks on openbox's title bar.

#include <QMainWindow>
#include <QScreen>
#include <algorithm>

#include "InputFixture.h"

namespace parumin::testing {
namespace {

using WindowFrame = RealInputTest;

bool Lists(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The frame's middle lies on the middle of the screen's free area, to the pixel (an odd
// difference of sizes leaves half a pixel over); a failure also names where Qt has the window.
void ExpectCentred(const XInput& input, const QWidget& window) {
    QRect frame;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(frame = input.FrameOnScreen(&window)).isNull(); }, 10000))
        << "the window manager has framed the window";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A window manager that tells the frame only once it has framed the window sees the window
    // placed again a moment later.
    const auto centred = [&] {
        frame = input.FrameOnScreen(&window);
        return std::abs(2 * frame.left() + frame.width() - (2 * area.left() + area.width())) <= 1 &&
               std::abs(2 * frame.top() + frame.height() - (2 * area.top() + area.height())) <= 1;
    };
    if (!QTest::qWaitFor(centred, 3000)) frame = input.FrameOnScreen(&window);
    const QRect qt = window.geometry();
    EXPECT_LE(std::abs(2 * frame.left() + frame.width() - (2 * area.left() + area.width())), 1)
        << "frame at x " << frame.left() << ", " << frame.width() << " wide; Qt has the window at " << qt.x();
    EXPECT_LE(std::abs(2 * frame.top() + frame.height() - (2 * area.top() + area.height())), 1)
        << "frame at y " << frame.top() << ", " << frame.height() << " high; Qt has the window at " << qt.y();
}

TEST_F(WindowFrame, TheMenuBarIsAsHighAsADesktopMenuBarAndTheClientAreaKeepsItsSize) {
    Open();
    QMainWindow desktop;  // a plain window with the same two menus, in the desktop's own font
    desktop.menuBar()->addMenu(QString::fromUtf8("ファイル"));
    desktop.menuBar()->addMenu(QString::fromUtf8("へるぷ"));
    desktop.setCentralWidget(new QWidget);
    desktop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop, 10000));

    const auto* bar = form->findChild<QMenuBar*>();
    EXPECT_EQ(bar->height(), desktop.menuBar()->height());
    EXPECT_EQ(QFontInfo(bar->font()).pixelSize(), QFontInfo(desktop.menuBar()->font()).pixelSize());
    const QWidget* client = Find("Panel5")->parentWidget();
    EXPECT_EQ(client->size(), QSize(759, 594));
    EXPECT_EQ(client->mapTo(form.get(), QPoint(0, 0)), QPoint(0, bar->height()));
    EXPECT_EQ(Find("Panel5")->mapTo(client, QPoint(0, 0)), QPoint(32, 16));
    EXPECT_EQ(form->size(), QSize(759, bar->height() + 594));
}

TEST_F(WindowFrame, TheWindowAndTheAboutBoxAreCentredWithTheirFrames) {
    Open();
    ExpectCentred(input, *form);
    ChooseMenuItem("N2", "N6");
    TAboutBox* about = AwaitAboutBox();
    ASSERT_TRUE(about && QTest::qWaitForWindowActive(about, 15000));
    ExpectCentred(input, *about);
}

TEST_F(WindowFrame, MaximisedTheControlsKeepTheirPlacesAndRestoredTheWindowIsAsBefore) {
    Open();
    const std::vector<std::string> actions = input.AtomNames(form.get(), "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(Lists(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ") && Lists(actions, "_NET_WM_ACTION_MAXIMIZE_VERT"));
    const QRect before = input.FrameOnScreen(form.get());
    const QSize sizeBefore = form->size();
    const QPoint keyBefore = Key(12)->mapTo(form.get(), QPoint(0, 0));
    auto doubleClickTitle = [&] {
        const QRect frame = input.FrameOnScreen(form.get());
        const int clientTop = form->mapToGlobal(QPoint(0, 0)).y();
        input.ClickOnFrame({frame.center().x(), (frame.top() + clientTop) / 2}, 2);
    };

    // A window manager kept busy by a loaded machine can miss a double-click; the child then
    // double-clicks again, up to twice more.
    auto doubleClickTitleUntil = [&](const std::function<bool()>& done) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            doubleClickTitle();
            if (QTest::qWaitFor(done, 5000)) return true;
        }
        return false;
    };

    ASSERT_TRUE(doubleClickTitleUntil([&] { return form->isMaximized(); }))
        << "the window manager maximised the window";
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->width() > sizeBefore.width(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const std::vector<std::string> state = input.AtomNames(form.get(), "_NET_WM_STATE");
            return Lists(state, "_NET_WM_STATE_MAXIMIZED_HORZ") && Lists(state, "_NET_WM_STATE_MAXIMIZED_VERT");
        },
        10000))
        << "the window manager holds the window maximised";
    ASSERT_TRUE(input.Handled());
    EXPECT_EQ(Key(12)->mapTo(form.get(), QPoint(0, 0)), keyBefore);
    // What the screen shows beyond the drill's own area is the form's colour, once the window
    // has painted its new size.
    QImage shot;
    const auto corners = [&] {
        shot = form->screen()->grabWindow(form->winId()).toImage();
        return std::vector<QPoint>{{shot.width() - 8, shot.height() - 8}, {shot.width() - 8, 600}};
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto points = corners();
            return std::all_of(points.begin(), points.end(),
                               [&](QPoint at) { return shot.pixelColor(at) == QColor(0xA9, 0x9C, 0x6B); });
        },
        5000));
    for (const QPoint at : corners())
        EXPECT_EQ(shot.pixelColor(at), QColor(0xA9, 0x9C, 0x6B)) << at.x() << "," << at.y();

    ASSERT_TRUE(doubleClickTitleUntil([&] { return !form->isMaximized() && form->size() == sizeBefore; }))
        << "restored to " << form->width() << " x " << form->height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return input.FrameOnScreen(form.get()) == before; }, 10000))
        << "the frame stands where it stood";
    EXPECT_EQ(Key(12)->mapTo(form.get(), QPoint(0, 0)), keyBefore);
}

}  // namespace
}  // namespace parumin::testing
