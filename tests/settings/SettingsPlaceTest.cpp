// Where the settings are read and written: a portable copy uses the file beside it and nothing
// else; an installed copy uses the user's own file and never writes beside itself, though its
// folder here is one the test may write, as /usr/bin is for root (ProcessTest runs the real
// thing as another user).

#include "SettingsPlace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "Failure.h"
#include "FirstFile.h"
#include "Settings.h"
#include "TempFolder.h"

namespace parumin {
namespace {

using testing::kFirstFile;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(SettingsPlace, ThePerUserFileFollowsTheConfigFolderThenHomeThenTheAccountsHome) {
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        const char* accountHome;  // from the password database
        std::optional<std::filesystem::path> expected;
    };
    const Case cases[] = {
        {"/x/config", "/home/u", "/home/pw", "/x/config/parumin/parumin.ini"},
        {nullptr, "/home/u", "/home/pw", "/home/u/.config/parumin/parumin.ini"},
        {"", "/home/u", nullptr, "/home/u/.config/parumin/parumin.ini"},
        {"relative/config", "/home/u", nullptr, "/home/u/.config/parumin/parumin.ini"},
        {"/x/config", nullptr, nullptr, "/x/config/parumin/parumin.ini"},
        {nullptr, nullptr, "/home/pw", "/home/pw/.config/parumin/parumin.ini"},
        {"", "", "/home/pw", "/home/pw/.config/parumin/parumin.ini"},
        {"relative", "relative/home", "/home/pw", "/home/pw/.config/parumin/parumin.ini"},
        {nullptr, nullptr, nullptr, std::nullopt},
        {"", "", "", std::nullopt},
        {"relative", "relative/home", "relative/pw", std::nullopt},
    };
    const auto shown = [](const char* value) { return value ? value : "(unset)"; };
    for (const Case& c : cases)
        EXPECT_EQ(PerUserSettingsPath(c.xdgConfigHome, c.home, c.accountHome), c.expected)
            << shown(c.xdgConfigHome) << " " << shown(c.home) << " " << shown(c.accountHome);
}

// A copy's folder (writable, as any folder of a test is) and a home with its per-user file.
class CopyFolders : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(m_program);
        std::filesystem::create_directory(m_home);
    }

    SettingsPlace InstalledPlace() const { return SettingsPlace::Installed(m_beside, m_perUser); }
    static StoredSettings Loaded(const SettingsPlace& place) {
        StoredSettings values;
        LoadSettings(place, values);
        return values;
    }
    static StoredSettings Named(const char* name) {
        StoredSettings values;
        values.Name = name;
        return values;
    }
    // The message of the failure that saving shows, or "" when it saved.
    static std::string SaveFailure(const SettingsPlace& place, const StoredSettings& values = {}) {
        try {
            SaveSettings(place, values);
            return "";
        } catch (const DrillFailure& failure) {
            return failure.what();
        }
    }
    void WritePerUser(const std::string& bytes) const {
        std::filesystem::create_directories(m_perUser.parent_path());
        WriteBytes(m_perUser, bytes);
    }

    TempFolder m_folder;
    std::filesystem::path m_program = m_folder / "program";
    std::filesystem::path m_beside = m_program / "parumin.ini";
    std::filesystem::path m_home = m_folder / "home";
    std::filesystem::path m_perUser = m_home / ".config" / "parumin" / "parumin.ini";
};

using InstalledCopy = CopyFolders;
using PortableCopy = CopyFolders;

TEST_F(InstalledCopy, ReadingTakesThePerUserFileThenTheShippedOneThenNothing) {
    EXPECT_EQ(Loaded(InstalledPlace()), StoredSettings{});
    WriteBytes(m_beside, "[namae]\r\nnamae=shipped\r\n");
    EXPECT_EQ(Loaded(InstalledPlace()).Name, "shipped");
    WritePerUser("[mondaisuu]\r\nmondaisuu=5\r\n");
    EXPECT_EQ(Loaded(InstalledPlace()), [] {
        StoredSettings values;  // the per-user file alone: nothing of the shipped one
        values.ProblemCount = 5;
        return values;
    }());
}

