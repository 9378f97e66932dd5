#pragma once
// Test doubles for the engine: a view that records what the child would see, a random source
// that plays a script of draws, and a clock that reads a fixed time.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "DrillEngine.h"
#include "Failure.h"

namespace parumin::testing {

class RecordingView : public DrillView {
public:
    struct Message {
        std::string text;
        bool isError;
        DrillScreen screenBehind;  // what was mirrored just before the box came up
        std::int32_t pointsBehind;
    };

    void ShowMessage(const std::string& text) override { Record(text, false); }
    void ShowError(const std::string& text) override { Record(text, true); }
    void Beep() override { ++beeps; }
    void Mirror() override { ++mirrors; }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Message& m : messages) texts.push_back(m.text);
        return texts;
    }

    const DrillEngine* engine = nullptr;
    std::vector<Message> messages;
    int beeps = 0;
    int mirrors = 0;

private:
    void Record(const std::string& text, bool isError) {
        messages.push_back(
            {text, isError, engine ? engine->Screen() : DrillScreen{}, engine ? engine->State().Points : 0});
    }
};

// Plays the scripted values in order and records every n asked for; once the script is used
// up it draws from a real source, so a long run needs no script.
class ScriptedRandom : public RandomSource {
public:
    void Seed(std::uint32_t seed) override {
        seeds.push_back(seed);
        m_fallback.Seed(seed);
    }
    std::int32_t Draw(std::int32_t n) override {
        asked.push_back(n);
        if (script.empty()) return m_fallback.Draw(n);
        const std::int32_t value = script.front();
        script.pop_front();
        return value;
    }
    std::deque<std::int32_t> script;
    std::vector<std::int32_t> asked;
    std::vector<std::uint32_t> seeds;

private:
    MersenneRandom m_fallback;
};

class FixedClock : public DrillClock {
public:
    std::uint32_t MillisecondsSinceMidnightUtc() override { return now; }
    std::uint32_t now = 12345;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { view.engine = &engine; }

    const TDrillState& state() const { return engine.State(); }
    const DrillScreen& screen() const { return engine.Screen(); }

    // Types a number the way a child writes a result: ones first.
    void TypeNumber(std::int32_t value) {
        const std::string digits = std::to_string(value);
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) engine.TypeDigit(*it);
    }
    void AnswerCorrectly() {
        engine.NewProblem();
        TypeNumber(state().ExpectedAnswer);
        engine.CheckAnswer();
    }
    void AnswerWrongly() {
        engine.NewProblem();
        TypeNumber(state().ExpectedAnswer + 1);
        engine.CheckAnswer();
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) engine.Tick();
    }

    RecordingView view;
    ScriptedRandom random;
    FixedClock clock;
    DrillEngine engine{view, random, clock};
};

}  // namespace parumin::testing
