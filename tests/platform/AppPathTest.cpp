// Where the settings file lies for a given executable.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "TempDir.h"
#include "platform/AppPath.h"

namespace {

TEST(AppPath, ExecutableIsThisTest) {
    std::string path = platform::ExecutablePath();
    EXPECT_EQ(path.substr(path.rfind('/') + 1), "platform_tests");
    EXPECT_EQ(platform::ExecutableDir() + "platform_tests", path);
}

struct NameCase {
    const char *exe;
    const char *ini;
};

class SettingsName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SettingsName, ExtensionReplaced) {
    TempDir dir;
    const NameCase &c = GetParam();
    EXPECT_EQ(platform::SettingsFilePathFor(dir.Path(c.exe)), dir.Path(c.ini));
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsName,
                         ::testing::Values(NameCase{"tallimark", "tallimark.INI"},
                                           NameCase{"tallimark.exe", "tallimark.INI"},
                                           NameCase{"my.prog.bin", "my.prog.INI"},
                                           NameCase{".hidden", ".hidden.INI"}));

TEST(SettingsPath, FolderNotWritableUsesConfigFolder) {
    TempDir bin, config;
    ::chmod(bin.Root().c_str(), 0555);
    ::setenv("XDG_CONFIG_HOME", config.Root().c_str(), 1);
    std::string path = AsUnprivileged([&] { return platform::SettingsFilePathFor(bin.Path("tallimark")); });
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(path, config.Root() + "/Tallimark/tallimark.INI");
}

TEST(SettingsPath, BesideTheProgramWhenWritable) {
    TempDir bin;
    EXPECT_EQ(platform::SettingsFilePath(), platform::ExecutablePath() + ".INI");
    EXPECT_EQ(platform::SettingsFilePathFor(bin.Path("tallimark")), bin.Path("tallimark.INI"));
}

}  // namespace
