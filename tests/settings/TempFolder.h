/*
 * Ties a directory on disk to the lifetime of an object: the constructor creates it, and the
 * destructor restores access before deleting it. Tests build paths with the slash operator, write
 * exact bytes there, and afterwards read bytes back or look for stray files. Failing to create the
 * folder or to write a file throws, so a test doesn't continue from a false start.
 */
#pragma once
// A fresh folder per test, removed with everything in it afterwards, and whole-file helpers.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace parumin::testing {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so the string must be writable and is
        // copied to the member only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "parumin-settings-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
        // Traversable by everyone, so that a test can hand a subfolder to an unprivileged user.
        ::chmod(m_path.c_str(), 0755);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::all, ignored);
        // The iterator hands out a folder before descending into it, so access added here is in
        // place when its contents are listed. Symlinks are skipped because changing permissions
        // through one would alter its target.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored))
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// A file that can't be opened gives an empty string, the same as an empty file.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The files in a folder other than the given ones, such as leftover temp files.
inline std::vector<std::string> OtherFiles(const std::filesystem::path& folder, const std::vector<std::string>& known) {
    std::vector<std::string> others;
    // Looks at one level only, and subfolders count as well. The order is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
    }
    return others;
}

}  // namespace parumin::testing
