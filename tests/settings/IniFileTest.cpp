/*
 * Pins down how IniFile reads and writes single values in the bytes of a settings file. Two tables
 * drive it: a read case gives a file and the value expected from it, a write case gives the whole
 * file before and after one Write. Both work on strings in memory, so no file on disc is touched.
 * Separate tests cover the longest value that is read and a file that is loaded but not changed.
 */
#include "IniFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace parumin {
namespace {

struct ReadCase {
    // Shown on failure, because the test's own name carries only the row's number.
    const char* what;
    std::string file;
    std::string section;
    std::string key;
    // std::nullopt means that the key is not found; an empty string means that it is there with an
    // empty value. The comparison keeps the two apart.
    std::optional<std::string> value;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsTheValueAsTheProfileFunctionsDo) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(IniFile(c.file).Read(c.section, c.key), c.value) << c.what;
}

// "減点の有無" in code page 932: its fourth byte pair is 0x97 'L'.
const std::string kPenalty = "\x8C\xB8\x93_\x82\xCC\x97L\x96\xB3";
// Differs from kPenalty in one byte, 0x6C for 0x4C. Folding case byte by byte would make the two
// names equal.
const std::string kPenaltyLowerL = "\x8C\xB8\x93_\x82\xCC\x97l\x96\xB3";

// The rows use kPenalty and kPenaltyLowerL, which must stay defined above the table to be
// initialized first. A string with a NUL needs its length, or it would end there: "[a]" with CR LF
// is 5 bytes, "k=v", NUL and "w" are 5, the last CR LF is 2, together 12. In the row with "\x83]]"
// the first "]" is the second byte of a character and only the next one closes the header.
const ReadCase kReadCases[] = {
    {"plain", "[a]\r\nk=v\r\n", "a", "k", "v"},
    {"no line end at the end", "[a]\r\nk=v", "a", "k", "v"},
    {"LF-only lines", "[a]\nk=v\n", "a", "k", "v"},
    {"names in another letter case", "[MonDaiSuu]\r\nMONDAISUU=5\r\n", "mondaisuu", "mondaisuu", "5"},
    {"blanks around names and value", "  [ a ]  \r\n\t k \t=  v w \t\r\n", "a", "k", "v w"},
    {"blanks before a line end of lone CRs", "[a]\r\nk=v \r\r\n", "a", "k", "v"},
    {"an empty value is present", "[a]\r\nk=\r\n", "a", "k", ""},
    {"a value of blanks is empty", "[a]\r\nk=   \r\n", "a", "k", ""},
    {"a section without the key", "[a]\r\n", "a", "k", std::nullopt},
    {"a key without its section", "[b]\r\nk=v\r\n", "a", "k", std::nullopt},
    {"a key before any section", "k=v\r\n[a]\r\n", "a", "k", std::nullopt},
    {"the key of the next section", "[a]\r\n[b]\r\nk=v\r\n", "a", "k", std::nullopt},
    {"double quotes", "[a]\r\nk=\" v \"\r\n", "a", "k", " v "},
    {"single quotes", "[a]\r\nk='v'\r\n", "a", "k", "v"},
    {"only one pair of quotes", "[a]\r\nk=\"\"v\"\"\r\n", "a", "k", "\"v\""},
    {"quotes that do not match", "[a]\r\nk=\"v'\r\n", "a", "k", "\"v'"},
    {"a lone quote", "[a]\r\nk=\"\r\n", "a", "k", "\""},
    {"an empty pair of quotes", "[a]\r\nk=''\r\n", "a", "k", ""},
    {"quotes inside", "[a]\r\nk=a\"b\"\r\n", "a", "k", "a\"b\""},
    {"an equals sign in the value", "[a]\r\nk==v=w\r\n", "a", "k", "=v=w"},
    {"a comment line", "[a]\r\n;k=x\r\n", "a", "k", std::nullopt},
    {"a comment after blanks", "[a]\r\n  ;k=x\r\nk=v\r\n", "a", "k", "v"},
    {"a semicolon inside a value stays", "[a]\r\nk=v ; w\r\n", "a", "k", "v ; w"},
    {"a line without an equals sign", "[a]\r\nk\r\nk=v\r\n", "a", "k", "v"},
    {"the first of a repeated key", "[a]\r\nk=1\r\nK=2\r\n", "a", "k", "1"},
    {"the first of a repeated section", "[a]\r\nk=1\r\n[A]\r\nk=2\r\n", "a", "k", "1"},
    {"a key only in a repeated section", "[a]\r\n[a]\r\nk=2\r\n", "a", "k", std::nullopt},
    {"a header with text after it", "[a] x\r\nk=v\r\n", "a", "k", "v"},
    {"an unclosed header is no header", "[b]\r\n[a\r\nk=v\r\n", "a", "k", std::nullopt},
    {"a double-byte name", "[" + kPenalty + "]\r\n" + kPenalty + "=x\r\n", kPenalty, kPenalty, "x"},
    // Case folding looks at characters: the 'L' inside a double-byte character is no letter.
    {"a second byte in the letter range is not folded", "[" + kPenaltyLowerL + "]\r\n" + kPenalty + "=x\r\n", kPenalty,
     kPenalty, std::nullopt},
    {"a second byte ']' does not close the header", "[\x83]]\r\nk=v\r\n", "\x83]", "k", "v"},
    {"NUL bytes are ordinary bytes", std::string("[a]\r\nk=v\0w\r\n", 12), "a", "k", std::string("v\0w", 3)},
};

