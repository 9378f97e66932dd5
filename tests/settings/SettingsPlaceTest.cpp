// Where the settings are read and written: beside the program, or in the user's own file when
// the program's folder cannot be written. A folder without any write bit stands for one the
// user cannot write, for root as for anyone (ProcessTest runs the real thing as another user).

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

TEST(SettingsPlace, ThePerUserFileFollowsTheConfigFolderOrHome) {
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        std::optional<std::filesystem::path> expected;
    };
    const Case cases[] = {
        {"/x/config", "/home/u", "/x/config/parumin/parumin.ini"},
        {nullptr, "/home/u", "/home/u/.config/parumin/parumin.ini"},
        {"", "/home/u", "/home/u/.config/parumin/parumin.ini"},
        {"relative/config", "/home/u", "/home/u/.config/parumin/parumin.ini"},
        {"/x/config", nullptr, "/x/config/parumin/parumin.ini"},
        {nullptr, nullptr, std::nullopt},
        {"", "", std::nullopt},
        {"relative", "relative/home", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PerUserSettingsPath(c.xdgConfigHome, c.home), c.expected)
            << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

// An installed program: its folder has no write bit, and a per-user file may stand in.
class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(m_program);
        std::filesystem::create_directory(m_home);
    }
    void TearDown() override { ::chmod(m_program.c_str(), 0755); }

    void Protect() { ASSERT_EQ(::chmod(m_program.c_str(), 0555), 0); }
    SettingsPlace Place() const { return SettingsPlace(m_beside, m_perUser); }
    StoredSettings Loaded() const {
        StoredSettings values;
        LoadSettings(Place(), values);
        return values;
    }
    static StoredSettings Named(const char* name) {
        StoredSettings values;
        values.Name = name;
        return values;
    }
    // The message of the failure that saving shows, or "" when it saved.
    std::string SaveFailure(const SettingsPlace& place, const StoredSettings& values = {}) const {
        try {
            SaveSettings(place, values);
            return "";
        } catch (const DrillFailure& failure) {
            return failure.what();
        }
    }

    TempFolder m_folder;
    std::filesystem::path m_program = m_folder / "program";
    std::filesystem::path m_beside = m_program / "parumin.ini";
    std::filesystem::path m_home = m_folder / "home";
    std::filesystem::path m_perUser = m_home / ".config" / "parumin" / "parumin.ini";
};

TEST_F(Installed, ReadingTakesThePerUserFileThenTheOneBesideTheProgramThenNothing) {
    EXPECT_EQ(Loaded(), StoredSettings{});
    WriteBytes(m_beside, "[namae]\r\nnamae=shipped\r\n");
    EXPECT_EQ(Loaded().Name, "shipped");
    std::filesystem::create_directories(m_perUser.parent_path());
    WriteBytes(m_perUser, "[mondaisuu]\r\nmondaisuu=5\r\n");
    EXPECT_EQ(Loaded(), [] {
        StoredSettings values;  // the per-user file alone: nothing of the shipped one
        values.ProblemCount = 5;
        return values;
    }());
}

TEST_F(Installed, AWritableProgramFolderIsWrittenAsBefore) {
    EXPECT_EQ(SaveFailure(Place()), "");
    EXPECT_EQ(ReadBytes(m_beside), kFirstFile);
    EXPECT_FALSE(std::filesystem::exists(m_home / ".config"));
}

TEST_F(Installed, AProtectedProgramFolderSendsTheFileToTheUsersOwnFolderMadePrivate) {
    Protect();
    EXPECT_EQ(SaveFailure(Place(), Named("たろう")), "");
    EXPECT_FALSE(std::filesystem::exists(m_beside));
    EXPECT_EQ(ModeOf(m_home / ".config"), 0700u);
    EXPECT_EQ(ModeOf(m_perUser.parent_path()), 0700u);
    EXPECT_EQ(Loaded().Name, "たろう");

    // The next save replaces it, keeping what it holds.
    WriteBytes(m_perUser, "; mine\r\n" + ReadBytes(m_perUser));
    EXPECT_EQ(SaveFailure(Place(), Named("はなこ")), "");
    EXPECT_EQ(ReadBytes(m_perUser), "; mine\r\n" + WriteSettingsInto(kFirstFile, Named("はなこ")));
}

TEST_F(Installed, TheFirstPerUserFileIsExactlyTheTwentyLines) {
    Protect();
    EXPECT_EQ(SaveFailure(Place()), "");
    EXPECT_EQ(ReadBytes(m_perUser), kFirstFile);
}

TEST_F(Installed, TheFirstPerUserFileKeepsTheShippedFilesOwnLines) {
    const std::string shipped =
        "; set up by the school\r\n"
        "[MONDAISUU]\r\n"
        "Mondaisuu=10\r\n"
        "[school]\r\n"
        "room=3\r\n";
    WriteBytes(m_beside, shipped);
    Protect();
    EXPECT_EQ(Loaded().ProblemCount, 10);
    EXPECT_EQ(SaveFailure(Place(), Named("たろう")), "");
    EXPECT_EQ(ReadBytes(m_beside), shipped);
    const std::string expected = WriteSettingsInto(shipped, Named("たろう"));
    EXPECT_TRUE(expected.starts_with("; set up by the school\r\n[MONDAISUU]\r\nMondaisuu=2\r\n[school]\r\nroom=3\r\n"))
        << expected;
    EXPECT_EQ(ReadBytes(m_perUser), expected);
}

TEST_F(Installed, AWriteProtectedFileInAWritableFolderIsAnErrorNotARedirection) {
    WriteBytes(m_beside, "; mine\r\n");
    ::chmod(m_beside.c_str(), 0444);
    EXPECT_EQ(SaveFailure(Place()), m_beside.string() + " に書き込めません");
    EXPECT_EQ(ReadBytes(m_beside), "; mine\r\n");
    EXPECT_FALSE(std::filesystem::exists(m_home / ".config"));
}

TEST_F(Installed, WithoutAPerUserFileOrItsFolderTheSaveFailsAndLosesNothing) {
    WriteBytes(m_beside, "; mine\r\n");
    Protect();
    // No per-user path at all (no usable HOME): the file beside the program is named.
    EXPECT_EQ(SaveFailure(SettingsPlace(m_beside, std::nullopt)), m_beside.string() + " に書き込めません");
    // A per-user folder that cannot be made: a file stands where ".config" should be.
    WriteBytes(m_home / ".config", "not a folder");
    EXPECT_EQ(SaveFailure(Place()), m_perUser.string() + " に書き込めません");
    EXPECT_EQ(ReadBytes(m_home / ".config"), "not a folder");
    EXPECT_EQ(ReadBytes(m_beside), "; mine\r\n");
    EXPECT_EQ(testing::OtherFiles(m_program, {"parumin.ini"}), std::vector<std::string>{});
}

// A place made from one path (as the window's tests make it) reads and writes that file only.
TEST_F(Installed, APlaceOfOneFileIsNeverRedirected) {
    std::filesystem::create_directories(m_perUser.parent_path());
    WriteBytes(m_perUser, "[namae]\r\nnamae=elsewhere\r\n");
    const SettingsPlace fixed = m_beside;
    EXPECT_EQ(fixed.FileToRead(), m_beside);
    EXPECT_TRUE(fixed.WritesBeside());
    EXPECT_EQ(SaveFailure(fixed), "");
    EXPECT_EQ(ReadBytes(m_beside), kFirstFile);
}

}  // namespace
}  // namespace parumin
