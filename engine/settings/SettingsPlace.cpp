#include "SettingsPlace.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "SettingsPath.h"

namespace parumin {

namespace {

constexpr mode_t kPrivateFolder = 0700;
// A bound on the buffer for one password database entry, which grows until the entry fits.
constexpr std::size_t kLargestPasswordEntry = 1 << 20;

bool IsUsableFolder(const char* value) { return value && std::filesystem::path(value).is_absolute(); }

// The home folder of the user running the program (its real user id) in the password
// database; nothing when the user has no entry there.
std::optional<std::string> HomeOfThisUser() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < kLargestPasswordEntry) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found || !found->pw_dir) return std::nullopt;
        return std::string(found->pw_dir);
    }
}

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

std::optional<std::filesystem::path> PerUserSettingsPath(const char* xdgConfigHome, const char* home,
                                                         const char* accountHome) {
    std::filesystem::path config;
    if (IsUsableFolder(xdgConfigHome))
        config = xdgConfigHome;
    else if (IsUsableFolder(home))
        config = std::filesystem::path(home) / ".config";
    else if (IsUsableFolder(accountHome))
        config = std::filesystem::path(accountHome) / ".config";
    else
        return std::nullopt;
    return config / "parumin" / "parumin.ini";
}

SettingsPlace SettingsPlaceOfThisProgram(CopyKind kind) {
    if (kind == CopyKind::Portable) return SettingsPathOfThisProgram();
    const char* xdgConfigHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::optional<std::filesystem::path> perUser = PerUserSettingsPath(xdgConfigHome, home);
    // The password database only when the environment names no folder: it may be slow (a
    // network directory), and the environment's folder wins anyway.
    if (!perUser) {
        const std::optional<std::string> accountHome = HomeOfThisUser();
        perUser = PerUserSettingsPath(xdgConfigHome, home, accountHome ? accountHome->c_str() : nullptr);
    }
    return SettingsPlace::Installed(SettingsPathOfThisProgram(), std::move(perUser));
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
