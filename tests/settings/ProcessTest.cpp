// Saving as the system really meets it: as an unprivileged user facing write protection, on
// a full disc, and killed in the middle. These run the helper program as a child process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Settings.h"
#include "TempFolder.h"

extern char** environ;

namespace parumin {
namespace {

using testing::OtherFiles;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

constexpr uid_t kNobody = 65534;

struct Child {
    pid_t pid = -1;
    int output = -1;  // the child's standard output
};

Child Spawn(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    Child child;
    const int error = posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (error != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    child.output = pipeEnds[0];
    return child;
}

struct Finished {
    int exitCode = -1;  // -1 when ended by a signal
    std::string output;
};

Finished Wait(Child child) {
    Finished finished;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(child.output, buffer, sizeof buffer)) > 0)
        finished.output.append(buffer, static_cast<std::size_t>(got));
    ::close(child.output);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (WIFEXITED(status)) finished.exitCode = WEXITSTATUS(status);
    return finished;
}

Finished RunToEnd(const std::vector<std::string>& arguments) { return Wait(Spawn(arguments)); }

// Runs the helper as the unprivileged user "nobody". Root ignores permission bits, so without
// this the protection cases would prove nothing; an unprivileged tester already is one.
class AsUnprivilegedUser : public ::testing::Test {
protected:
    void SetUp() override {
        // A copy inside the test's folder, so that "nobody" can run it wherever the build is.
        std::filesystem::copy_file(SETTINGS_HELPER, m_helper);
        ::chmod(m_helper.c_str(), 0755);
        // A test that cannot run here fails, naming what is missing: a skip would pass unseen.
        if (::geteuid() == 0) {
            ASSERT_EQ(RunToEnd(Command({"load", "/nonexistent"})).exitCode, 0)
                << "setpriv (util-linux) cannot switch to the user nobody here";
        }
    }

    std::vector<std::string> Command(std::vector<std::string> arguments) const {
        return CommandOf(m_helper, {}, std::move(arguments));
    }

    // The helper at `helper`, in the environment with `changes` made: "NAME=value" sets a
    // variable, "-NAME" removes it.
    static std::vector<std::string> CommandOf(const std::filesystem::path& helper,
                                              const std::vector<std::string>& changes,
                                              std::vector<std::string> arguments) {
        std::vector<std::string> command;
        if (::geteuid() == 0) command = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        command.push_back("env");
        for (const std::string& change : changes) {
            if (change.front() == '-')
                command.insert(command.end(), {"-u", change.substr(1)});
            else
                command.push_back(change);
        }
        command.push_back(helper.string());
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    // A folder that belongs to the user the helper runs as.
    std::filesystem::path OwnFolder(const std::string& name) const {
        const auto folder = m_folder / name;
        std::filesystem::create_directory(folder);
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
        }
        return folder;
    }

    // A copy of the helper in the folder, as a program installed there.
    std::filesystem::path InstallHelperIn(const std::filesystem::path& folder) const {
        const auto helper = folder / "settings_helper";
        std::filesystem::copy_file(m_helper, helper);
        ::chmod(helper.c_str(), 0755);
        return helper;
    }

    // A folder holding a settings file, both owned by the user the helper runs as.
    std::filesystem::path FolderWithFile(const std::string& name, mode_t folderMode, mode_t fileMode) {
        const auto folder = m_folder / name;
        std::filesystem::create_directory(folder);
        const auto file = folder / "parumin.ini";
        WriteBytes(file, kOldContent);
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
            EXPECT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
        }
        ::chmod(file.c_str(), fileMode);
        ::chmod(folder.c_str(), folderMode);
        return file;
    }

    static mode_t ModeOf(const std::filesystem::path& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 07777;
    }

    const std::string kOldContent = "; mine\r\n[namae]\r\nnamae=old\r\n";
    TempFolder m_folder;
    std::filesystem::path m_helper = m_folder / "settings_helper";
};

