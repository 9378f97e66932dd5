// The monkey at the drill window: 100,000 events per run from a printed seed. To replay a
// run, set PARUMIN_MONKEY_SEED to the seed it printed; PARUMIN_MONKEY_EVENTS changes the
// number of events.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "Monkey.h"

namespace parumin::testing {
namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

TEST(Monkey, EveryInvariantHoldsAfterEachOfAHundredThousandRandomEvents) {
    const std::uint64_t seed =
        FromEnvironment("PARUMIN_MONKEY_SEED", (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}());
    const long events = static_cast<long>(FromEnvironment("PARUMIN_MONKEY_EVENTS", 100000));
    std::cout << "monkey seed " << seed << " (replay: PARUMIN_MONKEY_SEED=" << seed << ")" << std::endl;
    ::testing::Test::RecordProperty("seed", std::to_string(seed));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto start = std::chrono::steady_clock::now();
    Monkey monkey(seed, std::filesystem::path(folder.path().toStdString()) / "parumin.ini");
    const MonkeyReport report = monkey.Run(events);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::cout << report.events << " events in " << seconds << " s: " << report.wins << " wins, " << report.timeOuts
              << " time-outs, " << report.errorBoxes << " error boxes, " << report.restarts << " restarts" << std::endl;
    std::string failure;
    for (const std::string& line : report.failure) failure += line + "\n";
    EXPECT_TRUE(report.failure.empty()) << "seed " << seed << "\n" << failure;
    EXPECT_EQ(report.events, events);
    // A monkey that never wins, never runs out of time or never closes has not been around
    // the game; its silence would prove little.
    if (events >= 100000) {
        EXPECT_GT(report.wins, 0);
        EXPECT_GT(report.timeOuts, 0);
        EXPECT_GT(report.restarts, 0);
    }
}

}  // namespace
}  // namespace parumin::testing
