#include "SettingsPlace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "SettingsPath.h"

namespace parumin {

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

bool IsUsableFolderVariable(const char* value) { return value && std::filesystem::path(value).is_absolute(); }

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

SettingsPlace::SettingsPlace(std::filesystem::path file) : m_beside(std::move(file)), m_mayRedirect(false) {}

SettingsPlace::SettingsPlace(std::filesystem::path beside, std::optional<std::filesystem::path> perUser)
    : m_beside(std::move(beside)), m_perUser(std::move(perUser)), m_mayRedirect(true) {}

std::filesystem::path SettingsPlace::FileToRead() const {
    std::error_code error;
    if (m_perUser && std::filesystem::exists(*m_perUser, error)) return *m_perUser;
    return m_beside;
}

bool SettingsPlace::WritesBeside() const { return !m_mayRedirect || IsFolderWritableByUser(FolderOf(m_beside)); }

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

SettingsPlace SettingsPlaceOfThisProgram() {
    return SettingsPlace(SettingsPathOfThisProgram(),
                         PerUserSettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
}

bool IsFolderWritableByUser(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    if ((info.st_mode & kAnyWriteBit) == 0) return false;
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void CreatePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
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
