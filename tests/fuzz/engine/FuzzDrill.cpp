// The drill fed any sequence of what a child can do: problems, digits, checks, wipes, the
// start key, clock ticks, time-backs, the settings menus, the kind keys, the bonus panel, the
// name, and closing and starting the program again. An operation is fed only while its input
// is offered (a disabled key or a greyed menu cannot be pressed); the start key and the close
// box always can. After every step the invariants must hold; a broken one aborts with the
// steps that led to it.
//
// The first byte decides whether the program starts from a settings file with values that
// only a hand edit gives (no time limit, an unknown kind, a multiplier that is no number...).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DrillEngine.h"
#include "Failure.h"
#include "Invariants.h"
#include "Settings.h"

namespace {

using namespace parumin;

// Hands out the fuzzer's bytes one at a time without owning them. Once they run out it gives
// zeros, so a step that is cut off in the middle still completes.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_size == 0; }
    std::uint8_t Byte() {
        if (m_size == 0) return 0;
        --m_size;
        return *m_data++;
    }
    template <class Table>
    const auto& Pick(const Table& table) {
        // The remainder keeps the index inside the table. An exhausted input picks the first
        // entry.
        return table[Byte() % std::size(table)];
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

// PARUMIN_DRILL_TRACE=1 prints every step of a replayed input.
bool Tracing() {
    // Read once per process. Only the presence of the variable counts, so even the value 0 turns
    // tracing on.
    static const bool tracing = std::getenv("PARUMIN_DRILL_TRACE") != nullptr;
    return tracing;
}

// Collects the texts shown during one step, which the points rules then read. Apply empties the
// list before each operation.
class RecordingView final : public DrillView {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void ShowError(const std::string& text) override { messages.push_back(WithFinalPeriod(text)); }
    void Beep() override {}
    void Mirror() override {}
    std::vector<std::string> messages;
};

// Time stands still except where a step sets it from the input, so a replay sees the same times.
class InputClock final : public DrillClock {
public:
    std::uint32_t MillisecondsSinceMidnightUtc() override { return now; }
    std::uint32_t now = 0;
};

// Entries are chosen by remainder, so adding or removing one changes what an already saved input
// means. The same holds for the tables below.
const std::int32_t kCounts[] = {2, 0, 1, 5, 40, -5, 100000};
const std::int32_t kLimits[] = {60, 0, 1, 5, 6, 150, -1, 2000000000};
const char* const kTitles[] = {"くりあがりなしのたしざん",
                               "くりあがりありのたしざん",
                               "いろいろなたしざん",
                               "くりさがりなしのひきざん",
                               "くりさがりありのひきざん",
                               "いろいろなひきざん",
                               "２けたX１けたのかけざん",
                               "",
                               "ぱるみん"};
// Chosen independently of the title, so known titles also meet signs that do not belong to them.
// The last entry is the ASCII letter, not the full-width sign before it.
const char* const kSigns[] = {"＋", "－", "Ｘ", "", "X"};
const char* const kPenalties[] = {"減点あり", "減点なし", "なし"};
// Mixes ordinary items with texts at the edge of what a number can be. 2e7 times 40 problems is
// 800,000,000 and still fits 32 bits, 1e300 is a valid double far beyond them, and 1e-400 is too
// small for a double.
const char* const kMultipliers[] = {"0",   "0.25", "0.5",   "1",   "1.5 ",   "5",   "abc",  "",    "1e300",
                                    "2e7", "-3",   " 2.5 ", "+-5", "1e-400", "nan", "0x10", ".75", "-0"};
const char* const kNames[] = {"", "たろう", "<b>はなこ</b>", "ﾌﾟﾚｲﾔｰ", "a\tb"};

// Count must stay last, since it is the divisor that turns a byte into a step: with 24 steps, byte
// 32 means Ticks, number 8. Inserting or moving a step gives saved inputs another meaning.
enum class Step {
    NewProblem,
    Digit,
    RightAnswer,
    WrongAnswer,
    LongAnswer,
    Wipe,
    Check,
    StartOrStop,
    Ticks,
    TimeBack,
    TimeLimit,
    ProblemCount,
    Penalty,
    AdditionGroup,
    SubtractionGroup,
    Multiplication,
    NextKind,
    ShowPanel,
    HidePanel,
    Multiplier,
    ResetMultipliers,
    TypeName,
    ConfirmName,
    CloseAndStartAgain,
    Count
};

// Plays one input as a session that may span several starts of the program. Run turns bytes into
// steps, Do checks whether the input for a step is offered, Apply carries it out, and Verify
// checks the rules afterwards. Restarting replaces the engine but keeps the settings text, the
// name box and the log.
class Drill {
public:
    explicit Drill(Input& input) : m_input(input) {
        // An odd first byte takes one more byte for each stored value. An even one leaves the
        // defaults and goes straight to the steps.
        if (input.Byte() & 1) {
            m_stored.ProblemCount = input.Pick(kCounts);
            m_stored.TimeLimit = input.Pick(kLimits);
            m_stored.KindTitle = input.Pick(kTitles);
            m_stored.OperatorSign = input.Pick(kSigns);
            m_stored.PenaltyText = input.Pick(kPenalties);
            for (std::string& multiplier : m_stored.Multipliers) multiplier = input.Pick(kMultipliers);
            m_stored.Name = input.Pick(kNames);
        }
        StartProgram();
    }

    void Run() {
        while (!m_input.Empty()) Do(static_cast<Step>(m_input.Byte() % static_cast<int>(Step::Count)));
    }

private:
    const DrillScreen& Screen() const { return m_engine->Screen(); }
    const TDrillState& State() const { return m_engine->State(); }

    // What the window does at creation: read the file, show the summary, greet.
    void StartProgram() {
        m_engine = std::make_unique<DrillEngine>(m_view, m_random, m_clock);
        // Settings come first, because the summary labels are drawn from them.
        m_engine->ApplyStoredSettings(m_stored);
        m_engine->ShowSummaryLabels();
        m_nameBox = m_stored.Name;
        m_engine->Greet(m_nameBox);
        // Drops whatever was shown while starting, so it is not taken for the result of a step.
        m_view.messages.clear();
        // The snapshot is taken after the start, so the points rules compare the new program with
        // itself and see no change.
        Verify("start of the program", PointsAction::Other, Snapshot());
    }

    DrillSnapshot Snapshot() const { return {State(), Screen()}; }

    template <class Operation>
    void Apply(const char* name, PointsAction action, Operation operation) {
        // Has to be taken before the operation runs, because the points rules judge the difference
        // between the two snapshots.
        const DrillSnapshot before = Snapshot();
        m_view.messages.clear();
        // A DrillFailure is an expected outcome and becomes a shown message, and the rules must
        // hold after it too. Any other exception leaves the fuzz target and is reported as a
        // crash.
        try {
            operation();
        } catch (const DrillFailure& failure) {
            m_view.messages.push_back(failure.what());  // the error box
        }
        Verify(name, action, before);
    }

    void Verify(const char* name, PointsAction action, const DrillSnapshot& before) {
        // Logged before the checks, so the step that breaks a rule is the last one in the printed
        // list.
        m_log.push_back(name);
        if (Tracing()) {
            std::fprintf(stderr, "%s: points %d, solved %d/%d, elapsed %d/%d\n", name, State().Points, State().Solved,
                         State().ProblemCount, State().Elapsed, State().TimeLimit);
            for (const std::string& message : m_view.messages) std::fprintf(stderr, "  shown: %s\n", message.c_str());
        }
        const DrillSnapshot after = Snapshot();
        // State rules look at the result alone, points rules at the change the step made. Both
        // lists are gathered before aborting, so one report names every broken rule.
        std::vector<std::string> broken = BrokenStateRules(after.State, after.Screen);
        for (std::string& rule : BrokenPointsRules(action, before, after, m_view.messages))
            broken.push_back(std::move(rule));
        if (broken.empty()) return;
        std::fprintf(stderr, "After these steps:\n");
        for (const std::string& step : m_log) std::fprintf(stderr, "  %s\n", step.c_str());
        for (const std::string& message : m_view.messages) std::fprintf(stderr, "  (shown: %s)\n", message.c_str());
        for (const std::string& rule : broken) std::fprintf(stderr, "broken: %s\n", rule.c_str());
        std::abort();
    }

    // Ones first, as a result is written under a column sum.
    void TypeNumber(const std::string& digits) {
        // "35" is typed as 5, then 3. The keys are looked at again before each digit, because the
        // previous digit may have closed them.
        for (auto it = digits.rbegin(); it != digits.rend() && Screen().DigitKeysEnabled; ++it)
            Apply("digit", PointsAction::Other, [&] { m_engine->TypeDigit(*it); });
    }

    // Each step reads its bytes whether or not its input is offered. The bytes after it therefore
    // keep their meaning whatever state the drill is in.
    void Do(Step step) {
        DrillEngine& e = *m_engine;
        const DrillScreen& s = Screen();
        const bool settings = s.FileMenuEnabled;
        switch (step) {
            case Step::NewProblem:
                // Two bytes give at most 16,711,935 ms, which is less than the 86,400,000 of a
                // day.
                m_clock.now = static_cast<std::uint32_t>(m_input.Byte()) << 16 | m_input.Byte();
                if (s.ProblemKeyEnabled) Apply("new problem", PointsAction::Other, [&] { e.NewProblem(); });
                break;
            case Step::Digit: {
                const char digit = static_cast<char>('0' + m_input.Byte() % 10);
                if (s.DigitKeysEnabled) Apply("digit", PointsAction::Other, [&] { e.TypeDigit(digit); });
                break;
            }
            // Only types the digits; pressing the check key is a step of its own.
            case Step::RightAnswer: TypeNumber(std::to_string(State().ExpectedAnswer)); break;
            // Adds 1 to 5, so the typed number never equals the expected one.
            case Step::WrongAnswer: TypeNumber(std::to_string(State().ExpectedAnswer + 1 + m_input.Byte() % 5)); break;
            // Ten to twelve digits reach past 2147483647, the largest 32-bit value, which itself
            // has ten digits.
            case Step::LongAnswer: {
                std::string digits;
                for (int i = 10 + m_input.Byte() % 3; i > 0; --i)
                    digits += static_cast<char>('0' + m_input.Byte() % 10);
                TypeNumber(digits);
                break;
            }
            case Step::Wipe:
                if (s.WipeEnabled) Apply("wipe", PointsAction::Other, [&] { e.WipeAnswer(); });
                break;
            case Step::Check:
                if (s.CheckKeyEnabled) Apply("check", PointsAction::Check, [&] { e.CheckAnswer(); });
                break;
            case Step::StartOrStop:
                // The name is chosen before the press, so the log tells what the key was about to
                // do.
                Apply(s.ClockRunning ? "stop" : "start", PointsAction::StartOrStop, [&] { e.StartOrStop(); });
                break;
            // One byte gives 1 to 64 ticks, enough for a single step to run out a limit of 60
            // seconds.
            case Step::Ticks:
                // The clock ticks only while it runs.
                for (int i = 1 + m_input.Byte() % 64; i > 0 && Screen().ClockRunning; --i)
                    Apply("tick", PointsAction::Tick, [&] { e.Tick(); });
                break;
            case Step::TimeBack:
                if (s.SadFaceVisible) Apply("time-back", PointsAction::Other, [&] { e.TimeBack(); });
                break;
            case Step::TimeLimit: {
                const MenuChoice& choice = m_input.Pick(kTimeLimitChoices);
                if (settings) Apply("time limit menu", PointsAction::Other, [&] { e.ChooseTimeLimit(choice); });
                break;
            }
            case Step::ProblemCount: {
                const MenuChoice& choice = m_input.Pick(kProblemCountChoices);
                if (settings) Apply("problem count menu", PointsAction::Other, [&] { e.ChooseProblemCount(choice); });
                break;
            }
            case Step::Penalty: {
                const std::string_view penalty = m_input.Byte() % 2 ? kPenaltyOn : kPenaltyOff;
                if (settings) Apply("penalty menu", PointsAction::Other, [&] { e.ChoosePenalty(penalty); });
                break;
            }
            case Step::AdditionGroup:
            case Step::SubtractionGroup: {
                // Opening a group's submenu selects a kind; an entry may follow, or the menu closes.
                const bool addition = step == Step::AdditionGroup;
                // 0 to 2 choose an entry and 3 closes the menu without one. Subtraction kinds
                // start at 3, so entry 1 there is kind 4.
                const int entry = m_input.Byte() % 4;
                if (!settings) break;
                Apply("kind group opens", PointsAction::Other,
                      [&] { addition ? e.SelectAdditionGroup() : e.SelectSubtractionGroup(); });
                if (entry < 3) {
                    const Kind kind = static_cast<Kind>(entry + (addition ? 0 : 3));
                    Apply("kind menu", PointsAction::Other, [&] { e.SelectSubmenuKind(kind); });
                }
                break;
            }
            case Step::Multiplication:
                if (settings) Apply("multiplication menu", PointsAction::Other, [&] { e.SelectMultiplication(); });
                break;
            case Step::NextKind:
                if (s.NextKindEnabled) Apply("kind key", PointsAction::Other, [&] { e.NextKind(); });
                break;
            case Step::ShowPanel:
                if (settings) Apply("bonus panel opens", PointsAction::Other, [&] { e.ShowBonusPanel(); });
                break;
            case Step::HidePanel:
                if (s.BonusPanelVisible) Apply("bonus panel closes", PointsAction::Other, [&] { e.HideBonusPanel(); });
                break;
            case Step::Multiplier: {
                const Kind kind = static_cast<Kind>(m_input.Byte() % kKindCount);
                // -1 stands for a list with nothing selected.
                const int item = static_cast<int>(m_input.Byte() % (kMultiplierItems.size() + 1)) - 1;
                if (s.BonusPanelVisible)
                    Apply("multiplier list", PointsAction::Other, [&] { e.ChooseMultiplier(kind, item); });
                break;
            }
            case Step::ResetMultipliers:
                if (s.BonusPanelVisible) Apply("multiplier reset", PointsAction::Other, [&] { e.ResetMultipliers(); });
                break;
            case Step::TypeName: {
                const char* name = m_input.Pick(kNames);
                // Changes only the text in the box. The engine learns of it when the name is
                // confirmed or the program is closed, so there is nothing to verify yet.
                if (s.WelcomeVisible) m_nameBox = name;
                break;
            }
            case Step::ConfirmName:
                if (s.WelcomeVisible) Apply("name confirmed", PointsAction::Other, [&] { e.ConfirmName(m_nameBox); });
                break;
            case Step::CloseAndStartAgain:
                // The close box works at any time; the next start reads what this close wrote.
                // The farewell stops the clock of a run that then ends with the program, so
                // the rules are checked again only on the program started next.
                m_log.push_back("close");
                e.SayFarewell();
                // Must happen while the old engine still exists. The name saved is the one in the
                // box, even if it was never confirmed.
                m_file = WriteSettingsInto(m_file, e.CurrentSettings(m_nameBox));
                // Starts from defaults, so a value missing from the file cannot quietly survive
                // from the previous start.
                m_stored = StoredSettings{};
                ReadSettingsFrom(m_file, m_stored);
                // Destroys the old engine, so the references e and s taken at the top must not be
                // used after this call.
                StartProgram();
                break;
            case Step::Count: break;
        }
    }

    Input& m_input;
    RecordingView m_view;
    MersenneRandom m_random;
    InputClock m_clock;
    StoredSettings m_stored;
    // The settings file as text in memory; closing and starting again needs no disk.
    std::string m_file;
    std::string m_nameBox;
    // Declared after the view, the random source and the clock it is built with, so it is
    // destroyed before them.
    std::unique_ptr<DrillEngine> m_engine;
    std::vector<std::string> m_log;
};

}  // namespace

// Builds a new drill for each input, so no points, settings or log entries carry over and a saved
// input can be replayed alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    Drill drill(input);
    drill.Run();
    return 0;
}
