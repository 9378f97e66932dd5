/*
 * Decides which settings file a copy of the program uses and makes the folders that a per-user
 * file needs. SettingsPlaceOfThisProgram builds the place from the executable's path and, for an
 * installed copy, the environment; FileToRead looks at the disc anew on each call, so its answer
 * changes once a first save has made the per-user file.
 */
#include "SettingsPlace.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "SettingsPath.h"

namespace parumin {

namespace {

constexpr mode_t kPrivateFolder = 0700;

// The null test must come first, since a path cannot be built from a null pointer.
bool IsUsableFolderVariable(const char* value) { return value && std::filesystem::path(value).is_absolute(); }

}  // namespace

SettingsPlace::SettingsPlace(std::filesystem::path file) : m_beside(std::move(file)), m_kind(CopyKind::Portable) {}

SettingsPlace::SettingsPlace(std::filesystem::path beside, std::optional<std::filesystem::path> perUser, CopyKind kind)
    : m_beside(std::move(beside)), m_perUser(std::move(perUser)), m_kind(kind) {}

SettingsPlace SettingsPlace::Installed(std::filesystem::path shipped, std::optional<std::filesystem::path> perUser) {
    return SettingsPlace(std::move(shipped), std::move(perUser), CopyKind::Installed);
}

std::filesystem::path SettingsPlace::FileToRead() const {
    std::error_code error;
    // The error_code form does not throw on a failed check: a per-user file that cannot be looked
    // up counts as absent, and the file beside the program is read.
    if (m_kind == CopyKind::Installed && m_perUser && std::filesystem::exists(*m_perUser, error)) return *m_perUser;
    return m_beside;
}

std::optional<std::filesystem::path> PerUserSettingsPath(const char* xdgConfigHome, const char* home) {
    std::filesystem::path config;
    if (IsUsableFolderVariable(xdgConfigHome))
        config = xdgConfigHome;
    else if (IsUsableFolderVariable(home))
        config = std::filesystem::path(home) / ".config";
    else
        return std::nullopt;
    return config / "parumin" / "parumin.ini";
}

SettingsPlace SettingsPlaceOfThisProgram(CopyKind kind) {
    // The returned path turns into a portable place through the implicit constructor.
    if (kind == CopyKind::Portable) return SettingsPathOfThisProgram();
    return SettingsPlace::Installed(SettingsPathOfThisProgram(),
                                    PerUserSettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
}

void CreatePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    // Grows the path one part at a time, parents first, because mkdir makes only the last folder
    // of a path.
    for (const std::filesystem::path& part : folder) {
        made /= part;
        // Trying mkdir without looking first means a folder that another process makes meanwhile
        // ends as EEXIST, which is no failure. Folders that already exist keep their mode, as
        // chmod follows only a successful mkdir.
        if (::mkdir(made.c_str(), kPrivateFolder) == 0) {
            // The mode as asked for, whatever the umask takes away.
            if (::chmod(made.c_str(), kPrivateFolder) != 0)
                throw std::system_error(errno, std::generic_category(), "chmod");
        } else if (errno != EEXIST) {
            throw std::system_error(errno, std::generic_category(), "mkdir");
        }
    }
}

}  // namespace parumin