TEST_F(AsUnprivilegedUser, AProtectedFileOrFolderIsNotWrittenAndTheFailureNamesThePath) {
    struct Case {
        const char* what;
        mode_t folderMode;
        mode_t fileMode;
    };
    const Case cases[] = {
        {"a write-protected file in a writable folder", 0755, 0444},
        {"a write-protected folder", 0555, 0644},
        {"a file that can be written but not read back", 0755, 0200},
    };
    for (const Case& c : cases) {
        const auto file = FolderWithFile(c.what, c.folderMode, c.fileMode);
        const Finished save = RunToEnd(Command({"save", file.string(), "new"}));
        EXPECT_EQ(save.exitCode, 3) << c.what;
        EXPECT_EQ(save.output, file.string() + " に書き込めません") << c.what;
        EXPECT_EQ(ReadBytes(file), kOldContent) << c.what;
        EXPECT_EQ(ModeOf(file), c.fileMode) << c.what;
        EXPECT_EQ(OtherFiles(file.parent_path(), {"parumin.ini"}), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(AsUnprivilegedUser, AWritableFileIsReplacedWithItsModeAndOwner) {
    const auto file = FolderWithFile("writable", 0755, 0640);
    struct stat before {};
    ::stat(file.c_str(), &before);
    EXPECT_EQ(RunToEnd(Command({"save", file.string(), "new"})).exitCode, 0);
    EXPECT_NE(ReadBytes(file).find("\r\nnamae=new\r\n"), std::string::npos);
    EXPECT_EQ(ModeOf(file), 0640u);
    struct stat after {};
    ::stat(file.c_str(), &after);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_NE(after.st_ino, before.st_ino);  // a new file, renamed into place
}

TEST_F(AsUnprivilegedUser, AnUnreadableFileLoadsNothing) {
    const auto file = FolderWithFile("unreadable", 0755, 0000);
    const Finished load = RunToEnd(Command({"load", file.string()}));
    EXPECT_EQ(load.exitCode, 0);
    EXPECT_EQ(load.output, "|2");
}

// An installed copy in a folder that the user may write (as root may write /usr/bin), with a
// settings file shipped in it: the user's own file is read and written, the folder never.
TEST_F(AsUnprivilegedUser, AnInstalledCopyKeepsTheSettingsInTheUsersOwnFile) {
    const auto program = OwnFolder("installed");
    const auto helper = InstallHelperIn(program);
    const auto shipped = program / "settings_helper.ini";
    const std::string shippedBytes = "; from the school\r\n[mondaisuu]\r\nmondaisuu=10\r\n[school]\r\nroom=3\r\n";
    WriteBytes(shipped, shippedBytes);
    const auto home = OwnFolder("home");
    const std::string homeIs = "HOME=" + home.string();
    const auto run = [&](const std::vector<std::string>& changes, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin() + 1, "installed");
        return RunToEnd(CommandOf(helper, changes, std::move(arguments)));
    };
    StoredSettings named;
    named.Name = "たろう";

    // The shipped file gives the defaults; the first save starts the user's own file from it.
    EXPECT_EQ(run({"-XDG_CONFIG_HOME", homeIs}, {"load-own"}).output, "|10");
    const Finished save = run({"-XDG_CONFIG_HOME", homeIs}, {"save-own", "たろう"});
    EXPECT_EQ(save.exitCode, 0) << save.output;
    const auto perUser = home / ".config" / "parumin" / "parumin.ini";
    EXPECT_EQ(ReadBytes(perUser), WriteSettingsInto(shippedBytes, named));
    EXPECT_EQ(ModeOf(home / ".config"), 0700u);
    EXPECT_EQ(ModeOf(perUser.parent_path()), 0700u);
    EXPECT_EQ(run({"-XDG_CONFIG_HOME", homeIs}, {"load-own"}).output, "たろう|2");

    // XDG_CONFIG_HOME names the folder when it is set.
    const auto config = home / "config";
    EXPECT_EQ(run({"XDG_CONFIG_HOME=" + config.string(), homeIs}, {"save-own", "たろう"}).exitCode, 0);
    EXPECT_EQ(ReadBytes(config / "parumin" / "parumin.ini"), WriteSettingsInto(shippedBytes, named));

    // With a home the user cannot write, the save fails naming the file it could not write,
    // and writes nothing beside the program either.
    const auto locked = m_folder / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0555);  // for an unprivileged tester, who owns it
    const Finished lockedOut = run({"-XDG_CONFIG_HOME", "HOME=" + locked.string()}, {"save-own", "x"});
    EXPECT_EQ(lockedOut.exitCode, 3);
    EXPECT_EQ(lockedOut.output, (locked / ".config" / "parumin" / "parumin.ini").string() + " に書き込めません");

    EXPECT_EQ(ReadBytes(shipped), shippedBytes);
    EXPECT_EQ(OtherFiles(program, {"settings_helper", "settings_helper.ini"}), std::vector<std::string>{});
    EXPECT_EQ(run({"-XDG_CONFIG_HOME", homeIs}, {"load-own"}).output, "たろう|2");
    ::chmod(locked.c_str(), 0755);
}

// Started without a usable HOME (`env -u HOME`, some service managers), an installed copy uses
// the home that the password database gives its user; a save that fails there names that file.
TEST_F(AsUnprivilegedUser, WithoutHomeAnInstalledCopyUsesTheHomeOfTheUsersAccount) {
    const passwd* account = ::getpwuid(::geteuid() == 0 ? kNobody : ::getuid());
    ASSERT_TRUE(account && std::filesystem::path(account->pw_dir).is_absolute())
        << "the user has no home in the password database";
    const std::filesystem::path accountHome = account->pw_dir;
    const std::string accountFile = (accountHome / ".config" / "parumin" / "parumin.ini").string();
    const auto program = OwnFolder("installed");
    const auto helper = InstallHelperIn(program);
    const auto shipped = program / "settings_helper.ini";
    WriteBytes(shipped, "; shipped\r\n");
    const auto run = [&](const std::vector<std::string>& changes, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin() + 1, "installed");
        return RunToEnd(CommandOf(helper, changes, std::move(arguments)));
    };

    const std::vector<std::string> unusable[] = {
        {"-XDG_CONFIG_HOME", "-HOME"},
        {"XDG_CONFIG_HOME=", "HOME="},
        {"XDG_CONFIG_HOME=config", "HOME=home"},
    };
    for (const std::vector<std::string>& changes : unusable)
        EXPECT_EQ(run(changes, {"where-own"}).output, accountFile) << changes[0] << " " << changes[1];

    // Saving there could write into a real home, so it is tried only as "nobody", whose home
    // does not exist and cannot be made.
    if (::geteuid() == 0 && !std::filesystem::exists(accountHome)) {
        const Finished save = run({"-XDG_CONFIG_HOME", "-HOME"}, {"save-own", "x"});
        EXPECT_EQ(save.exitCode, 3);
        EXPECT_EQ(save.output, accountFile + " に書き込めません");
        EXPECT_FALSE(std::filesystem::exists(accountHome));
    }
    EXPECT_EQ(ReadBytes(shipped), "; shipped\r\n");
    EXPECT_EQ(OtherFiles(program, {"settings_helper", "settings_helper.ini"}), std::vector<std::string>{});
}

