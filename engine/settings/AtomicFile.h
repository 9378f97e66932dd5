#pragma once
// Files that are read whole and replaced whole, never torn: a new content is written to a
// temp file created exclusively beside the old one, flushed to the disc and renamed over it,
// so a crash or kill at any moment leaves either the old file or the new one.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace parumin {

// The bytes of a regular file; nothing when it is missing, not a regular file (a folder, a
// pipe, a device) or cannot be read for any other reason.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Replaces the file's content with `edit(old content)`; the old content is empty when there
// is no file yet. A symbolic link is followed and its final target replaced, so the link
// stays a link. The new file keeps the old one's permission bits (a new file gets the
// default ones). An existing file that cannot be both read and written, or that has no write
// permission bit for anyone, is not touched (not even by root), since writing it would lose
// what it holds or override the user's protection.
// Throws std::system_error on any failure, and then the old file is exactly as it was and
// the temp file is gone. Exceptions from `edit` pass through the same way.
// A temp file that a killed save left beside the file is removed by a later save once it is
// some minutes old; nothing else in the folder is touched.
void RewriteFileAtomically(const std::filesystem::path& path, const std::function<std::string(std::string_view)>& edit);

}  // namespace parumin
