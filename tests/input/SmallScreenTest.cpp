// The drill window on a screen too small for it (a netbook's 600 pixels): the whole frame, title
// bar and close box included, lies on the screen's work area, and the controls that do not fit
// are scrolled into view with the mouse wheel. Run on such a screen (run-under-wm.sh with
// PARUMIN_SCREEN=800x600 or 1024x600).

#include <QScreen>
#include <QScrollArea>

#include "InputFixture.h"

namespace parumin::testing {
namespace {

using SmallScreen = RealInputTest;

// Whether the control is whole inside the part of the scrolled client area that shows.
bool InView(const QWidget* control, const QScrollArea* scroller) {
    const QRect shown = scroller->viewport()->rect();
    const QRect at(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
    return shown.contains(at);
}

TEST_F(SmallScreen, TheFrameFitsTheWorkAreaAndTheWheelBringsEveryControlIntoView) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LE(area.height(), 600) << "a test for a small screen; the work area is " << area.width() << " x "
                                  << area.height();
    Open();
    QRect frame;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(frame = input.FrameOnScreen(form.get())).isNull(); }, 10000));
    // A window manager that tells the frame only once it has framed the window sees the window
    // placed again a moment later.
    if (!QTest::qWaitFor([&] { return area.contains(frame = input.FrameOnScreen(form.get())); }, 3000))
        frame = input.FrameOnScreen(form.get());
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << " x "
                                      << frame.height() << " on a work area of " << area.width() << " x "
                                      << area.height();
    EXPECT_LE(std::abs(2 * frame.left() + frame.width() - (2 * area.left() + area.width())), 1) << "centred across";

    auto* scroller = form->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(InView(Find("Button3"), scroller)) << "the welcome's OK shows at once";
    PassWelcomeByMouse();
    StartByMouse();
    EXPECT_TRUE(Screen().ClockRunning);
    // The race bars and the points panel, with its time-back picture, lie below.
    QWidget* points = Find("Panel4");
    for (int turn = 0; turn < 20 && !InView(points, scroller); ++turn) {
        input.MoveTo(Key(5));
        input.ButtonDown(5);
        input.ButtonUp(5);
    }
    EXPECT_TRUE(InView(points, scroller));
    EXPECT_TRUE(InView(Find("Panel3"), scroller));
    EXPECT_TRUE(Screen().ClockRunning) << "scrolling pressed nothing";
}

}  // namespace
}  // namespace parumin::testing