// A portable copy in the user's own folder, while the same user has a per-user file (from an
// installed copy): it reads the file it writes, the one beside itself.
TEST_F(AsUnprivilegedUser, APortableCopyReadsAndWritesOnlyTheFileBesideIt) {
    const auto helper = InstallHelperIn(OwnFolder("mine"));
    const auto home = OwnFolder("home");
    const auto perUser = home / ".config" / "parumin" / "parumin.ini";
    std::filesystem::create_directories(perUser.parent_path());
    const std::string perUserBytes = "[namae]\r\nnamae=installed\r\n[mondaisuu]\r\nmondaisuu=10\r\n";
    WriteBytes(perUser, perUserBytes);
    const std::vector<std::string> environment = {"-XDG_CONFIG_HOME", "HOME=" + home.string()};

    EXPECT_EQ(RunToEnd(CommandOf(helper, environment, {"load-own", "portable"})).output, "|2");
    const Finished save = RunToEnd(CommandOf(helper, environment, {"save-own", "portable", "たろう"}));
    EXPECT_EQ(save.exitCode, 0) << save.output;
    StoredSettings named;
    named.Name = "たろう";
    EXPECT_EQ(ReadBytes(helper.parent_path() / "settings_helper.ini"), WriteSettingsInto("", named));
    EXPECT_EQ(RunToEnd(CommandOf(helper, environment, {"load-own", "portable"})).output, "たろう|2");
    EXPECT_EQ(ReadBytes(perUser), perUserBytes);
}

