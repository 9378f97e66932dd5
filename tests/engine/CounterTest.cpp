#include <gtest/gtest.h>

#include <vector>

#include "BoundedCounter.h"

namespace parumin {
namespace {

struct CounterFixture : ::testing::Test {
    std::int32_t position = 0;
    std::int32_t maximum = 2;
    std::vector<std::int32_t> seen;  // the position each change operation saw
    BoundedCounter counter{position, maximum, [this] { seen.push_back(position); }};
};

TEST_F(CounterFixture, ClampsAndRunsTheChangeOnlyOnARealChange) {
    counter.SetPosition(5);  // from below: stops at the maximum, one change
    EXPECT_EQ(position, 2);
    counter.SetPosition(3);  // already at the maximum: nothing
    counter.SetPosition(2);  // the same value: nothing
    EXPECT_EQ(seen, (std::vector<std::int32_t>{2}));
    counter.SetPosition(-4);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{2, 0}));
}

TEST_F(CounterFixture, MaximumIgnoresNegativesAndPullsThePositionDown) {
    counter.SetPosition(2);
    counter.SetMaximum(-5);
    EXPECT_EQ(maximum, 2);
    counter.SetMaximum(1);
    EXPECT_EQ(position, 1);
    counter.SetMaximum(10);  // raising it leaves the position alone
    EXPECT_EQ(position, 1);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{2, 1}));
    counter.SetMaximum(0);
    EXPECT_EQ(position, 0);
}

TEST(BoundedCounterNesting, TheChangeRunsBeforeTheSetterReturnsAndMayResetNested) {
    std::int32_t position = 0, maximum = 3;
    std::vector<std::string> log;
    BoundedCounter* self = nullptr;
    BoundedCounter counter{position, maximum, [&] {
                               log.push_back("change to " + std::to_string(position));
                               if (position == maximum) self->SetPosition(0);  // like a goal check resetting its bar
                           }};
    self = &counter;
    counter.SetPosition(3);
    log.push_back("setter returned");
    EXPECT_EQ(log, (std::vector<std::string>{"change to 3", "change to 0", "setter returned"}));
    EXPECT_EQ(position, 0);
}

}  // namespace
}  // namespace parumin
