// Where the settings file lies for a given executable.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "TempDir.h"
#include "platform/AppPath.h"

namespace {

// The name after the last slash must be this test's own, and joining folder and name without
// adding a slash shows that ExecutableDir() ends in one.
TEST(AppPath, ExecutableIsThisTest) {
    std::string path = platform::ExecutablePath();
    EXPECT_EQ(path.substr(path.rfind('/') + 1), "platform_tests");
    EXPECT_EQ(platform::ExecutableDir() + "platform_tests", path);
}

// One row of the naming table: an executable's name and the settings file name expected for it in
// the same folder.
struct NameCase {
    const char *exe;
    const char *ini;
};

class SettingsName : public ::testing::TestWithParam<NameCase> {};

// The folder is a fresh temporary one that can be written, so the answer stays beside the
// executable and just the naming rule is tested.
TEST_P(SettingsName, ExtensionReplaced) {
    TempDir dir;
    const NameCase &c = GetParam();
    EXPECT_EQ(platform::SettingsFilePathFor(dir.Path(c.exe)), dir.Path(c.ini));
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsName,
                         ::testing::Values(NameCase{"tallimark", "tallimark.INI"},
                                           NameCase{"tallimark.exe", "tallimark.INI"},
                                           NameCase{"my.prog.bin", "my.prog.INI"}, NameCase{".hidden", ".hidden.INI"}));

// The program installed in a folder its user cannot write, with the user's
// configuration folder beside it.
class ReadOnlyInstall : public ::testing::Test {
protected:
    // HOME points into a temporary folder and XDG_CONFIG_HOME is unset, so the settings of whoever
    // runs the tests neither influence the results nor get changed.
    void SetUp() override {
        home.OpenToAll();
        SetEnv("HOME", home.Root().c_str());
        SetEnv("XDG_CONFIG_HOME", nullptr);
    }
    // SetEnv finds these names in saved_ already, so it adds nothing to the map while the loop
    // walks through it.
    void TearDown() override {
        for (auto &[name, value] : saved_) SetEnv(name.c_str(), value ? value->c_str() : nullptr);
    }
    void SetEnv(const char *name, const char *value) {
        // The value is kept at the first change only. A test that sets HOME again after SetUp must
        // not overwrite the value from before the test with the temporary folder.
        if (!saved_.count(name)) {
            const char *was = std::getenv(name);
            // The text is copied because setenv may invalidate what getenv returned. An empty
            // optional marks a variable that was not set, which differs from one set to an empty
            // text.
            saved_[name] = was ? std::optional<std::string>(was) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // The beside file, written before the folder is closed.
    void Beside(const std::string &content) {
        bin.Write("tallimark.INI", content);
        ::chmod(bin.Path("tallimark.INI").c_str(), 0644);
    }
    void UserFile(const std::string &content) {
        std::filesystem::create_directories(home.Path(".config/Tallimark"));
        home.Write(".config/Tallimark/tallimark.INI", content);
        // The recursive walk below yields what lies inside the folder but not the folder itself,
        // so the root is opened separately. Without this the ordinary user could not reach or
        // rewrite the file.
        std::filesystem::permissions(home.Root(), std::filesystem::perms::all);
        for (const auto &e : std::filesystem::recursive_directory_iterator(home.Root()))
            std::filesystem::permissions(e.path(), std::filesystem::perms::all);
    }
    // The three options as the settings object reads them, as an ordinary user.
    std::string ReadOptions() {
        ::chmod(bin.Root().c_str(), 0555);
        // Root is not held back by mode 0555, so the read-only folder means something only when
        // the work is done as an ordinary user.
        return AsUnprivileged([&] {
            platform::IniFile ini = platform::SettingsFileFor(bin.Path("tallimark"));
            // The answer is one digit per option, in the order PrinterWarning, LargeText,
            // ImperialRulerOutput. An option that is not found counts as 1, so 111 also stands for
            // no settings at all.
            return ini.ReadString("Options", "PrinterWarning", "1") + ini.ReadString("Options", "LargeText", "1") +
                   ini.ReadString("Options", "ImperialRulerOutput", "1");
        });
    }
    // Writes one key as an ordinary user; the error's text, or the file written.
    std::string WriteOption(const std::string &key, const std::string &value) {
        ::chmod(bin.Root().c_str(), 0555);
        return AsUnprivileged([&] {
            platform::IniFile ini = platform::SettingsFileFor(bin.Path("tallimark"));
            try {
                ini.WriteString("Options", key, value);
            } catch (const std::exception &e) {
                // The result comes back as text, so a failure is marked by this prefix, which no
                // file path here starts with.
                return std::string("error: ") + e.what();
            }
            // The name is asked for after the write, so it tells which file the save went to.
            return ini.FileName();
        });
    }
    std::string UserPath() const { return home.Root() + "/.config/Tallimark/tallimark.INI"; }

    // bin is the program's folder, closed to writing by ReadOptions and WriteOption; home is the
    // user's.
    TempDir bin, home;

private:
    // The environment as it was before the fixture's first change to each name.
    std::map<std::string, std::optional<std::string>> saved_;
};

// The options differ from the built-in 1, so reading 002 proves that this file was used. The
// comment line and the [Site] section are there to show that a copy keeps lines the program does
// not ask for.
const std::string kAdminDefaults =
    "; set by the administrator\n[Options]\nPrinterWarning=0\nLargeText=0\n"
    "ImperialRulerOutput=2\n[Site]\nPlotter=A0\n";

TEST_F(ReadOnlyInstall, FileBesideTheProgramGivesTheDefaults) {
    Beside(kAdminDefaults);
    EXPECT_EQ(ReadOptions(), "002");
}

TEST_F(ReadOnlyInstall, NoFileAnywhereGivesTheBuiltInDefaults) { EXPECT_EQ(ReadOptions(), "111"); }

TEST_F(ReadOnlyInstall, UsersFileWinsOnceItExists) {
    Beside(kAdminDefaults);
    UserFile("[Options]\nPrinterWarning=1\n");
    // The two files are not merged: LargeText and ImperialRulerOutput are missing from the user's
    // file and fall back to 1. Taking them from the file beside the program would give 102.
    EXPECT_EQ(ReadOptions(), "111");
}

TEST_F(ReadOnlyInstall, FirstWriteCopiesEveryLineAndLeavesTheProgramsFileAlone) {
    Beside(kAdminDefaults);
    EXPECT_EQ(WriteOption("LargeText", "1"), UserPath());
    EXPECT_EQ(ReadFile(UserPath()),
              "; set by the administrator\n[Options]\nPrinterWarning=0\nLargeText=1\n"
              "ImperialRulerOutput=2\n[Site]\nPlotter=A0\n");
    EXPECT_EQ(ReadFile(bin.Path("tallimark.INI")), kAdminDefaults);
    // The next reader finds what the writer wrote.
    EXPECT_EQ(ReadOptions(), "012");
    EXPECT_EQ(WriteOption("PrinterWarning", "1"), UserPath());
    // The second save builds on the user's copy. Copying the program's file afresh would lose
    // LargeText=1 and give 102.
    EXPECT_EQ(ReadOptions(), "112");
    EXPECT_EQ(ReadFile(bin.Path("tallimark.INI")), kAdminDefaults);
}

TEST_F(ReadOnlyInstall, ConfigHomeTakesPrecedenceOverHome) {
    TempDir config;
    config.OpenToAll();
    SetEnv("XDG_CONFIG_HOME", config.Root().c_str());
    // The Tallimark folder is not made by the test, so the save has to create it, directly under
    // the configuration folder with no .config level between.
    EXPECT_EQ(WriteOption("LargeText", "0"), config.Root() + "/Tallimark/tallimark.INI");
    EXPECT_EQ(ReadOptions(), "101");
}

TEST_F(ReadOnlyInstall, RelativeConfigHomeIsIgnored) {
    SetEnv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(WriteOption("LargeText", "0"), UserPath());
}

TEST_F(ReadOnlyInstall, NeitherHomeNorConfigHomeNamesTheFileBesideTheProgram) {
    Beside(kAdminDefaults);
    SetEnv("HOME", nullptr);
    // With no user folder to turn to, the file beside the program is still read, but a save to it
    // must fail with an error that names it.
    EXPECT_EQ(ReadOptions(), "002");
    const std::string result = WriteOption("LargeText", "1");
    EXPECT_NE(result.find("error: "), std::string::npos) << result;
    EXPECT_NE(result.find(bin.Path("tallimark.INI")), std::string::npos) << result;
    EXPECT_EQ(ReadFile(bin.Path("tallimark.INI")), kAdminDefaults);
}

TEST_F(ReadOnlyInstall, WritableFolderKeepsTheOneFileBesideTheProgram) {
    Beside(kAdminDefaults);
    UserFile("[Options]\nLargeText=1\n");
    // Neither helper is called here, so the folder was never closed. The user's file and the
    // fallback both say 1, so the 0 below can come only from the file beside the program.
    platform::IniFile ini = platform::SettingsFileFor(bin.Path("tallimark"));
    EXPECT_EQ(ini.FileName(), bin.Path("tallimark.INI"));
    EXPECT_EQ(ini.ReadString("Options", "LargeText", "1"), "0");
}

// Runs a copy of the stand-in program and returns what it prints.
std::string RunCopy(const std::string &copy) {
    int pipefd[2];
    if (::pipe(pipefd) != 0) return "pipe failed";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipefd[1], 1);
        ::close(pipefd[0]);
        ::execl(copy.c_str(), copy.c_str(), copy.c_str(), static_cast<char *>(nullptr));
        // Reached only when the program cannot be started. _Exit keeps the forked copy of the test
        // from running on or cleaning up the parent's objects.
        std::_Exit(127);
    }
    ::close(pipefd[1]);
    std::string out;
    // The write end was closed above, since a pipe reaches its end only when no writer is left.
    if (!CollectChild(pid, pipefd[0], out)) return "program failed";
    return out;
}

TEST(SettingsPath, ProgramReplacedWhileRunningKeepsItsSettingsFile) {
    TempDir bin;
    const std::string copy = bin.Path("tallimark");
    // On Linux the /proc/self/exe link gains the ending " (deleted)" once the running file is
    // replaced. The settings name must come out without it.
    std::filesystem::copy_file(REPLACED_PROGRAM, copy);
    ::chmod(copy.c_str(), 0755);
    EXPECT_EQ(RunCopy(copy), bin.Path("tallimark.INI"));
}

TEST(SettingsPath, BesideTheProgramWhenWritable) {
    TempDir bin;
    // This test's executable has no extension, so .INI is simply added. The check needs the folder
    // the test was built in to be writable.
    EXPECT_EQ(platform::SettingsFilePath(), platform::ExecutablePath() + ".INI");
    EXPECT_EQ(platform::SettingsFilePathFor(bin.Path("tallimark")), bin.Path("tallimark.INI"));
}

}  // namespace
