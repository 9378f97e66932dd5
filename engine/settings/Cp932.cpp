#include "Cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace parumin {

namespace {

constexpr char32_t kNoChar = 0xFFFFFFFF;
constexpr char32_t kEscapeBase = 0xDC00;  // U+DC00 + byte stands for a raw byte

class Converter {
public:
    Converter(const char* to, const char* from) : m_handle(iconv_open(to, from)) {
        if (m_handle == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("no iconv converter from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(m_handle); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The whole input converted, or nothing when any part of it does not convert.
    std::optional<std::string> Convert(std::string_view input) {
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        std::string in(input);
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        std::array<char, 16> out{};
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        if (iconv(m_handle, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return {};
        if (iconv(m_handle, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return {};
        return std::string(out.data(), outPtr);
    }

private:
    iconv_t m_handle;
};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One code point from UTF-8 at `pos`, advancing past it. Surrogates are accepted, since the
// escapes are written that way; a malformed sequence yields nothing and consumes one byte.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(pos);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (first < 0x80) {
        ++pos;
        return first;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2, c = first & 0x1F, smallest = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, c = first & 0x0F, smallest = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, c = first & 0x07, smallest = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    if (pos + length > text.size()) {
        ++pos;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF) {
        ++pos;
        return std::nullopt;
    }
    pos += length;
    return c;
}

// The code page 932 characters whose decoding encodes back to the same bytes, both ways.
// Built once from the system's converter.
class Cp932Tables {
public:
    Cp932Tables() : m_pairs(256 * 256, kNoChar) {
        m_single.fill(kNoChar);
        Converter decoder("UTF-8", "CP932");
        Converter encoder("CP932", "UTF-8");
        const auto learn = [&](std::string bytes) -> char32_t {
            const auto utf8 = decoder.Convert(bytes);
            if (!utf8 || utf8->empty()) return kNoChar;
            std::size_t pos = 0;
            const auto c = NextCodePoint(*utf8, pos);
            if (!c || pos != utf8->size()) return kNoChar;  // exactly one character
            if (encoder.Convert(*utf8) != bytes) return kNoChar;
            return *c;
        };
        for (unsigned b = 0; b < 256; ++b) {
            if (IsCp932LeadByte(static_cast<unsigned char>(b))) continue;
            m_single[b] = learn(std::string(1, static_cast<char>(b)));
            if (m_single[b] != kNoChar) m_encode.emplace(m_single[b], static_cast<std::uint16_t>(b));
        }
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!IsCp932LeadByte(static_cast<unsigned char>(lead))) continue;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (!IsCp932TrailByte(static_cast<unsigned char>(trail))) continue;
                const unsigned code = lead << 8 | trail;
                m_pairs[code] = learn({static_cast<char>(lead), static_cast<char>(trail)});
                if (m_pairs[code] != kNoChar) m_encode.emplace(m_pairs[code], static_cast<std::uint16_t>(code));
            }
        }
    }

    char32_t Single(unsigned char b) const { return m_single[b]; }
    char32_t Pair(unsigned char lead, unsigned char trail) const { return m_pairs[lead << 8 | trail]; }
    std::optional<std::uint16_t> Encoded(char32_t c) const {
        const auto found = m_encode.find(c);
        if (found == m_encode.end()) return std::nullopt;
        return found->second;
    }

private:
    std::array<char32_t, 256> m_single{};
    std::vector<char32_t> m_pairs;
    std::unordered_map<char32_t, std::uint16_t> m_encode;
};

const Cp932Tables& Tables() {
    static const Cp932Tables tables;
    return tables;
}

// Characters outside the round-trip table that the converter still maps, one way, onto a
// code page 932 character (for example a wave dash typed by an input method).
std::optional<std::string> EncodeOneWay(char32_t c) {
    std::string utf8;
    AppendUtf8(utf8, c);
    Converter encoder("CP932", "UTF-8");
    auto bytes = encoder.Convert(utf8);
    if (!bytes || bytes->empty() || bytes->size() > 2) return std::nullopt;
    return bytes;
}

}  // namespace

std::string DecodeCp932(std::string_view cp932) {
    const Cp932Tables& tables = Tables();
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        if (IsCp932LeadByte(b) && i + 1 < cp932.size()) {
            const auto trail = static_cast<unsigned char>(cp932[i + 1]);
            if (IsCp932TrailByte(trail) && tables.Pair(b, trail) != kNoChar) {
                AppendUtf8(out, tables.Pair(b, trail));
                i += 2;
                continue;
            }
        }
        const char32_t single = IsCp932LeadByte(b) ? kNoChar : tables.Single(b);
        AppendUtf8(out, single != kNoChar ? single : kEscapeBase + b);
        ++i;
    }
    return out;
}

std::string EncodeCp932(std::string_view utf8) {
    const Cp932Tables& tables = Tables();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto c = NextCodePoint(utf8, pos);
        if (!c) {
            out += '?';
        } else if (*c >= kEscapeBase && *c <= kEscapeBase + 0xFF) {
            out += static_cast<char>(*c - kEscapeBase);
        } else if (const auto code = tables.Encoded(*c)) {
            if (*code > 0xFF) out += static_cast<char>(*code >> 8);
            out += static_cast<char>(*code & 0xFF);
        } else if (const auto oneWay = EncodeOneWay(*c)) {
            out += *oneWay;
        } else {
            out += '?';
        }
    }
    return out;
}

}  // namespace parumin
