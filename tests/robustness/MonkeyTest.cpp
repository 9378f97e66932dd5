// The monkey at the drill window: 60,000 mouse and key events sent through the windows per run
// (the clock's ticks come on top and are counted apart), from a few fixed seeds and one random
// seed that is printed. To replay a run, set PARUMIN_MONKEY_SEED to the seed it printed
// and run the test named Random; PARUMIN_MONKEY_EVENTS changes the number of window events.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "Monkey.h"

namespace parumin::testing {
namespace {

// The offscreen platform says, at every menu the monkey opens, that it can neither raise a
// window nor grab the keyboard; thousands of these notices would bury the report.
QtMessageHandler g_defaultHandler = nullptr;
void WithoutOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    g_defaultHandler(type, context, message);
}

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// A seed of 0 stands for a fresh random one.
class MonkeyRun : public ::testing::TestWithParam<std::uint64_t> {};

constexpr long kWindowEvents = 60000;

TEST_P(MonkeyRun, EveryInvariantHoldsThroughSixtyThousandWindowEvents) {
    const std::uint64_t random = (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
    const std::uint64_t seed = GetParam() ? GetParam() : FromEnvironment("PARUMIN_MONKEY_SEED", random);
    const long events = static_cast<long>(FromEnvironment("PARUMIN_MONKEY_EVENTS", kWindowEvents));
    std::cout << "monkey seed " << seed << " (replay: PARUMIN_MONKEY_SEED=" << seed << ")" << std::endl;
    ::testing::Test::RecordProperty("seed", std::to_string(seed));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    g_defaultHandler = qInstallMessageHandler(WithoutOffscreenNotices);
    const auto start = std::chrono::steady_clock::now();
    Monkey monkey(seed, std::filesystem::path(folder.path().toStdString()) / "parumin.ini");
    const MonkeyReport report = monkey.Run(events);
    qInstallMessageHandler(g_defaultHandler);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const WindowEvents& sent = report.windowEvents;
    std::cout << sent.Total() << " window events in " << report.steps << " steps, " << seconds << " s: " << sent.clicks
              << " clicks, " << sent.rightClicks << " right clicks, " << sent.doubleClicks << " double clicks, "
              << sent.pressesReleasedElsewhere << " presses released elsewhere, " << sent.drags << " drags, "
              << sent.keys << " keys, " << sent.heldKeys << " held keys (" << sent.keyRepeats << " repeats)\n"
              << "besides them: " << report.ticks << " clock ticks, " << report.inputMethodCommits
              << " input-method commits, " << report.focusChanges << " changes of the active window; " << report.wins
              << " wins, " << report.timeOuts << " time-outs, " << report.errorBoxes << " error boxes, "
              << report.restarts << " restarts" << std::endl;
    std::string failure;
    for (const std::string& line : report.failure) failure += line + "\n";
    EXPECT_TRUE(report.failure.empty()) << "seed " << seed << "\n" << failure;
    // Only the events sent through the windows count; the step that reaches the number may
    // send a few more.
    EXPECT_GE(sent.Total(), events);
    // A monkey that never wins, never runs out of time or never closes has not been around
    // the game; its silence would prove little.
    if (events >= kWindowEvents) {
        EXPECT_GT(report.wins, 0);
        EXPECT_GT(report.timeOuts, 0);
        EXPECT_GT(report.restarts, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun,
                         ::testing::Values(std::uint64_t{20240611}, std::uint64_t{7}, std::uint64_t{0}),
                         [](const auto& info) { return info.param ? "Seed" + std::to_string(info.param) : "Random"; });

}  // namespace
}  // namespace parumin::testing
