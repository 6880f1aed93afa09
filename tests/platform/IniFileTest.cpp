// INI file behaviour: what a read finds and what a write leaves in the file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "platform/IniFile.h"

namespace {

using platform::IniFile;
using platform::IniWriteError;
using namespace std::string_literals;

struct ReadCase {
    const char *name;
    std::string file;
    const char *section;
    const char *key;
    const char *expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsTheValueOrTheDefault) {
    const ReadCase &c = GetParam();
    TempDir dir;
    std::string path = dir.Write("t.INI", c.file);
    EXPECT_EQ(IniFile(path).ReadString(c.section, c.key, "<default>"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IniRead,
    ::testing::Values(
        ReadCase{"plain", "[Options]\nLargeText=0\n", "Options", "LargeText", "0"},
        ReadCase{"section_any_case", "[OPTIONS]\nLargeText=0\n", "Options", "LargeText", "0"},
        ReadCase{"key_any_case", "[Options]\nlargetext=0\n", "Options", "LargeText", "0"},
        ReadCase{"blanks_around", "  [ Options ]  \n  LargeText  =  yes  \n", "Options", "LargeText", "yes"},
        ReadCase{"empty_value", "[Options]\nLargeText=\n", "Options", "LargeText", ""},
        ReadCase{"quoted_value", "[Options]\nLargeText=\"1\"\n", "Options", "LargeText", "1"},
        ReadCase{"missing_key", "[Options]\nOther=1\n", "Options", "LargeText", "<default>"},
        ReadCase{"missing_section", "[Other]\nLargeText=1\n", "Options", "LargeText", "<default>"},
        ReadCase{"key_in_other_section", "[Other]\nLargeText=1\n[Options]\n", "Options", "LargeText",
                 "<default>"},
        ReadCase{"first_of_two", "[Options]\nLargeText=0\nLargeText=1\n", "Options", "LargeText", "0"},
        ReadCase{"comment_not_a_key", "[Options]\n;LargeText=0\n", "Options", "LargeText", "<default>"},
        ReadCase{"crlf", "[Options]\r\nLargeText=0\r\n", "Options", "LargeText", "0"},
        ReadCase{"no_final_newline", "[Options]\nLargeText=0", "Options", "LargeText", "0"},
        ReadCase{"empty_file", "", "Options", "LargeText", "<default>"},
        ReadCase{"binary", "\0\xff\x01[Options\0]\n\x80=\x81\n"s, "Options", "LargeText",
                 "<default>"},
        ReadCase{"value_keeps_equals", "[Options]\nLargeText=a=b\n", "Options", "LargeText", "a=b"},
        ReadCase{"huge_line_before", "[Options]\n" + std::string(3 << 20, 'x') + "\nLargeText=0\n", "Options",
                 "LargeText", "0"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IniReadMissing, FolderInPlaceOfTheFile) {
    TempDir dir;
    IniFile ini(dir.Root());
    EXPECT_EQ(ini.ReadString("Options", "LargeText", "1"), "1");
    EXPECT_THROW(ini.WriteString("Options", "LargeText", "0"), IniWriteError);
}

TEST(IniReadMissing, MissingFileGivesTheDefault) {
    TempDir dir;
    EXPECT_EQ(IniFile(dir.Path("none.INI")).ReadString("Options", "LargeText", "1"), "1");
}

struct WriteCase {
    const char *name;
    std::string before;  // "<none>": no file
    const char *key;
    const char *value;
    std::string after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyItsKey) {
    const WriteCase &c = GetParam();
    TempDir dir;
    std::string path = dir.Path("t.INI");
    if (c.before != "<none>") dir.Write("t.INI", c.before);
    IniFile(path).WriteString("Options", c.key, c.value);
    EXPECT_EQ(ReadFile(path), c.after);
    // Nothing is left behind in the folder.
    EXPECT_EQ(dir.Count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IniWrite,
    ::testing::Values(
        WriteCase{"creates_file", "<none>", "LargeText", "0", "[Options]\nLargeText=0\n"},
        WriteCase{"empty_file", "", "LargeText", "0", "[Options]\nLargeText=0\n"},
        WriteCase{"replaces_value", "[Options]\nLargeText=1\nPrinterWarning=1\n", "LargeText", "0",
                  "[Options]\nLargeText=0\nPrinterWarning=1\n"},
        WriteCase{"keeps_key_spelling_and_indent", "[options]\n  largetext = 1\n", "LargeText", "0",
                  "[options]\n  largetext=0\n"},
        WriteCase{"appends_key_to_section",
                  "; mine\n[Options]\nLargeText=1\n\n[Other]\nx=1\n", "PrinterWarning", "0",
                  "; mine\n[Options]\nLargeText=1\nPrinterWarning=0\n\n[Other]\nx=1\n"},
        WriteCase{"appends_new_section", "[Other]\n; note\nx=1\n", "LargeText", "0",
                  "[Other]\n; note\nx=1\n[Options]\nLargeText=0\n"},
        WriteCase{"no_newline_at_end", "[Other]\nx=1", "LargeText", "0", "[Other]\nx=1\n[Options]\nLargeText=0\n"},
        WriteCase{"no_newline_in_section", "[Options]\nx=1", "LargeText", "0", "[Options]\nx=1\nLargeText=0\n"},
        WriteCase{"crlf_kept", "[Options]\r\nLargeText=1\r\n[B]\r\ny=2\r\n", "LargeText", "0",
                  "[Options]\r\nLargeText=0\r\n[B]\r\ny=2\r\n"},
        WriteCase{"crlf_new_lines", "[B]\r\ny=2\r\n", "LargeText", "0", "[B]\r\ny=2\r\n[Options]\r\nLargeText=0\r\n"},
        WriteCase{"only_first_duplicate", "[Options]\nLargeText=1\nLargeText=1\n", "LargeText", "0",
                  "[Options]\nLargeText=0\nLargeText=1\n"},
        WriteCase{"value_cannot_add_lines", "[Options]\n", "LargeText", "0\n[Evil]\r\nx=1",
                  "[Options]\nLargeText=0[Evil]x=1\n"},
        WriteCase{"binary_kept", "\0\xff\n[Options]\nLargeText=1\n\x80"s, "LargeText", "0",
                  "\0\xff\n[Options]\nLargeText=0\n\x80"s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IniWriteRead, WrittenValueReadsBack) {
    TempDir dir;
    IniFile ini(dir.Path("t.INI"));
    ini.WriteString("Options", "ImperialRulerOutput", "3");
    ini.WriteString("Options", "PrinterWarning", "0");
    EXPECT_EQ(ini.ReadString("options", "imperialruleroutput", "1"), "3");
    EXPECT_EQ(ini.ReadString("Options", "PrinterWarning", "1"), "0");
}

TEST(IniWriteRead, KeepsTheFileMode) {
    TempDir dir;
    std::string path = dir.Write("t.INI", "[Options]\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    IniFile(path).WriteString("Options", "LargeText", "0");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(IniWriteRead, WritesThroughALink) {
    TempDir dir;
    std::string real = dir.Write("real.INI", "[Options]\nLargeText=1\n");
    std::string link = dir.Path("link.INI");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    IniFile(link).WriteString("Options", "LargeText", "0");
    EXPECT_EQ(ReadFile(real), "[Options]\nLargeText=0\n");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

std::string TryWrite(const std::string &path) {
    try {
        IniFile(path).WriteString("Options", "LargeText", "0");
    } catch (const IniWriteError &e) {
        return e.what();
    }
    return "";
}

TEST(IniWriteError, ReadOnlyFileNamedAndUnchanged) {
    TempDir dir;
    dir.OpenToAll();
    const std::string before = "[Options]\nLargeText=1\n";
    std::string path = dir.Write("t.INI", before);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    std::string message = AsUnprivileged([&] { return TryWrite(path); });
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(dir.Count(), 1u);
}

TEST(IniWriteError, ReadOnlyFolderNamedAndUnchanged) {
    TempDir dir;
    const std::string before = "[Options]\nLargeText=1\n";
    std::string path = dir.Write("t.INI", before);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir.Root().c_str(), 0555), 0);
    std::string message = AsUnprivileged([&] { return TryWrite(path); });
    ASSERT_EQ(::chmod(dir.Root().c_str(), 0755), 0);
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(dir.Count(), 1u);
}

TEST(IniWriteError, MissingFileInReadOnlyFolder) {
    TempDir dir;
    std::string path = dir.Path("t.INI");
    ASSERT_EQ(::chmod(dir.Root().c_str(), 0555), 0);
    std::string message = AsUnprivileged([&] { return TryWrite(path); });
    ASSERT_EQ(::chmod(dir.Root().c_str(), 0755), 0);
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(IniWriteError, BadNamesRefused) {
    TempDir dir;
    IniFile ini(dir.Path("t.INI"));
    EXPECT_THROW(ini.WriteString("Opt]ions", "LargeText", "0"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("Options", "Large=Text", "0"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("Options", "", "0"), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("t.INI")));
}

}  // namespace
