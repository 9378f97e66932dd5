#include "Settings.h"

#include <optional>
#include <system_error>

#include "AtomicFile.h"
#include "Cp932.h"
#include "Failure.h"
#include "IniFile.h"
#include "NumberText.h"

namespace parumin {

namespace {

constexpr std::string_view kMultiplierSection = "倍率の設定";
constexpr const char* kNoHomeFolder = "ホームフォルダがわからないため、設定を保存できません";

struct IntegerRecord {
    std::string_view name;  // the section and its one key
    // A pointer to member lets one loop serve every integer setting, so a row in the table below
    // is enough to have a field both read and written.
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
    // IniFile compares bytes, so a name such as "減点の有無" has to be encoded first; its UTF-8 bytes
    // would not match those in the file.
    return ini.Read(EncodeCp932(section), EncodeCp932(key));
}

void WriteValue(IniFile& ini, std::string_view section, std::string_view key, std::string_view utf8) {
    ini.Write(EncodeCp932(section), EncodeCp932(key), EncodeCp932(utf8));
}

std::string FullPathText(const std::filesystem::path& file) {
    std::error_code error;
    // Making a path absolute can fail, for instance when the current folder is gone; the message
    // then shows the path as it was given.
    std::filesystem::path full = std::filesystem::absolute(file, error);
    if (error) full = file;
    const std::u8string text = full.u8string();
    return std::string(text.begin(), text.end());
}

DrillFailure CannotWrite(const std::filesystem::path& file) {
    return DrillFailure(FullPathText(file) + " に書き込めません");
}

}  // namespace

void ReadSettingsFrom(std::string_view fileBytes, StoredSettings& inOut) {
    const IniFile ini(fileBytes);
    // Values gather in a copy that is handed over at the end, so an exception halfway leaves the
    // caller's settings untouched.
    StoredSettings values = inOut;
    for (const IntegerRecord& record : kIntegerRecords) {
        const std::string text = ReadValue(ini, record.name, record.name).value_or("");
        values.*record.field = ReadInt32(text).value_or(values.*record.field);
    }
    // Any text that Read returns replaces the field, an empty one included; only a missing section
    // or key keeps the old text.
    for (const TextRecord& record : kTextRecords)
        if (const auto text = ReadValue(ini, record.name, record.name)) values.*record.field = DecodeCp932(*text);
    // One index serves kKinds and Multipliers, so the two must stay in the same order.
    for (std::size_t i = 0; i < kKindCount; ++i)
        if (const auto text = ReadValue(ini, kMultiplierSection, kKinds[i].SettingsKey))
            values.Multipliers[i] = DecodeCp932(*text);
    inOut = std::move(values);
}

std::string WriteSettingsInto(std::string_view fileBytes, const StoredSettings& values) {
    // A missing section is appended at the end, so a file that starts empty gets its sections in
    // the order of these loops, the multipliers last.
    IniFile ini(fileBytes);
    for (const IntegerRecord& record : kIntegerRecords)
        WriteValue(ini, record.name, record.name, ToDecimal(values.*record.field));
    for (const TextRecord& record : kTextRecords) WriteValue(ini, record.name, record.name, values.*record.field);
    for (std::size_t i = 0; i < kKindCount; ++i)
        WriteValue(ini, kMultiplierSection, kKinds[i].SettingsKey, values.Multipliers[i]);
    return ini.Bytes();
}

void LoadSettings(const std::filesystem::path& file, StoredSettings& inOut) {
    // A file that cannot be read reads as none; nothing else here touches the disc.
    if (const auto bytes = ReadFileBytes(file)) ReadSettingsFrom(*bytes, inOut);
}

void SaveSettings(const std::filesystem::path& file, const StoredSettings& values) {
    try {
        RewriteFileAtomically(file, [&](std::string_view old) { return WriteSettingsInto(old, values); });
    } catch (const std::system_error&) {  // std::filesystem::filesystem_error too
        throw CannotWrite(file);
    }
}

void LoadSettings(const SettingsPlace& place, StoredSettings& inOut) { LoadSettings(place.FileToRead(), inOut); }

void SaveSettings(const SettingsPlace& place, const StoredSettings& values) {
    if (place.WritesBeside()) return SaveSettings(place.Beside(), values);
    // Without a home there is no file to name: the one beside the program is never written.
    if (!place.PerUser()) throw DrillFailure(kNoHomeFolder);
    const std::filesystem::path& file = *place.PerUser();
    try {
        CreatePrivateFolders(file.parent_path());
        // The first per-user file starts from the file beside the program, so that the lines
        // an administrator shipped in it stay.
        std::error_code error;
        const bool first = !std::filesystem::exists(std::filesystem::symlink_status(file, error));
        const std::string shipped = first ? ReadFileBytes(place.Beside()).value_or("") : "";
        RewriteFileAtomically(file,
                              [&](std::string_view old) { return WriteSettingsInto(first ? shipped : old, values); });
    } catch (const std::system_error&) {
        throw CannotWrite(file);
    }
}

}  // namespace parumin
