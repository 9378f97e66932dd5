#pragma once
// What a child who cannot see the screen is told, in the game's own words: the greeting, the
// kind after "⇔", the new problem as a question, the answer as it is typed, the verdict, the
// time-backs and the time left, the points and the start key's caption; and, when the child
// asks, where the race stands. Plain text from the drill's state and the news of its
// operations; the window hands it to the screen reader.

#include <string>
#include <string_view>

#include "DrillNews.h"
#include "DrillScreen.h"
#include "DrillState.h"

namespace parumin {

class Announcer {
public:
    // What the listener has not yet been told: the news of the operations since the last look
    // (but the clock's, ClockSentence), and the points and the start key's caption whenever they
    // have changed. "" when nothing is new.
    std::string Next(const TDrillState& state, const DrillScreen& screen, const DrillNews& news);

private:
    std::string m_points = kPointsCaption;
    std::string m_startCaption = kStart;
};

// "11 たす 99 は？": the written sum read out.
std::string ProblemSentence(const TDrillState& state, const DrillScreen& screen);
// "こたえ 23", or "こたえ なし" before a digit is typed and once the answer is wiped.
std::string AnswerSentence(std::string_view answer);
// The time-back picture's description: "あと 3かい".
std::string TimeBacksSentence(int left);
// "のこり 20びょう": the seconds left of the run's time.
std::string TimeLeftSentence(const TDrillState& state);
// Whether the clock has reached a moment at which the time left is told: half-time, and ten
// seconds before the end.
bool IsClockMoment(const TDrillState& state);
// The time left when a second of a running race has just brought the clock to such a moment,
// else "".
std::string ClockSentence(const TDrillState& state, const DrillScreen& screen, const DrillNews& news);
// Where the race stands, in one sentence: the problem on show, the answer typed so far, the
// time left, and the problems solved of the run's count.
std::string WhereAmISentence(const TDrillState& state, const DrillScreen& screen);
// Numbers as a Japanese voice reads them: in ASCII digits (espeak-ng's Japanese voice says
// nothing at all for full-width ones, so those become ASCII too), a minus sign before a number
// as "マイナス", which it would drop; every other character as it is.
std::string SpokenNumbers(std::string_view text);

}  // namespace parumin
