// What the window manager offers on the frame of the About box: a close box only, no minimise
// and no maximise, as on the message boxes. A Qt window asks for its frame's buttons in its
// Motif hints; openbox reads them for what a window may do, then publishes what it allows in
// _NET_WM_ALLOWED_ACTIONS. openbox grants minimise to every dialog whatever its hints (the
// message boxes get it too), so on openbox the box can only match the message boxes, and its
// own hints must ask for no more than theirs.

#include <QApplication>
#include <QMessageBox>
#include <QWindow>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "InputFixture.h"

// Xlib last: its macros (None, Status, Bool) clash with names in Qt and GoogleTest.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace parumin::testing {
namespace {

// The Motif hints' fields and bits, as window managers read them.
constexpr long kHintsFunctions = 1L << 0;
constexpr long kHintsDecorations = 1L << 1;
constexpr long kFunctionAll = 1L << 0, kFunctionMinimize = 1L << 3, kFunctionMaximize = 1L << 4,
               kFunctionClose = 1L << 5;
constexpr long kDecorAll = 1L << 0, kDecorMinimize = 1L << 5, kDecorMaximize = 1L << 6;

// What a top-level window asks of the window manager and what the window manager allows it.
struct Offer {
    long hintFlags = 0, functions = 0, decorations = 0;
    std::set<std::string> actions;  // _NET_WM_ACTION_CLOSE and so on
};

class XProperties {
public:
    XProperties() : m_display(XOpenDisplay(nullptr)) {}
    ~XProperties() {
        if (m_display) XCloseDisplay(m_display);
    }
    XProperties(const XProperties&) = delete;
    XProperties& operator=(const XProperties&) = delete;

    Offer OfferOn(const QWidget* window) const {
        Offer offer;
        const std::vector<long> hints = Longs(window, "_MOTIF_WM_HINTS", AnyPropertyType);
        if (hints.size() >= 3) {
            offer.hintFlags = hints[0];
            offer.functions = hints[1];
            offer.decorations = hints[2];
        }
        for (const long atom : Longs(window, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
            char* name = XGetAtomName(m_display, static_cast<Atom>(atom));
            offer.actions.insert(name);
            XFree(name);
        }
        return offer;
    }

private:
    std::vector<long> Longs(const QWidget* window, const char* property, Atom type) const {
        Atom actualType;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        std::vector<long> values;
        if (XGetWindowProperty(m_display, static_cast<::Window>(window->winId()),
                               XInternAtom(m_display, property, False), 0, 64, False, type, &actualType, &format,
                               &count, &after, &data) == Success &&
            data) {
            // Xlib hands 32-bit items over as longs.
            const long* items = reinterpret_cast<const long*>(data);
            values.assign(items, items + count);
        }
        if (data) XFree(data);
        return values;
    }

    Display* m_display;
};

// Takes down what the first message box is offered, as soon as the window manager has said it:
// before the box can be active, so before anyone can answer it.
class MessageBoxWatch : public QObject {
public:
    explicit MessageBoxWatch(const XProperties& x) : m_x(x) { qApp->installEventFilter(this); }
    ~MessageBoxWatch() override { qApp->removeEventFilter(this); }
    const std::optional<Offer>& Seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent*) override {
        if (m_seen || !watched->isWindowType()) return false;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!qobject_cast<QMessageBox*>(top) || top->windowHandle() != watched || !top->isVisible()) continue;
            Offer offer = m_x.OfferOn(top);
            if (!offer.actions.empty()) m_seen = std::move(offer);
        }
        return false;
    }

private:
    const XProperties& m_x;
    std::optional<Offer> m_seen;
};

using WindowActions = RealInputTest;

TEST_F(WindowActions, TheAboutBoxAsksForACloseBoxOnlyAsTheMessageBoxesDo) {
    XProperties x;
    Open();
    ChooseMenuItem("N2", "N6");
    TAboutBox* about = AwaitAboutBox();
    ASSERT_TRUE(about && QTest::qWaitForWindowExposed(about, 15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !x.OfferOn(about).actions.empty(); }, 15000))
        << "the window manager published no allowed actions";
    const Offer aboutOffer = x.OfferOn(about);

    ASSERT_EQ(aboutOffer.hintFlags & (kHintsFunctions | kHintsDecorations), kHintsFunctions | kHintsDecorations);
    EXPECT_EQ(aboutOffer.functions & (kFunctionAll | kFunctionMinimize | kFunctionMaximize), 0);
    EXPECT_NE(aboutOffer.functions & kFunctionClose, 0);
    EXPECT_EQ(aboutOffer.decorations & (kDecorAll | kDecorMinimize | kDecorMaximize), 0);
    EXPECT_TRUE(aboutOffer.actions.count("_NET_WM_ACTION_CLOSE"));
    EXPECT_FALSE(aboutOffer.actions.count("_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(aboutOffer.actions.count("_NET_WM_ACTION_MAXIMIZE_VERT"));
    EXPECT_FALSE(aboutOffer.actions.count("_NET_WM_ACTION_RESIZE"));

    // The farewell, a message box, asked for by the menu's "しゅうりょう".
    MessageBoxWatch watch(x);
    ChooseMenuItem("File1", "N5");
    ASSERT_TRUE(watch.Seen().has_value()) << "no message box was seen";
    EXPECT_EQ(aboutOffer.hintFlags, watch.Seen()->hintFlags);
    EXPECT_EQ(aboutOffer.functions, watch.Seen()->functions);
    EXPECT_EQ(aboutOffer.decorations, watch.Seen()->decorations);
    EXPECT_EQ(aboutOffer.actions, watch.Seen()->actions);
}

// KWin (with its Breeze frame) offers every box a minimise button, whatever the box asks for;
// run by scripts/check-window-managers.sh under KWin only, since the button's place is Breeze's:
// the second button from the right of the title bar, 54 pixels left of the box's right edge, in
// the middle of the 40-pixel bar.
using KWinFrame = RealInputTest;

TEST_F(KWinFrame, AMinimisedAboutBoxComesBackWhenChosenAgain) {
    Open();
    ChooseMenuItem("N2", "N6");
    TAboutBox* about = AwaitAboutBox();
    ASSERT_TRUE(about && QTest::qWaitForWindowActive(about, 15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !input.FrameOnScreen(about).isNull(); }, 10000));
    const QPoint clientTopRight = about->mapToGlobal(QPoint(about->width(), 0));
    // KWin takes clicks on a frame only once it has drawn it; a click too early is made again.
    bool minimised = false;
    for (int click = 0; click < 5 && !minimised; ++click) {
        input.ClickOnFrame({clientTopRight.x() - 54, clientTopRight.y() - 20});
        minimised = QTest::qWaitFor([&] { return about->isMinimized(); }, 3000);
    }
    ASSERT_TRUE(minimised) << "the window manager minimised nothing";

    ChooseMenuItem("N2", "N6");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !about->isMinimized(); }, 10000)) << "the box is back";
    EXPECT_TRUE(QTest::qWaitForWindowActive(about, 10000)) << "and in front";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto state = input.AtomNames(about, "_NET_WM_STATE");
            return std::count(state.begin(), state.end(), "_NET_WM_STATE_HIDDEN") == 0;
        },
        10000))
        << "KWin holds it shown";
}

}  // namespace
}  // namespace parumin::testing
