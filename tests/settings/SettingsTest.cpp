/*
 * Checks how settings turn into the bytes of parumin.ini and back, and what a save may do to the
 * folder around that file. The byte rules run in memory: WriteSettingsInto merges values into old
 * contents and ReadSettingsFrom lays a file's values over given ones. The disc rules go through
 * SaveSettings and LoadSettings in a temporary folder made by the test, so no test depends on
 * another. Expected contents are mostly raw CP932 bytes while values are UTF-8 strings, so a
 * conversion error cannot cancel itself out between writing and reading.
 */
#include "Settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "Cp932.h"
#include "Failure.h"
#include "FirstFile.h"
#include "SettingsFileLines.h"
#include "TempFolder.h"

namespace parumin {
namespace {

using testing::kFirstFile;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Takes `start` by value and returns the changed copy, so one set of starting values serves
// several reads. Whatever the bytes do not supply comes back as it was in `start`.
StoredSettings Loaded(const std::string& fileBytes, StoredSettings start = {}) {
    ReadSettingsFrom(fileBytes, start);
    return start;
}

TEST(Settings, WithoutAFileTheValuesStayAndTheFirstSaveWritesTheTwentyLines) {
    TempFolder folder;
    const auto file = folder / "parumin.ini";
    StoredSettings values;
    LoadSettings(file, values);
    EXPECT_EQ(values, StoredSettings{});
    // Spelled out because comparing with StoredSettings{} alone would still pass if a default
    // multiplier changed.
    EXPECT_EQ(values.Multipliers, (std::array<std::string, 7>{"0", "1", "0.5", "0", "1", "0.5", "1.5"}));

    SaveSettings(file, values);
    EXPECT_EQ(ReadBytes(file), kFirstFile);
}

TEST(Settings, EveryValueComesBackFromTheFile) {
    TempFolder folder;
    const auto file = folder / "parumin.ini";
    StoredSettings saved;
    saved.ProblemCount = 40;
    // Also shows that the file layer does no range check: -7 must be written and read back as it
    // is.
    saved.TimeLimit = -7;  // stored as converted; the engine ignores a negative maximum
    saved.KindTitle = "２けたX１けたのかけざん";
    saved.OperatorSign = "Ｘ";
    saved.Name = "";
    saved.PenaltyText = "減点なし";
    // An empty multiplier and one made of "=;[x]" show that a value begins after the first "=" of
    // its line, and that signs with a meaning elsewhere in the file are plain text from there on.
    saved.Multipliers = {"5", "0.25", "any text", "", "1.75", "=;[x]", "1.5"};
    SaveSettings(file, saved);
    // The expected file is put together from hand-written bytes, not by the writer under test. The
    // comparison after loading would not notice a mistake that writer and reader share.
    testing::FileValues written;
    written.problemCount = "40";
    written.timeLimit = "-7";
    written.kindTitle =  // ２けたX１けたのかけざん
        "\x82\x51\x82\xAF\x82\xBD"
        "X"
        "\x82\x50\x82\xAF\x82\xBD\x82\xCC\x82\xA9\x82\xAF\x82\xB4\x82\xF1";
    written.sign = "\x82\x77";  // Ｘ
    written.penalty = testing::cp932::kPenaltyOff;
    written.multipliers = {"5", "0.25", "any text", "", "1.75", "=;[x]", "1.5"};
    EXPECT_EQ(ReadBytes(file), testing::SettingsFile(written));

    StoredSettings loaded;
    loaded.Name = "not empty";  // an empty stored name is a value, not a missing one
    LoadSettings(file, loaded);
    EXPECT_EQ(loaded, saved);
}

// Saving and loading is not an exact round trip: the writer stores a value as given, and the
// reader strips outer blanks and then the enclosing quotes. So " 'たろう' " loses its blanks first,
// and the quotes that are then outermost go too.
TEST(Settings, ReadingDropsBlanksAndQuotesThatWritingKept) {
    StoredSettings saved;
    saved.Multipliers[6] = "1.5 ";
    saved.Name = " 'たろう' ";
    const std::string file = WriteSettingsInto("", saved);
    EXPECT_NE(file.find("\x8A|\x8EZ=1.5 \r\n"), std::string::npos);
    const StoredSettings loaded = Loaded(file);
    EXPECT_EQ(loaded.Multipliers[6], "1.5");
    EXPECT_EQ(loaded.Name, "たろう");
}

TEST(Settings, ALongNameIsReadBackCutTo2047Bytes) {
    TempFolder folder;
    const auto file = folder / "parumin.ini";
    StoredSettings saved;
    saved.Name = std::string(3000, 'n');
    SaveSettings(file, saved);
    StoredSettings loaded;
    LoadSettings(file, loaded);
    EXPECT_EQ(loaded.Name, std::string(2047, 'n'));

    // Cut inside a double-byte character: the lone lead byte is kept, and saving the name as
    // it was read writes exactly the first 2047 bytes.
    saved.Name = std::string(2046, 'n') + "あいう";
    // In CP932 this name takes 2046 + 3 * 2 = 2052 bytes, so a cut at 2047 falls after 82, the
    // first byte of あ (82 A0).
    SaveSettings(file, saved);
    LoadSettings(file, loaded);
    // Compared as CP932 because the lone byte stands for no character. The loaded string has to
    // carry it in a form that EncodeCp932 turns back into the same byte.
    EXPECT_EQ(EncodeCp932(loaded.Name), std::string(2046, 'n') + "\x82");
    SaveSettings(file, loaded);
    // The line end in the searched text matters: it proves that nothing follows the 2047th byte.
    EXPECT_NE(ReadBytes(file).find("namae=" + std::string(2046, 'n') + "\x82\r\n"), std::string::npos);
}

TEST(Settings, BytesThatAreNotCp932ComeBackByteForByte) {
    const std::string name = "\x82\xA0\x85\x40\xFD\xED\x40 \x82";  // あ, unassigned, invalid, one-way, cut
    const std::string file = "[namae]\r\nnamae=" + name + "\r\n";
    const StoredSettings loaded = Loaded(file);
    // Only the first file.size() bytes are compared, since the writer appends the sections this
    // file lacks. The namae line is itself rewritten from the loaded value, so a byte lost in
    // decoding would show here.
    EXPECT_EQ(WriteSettingsInto(file, loaded).substr(0, file.size()), file);
}

// One text as it stands after "=", in UTF-8, and the number it must give. Text that does not
// convert expects the value held before the read.
struct IntegerCase {
    std::string text;
    std::int32_t expected;
};

TEST(Settings, IntegersFollowTheConversionRulesAndFallBackToTheCurrentValue) {
    // 33 is neither a default nor the result of a convertible case, so a fallback cannot be
    // mistaken for a conversion or a reset.
    constexpr std::int32_t current = 33;
    // Hexadecimal text may fill all 32 bits and is taken as a signed pattern, so $FFFFFFFF gives
    // -1, while $100000000 needs a 33rd bit and is refused. Decimal text must fit the signed
    // range: 2147483647 passes and 2147483648 does not.
    const IntegerCase cases[] = {
        {"-5", -5},
        {"0", 0},
        {"12", 12},
        {"+12", 12},
        {"  12", 12},
        {"12  ", 12},
        {"'12'", 12},
        {"0x0A", 10},
        {"0X0a", 10},
        {"$A", 10},
        {"xA", 10},
        {"XA", 10},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", current},
        {"abc", current},
        {"7.5", current},
        {"12a", current},
        {"0x", current},
        {"$", current},
        {"- 5", current},
        {"2147483648", current},
        {"$100000000", current},
        {"１２", current},
    };
    for (const IntegerCase& c : cases) {
        StoredSettings start;
        start.ProblemCount = current;
        start.TimeLimit = current;
        // Both integer keys get the same text, so they are held to the same rules. The text is
        // encoded first because the full-width digits are double-byte characters in the file.
        const StoredSettings loaded = Loaded("[mondaisuu]\r\nmondaisuu=" + EncodeCp932(c.text) +
                                                 "\r\n[seigenjikan]\r\nseigenjikan=" + EncodeCp932(c.text) + "\r\n",
                                             start);
        EXPECT_EQ(loaded.ProblemCount, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(loaded.TimeLimit, c.expected) << '"' << c.text << '"';
    }
}

TEST(Settings, AMissingKeyLeavesTheValueAndAnEmptyOneEmptiesIt) {
    StoredSettings start;
    start.OperatorSign = "－";
    EXPECT_EQ(Loaded("[kigou]\r\n", start).OperatorSign, "－");
    EXPECT_EQ(Loaded("[kigou]\r\nkigou=\r\n", start).OperatorSign, "");
    // Section and key names match whatever their case, and blanks around the key and the value do
    // not count.
    EXPECT_EQ(Loaded("[KIGOU]\r\n Kigou = \x82\x77 \r\n", start).OperatorSign, "Ｘ");
}

TEST(Settings, WritingIntoAHandMadeFileKeepsEveryLineItDoesNotOwn) {
    // Each oddity tests one rule: a known key in a foreign section, lines ending in LF alone, a
    // key and a section given twice, a section with only some of its keys, and a last line without
    // an end.
    const std::string before =
        "; settings of the drill\r\n"
        "[other]\r\n"
        "mondaisuu=99\n"
        "\r\n"
        "[MONDAISUU]\n"
        "MondaiSuu = 5\n"
        "mondaisuu=6\r\n"
        "[kigou]\r\n"
        "\x81{=left alone\r\n"
        "; the end of kigou\r\n"
        "\r\n"
        "[\x94{\x97\xA6\x82\xCC\x90\xDD\x92\xE8]\r\n"
        "\x8A|\x8EZ=3\r\n"
        "unknown=1\n"
        "\r\n"
        "[syurui]\r\n"
        "syurui=first\r\n"
        "[syurui]\r\n"
        "syurui=second\r\n"
        "[trailer]\n"
        "last line without end";
    // All other values keep their defaults, yet they are written too: the file's syurui=first
    // gives way to the default title.
    StoredSettings values;
    values.ProblemCount = 10;
    values.Multipliers[6] = "2";
    // Of a repeated key or section only the first is rewritten. Missing keys join their existing
    // section after its last key, ahead of the blank line that closes it. Missing sections go to
    // the end, once the unfinished last line has been given CR LF.
    const std::string expected =
        "; settings of the drill\r\n"
        "[other]\r\n"
        "mondaisuu=99\n"
        "\r\n"
        "[MONDAISUU]\n"
        "MondaiSuu=10\r\n"  // replaced in its place, in the file's spelling, with CR LF
        "mondaisuu=6\r\n"
        "[kigou]\r\n"
        "\x81{=left alone\r\n"
        "kigou=\x81{\r\n"  // after the section's last key, before its closing comment
        "; the end of kigou\r\n"
        "\r\n"
        "[\x94{\x97\xA6\x82\xCC\x90\xDD\x92\xE8]\r\n"
        "\x8A|\x8EZ=2\r\n"
        "unknown=1\n"
        "\x8CJ\x96\xB3\x91\xAB\x8EZ=0\r\n"
        "\x8CJ\x97L\x91\xAB\x8EZ=1\r\n"
        "\x8D\xAC\x8D\x87\x91\xAB\x8EZ=0.5\r\n"
        "\x8CJ\x96\xB3\x88\xF8\x8EZ=0\r\n"
        "\x8CJ\x97L\x88\xF8\x8EZ=1\r\n"
        "\x8D\xAC\x8D\x87\x88\xF8\x8EZ=0.5\r\n"
        "\r\n"
        "[syurui]\r\n"
        "syurui=\x82\xAD\x82\xE8\x82\xA0\x82\xAA\x82\xE8\x82\xA0\x82\xE8\x82\xCC\x82\xBD\x82\xB5\x82\xB4\x82\xF1\r\n"
        "[syurui]\r\n"
        "syurui=second\r\n"
        "[trailer]\n"
        "last line without end\r\n"
        "[seigenjikan]\r\n"
        "seigenjikan=60\r\n"
        "[namae]\r\n"
        "namae=\r\n"
        "[\x8C\xB8\x93_\x82\xCC\x97L\x96\xB3]\r\n"
        "\x8C\xB8\x93_\x82\xCC\x97L\x96\xB3=\x8C\xB8\x93_\x82\xA0\x82\xE8\r\n";
    EXPECT_EQ(WriteSettingsInto(before, values), expected);
    // Reading must also take the first of two equal keys, as writing does. If it took the last,
    // mondaisuu would come back as 6 instead of the 10 just saved.
    EXPECT_EQ(Loaded(expected), values);
}

TEST(Settings, FilesThatCannotBeReadLeaveTheValues) {
    TempFolder folder;
    // Values other than the defaults, so that a load which resets them before failing is noticed.
    StoredSettings changed;
    changed.ProblemCount = 15;
    changed.Name = "はなこ";

    std::filesystem::create_directory(folder / "a folder");
    std::filesystem::create_symlink(folder / "nowhere", folder / "dangling");
    ::mkfifo((folder / "a pipe").c_str(), 0600);  // must not hang the start
    // The length is given because the bytes start with a NUL. Without it the string would end
    // there and the file would be empty.
    WriteBytes(folder / "garbage", std::string("\x00\xFF\x81[\n=\r\r\n]\x82", 11));
    for (const char* name : {"missing", "a folder", "dangling", "a pipe", "garbage"}) {
        StoredSettings values = changed;
        LoadSettings(folder / name, values);
        EXPECT_EQ(values, changed) << name;
    }
}

TEST(Settings, SavingKeepsThePermissionBitsOfTheOldFile) {
    TempFolder folder;
    const auto file = folder / "parumin.ini";
    WriteBytes(file, "; mine\r\n");
    ::chmod(file.c_str(), 0640);
    // A save puts a new file in the old one's place by renaming, so the mode does not carry over
    // by itself and has to be copied from the old file.
    SaveSettings(file, StoredSettings{});
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type that st_mode also holds, leaving the permission, set-id and
    // sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(file), "; mine\r\n" + kFirstFile);
    EXPECT_TRUE(testing::OtherFiles(folder.Path(), {"parumin.ini"}).empty());
}

// Root could open these for writing; a file without any write bit is protected all the same.
TEST(Settings, AFileWithoutAnyWriteBitIsNotWrittenEvenByRoot) {
    TempFolder folder;
    const auto file = folder / "parumin.ini";
    // Renaming over a file needs write permission on its folder, not on the file, so the save has
    // to look at the mode bits itself. 0550 checks that execute bits are not taken for write bits.
    for (const mode_t mode : {0444, 0400, 0550, 0000}) {
        WriteBytes(file, "; mine\r\n");
        ::chmod(file.c_str(), mode);
        try {
            SaveSettings(file, StoredSettings{});
            ADD_FAILURE() << std::oct << mode << " was written";
        } catch (const DrillFailure& failure) {
            EXPECT_EQ(std::string(failure.what()), file.string() + " に書き込めません");
        }
        ::chmod(file.c_str(), 0600);
        // The mode was set back to 0600 just before this, as a file of mode 0000 could be neither
        // read here nor rewritten in the next round by an ordinary user.
        EXPECT_EQ(ReadBytes(file), "; mine\r\n") << std::oct << mode;
        EXPECT_EQ(testing::OtherFiles(folder.Path(), {"parumin.ini"}), std::vector<std::string>{});
    }
}

TEST(Settings, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "real");
    const auto target = folder / "real" / "settings.ini";
    const auto link = folder / "parumin.ini";
    WriteBytes(target, "; mine\r\n");
    // The target is relative, so it counts from the link's folder and not from the working
    // directory. A save that renamed onto the link's own path would put a plain file in place of
    // the link.
    std::filesystem::create_symlink("real/settings.ini", link);

    SaveSettings(link, StoredSettings{});
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "; mine\r\n" + kFirstFile);