// Only a failed read or write is "cannot write"; memory running out is reported as itself.
TEST(Saving, RunningOutOfMemoryIsNotReportedAsAFileThatCannotBeWritten) {
    TempFolder folder;
    const auto file = folder / "parumin.ini";
    const std::string old = "; " + std::string(2 << 20, 'x') + "\r\n";  // reading it takes megabytes
    WriteBytes(file, old);
    const Finished save = RunToEnd({SETTINGS_HELPER, "save-without-memory", file.string()});
    EXPECT_EQ(save.exitCode, 4);
    EXPECT_EQ(save.output, "out of memory");
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(OtherFiles(folder.Path(), {"parumin.ini"}), std::vector<std::string>{});
}

TEST(Saving, AFullDiscLeavesTheOldFileAndNoTempFile) {
    TempFolder folder;
    const auto file = folder / "parumin.ini";
    WriteBytes(file, "; mine\r\n");
    // A file size limit makes the write fail as a full disc does, after part of it is written.
    const Finished save = RunToEnd({SETTINGS_HELPER, "save-limited", file.string(), "name", "100"});
    EXPECT_EQ(save.exitCode, 3);
    EXPECT_EQ(save.output, file.string() + " に書き込めません");
    EXPECT_EQ(ReadBytes(file), "; mine\r\n");
    EXPECT_EQ(OtherFiles(folder.Path(), {"parumin.ini"}), std::vector<std::string>{});
}

// The names of the temp files that a save left in the folder.
std::vector<std::string> Leftovers(const std::filesystem::path& folder) { return OtherFiles(folder, {"parumin.ini"}); }

TEST(Saving, AKilledSaveLeavesEitherTheOldFileOrTheNewOne) {
    TempFolder folder;
    const auto file = folder / "parumin.ini";
    // Two megabytes of a line the program does not own, so that writing and syncing the file
    // take most of each save and the kills land there.
    const std::string hand = "; " + std::string(2 << 20, 'x') + "\r\n[other]\r\nx=1\r\n";
    StoredSettings first;
    first.Name = "aaa";
    StoredSettings second;
    second.Name = "bbbbb";
    const std::string firstFile = WriteSettingsInto(hand, first);
    const std::string secondFile = WriteSettingsInto(firstFile, second);
    ASSERT_EQ(WriteSettingsInto(secondFile, first), firstFile);
    WriteBytes(file, firstFile);

    std::mt19937 random(std::random_device{}());
    int secondSeen = 0;
    for (int round = 0; round < 30; ++round) {
        // The helper saves the first values, then the second, and so on. After its second save
        // it is killed: in odd rounds as soon as its next temp file shows, in even rounds at a
        // random moment of the next one or two saves.
        const std::size_t leftoversBefore = Leftovers(folder.Path()).size();
        const Child child = Spawn({SETTINGS_HELPER, "loop", file.string(), std::to_string(first.Name.size()),
                                   std::to_string(second.Name.size())});
        char saved = 0;
        ASSERT_EQ(::read(child.output, &saved, 1), 1) << "the helper saved nothing";
        const auto firstDone = std::chrono::steady_clock::now();
        ASSERT_EQ(::read(child.output, &saved, 1), 1) << "the helper saved only once";
        const auto oneSave = std::chrono::steady_clock::now() - firstDone;
        if (round % 2 == 1) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (Leftovers(folder.Path()).size() == leftoversBefore && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        } else {
            const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(oneSave).count() * 3 / 2;
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<long long>(0, longest)(random)));
        }
        ::kill(child.pid, SIGKILL);
        Wait(child);

        const std::string now = ReadBytes(file);
        ASSERT_TRUE(now == firstFile || now == secondFile)
            << "round " << round << ": a torn file of " << now.size() << " bytes";
        if (now == secondFile) ++secondSeen;
    }
    EXPECT_GT(secondSeen, 0);

    // The kills left temp files behind; they are hidden beside the file and do not stand in
    // the way of the next save.
    const std::vector<std::string> leftovers = Leftovers(folder.Path());
    EXPECT_FALSE(leftovers.empty()) << "no kill landed in the middle of a save";
    for (const std::string& name : leftovers) EXPECT_EQ(name.rfind(".parumin.ini.", 0), 0u) << name;
    SaveSettings(file, StoredSettings{});
    EXPECT_EQ(ReadBytes(file), WriteSettingsInto(firstFile, StoredSettings{}));
}

}  // namespace
}  // namespace parumin
