#pragma once
// An INI file held as its bytes, read and written the way the platform's profile functions
// treat one:
//  - section and key names match regardless of ASCII letter case (bytes of double-byte
//    characters are never folded); blanks around them do not count;
//  - a line whose first non-blank character is ";" is a comment;
//  - only the first section of a name counts, and within it only the first line of a key;
//  - a value loses the blanks around it and one pair of matching double or single quotes
//    around it, and is read up to 2047 bytes.
// Writing a value rewrites its key's line as "key=value" in place, with the key spelt as the
// file spells it; a missing key goes after the last key line of its section, a missing
// section at the end of the file. Every other line, section headers included, keeps its
// bytes, its line end included; written lines end in CR LF.
// This type knows bytes only: the code page lives in the settings layer above it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parumin {

// The longest value that a read returns, as the profile functions fill a 2048-byte buffer.
inline constexpr std::size_t kMaxValueBytes = 2047;

class IniFile {
public:
    explicit IniFile(std::string_view bytes);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    void Write(std::string_view section, std::string_view key, std::string_view value);

    std::string Bytes() const;

private:
    enum class Kind { Other, Header, Key };
    struct Line {
        std::string text;  // without its line end
        std::string end;   // "\r\n", "\n", or empty for a last line without one
        // What the line is, worked out once when it is set.
        Kind kind = Kind::Other;
        std::string foldedName;      // of a header or key, ready to compare
        std::size_t valueStart = 0;  // of a key line: just after its "="
    };
    struct Place {
        std::optional<std::size_t> header;   // the section's header line
        std::optional<std::size_t> keyLine;  // the key's line within it
        std::size_t lastKeyLine = 0;         // where a missing key goes after
    };

    Place Find(std::string_view section, std::string_view key) const;
    void InsertLineAfter(std::optional<std::size_t> index, std::string text);
    static Line MakeLine(std::string text, std::string end);

    std::vector<Line> m_lines;
};

// What reading gives for the bytes that follow "=" on a value's line.
std::string ValueAsRead(std::string_view afterEquals);

// What writing puts after "=": a line break inside a value would split the line and could
// forge other keys, so CR and LF become "?".
std::string ValueAsWritten(std::string_view value);

}  // namespace parumin
