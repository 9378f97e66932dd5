#pragma once
// What the child sees, held by the engine so that every visible consequence of an operation
// is testable without a window. The window copies all of it onto its widgets in one place.
// Labels that always show a field as it stands (the kind title, the sign, the time-backs, the
// multipliers) are not repeated here: the window reads them from TDrillState.

#include <string>

#include "InitialValues.h"

namespace parumin {

inline constexpr const char* kUnknown = "？";
// The texts that the drill writes into labels and captions.
inline constexpr const char* kPointsCaption = "ポイント";
inline constexpr const char* kDefaultPlayer = "ﾌﾟﾚｲﾔｰ";
inline constexpr const char* kStart = "スタート";
inline constexpr const char* kStop = "ストップ";
inline constexpr const char* kAgain = "もういちど";
inline constexpr const char* kCorrect = "せいかい";
inline constexpr const char* kWrong = "ざんねん";
inline constexpr const char* kWelcomeTitle = "ぱるみんにようこそ";

struct DrillScreen {
    // The written sum: "？" until the next problem after a start or stop of a run.
    std::string FirstOperandText = kUnknown;   // Label1
    std::string SecondOperandText = kUnknown;  // Label7
    std::string AnswerDisplay = kUnknown;      // Label10
    std::string PointsText = kPointsCaption;   // Label17, "ポイント" until points are first written
    std::string Verdict;                       // Label19
    std::string ProblemCountText{kInitialProblemCount.LabelText};  // Label11
    std::string TimeLimitText{kInitialTimeLimit.LabelText};        // Label12, whole minutes
    std::string DisplayedName = kDefaultPlayer;                    // Label2

    // The welcome panel.
    bool WelcomeVisible = true;                          // Panel6
    std::string WelcomeQuestion = "あなたのお名前は？";  // Label20
    std::string WelcomeSuffix;                           // Label21

    bool BonusPanelVisible = false;  // Panel7

    // Inputs. The ten digit keys always share one state.
    bool DigitKeysEnabled = false;      // ColorButton1 .. ColorButton10
    bool WipeEnabled = false;           // ColorButton11
    bool ProblemKeyEnabled = false;     // Button1
    bool CheckKeyEnabled = false;       // Button2
    bool NextKindEnabled = true;        // ColorButton13
    bool FileMenuEnabled = true;        // File1
    std::string StartCaption = kStart;  // ColorButton12

    // Indicators.
    bool HappyFaceVisible = false;  // Image2
    bool SadFaceVisible = false;    // Image3, also the time-back

    bool ClockRunning = false;  // Timer1

    bool operator==(const DrillScreen&) const = default;
};

}  // namespace parumin
