/*
 * Turns the drill's state and screen texts into short Japanese sentences for a listener. The
 * sentence functions keep no state and build on one another: numbers go through SpokenNumbers, and
 * longer reports are clauses strung together by Joined. Only Announcer remembers anything, namely
 * the points and start caption it last told, so its result depends on earlier calls, while the
 * other functions depend on their arguments alone.
 */
#include "Speech.h"

#include <vector>

#include "Kinds.h"

namespace parumin {

namespace {

// The word read for each operation's sign.
std::string_view WordFor(Operation operation) {
    switch (operation) {
        case Operation::Add: return "たす";
        case Operation::Subtract: return "ひく";
        case Operation::Multiply: return "かける";
    }
    return "";
}

// The sign as it stands when no kind uses it (only a hand-edited settings file makes one).
std::string SpokenSign(std::string_view sign) {
    for (const KindRow& row : kKinds)
        if (row.Sign == sign) return std::string(WordFor(row.operation));
    return std::string(sign);
}

std::string Number(std::int64_t value) { return SpokenNumbers(std::to_string(value)); }

// Puts "、" before a part only once the sentence has text, so no parts give "". An empty part after
// the first would still add its "、", so callers leave such parts out.
std::string Joined(const std::vector<std::string>& parts) {
    std::string sentence;
    for (const std::string& part : parts) sentence += (sentence.empty() ? "" : "、") + part;
    return sentence;
}

// The time left is told at half-time and this many seconds before the end.
constexpr int kLastSecondsTold = 10;

}  // namespace

std::string SpokenNumbers(std::string_view text) {
    std::string spoken;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        // U+FF10 FULLWIDTH DIGIT ZERO to U+FF19, three bytes each in UTF-8.
        if (rest.size() >= 3 && rest.substr(0, 2) == "\xEF\xBC" && rest[2] >= '\x90' && rest[2] <= '\x99') {
            spoken += static_cast<char>('0' + (rest[2] - '\x90'));
            // With the loop's own ++i this steps over all three bytes of the digit.
            i += 2;
        } else if (rest.size() >= 2 && rest[0] == '-' && rest[1] >= '0' && rest[1] <= '9') {
            // Only the sign is replaced here; the digit after it is read on the next pass, so "-5"
            // becomes "マイナス5".
            spoken += "マイナス";
        } else {
            spoken += rest[0];
        }
    }
    return spoken;
}

std::string ProblemSentence(const TDrillState& state, const DrillScreen& screen) {
    return SpokenNumbers(screen.FirstOperandText) + " " + SpokenSign(state.OperatorSign) + " " +
           SpokenNumbers(screen.SecondOperandText) + " は？";
}

std::string AnswerSentence(std::string_view answer) {
    return answer.empty() || answer == kUnknown ? "こたえ なし" : "こたえ " + SpokenNumbers(answer);
}

std::string TimeBacksSentence(int left) { return "あと " + Number(left) + "かい"; }

std::string TimeLeftSentence(const TDrillState& state) {
    return "のこり " + Number(std::int64_t{state.TimeLimit} - state.Elapsed) + "びょう";
}

bool IsClockMoment(const TDrillState& state) {
    const std::int64_t left = std::int64_t{state.TimeLimit} - state.Elapsed;
    // Equality makes each moment last one second, and a clock that jumps past it tells nothing. A
    // limit of 45 halves to 22; a limit of 20 has both moments at 10 and still gives one sentence;
    // 15 has only the one at 10; 10 or less has none.
    const bool halfTime = state.TimeLimit >= 2 * kLastSecondsTold && left == state.TimeLimit / 2;
    const bool lastSeconds = state.TimeLimit > kLastSecondsTold && left == kLastSecondsTold;
    return halfTime || lastSeconds;
}

std::string ClockSentence(const TDrillState& state, const DrillScreen& screen, const DrillNews& news) {
    return news.Clock && screen.ClockRunning && IsClockMoment(state) ? TimeLeftSentence(state) : std::string();
}

std::string WhereAmISentence(const TDrillState& state, const DrillScreen& screen) {
    // An unknown first operand alone marks that there is no problem to read.
    const std::string problem =
        screen.FirstOperandText == kUnknown ? std::string("もんだい なし") : ProblemSentence(state, screen);
    return Joined({problem, AnswerSentence(screen.AnswerDisplay), TimeLeftSentence(state),
                   Number(state.ProblemCount) + "もんのうち " + Number(state.Solved) + "もん できた"});
}

std::string Announcer::Next(const TDrillState& state, const DrillScreen& screen, const DrillNews& news) {
    std::vector<std::string> parts;
    if (news.Greeting) {
        // The panel's title, then its question, or the greeting of a child it knows.
        parts.push_back(kWelcomeTitle);
        parts.push_back(screen.WelcomeQuestion +
                        (state.PlayerName.empty() ? std::string() : " " + state.PlayerName + screen.WelcomeSuffix));
    }
    if (news.Kind) parts.push_back(state.KindTitle);
    if (news.Problem) parts.push_back(ProblemSentence(state, screen));
    if (news.Answer) parts.push_back(AnswerSentence(screen.AnswerDisplay));
    if (news.Verdict && !screen.Verdict.empty()) parts.push_back(screen.Verdict);
    if (news.TimeBack) parts.push_back(TimeBacksSentence(state.TimeBacksLeft) + "、" + TimeLeftSentence(state));
    // Compared with the text last told rather than flagged by the news, so a first call that finds
    // the initial captions stays silent about them. Storing the new text keeps the next call from
    // repeating it.
    if (screen.PointsText != m_points) {
        m_points = screen.PointsText;
        parts.push_back(SpokenNumbers(m_points));
    }
    if (screen.StartCaption != m_startCaption) {
        m_startCaption = screen.StartCaption;
        parts.push_back(m_startCaption);
    }
    return Joined(parts);
}

}  // namespace parumin
