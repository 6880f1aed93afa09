// The settings file under hostile conditions: several programs saving at once,
// a full disk, saves killed midway, files that are not regular files, an
// editor's byte-order mark.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "platform/IniFile.h"

namespace {

using platform::IniFile;
using platform::IniWriteError;

// Saves one key under [Options] through a new IniFile and returns the error's text, or an empty
// text when the save succeeded. Other kinds of exception are let through.
std::string TryWrite(const std::string &path, const std::string &key, const std::string &value) {
    try {
        IniFile(path).WriteString("Options", key, value);
    } catch (const IniWriteError &e) {
        return e.what();
    }
    return "";
}

// ---------------------------------------------------------------------------
// Two programs saving different keys at the same time: every save survives.

struct ConcurrentCase {
    const char *name;
    const char *start;  // "<none>": no file yet
    bool hardLinked;    // a second name: saves are written in place
    const char *section;
};

class IniConcurrent : public ::testing::TestWithParam<ConcurrentCase> {};

// Two processes save 300 keys each to one file. Their keys differ (a0, b0 and so on), so a key can
// go missing only if one program writes back content it read before the other's save.
TEST_P(IniConcurrent, EverySaveOfTwoProgramsSurvives) {
    const ConcurrentCase &c = GetParam();
    constexpr int kSaves = 300;
    TempDir dir;
    const std::string path = dir.Path("t.INI");
    if (std::string(c.start) != "<none>") dir.Write("t.INI", c.start);
    if (c.hardLinked) {
        // Renaming a new copy over the path would leave the second name with the old content,
        // which is why such a file is written in place.
        ASSERT_EQ(::link(path.c_str(), dir.Path("other.INI").c_str()), 0);
    }

    // Makes the work of one program. The letter is captured by value because the parameter is gone
    // by the time the returned function runs.
    auto saver = [&](char who) {
        return [&, who] {
            for (int i = 0; i < kSaves; ++i) {
                try {
                    // A new object for each save, as if the program had just been started.
                    IniFile(path).WriteString(c.section, std::string(1, who) + std::to_string(i), std::to_string(i));
                } catch (const IniWriteError &) {
                    return false;
                }
            }
            return true;
        };
    };
    // Both children are started before either is waited for, so their saves overlap. _Exit skips
    // the destructors, so a child does not remove the folder the other one is still using.
    const pid_t a = ::fork();
    if (a == 0) std::_Exit(saver('a')() ? 0 : 1);
    const pid_t b = ::fork();
    if (b == 0) std::_Exit(saver('b')() ? 0 : 1);
    int statusA = 0, statusB = 0;
    ::waitpid(a, &statusA, 0);
    ::waitpid(b, &statusB, 0);
    // The exit code means something only after a normal exit; a child ended by a signal must not
    // pass.
    ASSERT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0);
    ASSERT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0);

    int lost = 0;
    // The fallback "lost" equals no number, so each missing or wrong value among the 600 adds one.
    IniFile ini(path);
    for (char who : {'a', 'b'})
        for (int i = 0; i < kSaves; ++i)
            lost += ini.ReadString(c.section, std::string(1, who) + std::to_string(i), "lost") != std::to_string(i);
    EXPECT_EQ(lost, 0);
    // A temporary copy left behind would raise the count; the linked case has its second name as
    // well.
    EXPECT_EQ(dir.Count(), c.hardLinked ? 2u : 1u);
}

