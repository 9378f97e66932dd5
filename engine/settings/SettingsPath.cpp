/*
 * Finds the running executable by the platform's own means and turns its path into that of the
 * ".ini" file beside it. SettingsPathFor only edits text and never touches the disc;
 * ExecutablePath does the asking and gives an empty path when it gets no answer, which
 * SettingsPathOfThisProgram replaces with a relative name.
 */
#include "SettingsPath.h"

#include <string>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#include <cstdint>
#include <vector>
#endif

namespace parumin {

namespace {

using NativeString = std::filesystem::path::string_type;
using NativeChar = NativeString::value_type;

bool IsSeparator(NativeChar c) {
#if defined(_WIN32)
    // The colon counts because a name may follow a drive directly, as in "C:parumin.exe".
    return c == L'\\' || c == L'/' || c == L':';
#else
    return c == '/';
#endif
}

std::filesystem::path ExecutablePath() {
#if defined(_WIN32)
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        // A path that does not fit is cut and the returned length equals the buffer size, so only
        // a smaller length proves it whole; otherwise the buffer doubles, from 260 to 520 and so
        // on.
        if (length < buffer.size()) return std::filesystem::path(buffer.substr(0, length));
        buffer.resize(buffer.size() * 2);
    }
#elif defined(__APPLE__)
    std::uint32_t size = 0;
    // With no room offered, this call only stores the size needed in `size`.
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> buffer(size + 1, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) return {};
    std::error_code error;
    const auto real = std::filesystem::canonical(buffer.data(), error);
    return error ? std::filesystem::path(buffer.data()) : real;
#else
    std::error_code error;
    const auto real = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path() : real;
#endif
}

}  // namespace

std::filesystem::path SettingsPathFor(const std::filesystem::path& executable) {
    // Works on the native characters, not on path::extension(), whose rules for names such
    // as ".profile" differ from the rule above.
    NativeString text = executable.native();
    std::size_t lastSeparator = NativeString::npos;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsSeparator(text[i])) lastSeparator = i;
    const std::size_t nameStart = lastSeparator == NativeString::npos ? 0 : lastSeparator + 1;
    const std::size_t dot = text.rfind(NativeChar('.'));
    // A dot in a folder name must not count: in "/opt/app.d/parumin" the last dot is at 8 and the
    // name starts at 11, so nothing is cut and ".ini" is appended.
    if (dot != NativeString::npos && dot >= nameStart) text.erase(dot);
    for (const char c : std::string_view(".ini")) text += NativeChar(c);
    return std::filesystem::path(std::move(text));
}

std::filesystem::path SettingsPathOfThisProgram() {
    const std::filesystem::path executable = ExecutablePath();
    // Without a known executable, the current folder is the only sensible place.
    return SettingsPathFor(executable.empty() ? std::filesystem::path("parumin") : executable);
}

}  // namespace parumin