// Rows are numbered from 0 in the test names, so a row inserted in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Cases, IniRead, ::testing::ValuesIn(kReadCases));

// A value of 2050 bytes reads as its first 2047. In the quoted case, cutting first would lose the
// closing quote, and the opening one would then stay in the value.
TEST(IniFile, AValueIsReadUpTo2047Bytes) {
    const std::string longValue(2047, 'a');
    EXPECT_EQ(IniFile("[a]\r\nk=" + longValue + "\r\n").Read("a", "k"), longValue);
    EXPECT_EQ(IniFile("[a]\r\nk=" + longValue + "bcd\r\n").Read("a", "k"), longValue);
    // The quotes and blanks go first, then the value is cut.
    EXPECT_EQ(IniFile("[a]\r\nk=  \"" + longValue + "b\"\r\n").Read("a", "k"), longValue);
}

// Both before and after are whole files, so a change to any other line, even to its line end,
// fails the case.
struct WriteCase {
    const char* what;
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

// What is read back need not equal what was given: " 'v' " is written with its blanks and quotes
// but reads as "v". The expected value therefore goes through ValueAsWritten and then ValueAsRead.
TEST_P(IniWrite, ChangesOnlyTheValuesLine) {
    const WriteCase& c = GetParam();
    IniFile ini(c.before);
    ini.Write(c.section, c.key, c.value);
    EXPECT_EQ(ini.Bytes(), c.after) << c.what;
    EXPECT_EQ(ini.Read(c.section, c.key), ValueAsRead(ValueAsWritten(c.value))) << c.what;
}

// A line that is written ends in CR LF even in a file of LF lines, and loses the blanks around its
// key: " k = old" becomes "k=new". A last line without a line end gets one first, or "j=1" and
// "k=v" would run together. Each CR and each LF in a value becomes its own "?", so CR LF gives
// two.
const WriteCase kWriteCases[] = {
    {"an empty file", "", "a", "k", "v", "[a]\r\nk=v\r\n"},
    {"an empty value", "", "a", "k", "", "[a]\r\nk=\r\n"},
    {"replaced in place, other lines kept byte for byte", "x\n[a]\nj=1\r\n k = old \nl=2\n", "a", "k", "new",
     "x\n[a]\nj=1\r\nk=new\r\nl=2\n"},
    // The file's spelling of a key and of its section header stays; only the value changes.
    {"the key and header as the file spells them", "[MONDAISUU]\r\nMondaisuu=7\r\n", "mondaisuu", "mondaisuu", "2",
     "[MONDAISUU]\r\nMondaisuu=2\r\n"},
    {"a spelling with blanks around it", "[ A ]\n \tKey x = old\n", "a", "KEY X", "new", "[ A ]\nKey x=new\r\n"},
    {"a missing key after the section's last key", "[a]\r\nj=1\r\n; about b\r\n\r\n[b]\r\n", "a", "k", "v",
     "[a]\r\nj=1\r\nk=v\r\n; about b\r\n\r\n[b]\r\n"},
    {"a missing key in a section without keys", "[a]\n\n[b]\n", "a", "k", "v", "[a]\nk=v\r\n\n[b]\n"},
    {"a missing key after a last line without line end", "[a]\r\nj=1", "a", "k", "v", "[a]\r\nj=1\r\nk=v\r\n"},
    {"a missing section at the end, no blank line", "[b]\nj=1\n\n", "a", "k", "v", "[b]\nj=1\n\n[a]\r\nk=v\r\n"},
    {"a missing section after a last line without line end", "; end", "a", "k", "v", "; end\r\n[a]\r\nk=v\r\n"},
    {"the first of a repeated section", "[a]\r\n[a]\r\nk=2\r\n", "a", "k", "1", "[a]\r\nk=1\r\n[a]\r\nk=2\r\n"},
    {"the first of a repeated key", "[a]\r\nk=1\r\nk=2\r\n", "a", "k", "3", "[a]\r\nk=3\r\nk=2\r\n"},
    {"a comment that looks like the key", "[a]\r\n;k=1\r\n", "a", "k", "3", "[a]\r\nk=3\r\n;k=1\r\n"},
    {"blanks and quotes are written as given", "", "a", "k", " 'v' ", "[a]\r\nk= 'v' \r\n"},
    {"a line break cannot forge another line", "[a]\r\n", "a", "k", "v\r\n[b]\nw", "[a]\r\nk=v??[b]?w\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, ::testing::ValuesIn(kWriteCases));

TEST(IniFile, UntouchedFileKeepsItsBytes) {
    // The 19 bytes mix what a rewrite might tidy up: a byte order mark, a doubled CR, a lone LF, a
    // NUL and a last line that ends in CR. The length is given because of the NUL.
    const std::string odd = std::string("\xEF\xBB\xBF[a]\r\n\r\r\nk=v\n\0;x\r", 19);
    EXPECT_EQ(IniFile(odd).Bytes(), odd);
}

}  // namespace
}  // namespace parumin
