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

// One row of the read table. The file text is a std::string, not a char pointer, because the
// "binary" row holds NUL bytes; its s suffix keeps them, where a plain literal would end at the
// first one.
struct ReadCase {
    const char *name;
    std::string file;
    const char *section;
    const char *key;
    const char *expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

// Each row writes its bytes to a fresh file and asks for one key. No row's file contains the text
// "<default>", so a key that is present but empty (the "empty_value" row expects "") can be told
// from a key that was not found.
TEST_P(IniRead, FindsTheValueOrTheDefault) {
    const ReadCase &c = GetParam();
    TempDir dir;
    std::string path = dir.Write("t.INI", c.file);
    EXPECT_EQ(IniFile(path).ReadString(c.section, c.key, "<default>"), c.expected);
}

// The rows fix the reading rules: names match in any case, blanks around names and values and a
// pair of quotes are dropped, the first of two equal keys wins, and a line splits at its first
// '=', so "LargeText=a=b" gives "a=b". "huge_line_before" puts a line of 3 << 20 = 3145728
// characters ahead of the key, which a reader with a fixed line buffer could stumble over. The
// lambda turns each row's name into the test's name, so names must be unique and made of letters,
// digits and underscores.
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
        ReadCase{"key_in_other_section", "[Other]\nLargeText=1\n[Options]\n", "Options", "LargeText", "<default>"},
        ReadCase{"first_of_two", "[Options]\nLargeText=0\nLargeText=1\n", "Options", "LargeText", "0"},
        ReadCase{"comment_not_a_key", "[Options]\n;LargeText=0\n", "Options", "LargeText", "<default>"},
        ReadCase{"crlf", "[Options]\r\nLargeText=0\r\n", "Options", "LargeText", "0"},
        ReadCase{"no_final_newline", "[Options]\nLargeText=0", "Options", "LargeText", "0"},
        ReadCase{"empty_file", "", "Options", "LargeText", "<default>"},
        ReadCase{"binary", "\0\xff\x01[Options\0]\n\x80=\x81\n"s, "Options", "LargeText", "<default>"},
        ReadCase{"value_keeps_equals", "[Options]\nLargeText=a=b\n", "Options", "LargeText", "a=b"},
        ReadCase{"huge_line_before", "[Options]\n" + std::string(3 << 20, 'x') + "\nLargeText=0\n", "Options",
                 "LargeText", "0"}),
    [](const auto &info) { return std::string(info.param.name); });

// A path that exists but can't be read as a file is no error for a reader, which gets its default;
// a writer must hear of it through an exception, or the setting would be lost unnoticed.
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

