#pragma once
// The settings file: the thirteen stored values, kept in an INI file in code page 932 between
// one use of the program and the next. Loading reads them into a StoredSettings; applying
// them to the drill (where a negative maximum is ignored) is the engine's business.

#include <filesystem>
#include <string>
#include <string_view>

#include "SettingsPlace.h"
#include "StoredSettings.h"

namespace parumin {

// Reads every value the file holds, in the order of the file's table, into `inOut`. A missing
// or unreadable file, section or key, and an integer that does not convert, leave the value
// that `inOut` holds. Never fails.
void LoadSettings(const std::filesystem::path& file, StoredSettings& inOut);

// Writes all thirteen values into the file, keeping every other line of it, and replaces the
// file in one step (AtomicFile.h). Throws DrillFailure("<full path> に書き込めません") when the
// file cannot be written; the old file then stays exactly as it was. Other failures (no
// memory) are no I/O failure and pass through as they are.
void SaveSettings(const std::filesystem::path& file, const StoredSettings& values);

// The same at a place (SettingsPlace.h): loading reads the file it names for reading; saving
// writes beside the program or into the per-user file. The failure names the file that could
// not be written, or says that the home folder is unknown when there is no per-user file.
void LoadSettings(const SettingsPlace& place, StoredSettings& inOut);
void SaveSettings(const SettingsPlace& place, const StoredSettings& values);

// The same on the bytes of a file.
void ReadSettingsFrom(std::string_view fileBytes, StoredSettings& inOut);
std::string WriteSettingsInto(std::string_view fileBytes, const StoredSettings& values);

}  // namespace parumin