    // A dangling link gets its target created, as writing through the link would.
    std::filesystem::remove(target);
    SaveSettings(link, StoredSettings{});
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), kFirstFile);
}

TEST(Settings, AFailedSaveNamesTheFullPathAndLeavesNothingBehind) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "a folder");
    std::filesystem::create_symlink("loop", folder / "loop");
    // Three ways to fail: the folder does not exist, a folder stands in the file's place, and a
    // link leads to itself. The message must give the path the caller passed.
    for (const char* name : {"missing folder/parumin.ini", "a folder", "loop"}) {
        const auto file = folder / name;
        try {
            SaveSettings(file, StoredSettings{});
            ADD_FAILURE() << name << " was written";
        } catch (const DrillFailure& failure) {
            EXPECT_EQ(std::string(failure.what()), file.string() + " に書き込めません");
        }
    }
    // OtherFiles lists folders as well, so this also shows that the save did not create "missing
    // folder".
    EXPECT_EQ(testing::OtherFiles(folder.Path(), {"a folder", "loop"}), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::is_empty(folder / "a folder"));
}

// Sets back a file's modification time by `age` (a link's own time, not its target's).
void MakeOlder(const std::filesystem::path& path, std::chrono::seconds age) {
    // The first entry is the access time, left alone by UTIME_OMIT; the second is the modification
    // time, now less `age` in seconds, so an hour takes off 3600.
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - age.count(), 0}};
    // ASSERT_EQ returns from this helper only. The calling test goes on, though it is marked as
    // failed.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// A save killed before its rename leaves its temp file behind. A later save removes such
