// A box answered with one quick tap of Return closes, whatever came before: a release that went
// to no window of ours (the box it closed is gone, the next one not yet focused) must not make
// the next real press look like a held key's repeat.

#include "InputFixture.h"

namespace parumin::testing {
namespace {

// Answers each message box with one tap of Return, `gapMs` after the box has the keyboard; a
// box still open two seconds after its tap is counted as lost and tapped again.
class TapAnswerer {
public:
    TapAnswerer(XInput& input, int gapMs, int holdMs) : m_input(input), m_gapMs(gapMs), m_holdMs(holdMs) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start();
    }
    int Boxes() const { return m_boxes; }
    int Lost() const { return m_lost; }

private:
    static constexpr int kClosesWithinMs = 2000;

    void Tick() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow()) return;
        if (box != m_box) {
            m_box = box;
            ++m_boxes;
            m_tapped = false;
            m_since.start();
        }
        if (!m_tapped && m_since.elapsed() >= m_gapMs) {
            m_tapped = true;
            m_since.start();
            // With the pointer over no window of ours, a key that comes up while no window has
            // the keyboard goes to no window of ours either.
            m_input.MoveToScreen({0, 0});
            m_input.QuickTap("Return", m_holdMs, [box] { return !box || !box->isVisible(); });
        } else if (m_tapped && m_since.elapsed() > kClosesWithinMs) {
            ++m_lost;
            m_tapped = false;
        }
    }

    XInput& m_input;
    const int m_gapMs;
    const int m_holdMs;
    QTimer m_timer;
    QPointer<QMessageBox> m_box;
    QElapsedTimer m_since;
    bool m_tapped = false;
    int m_boxes = 0;
    int m_lost = 0;
};

struct Tap {
    int gapMs;
    int holdMs;
};

void PrintTo(const Tap& tap, std::ostream* os) { *os << tap.holdMs << " ms tap " << tap.gapMs << " ms after the box"; }

class QuickTaps : public RealInputTest, public ::testing::WithParamInterface<Tap> {};

TEST_P(QuickTaps, CloseEveryBoxOfAWonRun) {
    answerer.Stop();
    TapAnswerer taps(input, GetParam().gapMs, GetParam().holdMs);
    Open();
    PassWelcomeByMouse();
    constexpr int kRuns = 3;
    for (int run = 0; run < kRuns; ++run) {
        StartByMouse();
        for (int problem = 0; problem < 2; ++problem) {
            NewProblemByMouse();
            TypeAnswer(RightAnswer());
            CheckByMouse();
        }
        ASSERT_TRUE(WaitUntil([&] { return Screen().StartCaption == "もういちど"; }, 60000)) << "run " << run;
    }
    EXPECT_GE(taps.Boxes(), 2 * kRuns) << "the goal and the win, each run";
    EXPECT_EQ(taps.Lost(), 0) << "boxes that a tap did not close, of " << taps.Boxes();
}

INSTANTIATE_TEST_SUITE_P(Gaps, QuickTaps, ::testing::Values(Tap{50, 14}, Tap{300, 14}, Tap{300, 5}, Tap{1200, 20}),
                         [](const auto& info) {
                             return "After" + std::to_string(info.param.gapMs) + "msHeld" +
                                    std::to_string(info.param.holdMs) + "ms";
                         });

}  // namespace
}  // namespace parumin::testing
