#pragma once
// The drill: one operation per user action or clock tick. It holds TDrillState and what the
// child sees (DrillScreen); it talks outward only through DrillView. It knows nothing of any
// widget toolkit.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "BoundedCounter.h"
#include "DrillNews.h"
#include "DrillScreen.h"
#include "DrillState.h"
#include "DrillView.h"
#include "Kinds.h"
#include "Menus.h"
#include "Random.h"
#include "StoredSettings.h"

namespace parumin {

class DrillEngine {
public:
    DrillEngine(DrillView& view, RandomSource& random, DrillClock& clock);
    DrillEngine(const DrillEngine&) = delete;
    DrillEngine& operator=(const DrillEngine&) = delete;

    const TDrillState& State() const { return m_state; }
    const DrillScreen& Screen() const { return m_screen; }
    // What changed since the news was last taken (DrillNews.h); the record starts afresh.
    DrillNews TakeNews() noexcept { return std::exchange(m_news, {}); }

    // Problems and kinds.
    void NewProblem();                  // "もんだい"
    void SelectAdditionGroup();         // the "たしざん" submenu opens
    void SelectSubtractionGroup();      // the "ひきざん" submenu opens
    void SelectMultiplication();        // "かけざん（２けたｘ１けた）"
    void SelectSubmenuKind(Kind kind);  // an entry of either submenu: the title only
    void NextKind();                    // "⇔"

    // Answers. These operations type and check; they do not start or end a run.
    void TypeDigit(char digit);  // '0' .. '9'
    void WipeAnswer();           // "やりなおし"
    void CheckAnswer();          // "こたえあわせ"; throws DrillFailure on a bad number

    // The race.
    void StartOrStop();  // the start key
    void Tick();         // one second of the clock
    void TimeBack();     // a click on the がーん picture
    void StopClock();

    // Settings between runs.
    void ChooseTimeLimit(const MenuChoice& choice);
    void ChooseProblemCount(const MenuChoice& choice);
    void ChoosePenalty(std::string_view penaltyText);
    void ApplyStoredSettings(const StoredSettings& stored);  // maxima by the counter rule
    StoredSettings CurrentSettings(const std::string& nameBoxText) const;
    void ShowSummaryLabels();  // the problem count and the minutes, computed

    // Welcome and farewell.
    void Greet(const std::string& nameBoxText);
    void ConfirmName(const std::string& nameBoxText);  // "ＯＫ！"
    void SayFarewell();

    // The bonus multiplier panel.
    void ShowBonusPanel() { m_screen.BonusPanelVisible = true; }
    void HideBonusPanel() { m_screen.BonusPanelVisible = false; }
    // itemIndex is the list's selected index, -1 when nothing is selected (a failure).
    void ChooseMultiplier(Kind kind, int itemIndex);
    void ResetMultipliers();

private:
    void SelectKindWithSign(Kind kind);
    void GoalCheck();     // runs whenever Solved changes
    void TimeOutCheck();  // runs whenever Elapsed changes
    void StartRun();
    void StopRun();
    void AddBonus();
    void Show(const std::string& text);
    void RefreshPoints();
    void ShowUnknownProblem();
    void DisableAnswerInputs();
    void SetDigitKeys(bool enabled) { m_screen.DigitKeysEnabled = enabled; }

    TDrillState m_state;
    DrillScreen m_screen;
    DrillNews m_news;
    DrillView& m_view;
    RandomSource& m_random;
    DrillClock& m_clock;
    BoundedCounter m_playerBar;
    BoundedCounter m_clockBar;
};

}  // namespace parumin