// The linked case starts from an empty file because a hard link needs a file to exist. The case
// without a file also makes both programs compete to create it.
INSTANTIATE_TEST_SUITE_P(Table, IniConcurrent,
                         ::testing::Values(ConcurrentCase{"existing_file", "[Options]\nLargeText=1\n", false,
                                                          "Options"},
                                           ConcurrentCase{"created_by_the_first_save", "<none>", false, "Calibration"},
                                           ConcurrentCase{"hard_linked_written_in_place", "", true, "Options"}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A full disk: a failed save leaves the file exactly as it was.

const std::string kBefore = "[Options]\nLargeText=1\n[Calibration]\nq1=1.0024 0.99912\n";
// [Calibration] is the last section of kBefore, so the new key lands at the very end and the saved
// file is kBefore followed by this line.
const std::string kNewLine = "q2=1.0031 0.99876\n";

// How much room the disk has left, in terms of the save: the whole new content
// once (the copy that proves it fits, or the copy renamed over the file), and
// for a file written in place its growth on top.
enum class Room { None, ShortOfTheCopy, TheCopyOnly, TheCopyAndTheGrowth };

// One disk size for one kind of file; saved tells whether that room is enough.
struct FullCase {
    const char *name;
    bool hardLinked;
    Room room;
    bool saved;
};

class IniFullDisk : public ::testing::TestWithParam<FullCase> {};

TEST_P(IniFullDisk, FailedSaveLeavesTheFileAsItWas) {
    const FullCase &c = GetParam();
    TempDir dir;
    const std::string path = dir.Write("t.INI", kBefore);
    const std::string other = dir.Path("other.INI");
    if (c.hardLinked) {
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    }
    const long long copy = static_cast<long long>(kBefore.size() + kNewLine.size());
    const long long growth = static_cast<long long>(kNewLine.size());
    // The limits sit one byte either side of success. ShortOfTheCopy gives 71. TheCopyOnly gives a
    // single file exactly 72, but a linked one 89, so after the copy 17 bytes are left for a
    // growth of 18. TheCopyAndTheGrowth gives 90.
    const long long room = c.room == Room::None             ? 0
                           : c.room == Room::ShortOfTheCopy ? copy - 1
                           : c.room == Room::TheCopyOnly    ? (c.hardLinked ? copy + growth - 1 : copy)
                                                            : copy + growth;

    // The save runs in a separate program so that the limited room does not affect this test's own
    // files. AddressSanitizer stops a program when another library is loaded ahead of it, as
    // LD_PRELOAD does; the option turns that check off.
    const std::string command = "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" NOSPACE_SHIM
                                " TALLIMARK_TEST_ROOM=" +
                                std::to_string(room) + " " INI_TOOL " '" + path + "' Calibration q2 '1.0031 0.99876'";
    std::string said;
    // popen passes on standard output alone, so the tool has to print its error there for the
    // checks below to see it.
    FILE *out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) said += buffer;
    const int status = ::pclose(out);

    // The outcome is the whole new content or the untouched old one, nothing between.
    const std::string expected = c.saved ? kBefore + kNewLine : kBefore;
    EXPECT_EQ(ReadFile(path), expected) << said;
    if (c.hardLinked) {
        // Both names must show the same content, which also proves that the link was not broken by
        // a rename.
        EXPECT_EQ(ReadFile(other), expected);
    }
    // The copy made to prove the room must be gone after a failed save too.
    EXPECT_EQ(dir.Count(), c.hardLinked ? 2u : 1u);
    if (c.saved) {
        EXPECT_EQ(said, "saved\n");
    } else {
        EXPECT_NE(status, 0);
        // The user has to learn which file could not be saved and the system's reason.
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find("No space left on device"), std::string::npos) << said;
    }
}

