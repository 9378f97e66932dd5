// The settings file as the window uses it at start-up: load, hand to the engine, show the
// summary labels.

#include <gtest/gtest.h>

#include "DrillEngine.h"
#include "Settings.h"
#include "TempFolder.h"

namespace parumin {
namespace {

// One row of the table: the file's bytes, then the engine's values and the label texts expected
// from them. The limit is kept in seconds but shown in whole minutes, a half going to the even
// neighbour: 30 is 0.5 and shows "0", 210 is 3.5 and shows "4".
struct StartCase {
    std::string file;
    std::int32_t problemCount;
    std::string problemCountLabel;  // Label11
    std::int32_t timeLimit;
    std::string timeLimitLabel;  // Label12
};

TEST(SummaryLabels, ShowWhatTheFileHeldAfterTheCounterRule) {
    // Negative, non-numeric, fractional and blank values end up as 2 and 60, just as when there is
    // no file, while 0 is kept. Both 0x0A and $A are read as hexadecimal 10.
    const StartCase cases[] = {
        {"", 2, "2", 60, "1"},
        {"[seigenjikan]\r\nseigenjikan=90\r\n", 2, "2", 90, "2"},
        {"[seigenjikan]\r\nseigenjikan=150\r\n", 2, "2", 150, "2"},  // 2.5 minutes, to the even 2
        {"[seigenjikan]\r\nseigenjikan=30\r\n", 2, "2", 30, "0"},
        {"[seigenjikan]\r\nseigenjikan=210\r\n", 2, "2", 210, "4"},
        {"[seigenjikan]\r\nseigenjikan=0\r\n", 2, "2", 0, "0"},
        {"[mondaisuu]\r\nmondaisuu=-5\r\n[seigenjikan]\r\nseigenjikan=-60\r\n", 2, "2", 60, "1"},
        {"[mondaisuu]\r\nmondaisuu=abc\r\n", 2, "2", 60, "1"},
        {"[mondaisuu]\r\nmondaisuu=7.5\r\n", 2, "2", 60, "1"},
        {"[mondaisuu]\r\nmondaisuu=\r\n", 2, "2", 60, "1"},
        {"[mondaisuu]\r\nmondaisuu=0x0A\r\n", 10, "10", 60, "1"},
        {"[mondaisuu]\r\nmondaisuu=$A\r\n", 10, "10", 60, "1"},
        {"[mondaisuu]\r\nmondaisuu=0\r\n", 0, "0", 60, "1"},
    };
    for (const StartCase& c : cases) {
        testing::TempFolder folder;
        const auto file = folder / "parumin.ini";
        // The row with empty text writes nothing, so it covers a missing file rather than an empty
        // one.
        if (!c.file.empty()) testing::WriteBytes(file, c.file);
        SilentView view;
        MersenneRandom random;
        SystemClock clock;
        DrillEngine engine(view, random, clock);

        StoredSettings stored;
        LoadSettings(file, stored);
        engine.ApplyStoredSettings(stored);
        engine.ShowSummaryLabels();
        // EXPECT lets the remaining rows run after a failure, and the streamed file text tells
        // which row failed.
        EXPECT_EQ(engine.State().ProblemCount, c.problemCount) << c.file;
        EXPECT_EQ(engine.Screen().ProblemCountText, c.problemCountLabel) << c.file;
        EXPECT_EQ(engine.State().TimeLimit, c.timeLimit) << c.file;
        EXPECT_EQ(engine.Screen().TimeLimitText, c.timeLimitLabel) << c.file;
    }
}

}  // namespace
}  // namespace parumin
