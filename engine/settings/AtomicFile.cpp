#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <random>
#include <string_view>
#include <system_error>

namespace parumin {

namespace {

// A temp file is named ".<name>.<digits>.tmp" after the file it replaces, with this many
// lowercase hexadecimal digits.
constexpr std::size_t kTempDigits = 8;
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kTempSuffix = ".tmp";
// A temp file untouched for this long is a leftover of a save that was killed: a save that
// runs writes its temp file and renames it within moments.
constexpr std::chrono::seconds kLeftoverAge = std::chrono::minutes(10);

[[noreturn]] void ThrowErrno(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Closes now and reports the error, which for some file systems is the write's error.
    void Close() {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0) ThrowErrno("close");
    }

private:
    int m_fd;
};

std::string ReadAll(int fd) {
    std::string bytes;
    constexpr std::size_t kChunk = 16384;
    for (;;) {
        const std::size_t filled = bytes.size();
        bytes.resize(filled + kChunk);
        const ssize_t got = ::read(fd, bytes.data() + filled, kChunk);
        const int error = errno;
        bytes.resize(filled + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got < 0 && error == EINTR) continue;
        if (got < 0) throw std::system_error(error, std::generic_category(), "read");
        if (got == 0) return bytes;
    }
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) ThrowErrno("write");
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

// The final target of a chain of symbolic links (the path itself when it is none). A target
// that does not exist yet is fine: the file is created there.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
        const std::filesystem::path target = std::filesystem::read_symlink(path);
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw std::system_error(ELOOP, std::generic_category(), "symbolic links");
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

// Whether `name` is that of a temp file for the file named `targetName`.
bool IsTempFileName(std::string_view name, std::string_view targetName) {
    if (name.size() != 1 + targetName.size() + 1 + kTempDigits + kTempSuffix.size()) return false;
    if (name.front() != '.' || name.substr(1, targetName.size()) != targetName) return false;
    name.remove_prefix(1 + targetName.size());
    const std::string_view digits = name.substr(1, kTempDigits);
    return name.front() == '.' && name.ends_with(kTempSuffix) &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return kHexDigits.find(c) != kHexDigits.npos; });
}

// Removes the temp files for `target` that killed saves left behind: regular files of that
// name pattern only, and only old ones, since a fresh one may be another process's save in
// progress. Links are not followed. This is tidying, so any failure is ignored.
void RemoveLeftoverTempFiles(const std::filesystem::path& target) {
    DIR* folder = ::opendir(FolderOf(target).c_str());
    if (!folder) return;
    const int folderFd = ::dirfd(folder);
    const std::string targetName = target.filename().native();
    const std::time_t oldest = std::time(nullptr) - kLeftoverAge.count();
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTempFileName(entry->d_name, targetName)) continue;
        struct stat info {};
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        if (info.st_mtim.tv_sec <= oldest) (void)::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(folder);
}

// A temp file beside `target`, created exclusively so that no other file, link or earlier
// leftover is ever opened in its place. Removed again unless Keep() was called.
class TempFile {
public:
    explicit TempFile(const std::filesystem::path& target) {
        std::random_device device;
        std::uniform_int_distribution<std::size_t> hex(0, kHexDigits.size() - 1);
        const std::filesystem::path folder = FolderOf(target);
        // Built by appending into one string: GCC 12 at -O2 and above warns wrongly
        // (-Wrestrict) about a chain of string "+" here.
        const std::string targetName = target.filename().native();
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name;
            name.reserve(1 + targetName.size() + 1 + kTempDigits + kTempSuffix.size());
            name.push_back('.');
            name.append(targetName);
            name.push_back('.');
            for (std::size_t i = 0; i < kTempDigits; ++i) name.push_back(kHexDigits[hex(device)]);
            name.append(kTempSuffix);
            m_path = folder / name;
            const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0) {
                m_fd = std::make_unique<FileDescriptor>(fd);
                return;
            }
            if (errno != EEXIST) ThrowErrno("create temp file");
        }
        throw std::system_error(EEXIST, std::generic_category(), "create temp file");
    }
    ~TempFile() {
        m_fd.reset();
        if (!m_kept) ::unlink(m_path.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    FileDescriptor& Descriptor() { return *m_fd; }
    const std::filesystem::path& Path() const { return m_path; }
    void Keep() { m_kept = true; }

private:
    std::filesystem::path m_path;
    std::unique_ptr<FileDescriptor> m_fd;
    bool m_kept = false;
};

void SyncFolder(const std::filesystem::path& folder) {
    // Makes the rename itself durable; a file system that cannot sync a folder loses nothing
    // more than it would anyway, so a failure here is not reported.
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) ::fsync(fd.Get());
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    // Non-blocking, so that a pipe put in the file's place cannot hang the program.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    try {
        return ReadAll(fd.Get());
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void RewriteFileAtomically(const std::filesystem::path& path,
                           const std::function<std::string(std::string_view)>& edit) {
    const std::filesystem::path target = FollowLinks(path);

    // Opening for reading and writing both reads the old content and proves that the file
    // is not write-protected; the temp file and the rename would not notice that.
    FileDescriptor old(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!old.IsOpen() && errno != ENOENT) ThrowErrno("open");
    std::string oldBytes;
    struct stat oldInfo {};
    if (old.IsOpen()) {
        if (::fstat(old.Get(), &oldInfo) != 0) ThrowErrno("stat");
        if (!S_ISREG(oldInfo.st_mode)) throw std::system_error(EINVAL, std::generic_category(), "not a regular file");
        // A file without a write bit for anyone is protected even from a privileged user, who
        // could open it anyway: a read-only file binds every user.
        if ((oldInfo.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            throw std::system_error(EACCES, std::generic_category(), "write-protected");
        oldBytes = ReadAll(old.Get());
    }
    const std::string newBytes = edit(oldBytes);

    // Before the new temp file, so that leftovers filling a disc do not make this save fail.
    RemoveLeftoverTempFiles(target);
    TempFile temp(target);
    const int fd = temp.Descriptor().Get();
    if (old.IsOpen()) {
        // Ownership first: changing it can clear the set-id bits that the mode then restores.
        // Only a privileged user can give a file away, so that failure is no error.
        struct stat tempInfo {};
        if (::fstat(fd, &tempInfo) == 0 && (tempInfo.st_uid != oldInfo.st_uid || tempInfo.st_gid != oldInfo.st_gid))
            (void)!::fchown(fd, oldInfo.st_uid, oldInfo.st_gid);
        if (::fchmod(fd, oldInfo.st_mode & 07777) != 0) ThrowErrno("chmod");
    }
    WriteAll(fd, newBytes);
    if (::fsync(fd) != 0) ThrowErrno("fsync");
    temp.Descriptor().Close();
    if (::rename(temp.Path().c_str(), target.c_str()) != 0) ThrowErrno("rename");
    temp.Keep();
    SyncFolder(FolderOf(target));
}

}  // namespace parumin
