#pragma once
// The settings file as the program must write it, spelt out here byte by byte: code page 932,
// every line ending in CR LF, the thirteen values in their order, each section with its header.
// A test that checks a written file compares its bytes with these, never with what the
// program's own reader makes of them: a fault that reader and writer share would not show.

#include <array>
#include <string>
#include <vector>

namespace parumin::testing {

// Texts of the file, in code page 932.
namespace cp932 {
inline const std::string kCarryAdditionTitle =  // くりあがりありのたしざん
    "\x82\xAD\x82\xE8\x82\xA0\x82\xAA\x82\xE8\x82\xA0\x82\xE8\x82\xCC\x82\xBD\x82\xB5\x82\xB4\x82\xF1";
inline const std::string kPlus = "\x81\x7B";                                // ＋
inline const std::string kPenaltyOn = "\x8C\xB8\x93\x5F\x82\xA0\x82\xE8";   // 減点あり
inline const std::string kPenaltyOff = "\x8C\xB8\x93\x5F\x82\xC8\x82\xB5";  // 減点なし
}  // namespace cp932

// The values as the file holds them, in code page 932; by default those a first start writes.
struct FileValues {
    std::string problemCount = "2";
    std::string timeLimit = "60";
    std::string kindTitle = cp932::kCarryAdditionTitle;
    std::string sign = cp932::kPlus;
    std::string name;
    std::string penalty = cp932::kPenaltyOn;
    // In the order of the keys: 繰無足算, 繰有足算, 混合足算, 繰無引算, 繰有引算, 混合引算, 掛算.
    std::array<std::string, 7> multipliers{"0", "1", "0.5", "0", "1", "0.5", "1.5"};
};

// The twenty lines, without their line ends.
inline std::vector<std::string> SettingsLines(const FileValues& v) {
    const std::string penaltyName = "\x8C\xB8\x93\x5F\x82\xCC\x97\x4C\x96\xB3";  // 減点の有無
    const std::array<std::string, 7> multiplierKeys{
        "\x8C\x4A\x96\xB3\x91\xAB\x8E\x5A",  // 繰無足算
        "\x8C\x4A\x97\x4C\x91\xAB\x8E\x5A",  // 繰有足算
        "\x8D\xAC\x8D\x87\x91\xAB\x8E\x5A",  // 混合足算
        "\x8C\x4A\x96\xB3\x88\xF8\x8E\x5A",  // 繰無引算
        "\x8C\x4A\x97\x4C\x88\xF8\x8E\x5A",  // 繰有引算
        "\x8D\xAC\x8D\x87\x88\xF8\x8E\x5A",  // 混合引算
        "\x8A\x7C\x8E\x5A",                  // 掛算
    };
    std::vector<std::string> lines{
        "[mondaisuu]",
        "mondaisuu=" + v.problemCount,
        "[seigenjikan]",
        "seigenjikan=" + v.timeLimit,
        "[syurui]",
        "syurui=" + v.kindTitle,
        "[kigou]",
        "kigou=" + v.sign,
        "[namae]",
        "namae=" + v.name,
        "[" + penaltyName + "]",
        penaltyName + "=" + v.penalty,
        "[\x94\x7B\x97\xA6\x82\xCC\x90\xDD\x92\xE8]",  // [倍率の設定]
    };
    for (std::size_t i = 0; i < multiplierKeys.size(); ++i) lines.push_back(multiplierKeys[i] + "=" + v.multipliers[i]);
    return lines;
}

// The whole file, each line ending in CR LF.
inline std::string SettingsFile(const FileValues& values) {
    std::string bytes;
    for (const std::string& line : SettingsLines(values)) bytes += line + "\r\n";
    return bytes;
}

}  // namespace parumin::testing
