#pragma once
// What a child who cannot see the screen is told, in the game's own words: the new problem as
// a question, the answer as it is typed, the verdict, the points and the start key's caption.
// Plain text from the drill's state; the window hands it to the screen reader.

#include <string>
#include <string_view>

#include "DrillScreen.h"
#include "DrillState.h"

namespace parumin {

// What an operation makes news of, besides the points and the start key, which are told
// whenever they change.
enum class News { None, Problem, Answer, Verdict };

class Announcer {
public:
    // The operation about to run; a failed one has no news.
    void Expect(News news) { m_expected = news; }
    // What the screen shows now that the listener has not yet been told, or "" when nothing is
    // new. The expected news is told once, at the first look after its operation began.
    std::string Next(const TDrillState& state, const DrillScreen& screen);

private:
    News m_expected = News::None;
    std::string m_points = kPointsCaption;
    std::string m_startCaption = kStart;
};

// "１１ たす ９９ は？": the written sum read out, its numbers in full-width digits.
std::string ProblemSentence(const TDrillState& state, const DrillScreen& screen);
// "こたえ ２３", or "こたえ なし" once the answer is wiped.
std::string AnswerSentence(std::string_view answer);
// The time-back picture's description: "あと ３かい".
std::string TimeBacksSentence(int left);
// ASCII digits and minus signs as their full-width forms, which a Japanese voice reads as
// numbers; every other character as it is.
std::string FullWidthDigits(std::string_view text);

}  // namespace parumin
