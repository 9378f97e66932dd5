// Writes Cp932Table.cpp, the code page 932 tables of the codec, from the system's iconv
// ("CP932"). The tables are kept in the repository, so that the program needs no converter
// at run time and converts the same way on every system; run this again only to follow a
// change of the mapping (the codec's tests compare the tables with iconv on every run):
//   cmake --build <build> --target cp932_table
// It asks iconv once per code and once per code point, which takes a moment.

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Cp932.h"
#include "Cp932Table.h"

#include "Utf8.h"

namespace {

using parumin::cp932::kNoChar;

class Converter {
public:
    Converter(const char* to, const char* from) : m_handle(iconv_open(to, from)) {}
    ~Converter() {
        if (Works()) iconv_close(m_handle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Works() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted, or nothing when any part of it does not convert.
    std::optional<std::string> Convert(std::string input) {
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = input.data();
        std::size_t inLeft = input.size();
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

std::string Utf8Of(char32_t c) {
    std::string out;
    parumin::AppendUtf8(out, c);
    return out;
}

// The code point of a UTF-8 text of exactly one character of the basic plane.
std::optional<char16_t> OnlyCharacter(std::string_view utf8) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    if (utf8.size() == 1 && byte(0) < 0x80) return byte(0);
    if (utf8.size() == 2 && (byte(0) & 0xE0) == 0xC0)
        return static_cast<char16_t>((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F));
    if (utf8.size() == 3 && (byte(0) & 0xF0) == 0xE0)
        return static_cast<char16_t>((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
    return std::nullopt;
}

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

struct Tables {
    std::array<char16_t, 256> single{};
    std::array<std::array<char16_t, parumin::cp932::kTrailCount>, parumin::cp932::kLeadCount> pairs{};
    std::map<char32_t, std::uint16_t> encoded;  // every character that encodes, by code point
};

Tables Learn(Converter& decoder, Converter& encoder) {
    Tables tables;
    tables.single.fill(kNoChar);
    for (auto& row : tables.pairs) row.fill(kNoChar);
    // A code counts when it decodes to one character that encodes back to the same code.
    const auto learn = [&](const std::string& bytes) -> char16_t {
        const auto utf8 = decoder.Convert(bytes);
        if (!utf8) return kNoChar;
        const auto c = OnlyCharacter(*utf8);
        if (!c || *c == kNoChar || encoder.Convert(*utf8) != bytes) return kNoChar;
        return *c;
    };
    for (unsigned b = 0; b < 256; ++b) {
        if (parumin::IsCp932LeadByte(static_cast<unsigned char>(b))) continue;
        tables.single[b] = learn(std::string(1, static_cast<char>(b)));
        if (tables.single[b] != kNoChar) tables.encoded.emplace(tables.single[b], static_cast<std::uint16_t>(b));
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!parumin::IsCp932LeadByte(static_cast<unsigned char>(lead))) continue;
        for (unsigned trail = parumin::cp932::kFirstTrail; trail <= parumin::cp932::kLastTrail; ++trail) {
            if (!parumin::IsCp932TrailByte(static_cast<unsigned char>(trail))) continue;
            const char16_t c = learn({static_cast<char>(lead), static_cast<char>(trail)});
            tables.pairs[parumin::cp932::LeadIndex(static_cast<unsigned char>(lead))]
                        [trail - parumin::cp932::kFirstTrail] = c;
            if (c != kNoChar) tables.encoded.emplace(c, static_cast<std::uint16_t>(lead << 8 | trail));
        }
    }
    // Characters that the converter maps one way onto a code of another character (a wave
    // dash onto the full-width tilde, for example).
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || tables.encoded.count(c)) continue;
        const auto bytes = encoder.Convert(Utf8Of(c));
        if (!bytes || bytes->empty() || bytes->size() > 2) continue;
        if (c > 0xFFFF) throw std::runtime_error("a character beyond the basic plane encodes: " + Hex(c, 6));
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>((*bytes)[i]); };
        tables.encoded.emplace(c, static_cast<std::uint16_t>(bytes->size() == 1 ? byte(0) : byte(0) << 8 | byte(1)));
    }
    return tables;
}

// Values twelve to a line.
template <typename Values, typename Format>
void WriteRows(std::ostream& out, const Values& values, Format format, const char* indent) {
    std::size_t i = 0;
    for (const auto& value : values) {
        out << (i % 12 == 0 ? indent : " ") << format(value) << ",";
        if (++i % 12 == 0 || i == values.size()) out << "\n";
    }
}

std::string Source(const Tables& tables) {
    std::ostringstream out;
    const auto char16 = [](char16_t c) { return Hex(c, 4); };
    out << "// The code page 932 tables of the codec, written by Cp932TableGenerator from iconv (\"CP932\").\n"
           "// Do not edit: run the generator again (see there).\n\n"
           "#include \"Cp932Table.h\"\n\n"
           "namespace parumin::cp932 {\n\n"
           "const char16_t kSingleByte[256] = {\n";
    WriteRows(out, tables.single, char16, "    ");
    out << "};\n\n"
           "const char16_t kDoubleByte[kLeadCount][kTrailCount] = {\n";
    for (std::size_t lead = 0; lead < tables.pairs.size(); ++lead) {
        out << "    {\n";
        WriteRows(out, tables.pairs[lead], char16, "        ");
        out << "    },\n";
    }
    out << "};\n\n"
           "const EncodedChar kEncoded[] = {\n";
    std::size_t i = 0;
    for (const auto& [c, code] : tables.encoded) {
        out << (i % 6 == 0 ? "    " : " ") << "{" << Hex(static_cast<unsigned>(c), 4) << ", " << Hex(code, 4) << "},";
        if (++i % 6 == 0 || i == tables.encoded.size()) out << "\n";
    }
    out << "};\n\n"
           "const std::size_t kEncodedCount = sizeof kEncoded / sizeof kEncoded[0];\n\n"
           "}  // namespace parumin::cp932\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: cp932_table_generator <Cp932Table.cpp to write>\n";
        return 2;
    }
    Converter decoder("UTF-8", "CP932");
    Converter encoder("CP932", "UTF-8");
    if (!decoder.Works() || !encoder.Works()) {
        std::cerr << "this system's iconv has no CP932 converter\n";
        return 1;
    }
    const std::string source = Source(Learn(decoder, encoder));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
