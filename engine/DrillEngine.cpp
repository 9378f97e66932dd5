#include "DrillEngine.h"

#include <stdexcept>

#include "Failure.h"
#include "NumberText.h"

namespace parumin {

namespace {

constexpr std::int32_t kTimeBackSeconds = 4;

// Points wrap around like the 32-bit number they are, instead of overflowing.
std::int32_t WrappingAdd(std::int32_t a, std::int64_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t Answer(Operation operation, std::int32_t first, std::int32_t second) {
    switch (operation) {
        case Operation::Add: return first + second;
        case Operation::Subtract: return first - second;
        case Operation::Multiply: return first * second;
    }
    return 0;
}

// The new problem operation compares only the first six titles; the multiplication kind is
// chosen by its sign instead, so a stored title outside the table still draws with "Ｘ".
std::optional<Kind> KindToDraw(const TDrillState& s) {
    for (const KindRow& row : kKinds)
        if (row.kind != Kind::Multiplication && row.Title == s.KindTitle) return row.kind;
    if (s.OperatorSign == RowOf(Kind::Multiplication).Sign) return Kind::Multiplication;
    return std::nullopt;
}

// The bonus compares the first six titles too; every other title takes the last multiplier.
Kind KindOfBonus(const TDrillState& s) {
    for (const KindRow& row : kKinds)
        if (row.kind != Kind::Multiplication && row.Title == s.KindTitle) return row.kind;
    return Kind::Multiplication;
}

// Whole minutes, an exact half to the even neighbour (150 s gives 2, 210 s gives 4).
std::int32_t RoundedMinutes(std::int32_t seconds) {
    std::int32_t minutes = seconds / 60;
    const std::int32_t rest = seconds % 60;
    if (rest > 30 || (rest == 30 && minutes % 2 != 0)) ++minutes;
    return minutes;
}

}  // namespace

DrillEngine::DrillEngine(DrillView& view, RandomSource& random, DrillClock& clock)
    : m_view(view),
      m_random(random),
      m_clock(clock),
      m_playerBar(m_state.Solved, m_state.ProblemCount, [this] { GoalCheck(); }),
      m_clockBar(m_state.Elapsed, m_state.TimeLimit, [this] { TimeOutCheck(); }) {}

// ---- Problems and kinds ----

void DrillEngine::NewProblem() {
    m_random.Seed(m_clock.MillisecondsSinceMidnightUtc());
    SetDigitKeys(true);
    m_screen.WipeEnabled = true;
    m_screen.CheckKeyEnabled = false;
    m_state.AnswerText.clear();
    m_screen.AnswerDisplay.clear();
    m_screen.ProblemKeyEnabled = false;

    const std::optional<Kind> kind = KindToDraw(m_state);
    if (!kind) return;  // no kind selected: the old problem stays on show
    const KindRow& row = RowOf(*kind);
    row.Draw(m_state, m_random);
    m_screen.FirstOperandText = ToDecimal(m_state.FirstOperand);
    m_screen.SecondOperandText = ToDecimal(m_state.SecondOperand);
    m_state.ExpectedAnswer = Answer(row.operation, m_state.FirstOperand, m_state.SecondOperand);
    m_news.Problem = true;
}

void DrillEngine::SelectAdditionGroup() { SelectKindWithSign(Kind::CarryAddition); }

void DrillEngine::SelectSubtractionGroup() { SelectKindWithSign(Kind::NoBorrowSubtraction); }

void DrillEngine::SelectMultiplication() { SelectKindWithSign(Kind::Multiplication); }

// The sign comes from the group entry, whose submenu has opened before any entry is chosen.
void DrillEngine::SelectSubmenuKind(Kind kind) { m_state.KindTitle = RowOf(kind).Title; }

void DrillEngine::NextKind() {
    const std::optional<Kind> kind = KindWithTitle(m_state.KindTitle);
    if (!kind) return;
    SelectKindWithSign(RowOf(*kind).Next);
    m_news.Kind = true;
}

void DrillEngine::SelectKindWithSign(Kind kind) {
    m_state.OperatorSign = RowOf(kind).Sign;
    m_state.KindTitle = RowOf(kind).Title;
}

// ---- Answers ----

void DrillEngine::TypeDigit(char digit) {
    if (digit < '0' || digit > '9') throw std::invalid_argument("TypeDigit takes '0' to '9'");
    m_state.AnswerText.insert(m_state.AnswerText.begin(), digit);
    m_screen.AnswerDisplay = m_state.AnswerText;
    m_screen.CheckKeyEnabled = true;
    m_news.Answer = true;
}

void DrillEngine::WipeAnswer() {
    m_state.AnswerText.clear();
    m_screen.AnswerDisplay.clear();
    m_screen.CheckKeyEnabled = false;
    SetDigitKeys(true);
    m_news.Answer = true;
}

void DrillEngine::CheckAnswer() {
    // A failed conversion leaves everything as it was; the child can wipe and retry.
    const std::optional<std::int32_t> value = ReadInt32(m_state.AnswerText);
    if (!value) throw DrillFailure("'" + m_state.AnswerText + "' は整数ではありません");

    m_news.Verdict = true;
    if (*value == m_state.ExpectedAnswer) {
        m_screen.Verdict = kCorrect;
        m_screen.HappyFaceVisible = true;
        m_screen.SadFaceVisible = false;
        m_screen.ProblemKeyEnabled = true;
        // The goal check runs inside this move, before the answer's own point is added.
        m_playerBar.SetPosition(std::int64_t{m_state.Solved} + 1);
        m_state.Points = WrappingAdd(m_state.Points, 1);
        RefreshPoints();
        DisableAnswerInputs();
        return;
    }

    m_screen.Verdict = kWrong;
    m_screen.SadFaceVisible = true;
    m_screen.HappyFaceVisible = false;
    m_screen.CheckKeyEnabled = false;
    if (m_state.Solved > 0 && m_state.PenaltyText != kPenaltyOff) {
        m_playerBar.SetPosition(std::int64_t{m_state.Solved} - 1);
        m_state.Points = WrappingAdd(m_state.Points, -1);
        RefreshPoints();
    }
    m_view.Beep();
    SetDigitKeys(false);
}

// ---- The race ----

void DrillEngine::StartOrStop() {
    if (m_screen.ClockRunning)
        StopRun();
    else
        StartRun();
}

void DrillEngine::StartRun() {
    m_screen.ClockRunning = true;
    m_screen.ProblemKeyEnabled = true;
    m_state.ExpectedAnswer = 0;
    m_screen.StartCaption = kStop;
    m_screen.NextKindEnabled = false;
    m_screen.FileMenuEnabled = false;
    DisableAnswerInputs();
    m_state.TimeBacksLeft = kTimeBacksPerRun;
    ShowUnknownProblem();
}

// Stopping takes back exactly the points of this run: every point moved the player bar.
void DrillEngine::StopRun() {
    m_screen.ClockRunning = false;
    m_state.Points = WrappingAdd(m_state.Points, -std::int64_t{m_state.Solved});
    RefreshPoints();
    m_clockBar.SetPosition(0);
    m_playerBar.SetPosition(0);
    m_screen.StartCaption = kStart;
    m_screen.ProblemKeyEnabled = false;
    m_screen.FileMenuEnabled = true;
    ShowUnknownProblem();
    DisableAnswerInputs();
    m_screen.NextKindEnabled = true;
}

void DrillEngine::Tick() {
    // A stopped clock sends no ticks; one that reaches us anyway changes nothing.
    if (!m_screen.ClockRunning) return;
    m_news.Clock = true;  // before the move: a time-out shows its messages within it
    m_clockBar.SetPosition(std::int64_t{m_state.Elapsed} + 1);
}

void DrillEngine::TimeBack() {
    if (m_state.Elapsed <= kTimeBackSeconds || m_state.TimeBacksLeft <= 0) return;
    m_clockBar.SetPosition(std::int64_t{m_state.Elapsed} - kTimeBackSeconds);
    --m_state.TimeBacksLeft;
    m_news.TimeBack = true;
}

void DrillEngine::StopClock() { m_screen.ClockRunning = false; }

void DrillEngine::GoalCheck() {
    if (m_state.Solved != m_state.ProblemCount) return;
    RefreshPoints();
    m_screen.ClockRunning = false;
    m_screen.ProblemKeyEnabled = false;
    DisableAnswerInputs();
    Show("ゴール、おめでとう！" + m_screen.DisplayedName + "さん");
    m_screen.NextKindEnabled = true;
    if (m_state.Elapsed >= m_state.TimeLimit) return;  // reached only after the time was up

    Show("あなたのかちです");
    AddBonus();
    m_playerBar.SetPosition(0);
    m_clockBar.SetPosition(0);
    m_screen.FileMenuEnabled = true;
    m_screen.StartCaption = kAgain;
}

// The bonus is the kind's multiplier times the problem count. A multiplier that is not a
// number (only a hand-edited settings file makes one) is reported, and the win goes on
// without a bonus.
void DrillEngine::AddBonus() {
    const std::string& text = m_state.Multipliers[IndexOf(KindOfBonus(m_state))];
    const std::optional<double> multiplier = ReadDecimal(text);
    if (!multiplier) {
        m_view.Mirror();
        m_view.ShowError("'" + text + "' は正しい数ではありません");
        return;
    }
    const std::optional<std::int32_t> bonus = RoundHalfEven(*multiplier * m_state.ProblemCount);
    if (!bonus) {
        m_view.Mirror();
        m_view.ShowError("'" + text + "' ばいのボーナスは大きすぎます");
        return;
    }
    Show("ボーナス" + ToDecimal(*bonus) + "えんゲット！");
    m_state.Points = WrappingAdd(m_state.Points, *bonus);
}

// The time-out ends the run's input as a stop does, so a child who lost the race cannot go
// on answering with the clock stopped and be shown the win. The problem stays on show.
void DrillEngine::TimeOutCheck() {
    if (m_state.Elapsed != m_state.TimeLimit) return;
    m_screen.ClockRunning = false;
    m_clockBar.SetPosition(0);
    m_screen.StartCaption = kStart;
    m_screen.ProblemKeyEnabled = false;
    DisableAnswerInputs();
    Show("まにあわなかった～！" + m_screen.DisplayedName + "さん");
    // The deduction is the points this run earned, as a stop takes back; message and points agree.
    const std::int32_t deduction = m_state.Solved;
    Show("げんてん" + ToDecimal(deduction) + "てん！");
    m_state.Points = WrappingAdd(m_state.Points, -std::int64_t{deduction});
    RefreshPoints();
    // The settings open again only once both messages are closed: ファイル first, then "⇔", as
    // a stop opens them.
    m_screen.FileMenuEnabled = true;
    m_screen.NextKindEnabled = true;
    m_playerBar.SetPosition(0);
}

// ---- Settings ----

void DrillEngine::ChooseTimeLimit(const MenuChoice& choice) {
    m_clockBar.SetMaximum(choice.Value);
    m_screen.TimeLimitText = choice.LabelText;
}

void DrillEngine::ChooseProblemCount(const MenuChoice& choice) {
    m_playerBar.SetMaximum(choice.Value);
    m_screen.ProblemCountText = choice.LabelText;
}

void DrillEngine::ChoosePenalty(std::string_view penaltyText) { m_state.PenaltyText = penaltyText; }

void DrillEngine::ApplyStoredSettings(const StoredSettings& stored) {
    m_playerBar.SetMaximum(stored.ProblemCount);
    m_clockBar.SetMaximum(stored.TimeLimit);
    m_state.KindTitle = stored.KindTitle;
    m_state.OperatorSign = stored.OperatorSign;
    m_state.PenaltyText = stored.PenaltyText;
    m_state.Multipliers = stored.Multipliers;
}

StoredSettings DrillEngine::CurrentSettings(const std::string& nameBoxText) const {
    StoredSettings stored;
    stored.ProblemCount = m_state.ProblemCount;
    stored.TimeLimit = m_state.TimeLimit;
    stored.KindTitle = m_state.KindTitle;
    stored.OperatorSign = m_state.OperatorSign;
    stored.Name = nameBoxText;
    stored.PenaltyText = m_state.PenaltyText;
    stored.Multipliers = m_state.Multipliers;
    return stored;
}

void DrillEngine::ShowSummaryLabels() {
    m_screen.ProblemCountText = ToDecimal(m_state.ProblemCount);
    m_screen.TimeLimitText = ToDecimal(RoundedMinutes(m_state.TimeLimit));
}

// ---- Welcome and farewell ----

void DrillEngine::Greet(const std::string& nameBoxText) {
    m_screen.WelcomeVisible = true;
    m_state.PlayerName = nameBoxText;
    m_news.Greeting = true;
    if (nameBoxText.empty()) {
        m_screen.WelcomeSuffix.clear();
        return;
    }
    m_screen.WelcomeQuestion = "まいど";
    m_screen.WelcomeSuffix = "さんですね！";
}

void DrillEngine::ConfirmName(const std::string& nameBoxText) {
    m_screen.WelcomeVisible = false;
    m_screen.DisplayedName = nameBoxText.empty() ? std::string(kDefaultPlayer) : nameBoxText;
    m_state.PlayerName = m_screen.DisplayedName;
}

void DrillEngine::SayFarewell() {
    StopClock();
    Show(m_state.PlayerName + "さん、またべんきょうしようね");
}

// ---- Bonus multipliers ----

void DrillEngine::ChooseMultiplier(Kind kind, int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(kMultiplierItems.size()))
        throw DrillFailure("リストのインデックスが範囲を超えています (" + ToDecimal(itemIndex) + ")");
    m_state.Multipliers[IndexOf(kind)] = kMultiplierItems[static_cast<std::size_t>(itemIndex)];
}

void DrillEngine::ResetMultipliers() {
    for (const KindRow& row : kKinds) m_state.Multipliers[IndexOf(row.kind)] = row.ResetMultiplier;
}

// ---- Helpers ----

void DrillEngine::Show(const std::string& text) {
    m_view.Mirror();
    m_view.ShowMessage(text);
}

void DrillEngine::RefreshPoints() { m_screen.PointsText = ToDecimal(m_state.Points) + "てん"; }

// Off together whenever the child may not type: the digit keys, the wipe key, the check key.
void DrillEngine::DisableAnswerInputs() {
    SetDigitKeys(false);
    m_screen.WipeEnabled = false;
    m_screen.CheckKeyEnabled = false;
}

void DrillEngine::ShowUnknownProblem() {
    m_screen.FirstOperandText = kUnknown;
    m_screen.SecondOperandText = kUnknown;
    m_screen.AnswerDisplay = kUnknown;
}

}  // namespace parumin
