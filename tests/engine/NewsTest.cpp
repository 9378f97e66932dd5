// The news that each operation records for a listener: what it changed, recorded once, and
// nothing for an operation that changed nothing or failed.

#include "EngineFixture.h"

namespace parumin::testing {
namespace {

class NewsTest : public EngineTest {
protected:
    NewsTest() {
        engine.ConfirmName("たろう");
        engine.TakeNews();
    }
    static DrillNews Only(bool DrillNews::*item) {
        DrillNews news;
        news.*item = true;
        return news;
    }
};

TEST_F(NewsTest, EachOperationRecordsWhatItChangedOnce) {
    engine.StartOrStop();
    EXPECT_EQ(engine.TakeNews(), DrillNews{});  // the start key's caption tells itself

    engine.NewProblem();
    EXPECT_EQ(engine.TakeNews(), Only(&DrillNews::Problem));
    EXPECT_EQ(engine.TakeNews(), DrillNews{});  // taken: the record starts afresh

    engine.TypeDigit('7');
    EXPECT_EQ(engine.TakeNews(), Only(&DrillNews::Answer));
    engine.WipeAnswer();
    EXPECT_EQ(engine.TakeNews(), Only(&DrillNews::Answer));

    TypeNumber(state().ExpectedAnswer + 1);
    engine.TakeNews();
    engine.CheckAnswer();
    EXPECT_EQ(engine.TakeNews(), Only(&DrillNews::Verdict));

    engine.Tick();
    EXPECT_EQ(engine.TakeNews(), Only(&DrillNews::Clock));
    Ticks(5);
    engine.TakeNews();
    engine.TimeBack();
    EXPECT_EQ(engine.TakeNews(), Only(&DrillNews::TimeBack));
    engine.TimeBack();  // two seconds left to wind back: no time-back happens
    EXPECT_EQ(engine.TakeNews(), DrillNews{});

    engine.StartOrStop();
    engine.TakeNews();
    engine.Tick();  // a stopped clock's stray tick moves nothing
    engine.NextKind();
    EXPECT_EQ(engine.TakeNews(), Only(&DrillNews::Kind));
}

TEST_F(NewsTest, AFailedCheckOrAKindOutsideTheTableRecordsNothing) {
    engine.StartOrStop();
    engine.NewProblem();
    for (int i = 0; i < 11; ++i) engine.TypeDigit('9');  // more than a 32-bit number holds
    engine.TakeNews();
    EXPECT_THROW(engine.CheckAnswer(), DrillFailure);
    EXPECT_EQ(engine.TakeNews(), DrillNews{});

    engine.StartOrStop();
    StoredSettings stored = engine.CurrentSettings("");
    stored.KindTitle = "わりざん";  // a hand-edited file's title: "⇔" cannot move from it
    engine.ApplyStoredSettings(stored);
    engine.NextKind();
    engine.NewProblem();
    EXPECT_EQ(engine.TakeNews(), DrillNews{});
}

TEST_F(NewsTest, TheWelcomeGreetsEveryChild) {
    for (const char* name : {"", "はなこ"}) {
        engine.Greet(name);
        EXPECT_EQ(engine.TakeNews(), Only(&DrillNews::Greeting)) << name;
    }
}

// A listener told at the mirror before the goal's first message hears the verdict first.
TEST_F(NewsTest, TheVerdictIsRecordedBeforeTheGoalsMessagesShow) {
    struct TakingView : RecordingView {
        void Mirror() override { newsAtMirror.push_back(owner->TakeNews()); }
        DrillEngine* owner = nullptr;
        std::vector<DrillNews> newsAtMirror;
    } taking;
    DrillEngine goalEngine{taking, random, clock};
    taking.owner = &goalEngine;
    goalEngine.ConfirmName("たろう");
    goalEngine.StartOrStop();
    for (int i = 0; i < 2; ++i) {
        goalEngine.NewProblem();
        const std::string digits = std::to_string(goalEngine.State().ExpectedAnswer);
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) goalEngine.TypeDigit(*it);
        goalEngine.TakeNews();
        taking.newsAtMirror.clear();
        goalEngine.CheckAnswer();
    }
    // The goal, the win and the bonus each mirror first; the verdict comes with the first.
    ASSERT_EQ(taking.newsAtMirror.size(), 3u);
    EXPECT_EQ(taking.newsAtMirror[0], Only(&DrillNews::Verdict));
    EXPECT_EQ(taking.newsAtMirror[1], DrillNews{});
}

}  // namespace
}  // namespace parumin::testing
