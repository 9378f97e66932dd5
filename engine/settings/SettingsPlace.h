#pragma once
// Where the settings file is read and written. It lies beside the program; when the program's
// folder cannot be written by the user (an installed copy), the user's own file stands in for
// it, as Windows redirects a program that writes beside itself in a protected folder:
//  - reading takes the per-user file when it exists, else the file beside the program (which
//    an administrator may ship as the defaults), else nothing;
//  - writing goes beside the program when its folder is writable by the user, else into the
//    per-user file, whose folders are made private (0700); the first per-user file starts
//    from the lines of the file beside the program, so that whatever else it holds stays.
// This type only names the places; Settings.h reads and writes them.

#include <filesystem>
#include <optional>

namespace parumin {

class SettingsPlace {
public:
    // One file, read and written where it is, whatever its folder allows. Implicit, so that
    // a path stands for a place wherever one is asked for.
    SettingsPlace(std::filesystem::path file);  // NOLINT(google-explicit-constructor)

    // The file beside the program and the per-user file that stands in for it: nothing when
    // no per-user path can be formed, and then a folder that cannot be written is an error.
    SettingsPlace(std::filesystem::path beside, std::optional<std::filesystem::path> perUser);

    const std::filesystem::path& Beside() const { return m_beside; }
    const std::optional<std::filesystem::path>& PerUser() const { return m_perUser; }
    bool MayRedirect() const { return m_mayRedirect; }

    // The file that a load reads.
    std::filesystem::path FileToRead() const;
    // Whether a save goes beside the program (a write-protected file there is then an error,
    // since protecting it was the user's choice) rather than to the per-user file.
    bool WritesBeside() const;

    bool operator==(const SettingsPlace&) const = default;

private:
    std::filesystem::path m_beside;
    std::optional<std::filesystem::path> m_perUser;
    bool m_mayRedirect;
};

// $XDG_CONFIG_HOME/parumin/parumin.ini, or $HOME/.config/parumin/parumin.ini when
// XDG_CONFIG_HOME is unset, empty or not absolute; nothing when HOME is unusable too (unset,
// empty or not absolute). The arguments are the variables' values, null when unset.
std::optional<std::filesystem::path> PerUserSettingsPath(const char* xdgConfigHome, const char* home);

// The running program's place: its file beside the executable (SettingsPath.h) and the
// per-user file of its environment.
SettingsPlace SettingsPlaceOfThisProgram();

// Whether the user may create and replace files in the folder. A folder without a write bit
// for anyone counts as protected even for a privileged user who could write it anyway.
bool IsFolderWritableByUser(const std::filesystem::path& folder);

// Makes the folder and any missing parent, each new one readable, writable and searchable
// by its owner only (0700). Throws std::system_error when one cannot be made.
void CreatePrivateFolders(const std::filesystem::path& folder);

}  // namespace parumin
