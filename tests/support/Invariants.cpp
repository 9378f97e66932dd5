#include "Invariants.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "NumberText.h"
#include "SumShown.h"

namespace parumin {

namespace {

using Broken = std::vector<std::string>;

// The game's own texts and numbers, written out here rather than taken from the drill's
// constants, so that a wrong constant breaks a rule instead of agreeing with it.
constexpr const char* kUnknownText = "？";
constexpr const char* kPointsWord = "ポイント";
constexpr const char* kStartCaption = "スタート";
constexpr const char* kStopCaption = "ストップ";
constexpr const char* kAgainCaption = "もういちど";
constexpr const char* kCorrectVerdict = "せいかい";
constexpr const char* kWrongVerdict = "ざんねん";
constexpr const char* kNoPenalty = "減点なし";
constexpr std::int32_t kTimeBacksAtStart = 20;
// The titles that choose the first six multipliers; every other title takes the seventh.
constexpr std::array<std::string_view, 6> kFirstSixTitles{"くりあがりなしのたしざん", "くりあがりありのたしざん",
                                                          "いろいろなたしざん",       "くりさがりなしのひきざん",
                                                          "くりさがりありのひきざん", "いろいろなひきざん"};

std::string Number(std::int64_t value) { return std::to_string(value); }
// Built by appending: GCC 12 at -O2 and above warns (-Wrestrict) on a chain of + here.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}
const char* OnOff(bool on) { return on ? "on" : "off"; }

// Which inputs of a problem's life are on: the problem key, the digit keys, the wipe key and
// the check key.
struct AnswerInputs {
    bool problem, digits, wipe, check;
    bool operator==(const AnswerInputs&) const = default;
};

// Waiting for a problem; typing with nothing typed; typing with digits typed; answered
// wrongly; and every input off (between runs, after a goal or a time-out).
constexpr std::array<AnswerInputs, 5> kProblemLife{{
    {true, false, false, false},
    {false, true, true, false},
    {false, true, true, true},
    {false, false, true, false},
    {false, false, false, false},
}};

bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whole minutes of a time limit, an exact half to the even neighbour, worked out in floating
// point rather than in the integer steps the drill takes.
std::optional<std::int32_t> Minutes(std::int32_t seconds) { return RoundHalfEven(seconds / 60.0); }

// The multiplier that a win of the current kind reads: that of the first of the first six
// titles that matches, and the last one for every other title.
const std::string& BonusMultiplier(const TDrillState& state) {
    for (std::size_t i = 0; i < kFirstSixTitles.size(); ++i)
        if (kFirstSixTitles[i] == state.KindTitle) return state.Multipliers[i];
    return state.Multipliers.back();
}

void CheckCounters(Broken& broken, const TDrillState& s) {
    if (s.ProblemCount < 0 || s.Solved < 0 || s.Solved > s.ProblemCount)
        broken.push_back("Solved " + Number(s.Solved) + " lies outside 0.." + Number(s.ProblemCount));
    if (s.TimeLimit < 0 || s.Elapsed < 0 || s.Elapsed > s.TimeLimit)
        broken.push_back("Elapsed " + Number(s.Elapsed) + " lies outside 0.." + Number(s.TimeLimit));
    if (s.TimeBacksLeft < 0 || s.TimeBacksLeft > kTimeBacksAtStart)
        broken.push_back("TimeBacksLeft " + Number(s.TimeBacksLeft) + " lies outside 0.." + Number(kTimeBacksAtStart));
}

void CheckRun(Broken& broken, const TDrillState& s, const DrillScreen& screen) {
    const std::string& caption = screen.StartCaption;
    if (caption != kStartCaption && caption != kStopCaption && caption != kAgainCaption)
        broken.push_back("the start key reads " + Quoted(caption));
    if (screen.ClockRunning) {
        if (screen.FileMenuEnabled) broken.push_back("the settings menu is enabled while the clock runs");
        if (screen.NextKindEnabled) broken.push_back("the kind key is enabled while the clock runs");
        if (caption != kStopCaption)
            broken.push_back("the start key reads " + Quoted(caption) + " while the clock runs");
    } else if (caption == kStopCaption && (s.Solved != s.ProblemCount || s.Elapsed < s.TimeLimit)) {
        // Only a goal reached when the time was up stops the clock and keeps "ストップ".
        broken.push_back("the clock stands while the start key reads \"ストップ\" and no late goal was reached");
    }
}

void CheckAnswerInputs(Broken& broken, const TDrillState& s, const DrillScreen& screen) {
    const AnswerInputs inputs{screen.ProblemKeyEnabled, screen.DigitKeysEnabled, screen.WipeEnabled,
                              screen.CheckKeyEnabled};
    if (std::find(kProblemLife.begin(), kProblemLife.end(), inputs) == kProblemLife.end())
        broken.push_back(std::string("the answer inputs are in no state of a problem's life: problem key ") +
                         OnOff(inputs.problem) + ", digit keys " + OnOff(inputs.digits) + ", wipe key " +
                         OnOff(inputs.wipe) + ", check key " + OnOff(inputs.check));
    if (!AllDigits(s.AnswerText)) broken.push_back("the typed answer " + Quoted(s.AnswerText) + " holds a non-digit");
    if (screen.CheckKeyEnabled && s.AnswerText.empty())
        broken.push_back("the check key is offered for an empty answer");
}

void CheckTexts(Broken& broken, const TDrillState& s, const DrillScreen& screen) {
    if (screen.PointsText != Number(s.Points) + "てん" && (screen.PointsText != kPointsWord || s.Points != 0))
        broken.push_back("the points show " + Quoted(screen.PointsText) + " for " + Number(s.Points));
    if (screen.ProblemCountText != Number(s.ProblemCount))
        broken.push_back("the problem count shows " + Quoted(screen.ProblemCountText) + " for " +
                         Number(s.ProblemCount));
    const std::optional<std::int32_t> minutes = Minutes(s.TimeLimit);
    if (!minutes || screen.TimeLimitText != Number(*minutes))
        broken.push_back("the time limit shows " + Quoted(screen.TimeLimitText) + " minutes for " +
                         Number(s.TimeLimit) + " seconds");

    const bool unknownFirst = screen.FirstOperandText == kUnknownText;
    if (!unknownFirst && screen.FirstOperandText != Number(s.FirstOperand))
        broken.push_back("the first operand shows " + Quoted(screen.FirstOperandText) + " for " +
                         Number(s.FirstOperand));
    if (screen.SecondOperandText != kUnknownText && screen.SecondOperandText != Number(s.SecondOperand))
        broken.push_back("the second operand shows " + Quoted(screen.SecondOperandText) + " for " +
                         Number(s.SecondOperand));
    if (unknownFirst != (screen.SecondOperandText == kUnknownText))
        broken.push_back("only one operand of the sum shows \"？\"");
    if (screen.AnswerDisplay != s.AnswerText && (screen.AnswerDisplay != kUnknownText || screen.DigitKeysEnabled))
        broken.push_back("the answer shows " + Quoted(screen.AnswerDisplay) + " for " + Quoted(s.AnswerText));

    if (!unknownFirst) {
        const std::int64_t first = s.FirstOperand, second = s.SecondOperand, answer = s.ExpectedAnswer;
        if (first < 0 || first > 99 || second < 0 || second > 99)
            broken.push_back("the sum on show has an operand outside 0..99: " + Number(first) + ", " + Number(second));
        if (answer < 0) broken.push_back("the sum on show asks for a negative answer, " + Number(answer));
        if (answer != first + second && answer != first - second && answer != first * second)
            broken.push_back("the answer " + Number(answer) + " is neither sum, difference nor product of " +
                             Number(first) + " and " + Number(second));
    }

    if (!screen.Verdict.empty() && screen.Verdict != kCorrectVerdict && screen.Verdict != kWrongVerdict)
        broken.push_back("the verdict reads " + Quoted(screen.Verdict));
    if (screen.HappyFaceVisible != (screen.Verdict == kCorrectVerdict))
        broken.push_back("the happy face disagrees with the verdict " + Quoted(screen.Verdict));
    if (screen.SadFaceVisible != (screen.Verdict == kWrongVerdict))
        broken.push_back("the sad face disagrees with the verdict " + Quoted(screen.Verdict));
}

const char* ActionName(PointsAction action) {
    switch (action) {
        case PointsAction::Check: return "a check";
        case PointsAction::StartOrStop: return "a press of the start key";
        case PointsAction::Tick: return "a tick";
        case PointsAction::Other: return "an operation that scores nothing";
    }
    return "an operation";
}

// The answer is judged right or wrong from the numbers on show, the title and the sign (which
// the window's rules hold their labels to), not by the drill's own answer key.
PointsChange CheckedAnswer(const DrillSnapshot& before) {
    const TDrillState& s = before.State;
    const std::optional<std::int32_t> value = ReadInt32(s.AnswerText);
    if (!value) return {0, "'" + s.AnswerText + "' は整数ではありません"};
    const std::optional<std::int64_t> right = testing::AnswerToTheSumShown(
        s.KindTitle, before.Screen.FirstOperandText, s.OperatorSign, before.Screen.SecondOperandText);
    if (*value != right) return {s.Solved > 0 && s.PenaltyText != kNoPenalty ? -1 : 0, ""};

    PointsChange change{1, ""};
    const std::int64_t solved = std::min<std::int64_t>(std::int64_t{s.Solved} + 1, s.ProblemCount);
    const bool goal = solved != s.Solved && solved == s.ProblemCount;
    // A multiplier that does not read as a number, or a bonus too big for the points, is
    // reported as an error and adds nothing.
    if (goal && s.Elapsed < s.TimeLimit)
        if (const std::optional<double> multiplier = ReadDecimal(BonusMultiplier(s)))
            if (const std::optional<std::int32_t> bonus = RoundHalfEven(*multiplier * s.ProblemCount)) {
                change.Amount += *bonus;
                change.Message = "ボーナス" + Number(*bonus) + "えんゲット！";
            }
    return change;
}

}  // namespace

std::vector<std::string> BrokenStateRules(const TDrillState& state, const DrillScreen& screen) {
    Broken broken;
    CheckCounters(broken, state);
    CheckRun(broken, state, screen);
    CheckAnswerInputs(broken, state, screen);
    CheckTexts(broken, state, screen);
    return broken;
}

PointsChange ExpectedPointsChange(PointsAction action, const DrillSnapshot& before) {
    const TDrillState& s = before.State;
    switch (action) {
        case PointsAction::Check: return CheckedAnswer(before);
        case PointsAction::StartOrStop:
            // A stop takes back the points of the run; a start scores nothing.
            return {before.Screen.ClockRunning ? -std::int64_t{s.Solved} : 0, ""};
        case PointsAction::Tick:
            // The tick that brings the clock to its limit deducts the points of the run.
            if (before.Screen.ClockRunning && std::int64_t{s.Elapsed} + 1 == s.TimeLimit)
                return {-std::int64_t{s.Solved}, "げんてん" + Number(s.Solved) + "てん！"};
            return {};
        case PointsAction::Other: return {};
    }
    return {};
}

std::vector<std::string> BrokenPointsRules(PointsAction action, const DrillSnapshot& before, const DrillSnapshot& after,
                                           const std::vector<std::string>& messagesShown) {
    Broken broken;
    const PointsChange expected = ExpectedPointsChange(action, before);
    // Points wrap around as the 32-bit number they are.
    const auto wrapped = [](std::int64_t value) { return static_cast<std::uint32_t>(value); };
    if (wrapped(after.State.Points) - wrapped(before.State.Points) != wrapped(expected.Amount))
        broken.push_back("Points went from " + Number(before.State.Points) + " to " + Number(after.State.Points) +
                         " in " + ActionName(action) + "; the rules give a change of " + Number(expected.Amount));
    if (!expected.Message.empty() &&
        std::none_of(messagesShown.begin(), messagesShown.end(), [&](const std::string& text) {
            return text.compare(0, expected.Message.size(), expected.Message) == 0;
        }))
        broken.push_back("no message " + Quoted(expected.Message) + " in " + ActionName(action));
    return broken;
}

}  // namespace parumin