// leftovers once they are old, and nothing else: not a fresh one (another process may be
// saving right now), not another file's, not a look-alike, nothing that is not a plain file.
TEST(Settings, ASaveRemovesOnlyOldLeftoverTempFilesOfItsOwnFile) {
    TempFolder folder;
    const auto file = folder / "parumin.ini";
    WriteBytes(file, "; mine\r\n");
    const auto anHour = std::chrono::hours(1);
    for (const char* leftover : {".parumin.ini.0123abcd.tmp", ".parumin.ini.00000000.tmp"}) {
        WriteBytes(folder / leftover, "half a save");
        // Ageing has to come after writing, which would set the modification time to now again.
        MakeOlder(folder / leftover, anHour);
    }
    WriteBytes(folder / ".parumin.ini.89abcdef.tmp", "a save in progress");
    // With a one-minute-old file spared and hour-old ones removed, the age limit must lie between
    // the two.
    MakeOlder(folder / ".parumin.ini.89abcdef.tmp", std::chrono::minutes(1));
    const char* lookAlikes[] = {
        ".parumin.ini.0123abc.tmp",       // seven digits
        ".parumin.ini.0123abcde.tmp",     // nine
        ".parumin.ini.0123abcg.tmp",      // not hexadecimal
        ".parumin.ini.0123ABCD.tmp",      // the program writes lowercase digits only
        ".parumin.ini_0123abcd.tmp",      // no dot before the digits
        "parumin.ini.0123abcd.tmp",       // not hidden
        ".parumin.ini.0123abcd.tmp~",     // an editor's backup of one
        ".other.ini.0123abcd.tmp",        // another file's
        ".parumin.ini.bak.0123abcd.tmp",  // parumin.ini.bak's
        "linked",
    };
    for (const char* name : lookAlikes) {
        WriteBytes(folder / name, "not a leftover");
        // These are as old as the real leftovers, so only their names can save them.
        MakeOlder(folder / name, anHour);
    }
    // Name and age both fit here and for the link below, so only the file type can spare them.
    std::filesystem::create_directory(folder / ".parumin.ini.fedcba98.tmp");
    MakeOlder(folder / ".parumin.ini.fedcba98.tmp", anHour);
    // The link points to an old plain file. A check that followed links would see a leftover, so
    // the type has to be that of the link itself.
    std::filesystem::create_symlink("linked", folder / ".parumin.ini.76543210.tmp");
    MakeOlder(folder / ".parumin.ini.76543210.tmp", anHour);

    SaveSettings(file, StoredSettings{});
    EXPECT_EQ(ReadBytes(file), "; mine\r\n" + kFirstFile);
    std::vector<std::string> expected(std::begin(lookAlikes), std::end(lookAlikes));
    expected.insert(expected.end(),
                    {".parumin.ini.89abcdef.tmp", ".parumin.ini.fedcba98.tmp", ".parumin.ini.76543210.tmp"});
    std::vector<std::string> left = testing::OtherFiles(folder.Path(), {"parumin.ini"});
    // A folder is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(expected.begin(), expected.end());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, expected);
    // The link's target must keep its contents as well as its name.
    EXPECT_EQ(ReadBytes(folder / "linked"), "not a leftover");
}

}  // namespace
}  // namespace parumin