// The same room name gives opposite results: TheCopyOnly is enough for a single file, which is
// saved by renaming the copy, and too little for a linked one, which must also grow in place.
INSTANTIATE_TEST_SUITE_P(Table, IniFullDisk,
                         ::testing::Values(FullCase{"linked_disk_full", true, Room::None, false},
                                           FullCase{"linked_no_room_for_the_copy", true, Room::ShortOfTheCopy, false},
                                           // The copy fits, the write in place then fails halfway: the old
                                           // content goes back.
                                           FullCase{"linked_fails_while_written_in_place", true, Room::TheCopyOnly,
                                                    false},
                                           FullCase{"linked_room_enough", true, Room::TheCopyAndTheGrowth, true},
                                           FullCase{"single_disk_full", false, Room::None, false},
                                           FullCase{"single_no_room_for_the_copy", false, Room::ShortOfTheCopy, false},
                                           FullCase{"single_room_enough", false, Room::TheCopyOnly, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Saves killed midway leave no temporary file and never a damaged file; one
// left by an older program is removed by the next save.

TEST(IniKilledSaves, LeaveNoTemporaryFilesAndAWholeFile) {
    TempDir dir;
    const std::string path = dir.Write("t.INI", "[Options]\nLargeText=1\n");
    for (int round = 0; round < 40; ++round) {
        const pid_t pid = ::fork();
        // The child saves without end and stops only at the kill. SIGKILL cannot be caught, so
        // none of its cleanup code gets to run. The changing length makes successive contents
        // differ.
        if (pid == 0) {
            // A large value makes each save take long enough to be cut.
            for (int i = 0;; ++i) (void)TryWrite(path, "Big", std::string(200000 + i % 7, 'x'));
        }
        // The wait runs from 500 to 5499 microseconds and moves with the round (500, 1497, 2494
        // and so on), so the kills hit different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 997 * round % 5000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The child has been waited for, so nothing writes any more. An emptied or cut file would
        // lack the key and give "damaged".
        ASSERT_EQ(IniFile(path).ReadString("Options", "LargeText", "damaged"), "1") << round;
    }
    // A save between a copy's naming and its rename may still leave one; the next save removes it.
    EXPECT_EQ(TryWrite(path, "LargeText", "0"), "");
    EXPECT_EQ(dir.Count(), 1u);
}

// A leftover is known by its exact form: a dot, the settings file's own name, a dot and six
// letters or digits, as mkstemp makes them.
TEST(IniStaleTemps, OwnNamesRemovedByTheNextSaveOthersKept) {
    TempDir dir;
    const std::string path = dir.Write("t.INI", "[Options]\n");
    for (const char *stale : {".t.INI.a1B2c3", ".t.INI.XXXXXX", ".t.INI.zzzzzz"}) dir.Write(stale, "old");
    // Each of these misses the form in one way: four characters at the end, eight characters,
    // another file's name, no leading dot. They may belong to someone else and must stay.
    for (const char *kept : {".t.INI.keep", ".t.INI.abc12345", ".other.INI.a1B2c3", "t.INI.a1B2c3"})
        dir.Write(kept, "mine");
    EXPECT_EQ(TryWrite(path, "LargeText", "0"), "");
    // The settings file and the four kept ones.
    EXPECT_EQ(dir.Count(), 5u);
    EXPECT_FALSE(std::filesystem::exists(dir.Path(".t.INI.a1B2c3")));
    EXPECT_TRUE(std::filesystem::exists(dir.Path(".t.INI.keep")));
}

// ---------------------------------------------------------------------------
// Settings files that are not regular files are never read or written: the
// defaults stand, and one warning names the file.

enum class Odd { Fifo, LinkToFifo, ZeroDevice, LinkToRandomDevice, Folder };

// said is the kind of file as the warning words it; for a link it is the kind of its target.
struct OddCase {
    const char *name;
    Odd kind;
    const char *said;  // in the warning
};

class IniOddFile : public ::testing::TestWithParam<OddCase> {};

// The odd file is made under the name node, then either linked to from t.INI or renamed to it, so
// one body serves the direct and the linked cases.
TEST_P(IniOddFile, DefaultsOneWarningAndNeverWritten) {
    const OddCase &c = GetParam();
    TempDir dir;
    const std::string path = dir.Path("t.INI");
    const std::string node = dir.Path("node");
    // These cases need mknod, which ordinary users may not call for devices, so they are skipped
    // without that right.
    const bool device = c.kind == Odd::ZeroDevice || c.kind == Odd::LinkToRandomDevice;
    // A private node with the numbers of /dev/zero or /dev/urandom: reading it
    // never ends. The real ones are never touched.
    if (device && ::mknod(node.c_str(), S_IFCHR | 0666, c.kind == Odd::ZeroDevice ? makedev(1, 5) : makedev(1, 9)) != 0)
        GTEST_SKIP() << "no private device nodes here (needs root)";
    if (c.kind == Odd::Fifo || c.kind == Odd::LinkToFifo) {
        ASSERT_EQ(::mkfifo(node.c_str(), 0666), 0);
    }
    if (c.kind == Odd::Folder) {
        ASSERT_EQ(::mkdir(node.c_str(), 0755), 0);
    }
    const bool link = c.kind == Odd::LinkToFifo || c.kind == Odd::LinkToRandomDevice;
    if (link) {
        ASSERT_EQ(::symlink(node.c_str(), path.c_str()), 0);
    } else {
        // A rename works for a pipe, a device and a folder alike and makes the settings path the
        // odd file itself.
        ASSERT_EQ(::rename(node.c_str(), path.c_str()), 0);
    }

    // In a child: a read that hangs fails by the alarm instead of hanging the tests.
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    // Standard error goes into the pipe, so the parent can compare the child's warnings word for
    // word.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipefd[0]);
        ::dup2(pipefd[1], 2);
        ::alarm(10);
        IniFile ini(path);
        bool ok = true;
        // The read stands before "&& ok" so that all three reads take place even after one has
        // failed.
        for (int i = 0; i < 3; ++i) ok = ini.ReadString("Options", "LargeText", "default") == "default" && ok;
        // This goes through a second IniFile for the same path, and still a single warning is
        // expected, so one warning per object would not be enough.
        const std::string refused = TryWrite(path, "LargeText", "0");
        ok = ok && refused.find(path) != std::string::npos && refused.find("not a regular file") != std::string::npos;
        // Leaves without destructors; otherwise the child would remove the folder before the
        // parent looks at the file.
        std::_Exit(ok ? 0 : 1);
    }
    ::close(pipefd[1]);
    std::string warnings;
    EXPECT_TRUE(CollectChild(pid, pipefd[0], warnings)) << warnings;
    // Comparing the whole text proves both that the warning came once and that it names the
    // settings path, not the link's target.
    EXPECT_EQ(warnings, "tallimark: the settings file " + path + " is " + c.said +
                            ", not a regular file; it is ignored and the defaults are used\n");

    // stat follows a link, so this looks at the target. A save that had replaced the pipe, device
    // or folder would show a regular file here.
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_FALSE(S_ISREG(st.st_mode));
    if (link) {
        // lstat looks at the link itself: a refused save must not have put a file in its place.
        struct stat own {};
        ASSERT_EQ(::lstat(path.c_str(), &own), 0);
        EXPECT_TRUE(S_ISLNK(own.st_mode));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IniOddFile,
                         ::testing::Values(OddCase{"named_pipe", Odd::Fifo, "a named pipe"},
                                           OddCase{"link_to_a_named_pipe", Odd::LinkToFifo, "a named pipe"},
                                           OddCase{"zero_device", Odd::ZeroDevice, "a device"},
                                           OddCase{"link_to_a_random_device", Odd::LinkToRandomDevice, "a device"},
                                           OddCase{"folder", Odd::Folder, "a folder"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(IniLargeFile, ReadUpToTheCapSaidOnceAndNeverWritten) {
    TempDir dir;
    const std::string head = "[Options]\nLargeText=0\n";
    // The semicolons alone fill the cap, so LargeText lies inside the part that is read and Paper
    // lies past it.
    const std::string path = dir.Write("t.INI", head + std::string(platform::kMaxIniBytes, ';') + "\nPaper=A3\n");
    const auto size = std::filesystem::file_size(path);
    ::testing::internal::CaptureStderr();
    // The capture starts before the object is made, so a warning is caught whether it comes when
    // opening or when reading.
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Options", "LargeText", "1"), "0");
    // The key is in the file but beyond the cap, so the fallback is given.
    EXPECT_EQ(ini.ReadString("Options", "Paper", "none"), "none");
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(warnings,
              "tallimark: the settings file " + path + " is larger than 16 MB; only its first 16 MB are read\n");
    // A save rewrites the file from what was read, which here would cut off everything past the
    // cap, so it is refused and the size stays the same.
    const std::string refused = TryWrite(path, "LargeText", "1");
    EXPECT_NE(refused.find("larger than 16 MB"), std::string::npos) << refused;
    EXPECT_EQ(std::filesystem::file_size(path), size);
}

// ---------------------------------------------------------------------------
// An editor's byte-order mark hides no section and stays at the front.

struct BomCase {
    const char *name;
    std::string before;
    const char *section;
    const char *key;
    const char *value;  // written
    std::string after;
};

class IniBom : public ::testing::TestWithParam<BomCase> {};

TEST_P(IniBom, SkippedWhenReadKeptWhenWritten) {
    const BomCase &c = GetParam();
    TempDir dir;
    const std::string path = dir.Write("t.INI", c.before);
    IniFile ini(path);
    const std::string old = ini.ReadString(c.section, c.key, "<missing>");
    // Were the mark taken as part of the first line, the section's header would not be recognised
    // and its key would count as missing.
    EXPECT_NE(old, "<missing>");
    ini.WriteString(c.section, c.key, c.value);
    EXPECT_EQ(ReadFile(path), c.after);
    // The same object is read again, so it must give the new value and not one remembered from the
    // first read.
    EXPECT_EQ(ini.ReadString(c.section, c.key, "<missing>"), c.value);
}

// Besides the mark, the rows hold on to what an editor may leave: CR LF line ends and blanks
// before the section name. Only the value differs between before and after.
INSTANTIATE_TEST_SUITE_P(Table, IniBom,
                         ::testing::Values(BomCase{"calibration_first",
                                                   "\xEF\xBB\xBF[Calibration]\nq1=1.0024 0.99912\n", "Calibration",
                                                   "q1", "1.01 1", "\xEF\xBB\xBF[Calibration]\nq1=1.01 1\n"},
                                           BomCase{"crlf", "\xEF\xBB\xBF[Options]\r\nLargeText=0\r\n", "Options",
                                                   "LargeText", "1", "\xEF\xBB\xBF[Options]\r\nLargeText=1\r\n"},
                                           BomCase{"blank_before_section", "\xEF\xBB\xBF  [Options]\nPaper=A3\n",
                                                   "Options", "Paper", "A4", "\xEF\xBB\xBF  [Options]\nPaper=A4\n"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A file of just the three mark bytes counts as having no lines, so the new section follows the
// mark directly, with no line break between them.
TEST(IniBom, OnlyAMarkGetsItsSectionAfterIt) {
    TempDir dir;
    const std::string path = dir.Write("t.INI", "\xEF\xBB\xBF");
    IniFile(path).WriteString("Options", "LargeText", "0");
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBF[Options]\nLargeText=0\n");
}

}  // namespace
