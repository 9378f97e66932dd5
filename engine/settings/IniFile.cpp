#include "IniFile.h"

#include "Cp932.h"

namespace parumin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

// Walks a code page 932 text character by character: `f(pos, length)`.
template <typename F>
void ForEachCharacter(std::string_view text, F f) {
    for (std::size_t i = 0; i < text.size();) {
        const bool pair = IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() &&
                          IsCp932TrailByte(static_cast<unsigned char>(text[i + 1]));
        const std::size_t length = pair ? 2 : 1;
        if (!f(i, length)) return;
        i += length;
    }
}

// Lower-cases the ASCII letters that stand alone, never the second byte of a double-byte
// character (which may well be a byte in the letter range).
std::string FoldedName(std::string_view name) {
    std::string folded(name);
    ForEachCharacter(name, [&](std::size_t pos, std::size_t length) {
        if (length == 1 && folded[pos] >= 'A' && folded[pos] <= 'Z')
            folded[pos] = static_cast<char>(folded[pos] - 'A' + 'a');
        return true;
    });
    return folded;
}

// The "]" that closes a header; the second byte of a double-byte character can be 0x5D too.
std::optional<std::size_t> ClosingBracket(std::string_view text) {
    std::optional<std::size_t> found;
    ForEachCharacter(text, [&](std::size_t pos, std::size_t length) {
        if (pos > 0 && length == 1 && text[pos] == ']') found = pos;
        return !found;
    });
    return found;
}

// Lines are built by appending: GCC 12 at -O2 and above warns wrongly (-Wrestrict) about a
// chain of string "+".
std::string KeyLine(std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key);
    line.push_back('=');
    line.append(ValueAsWritten(value));
    return line;
}

std::string HeaderLine(std::string_view section) {
    std::string line;
    line.reserve(section.size() + 2);
    line.push_back('[');
    line.append(section);
    line.push_back(']');
    return line;
}

}  // namespace

std::string ValueAsRead(std::string_view afterEquals) {
    std::string_view value = Trim(afterEquals);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxValueBytes));
}

std::string ValueAsWritten(std::string_view value) {
    std::string written(value);
    for (char& c : written)
        if (c == '\r' || c == '\n') c = '?';
    return written;
}

IniFile::IniFile(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        if (newline == std::string_view::npos) {
            m_lines.push_back(MakeLine(std::string(bytes), ""));
            break;
        }
        std::string_view text = bytes.substr(0, newline);
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
            m_lines.push_back(MakeLine(std::string(text), "\r\n"));
        } else {
            m_lines.push_back(MakeLine(std::string(text), "\n"));
        }
        bytes.remove_prefix(newline + 1);
    }
}

IniFile::Line IniFile::MakeLine(std::string text, std::string end) {
    Line line;
    line.text = std::move(text);
    line.end = std::move(end);
    const std::string_view trimmed = TrimLeft(line.text);
    const std::size_t offset = line.text.size() - trimmed.size();
    if (trimmed.empty() || trimmed.front() == ';') return line;  // blank or comment
    if (trimmed.front() == '[') {
        if (const auto close = ClosingBracket(trimmed)) {
            line.kind = Kind::Header;
            line.foldedName = FoldedName(Trim(trimmed.substr(1, *close - 1)));
        }
        return line;
    }
    // "=" (0x3D) is never the second byte of a double-byte character.
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return line;
    line.kind = Kind::Key;
    line.foldedName = FoldedName(TrimRight(trimmed.substr(0, equals)));
    line.valueStart = offset + equals + 1;
    return line;
}

IniFile::Place IniFile::Find(std::string_view section, std::string_view key) const {
    const std::string wantedSection = FoldedName(section);
    const std::string wantedKey = FoldedName(key);
    Place place;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Header) {
            if (place.header) break;  // the end of the first section of that name
            if (line.foldedName == wantedSection) place.header = place.lastKeyLine = i;
        } else if (place.header && line.kind == Kind::Key) {
            place.lastKeyLine = i;
            if (line.foldedName == wantedKey) {
                place.keyLine = i;
                break;
            }
        }
    }
    return place;
}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
    const Place place = Find(section, key);
    if (!place.keyLine) return std::nullopt;
    const Line& line = m_lines[*place.keyLine];
    return ValueAsRead(std::string_view(line.text).substr(line.valueStart));
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    const Place place = Find(section, key);
    if (place.keyLine) {
        // The key keeps the file's own spelling (its letter case); only the value changes.
        Line& line = m_lines[*place.keyLine];
        const std::string_view spelling = Trim(std::string_view(line.text).substr(0, line.valueStart - 1));
        line = MakeLine(KeyLine(spelling, value), std::string(kLineEnd));
    } else if (place.header) {
        // After the section's last key, so that comments and blank lines which close the
        // section (and usually introduce the next one) stay below it.
        InsertLineAfter(place.lastKeyLine, KeyLine(key, value));
    } else {
        // No blank line before the new section: the profile functions add none.
        const auto last = m_lines.empty() ? std::nullopt : std::optional<std::size_t>(m_lines.size() - 1);
        InsertLineAfter(last, HeaderLine(section));
        InsertLineAfter(m_lines.size() - 1, KeyLine(key, value));
    }
}

void IniFile::InsertLineAfter(std::optional<std::size_t> index, std::string text) {
    if (!index) {
        m_lines.insert(m_lines.begin(), MakeLine(std::move(text), std::string(kLineEnd)));
        return;
    }
    if (m_lines[*index].end.empty()) m_lines[*index].end = kLineEnd;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*index + 1),
                   MakeLine(std::move(text), std::string(kLineEnd)));
}

std::string IniFile::Bytes() const {
    std::string bytes;
    for (const Line& line : m_lines) {
        bytes += line.text;
        bytes += line.end;
    }
    return bytes;
}

}  // namespace parumin
