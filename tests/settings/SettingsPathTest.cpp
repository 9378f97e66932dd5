/*
 * Checks how a settings path is derived from an executable's path, first on sample paths that need
 * not exist and then for the running test program itself.
 */
#include "SettingsPath.h"

#include <gtest/gtest.h>

namespace parumin {
namespace {

TEST(SettingsPath, TheExtensionOfTheLastComponentBecomesIni) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/parumin/parumin", "/opt/parumin/parumin.ini"},
        {"/opt/parumin/parumin.exe", "/opt/parumin/parumin.ini"},
        {"/opt/parumin/parumin.tar.gz", "/opt/parumin/parumin.tar.ini"},
        {"/opt/v2.3/parumin", "/opt/v2.3/parumin.ini"},  // a "." before the last "/" is no extension
        {"/opt/parumin/parumin.", "/opt/parumin/parumin.ini"},
        {"/opt/parumin/.parumin", "/opt/parumin/.ini"},
        {"/opt/ぱるみん/ぱるみん.bin", "/opt/ぱるみん/ぱるみん.ini"},
        {"parumin", "parumin.ini"},
    };
    for (const auto& [executable, settings] : cases) EXPECT_EQ(SettingsPathFor(executable).string(), settings);
}

TEST(SettingsPath, ThisProgramsFileLiesBesideItsRealExecutable) {
    // canonical resolves symbolic links and throws when the file is missing, so
    // SETTINGS_TESTS_BINARY must name the built program, and that program must be called
    // settings_tests.
    const auto expected = std::filesystem::canonical(SETTINGS_TESTS_BINARY).parent_path() / "settings_tests.ini";
    EXPECT_EQ(SettingsPathOfThisProgram(), expected);
}

}  // namespace
}  // namespace parumin