TEST_F(InstalledCopy, SavingGoesToThePerUserFileMadePrivateNeverBesideTheProgram) {
    EXPECT_EQ(SaveFailure(InstalledPlace(), Named("たろう")), "");
    EXPECT_TRUE(std::filesystem::is_empty(m_program));
    EXPECT_EQ(ModeOf(m_home / ".config"), 0700u);
    EXPECT_EQ(ModeOf(m_perUser.parent_path()), 0700u);
    EXPECT_EQ(Loaded(InstalledPlace()).Name, "たろう");

    // The next save replaces it, keeping what it holds.
    WriteBytes(m_perUser, "; mine\r\n" + ReadBytes(m_perUser));
    EXPECT_EQ(SaveFailure(InstalledPlace(), Named("はなこ")), "");
    EXPECT_EQ(ReadBytes(m_perUser), "; mine\r\n" + WriteSettingsInto(kFirstFile, Named("はなこ")));
    EXPECT_TRUE(std::filesystem::is_empty(m_program));
}

TEST_F(InstalledCopy, TheFirstPerUserFileIsExactlyTheTwentyLines) {
    EXPECT_EQ(SaveFailure(InstalledPlace()), "");
    EXPECT_EQ(ReadBytes(m_perUser), kFirstFile);
}

TEST_F(InstalledCopy, TheFirstPerUserFileKeepsTheShippedFilesOwnLines) {
    const std::string shipped =
        "; set up by the school\r\n"
        "[MONDAISUU]\r\n"
        "Mondaisuu=10\r\n"
        "[school]\r\n"
        "room=3\r\n";
    WriteBytes(m_beside, shipped);
    EXPECT_EQ(Loaded(InstalledPlace()).ProblemCount, 10);
    EXPECT_EQ(SaveFailure(InstalledPlace(), Named("たろう")), "");
    EXPECT_EQ(ReadBytes(m_beside), shipped);
    const std::string expected = WriteSettingsInto(shipped, Named("たろう"));
    EXPECT_TRUE(expected.starts_with("; set up by the school\r\n[MONDAISUU]\r\nMondaisuu=2\r\n[school]\r\nroom=3\r\n"))
        << expected;
    EXPECT_EQ(ReadBytes(m_perUser), expected);
    EXPECT_EQ(testing::OtherFiles(m_program, {"parumin.ini"}), std::vector<std::string>{});
}

TEST_F(InstalledCopy, WithoutAPerUserFileOrItsFolderTheSaveFailsAndLosesNothing) {
    WriteBytes(m_beside, "; mine\r\n");
    // No per-user path at all (no home known): the failure says so, and names no file, since
    // it tried none; above all not the one beside the program, which it never writes.
    EXPECT_EQ(SaveFailure(SettingsPlace::Installed(m_beside, std::nullopt)),
              "ホームフォルダがわからないため、設定を保存できません");
    // A per-user folder that cannot be made: a file stands where ".config" should be.
    WriteBytes(m_home / ".config", "not a folder");
    EXPECT_EQ(SaveFailure(InstalledPlace()), m_perUser.string() + " に書き込めません");
    EXPECT_EQ(ReadBytes(m_home / ".config"), "not a folder");
    EXPECT_EQ(ReadBytes(m_beside), "; mine\r\n");
    EXPECT_EQ(testing::OtherFiles(m_program, {"parumin.ini"}), std::vector<std::string>{});
}

// A portable copy with a per-user file present (the same user also has an installed copy):
// it reads the file it writes, its own, and leaves the other alone.
TEST_F(PortableCopy, ReadsAndWritesOnlyTheFileBesideIt) {
    WriteBytes(m_beside, "[namae]\r\nnamae=mine\r\n");
    WritePerUser("[namae]\r\nnamae=elsewhere\r\n");
    const SettingsPlace portable = m_beside;
    EXPECT_EQ(Loaded(portable).Name, "mine");
    EXPECT_EQ(SaveFailure(portable, Named("たろう")), "");
    EXPECT_EQ(ReadBytes(m_beside), WriteSettingsInto("[namae]\r\nnamae=mine\r\n", Named("たろう")));
    EXPECT_EQ(ReadBytes(m_perUser), "[namae]\r\nnamae=elsewhere\r\n");

    // A write-protected file beside it is an error, not a reason to write elsewhere.
    ::chmod(m_beside.c_str(), 0444);
    EXPECT_EQ(SaveFailure(portable), m_beside.string() + " に書き込めません");
    EXPECT_EQ(ReadBytes(m_perUser), "[namae]\r\nnamae=elsewhere\r\n");
}

}  // namespace
}  // namespace parumin
