#pragma once
// Where a copy of the program keeps its settings: one file, decided once at start, that a load
// reads and a save writes. Which copy it is comes from the build, never from the folder modes:
//  - a portable copy (the build's own program, or one copied into a folder of the user's)
//    reads and writes the file beside itself, and never looks at the per-user file;
//  - an installed copy (a package, or `cmake --install` into any prefix) reads and writes the
//    user's own file, whose folders are made private (0700), for every user, root included,
//    and never writes into its own folder. A file shipped beside it (an administrator's
//    defaults) is read while the user has no file of their own, and the first per-user file
//    starts from its lines, so that whatever else it holds stays; it is never written.
// This type only names the places; Settings.h reads and writes them.

#include <filesystem>
#include <optional>

namespace parumin {

enum class CopyKind { Portable, Installed };

class SettingsPlace {
public:
    // A portable copy's place: one file, read and written where it is. Implicit, so that a path
    // stands for a place wherever one is asked for.
    SettingsPlace(std::filesystem::path file);  // NOLINT(google-explicit-constructor)

    // An installed copy's place: the file shipped beside the program, and the per-user file
    // (nothing when no home folder is known to form it in, and then a save fails).
    static SettingsPlace Installed(std::filesystem::path shipped, std::optional<std::filesystem::path> perUser);

    const std::filesystem::path& Beside() const { return m_beside; }
    const std::optional<std::filesystem::path>& PerUser() const { return m_perUser; }
    CopyKind Kind() const { return m_kind; }

    // The file that a load reads.
    std::filesystem::path FileToRead() const;
    // Whether a save goes beside the program (a portable copy) rather than to the per-user file.
    bool WritesBeside() const { return m_kind == CopyKind::Portable; }

    bool operator==(const SettingsPlace&) const = default;

private:
    SettingsPlace(std::filesystem::path beside, std::optional<std::filesystem::path> perUser, CopyKind kind);

    std::filesystem::path m_beside;
    std::optional<std::filesystem::path> m_perUser;
    CopyKind m_kind;
};

// $XDG_CONFIG_HOME/parumin/parumin.ini, or $HOME/.config/parumin/parumin.ini when
// XDG_CONFIG_HOME is unset, empty or not absolute, or <accountHome>/.config/parumin/parumin.ini
// when HOME is unusable too; nothing when the account's home is unusable as well. Each is
// unusable when unset (null), empty or not absolute. The first two are the variables' values;
// the last is the user's home in the password database, which a program started without
// HOME (by cron, `env -u HOME`, some service managers) still has.
std::optional<std::filesystem::path> PerUserSettingsPath(const char* xdgConfigHome, const char* home,
                                                         const char* accountHome = nullptr);

// The running program's place as a copy of the given kind: the file beside the executable
// (SettingsPath.h), and for an installed copy the per-user file of its environment, or of its
// user's home in the password database when the environment names no usable folder.
SettingsPlace SettingsPlaceOfThisProgram(CopyKind kind);

// Makes the folder and any missing parent, each new one readable, writable and searchable
// by its owner only (0700). Throws std::system_error when one cannot be made.
void CreatePrivateFolders(const std::filesystem::path& folder);

}  // namespace parumin
