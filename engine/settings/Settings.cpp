#include "Settings.h"

#include <optional>

#include "AtomicFile.h"
#include "Cp932.h"
#include "Failure.h"
#include "IniFile.h"
#include "NumberText.h"

namespace parumin {

namespace {

constexpr std::string_view kMultiplierSection = "倍率の設定";

struct IntegerRecord {
    std::string_view name;  // the section and its one key
    std::int32_t StoredSettings::*field;
};
struct TextRecord {
    std::string_view name;
    std::string StoredSettings::*field;
};

// The values of one section each, in the order in which they are read and written; the
// multipliers follow them.
constexpr IntegerRecord kIntegerRecords[] = {
    {"mondaisuu", &StoredSettings::ProblemCount},
    {"seigenjikan", &StoredSettings::TimeLimit},
};
constexpr TextRecord kTextRecords[] = {
    {"syurui", &StoredSettings::KindTitle},
    {"kigou", &StoredSettings::OperatorSign},
    {"namae", &StoredSettings::Name},
    {"減点の有無", &StoredSettings::PenaltyText},
};

// Names in the program are UTF-8; in the file they are code page 932.
std::optional<std::string> ReadValue(const IniFile& ini, std::string_view section, std::string_view key) {
    return ini.Read(EncodeCp932(section), EncodeCp932(key));
}

void WriteValue(IniFile& ini, std::string_view section, std::string_view key, std::string_view utf8) {
    ini.Write(EncodeCp932(section), EncodeCp932(key), EncodeCp932(utf8));
}

std::string FullPathText(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(file, error);
    if (error) full = file;
    const std::u8string text = full.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

void ReadSettingsFrom(std::string_view fileBytes, StoredSettings& inOut) {
    const IniFile ini(fileBytes);
    StoredSettings values = inOut;
    for (const IntegerRecord& record : kIntegerRecords) {
        const std::string text = ReadValue(ini, record.name, record.name).value_or("");
        values.*record.field = ReadInt32(text).value_or(values.*record.field);
    }
    for (const TextRecord& record : kTextRecords)
        if (const auto text = ReadValue(ini, record.name, record.name)) values.*record.field = DecodeCp932(*text);
    for (std::size_t i = 0; i < kKindCount; ++i)
        if (const auto text = ReadValue(ini, kMultiplierSection, kKinds[i].SettingsKey))
            values.Multipliers[i] = DecodeCp932(*text);
    inOut = std::move(values);
}

std::string WriteSettingsInto(std::string_view fileBytes, const StoredSettings& values) {
    IniFile ini(fileBytes);
    for (const IntegerRecord& record : kIntegerRecords)
        WriteValue(ini, record.name, record.name, ToDecimal(values.*record.field));
    for (const TextRecord& record : kTextRecords) WriteValue(ini, record.name, record.name, values.*record.field);
    for (std::size_t i = 0; i < kKindCount; ++i)
        WriteValue(ini, kMultiplierSection, kKinds[i].SettingsKey, values.Multipliers[i]);
    return ini.Bytes();
}

void LoadSettings(const std::filesystem::path& file, StoredSettings& inOut) {
    try {
        if (const auto bytes = ReadFileBytes(file)) ReadSettingsFrom(*bytes, inOut);
    } catch (const std::exception&) {
        // Nothing to report: whatever could not be read keeps the value in place.
    }
}

void SaveSettings(const std::filesystem::path& file, const StoredSettings& values) {
    try {
        RewriteFileAtomically(file, [&](std::string_view old) { return WriteSettingsInto(old, values); });
    } catch (const std::exception&) {
        throw DrillFailure(FullPathText(file) + " に書き込めません");
    }
}

}  // namespace parumin