// One row of the write table; the section written is "Options" in every row. The text in "after"
// is the whole file, line endings included.
struct WriteCase {
    const char *name;
    std::string before;  // "<none>": no file
    const char *key;
    const char *value;
    std::string after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

// Comparing the complete file, not just the key, makes a row fail when a comment, another section,
// the order of lines or a line ending changes.
TEST_P(IniWrite, ChangesOnlyItsKey) {
    const WriteCase &c = GetParam();
    TempDir dir;
    std::string path = dir.Path("t.INI");
    // Skipping this leaves no file at all, which is a different start from the "empty_file" row,
    // where a file of zero bytes exists.
    if (c.before != "<none>") dir.Write("t.INI", c.before);
    IniFile(path).WriteString("Options", c.key, c.value);
    EXPECT_EQ(ReadFile(path), c.after);
    // Nothing is left behind in the folder.
    EXPECT_EQ(dir.Count(), 1u);
}

// In "keeps_key_spelling_and_indent", "  largetext = 1" becomes "  largetext=0": indent and
// spelling stay, the blanks around '=' go. A new key goes after the last key of its section and
// before the blank line that follows. Added lines take the file's own line ending, and a last line
// without one is ended first. In "value_cannot_add_lines" the CR and LF are dropped from the
// value, so "0\n[Evil]\r\nx=1" is stored as "0[Evil]x=1" and can't open a section of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, IniWrite,
    ::testing::Values(
        WriteCase{"creates_file", "<none>", "LargeText", "0", "[Options]\nLargeText=0\n"},
        WriteCase{"empty_file", "", "LargeText", "0", "[Options]\nLargeText=0\n"},
        WriteCase{"replaces_value", "[Options]\nLargeText=1\nPrinterWarning=1\n", "LargeText", "0",
                  "[Options]\nLargeText=0\nPrinterWarning=1\n"},
        WriteCase{"keeps_key_spelling_and_indent", "[options]\n  largetext = 1\n", "LargeText", "0",
                  "[options]\n  largetext=0\n"},
        WriteCase{"appends_key_to_section", "; mine\n[Options]\nLargeText=1\n\n[Other]\nx=1\n", "PrinterWarning", "0",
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

// One row of the delete table; keys are deleted from the section "Calibration".
struct DeleteCase {
    const char *name;
    std::string before;  // "<none>": no file
    const char *key;
    std::string after;  // "<none>": no file
};

class IniDelete : public ::testing::TestWithParam<DeleteCase> {};

// Checks the file's full text after the delete, then asks the reader whether the key is really
// gone.
TEST_P(IniDelete, RemovesOnlyItsKey) {
    const DeleteCase &c = GetParam();
    TempDir dir;
    std::string path = dir.Path("t.INI");
    if (c.before != "<none>") dir.Write("t.INI", c.before);
    IniFile(path).DeleteKey("Calibration", c.key);
    // Deleting from a file that doesn't exist must not create one.
    if (c.after == "<none>")
        EXPECT_FALSE(std::filesystem::exists(path));
    else
        EXPECT_EQ(ReadFile(path), c.after);
    // A read returns the first copy it finds, so a second copy left in the section would show up
    // here instead of "gone".
    EXPECT_EQ(IniFile(path).ReadString("Calibration", c.key, "gone"), "gone");
    // Zero entries for the "no_file" row, one for the others; more would mean that a helper file
    // stayed behind.
    EXPECT_LE(dir.Count(), 1u);
}

// Unlike a write, which changes only the first duplicate, a delete takes every copy: " LP = 1 1"
// and "lp=2 2" both go, or the second would become the current value. In
// "last_line_without_newline" the line break before the deleted line goes too, so the file still
// ends without one.
INSTANTIATE_TEST_SUITE_P(
    Table, IniDelete,
    ::testing::Values(
        DeleteCase{"no_file", "<none>", "lp", "<none>"},
        DeleteCase{"missing_key_untouched", "[Calibration]\nother=1 1\n", "lp", "[Calibration]\nother=1 1\n"},
        DeleteCase{"removes_line", "[Options]\nLargeText=1\n[Calibration]\nlp=1.01 1\nq=1 1\n", "lp",
                   "[Options]\nLargeText=1\n[Calibration]\nq=1 1\n"},
        DeleteCase{"any_case_and_every_copy", "[calibration]\n LP = 1 1\nlp=2 2\n", "lp", "[calibration]\n"},
        DeleteCase{"same_key_elsewhere_kept", "[Calibration]\nlp=1 1\n[Other]\nlp=x\n", "lp",
                   "[Calibration]\n[Other]\nlp=x\n"},
        DeleteCase{"crlf_kept", "[Calibration]\r\nlp=1 1\r\nq=1 1\r\n", "lp", "[Calibration]\r\nq=1 1\r\n"},
        DeleteCase{"last_line_without_newline", "[Calibration]\nq=1 1\nlp=1 1", "lp", "[Calibration]\nq=1 1"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IniDeleteError, ReadOnlyFileUnchanged) {
    TempDir dir;
    dir.OpenToAll();
    const std::string before = "[Calibration]\nlp=1 1\n";
    std::string path = dir.Write("t.INI", before);
    // Mode bits don't hold root back, so the read-only mode counts only because the delete below
    // runs unprivileged.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // The exception is caught inside the callback and handed back as text. An empty string means
    // that nothing was thrown, and the search for the path below then fails.
    std::string message = AsUnprivileged([&] {
        try {
            IniFile(path).DeleteKey("Calibration", "lp");
        } catch (const IniWriteError &e) {
            return std::string(e.what());
        }
        return std::string();
    });
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_EQ(ReadFile(path), before);
}

// A key is storable when it would read back as itself. Blanks inside, non-ASCII letters and '%'
// are fine. Outer blanks would be trimmed, '=' would end the key early, '[' would look like a
// section and a newline would split the line; ';' and '#' are refused even in the middle.
TEST(IniKeys, StorableKeys) {
    for (const char *good : {"office-laser", "Büro Drucker 2", "a%b"})
        EXPECT_TRUE(IniFile::IsStorableKey(good)) << good;
    for (const char *bad : {"", " lead", "trail ", "a=b", "[x", "a;b", "a#b", "a\nb"})
        EXPECT_FALSE(IniFile::IsStorableKey(bad)) << bad;
}

// The first write creates the file and the second adds to its section. Both defaults differ from
// the stored values, so a read that fell back to its default would fail.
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
    // st_mode also carries the file type, so the mask leaves just the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Renaming a new file onto the link's path would replace the link and leave the real file with its
// old value; the two checks catch each half of that.
TEST(IniWriteRead, WritesThroughALink) {
    TempDir dir;
    std::string real = dir.Write("real.INI", "[Options]\nLargeText=1\n");
    std::string link = dir.Path("link.INI");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    IniFile(link).WriteString("Options", "LargeText", "0");
    EXPECT_EQ(ReadFile(real), "[Options]\nLargeText=0\n");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// Gives the error text of a failed write, or "" when it succeeded. Only IniWriteError is turned
// into text; an std::invalid_argument for a bad name passes through.
std::string TryWrite(const std::string &path) {
    try {
        IniFile(path).WriteString("Options", "LargeText", "0");
    } catch (const IniWriteError &e) {
        return e.what();
    }
    return "";
}

struct Owner {
    uid_t uid;
    gid_t gid;
    mode_t mode;
};

// The mask 07777 keeps the set-ID and sticky bits, which the "setgid_team_file" row (02664) needs.
// A failed stat gives mode 0, which no table row expects, so it can't pass for a match.
Owner OwnerOf(const std::string &path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {0, 0, 0};
    return {st.st_uid, st.st_gid, st.st_mode & 07777};
}

// A file several people write keeps who may write it.
struct KeepCase {
    const char *name;
    bool asUnprivileged;  // written by uid/gid 65534 instead of root
    // Set on the file before the write and expected unchanged after it.
    Owner file;
};

class IniWriteKeeps : public ::testing::TestWithParam<KeepCase> {};

// Handing a file to another user needs root, so the test must run as root. The mode is set after
// the owner because chown may clear set-ID bits.
TEST_P(IniWriteKeeps, OwnerGroupAndMode) {
    const KeepCase &c = GetParam();
    TempDir dir;
    dir.OpenToAll();
    std::string path = dir.Write("t.INI", "[Options]\nLargeText=1\n");
    ASSERT_EQ(::chown(path.c_str(), c.file.uid, c.file.gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.file.mode), 0);
    auto write = [&] { return TryWrite(path); };
    EXPECT_EQ(c.asUnprivileged ? AsUnprivileged(write) : write(), "");
    EXPECT_EQ(ReadFile(path), "[Options]\nLargeText=0\n");
    const Owner after = OwnerOf(path);
    EXPECT_EQ(after.uid, c.file.uid);
    EXPECT_EQ(after.gid, c.file.gid);
    EXPECT_EQ(after.mode, c.file.mode);
    EXPECT_EQ(dir.Count(), 1u);
}

// An unprivileged process can't give a new file to user 4321, so swapping in a fresh file would
// lose the owner in the team rows. In the last row root can write anything, but a file it created
// would belong to root unless the ownership were put back.
INSTANTIATE_TEST_SUITE_P(Table, IniWriteKeeps,
                         ::testing::Values(KeepCase{"team_file_of_another_user", true, {4321, 65534, 0664}},
                                           KeepCase{"own_file_in_a_foreign_group", true, {65534, 4321, 0666}},
                                           KeepCase{"own_private_file", true, {65534, 65534, 0600}},
                                           KeepCase{"setgid_team_file", true, {4321, 65534, 02664}},
                                           KeepCase{"root_writes_a_users_file", false, {4321, 4322, 0640}}),
                         [](const auto &info) { return std::string(info.param.name); });

// Both names lead to the same inode. A new file renamed over one of them would leave the other
// with the old text.
TEST(IniWriteKeeps, EveryHardLinkSeesTheChange) {
    TempDir dir;
    std::string path = dir.Write("t.INI", "[Options]\nLargeText=1\n");
    std::string other = dir.Path("other.INI");
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    IniFile(path).WriteString("Options", "LargeText", "0");
    EXPECT_EQ(ReadFile(other), "[Options]\nLargeText=0\n");
    EXPECT_EQ(ReadFile(path), "[Options]\nLargeText=0\n");
    EXPECT_EQ(dir.Count(), 2u);
}

struct UmaskCase {
    const char *name;
    mode_t umask;
    mode_t mode;
};

class IniNewFile : public ::testing::TestWithParam<UmaskCase> {};

// A new file gets 0666 without the bits in the umask: 0027 takes write from the group and
// everything from others, which gives 0640.
TEST_P(IniNewFile, FollowsTheUmask) {
    TempDir dir;
    std::string path = dir.Path("t.INI");
    // The umask belongs to the whole process, so the old one is put back right after the write and
    // before anything else creates a file.
    const mode_t old = ::umask(GetParam().umask);
    IniFile(path).WriteString("Options", "LargeText", "0");
    ::umask(old);
    EXPECT_EQ(OwnerOf(path).mode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Table, IniNewFile,
                         ::testing::Values(UmaskCase{"private", 0077, 0600}, UmaskCase{"group", 0002, 0664},
                                           UmaskCase{"usual", 0022, 0644}, UmaskCase{"group_reads", 0027, 0640}),
                         [](const auto &info) { return std::string(info.param.name); });

// Renaming a new file into place asks for rights on the folder, not on the old file, so this also
// checks that a read-only file isn't simply replaced.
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

// The file itself is writable by everyone here; the folder, which takes no new entries, is what
// makes the write fail. The old text must survive in full.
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

// Creating a file needs write permission on its folder. The message must name the intended path
// although nothing exists there.
TEST(IniWriteError, MissingFileInReadOnlyFolder) {
    TempDir dir;
    std::string path = dir.Path("t.INI");
    ASSERT_EQ(::chmod(dir.Root().c_str(), 0555), 0);
    std::string message = AsUnprivileged([&] { return TryWrite(path); });
    ASSERT_EQ(::chmod(dir.Root().c_str(), 0755), 0);
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Bad names are the caller's mistake and raise std::invalid_argument, not IniWriteError. Stored as
// it stands, "Large=Text" would give the line "Large=Text=0", which reads back as key "Large" with
// value "Text=0". The last check shows that the refusal comes before the file is created.
TEST(IniWriteError, BadNamesRefused) {
    TempDir dir;
    IniFile ini(dir.Path("t.INI"));
    EXPECT_THROW(ini.WriteString("Opt]ions", "LargeText", "0"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("Options", "Large=Text", "0"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("Options", "", "0"), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("t.INI")));
}

}  // namespace
