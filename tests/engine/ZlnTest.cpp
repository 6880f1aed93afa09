// The connection object against the recording engine: command order and
// kind, the error dialog, Ignore, the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <new>
#include <stdexcept>
#include <iterator>
#include <regex>
#include <string>
#include <variant>
#include <vector>
#include <memory>

#include "FakeZepline.h"
#include "TempDir.h"
#include "engine/Zln.h"
#include "engine/Zlninifile.h"
#include "platform/MessageBox.h"

namespace {

using platform::MessageRequest;
using platform::MsgResult;

// The recording engine and the message hook are shared by the whole program, so each test clears
// the first and installs its own hook. The answer is read when a box is asked for, so a test can
// change it between two commands.
class ZlnTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakezln::Reset();
        platform::SetMessageHook([this](const MessageRequest &r) {
            shown.push_back(r);
            return answer;
        });
    }
    // The hook holds a pointer to this fixture and must be gone before the fixture is destroyed.
    void TearDown() override { platform::SetMessageHook({}); }

    std::vector<MessageRequest> shown;
    MsgResult answer = MsgResult::Ok;
};

// The reset's queue after its opening %RT, which the tests add in front. The log test uses the
// same list, so a change to the sequence is made here once for both.
const std::vector<std::string> kResetBuffered = {"%RS+",   "%PS1",         "%ORP",         "sc1=100;", "%DSCLCL",
                                                 "%GROF",  "%SIGON%SICON", "%TH1%LC1%TE1", "%TM1;",    "%LAR",
                                                 "%LAE0;", "AR",           "%UMM",         "%CHP"};

TEST_F(ZlnTest, ConstructionStartsTheEngineInOrder) {
    // Set before the object is built, because the constructor starts the child and keeps the
    // window it gets in ChildWindow.
    fakezln::SetChildWindow(0x4321);
    HOLV::ZLN zln(77, 0, "");
    // Exactly two calls, the child before the initialising.
    ASSERT_EQ(fakezln::Calls().size(), 2u);
    EXPECT_EQ(fakezln::Calls()[0].func, "RUNCHILD");
    EXPECT_EQ(fakezln::Calls()[1].func, "INITIALISE");
    EXPECT_EQ(zln.ChildWindow, 0x4321u);
    EXPECT_EQ(zln.IgnoreErrors, 0);
    EXPECT_EQ(zln.LogFile, nullptr);
    EXPECT_TRUE(shown.empty());  // an empty log name: no file, no message
}

TEST_F(ZlnTest, DestructionTerminatesTheEngine) {
    { HOLV::ZLN zln(0, 0, nullptr); }
    // The inner block ends the object's life before the calls are counted. A null log name is
    // accepted too.
    EXPECT_EQ(fakezln::Count("TERMINATE"), 1);
}

// The reset queues its sequence after clearing the variables and the
// drawing, then runs it with the immediate commands last.
TEST_F(ZlnTest, ResetSendsTheSequence) {
    HOLV::ZLN zln(0, 0, "");
    // Forgets the calls made by the constructor, so the lists below hold the reset alone.
    fakezln::Reset();
    zln.Reset();
    std::vector<std::string> buffered = kResetBuffered;
    buffered.insert(buffered.begin(), "%RT");
    EXPECT_EQ(fakezln::Buffered(), buffered);
    EXPECT_EQ(fakezln::Immediate(), (std::vector<std::string>{"WF", "%ECOF", "%CMS"}));
    // Every buffered command comes before the immediate ones.
    const auto &calls = fakezln::Calls();
    ASSERT_FALSE(calls.empty());
    // The buffered and immediate lists are kept apart and do not show how the two kinds were
    // mixed; the full call list shows that %CMS came last.
    EXPECT_EQ(calls.back().a, "%CMS");
}

TEST_F(ZlnTest, ProbeAndBufferedShowNothing) {
    HOLV::ZLN zln(0, 0, "");
    fakezln::FailWhen([](const std::string &, int) { return true; });
    EXPECT_EQ(zln.ExecProbe("QQ"), 0);
    // Still 1 although the engine is set to refuse everything, so this result does not say whether
    // a command was accepted. ExecProbe does tell, by its 0, and leaves it to the caller to act on
    // it.
    EXPECT_EQ(zln.ExecBuffered("QQ"), 1);
    EXPECT_TRUE(shown.empty());
    // Neither call even asks the engine for its error text.
    EXPECT_EQ(fakezln::Count("GETERROR"), 0);
}

TEST_F(ZlnTest, SuccessShowsNothing) {
    HOLV::ZLN zln(0, 0, "");
    EXPECT_NE(zln.ExecImmediate("X1D"), 0);
    EXPECT_TRUE(shown.empty());
}

struct DialogCase {
    size_t length;
    size_t shownLength;
    bool dots;
};

class ErrorDialog : public ZlnTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(ErrorDialog, CutsLongCommands) {
    const DialogCase &c = GetParam();
    std::string command;
    // Running through the alphabet makes a wrong cut or a shifted start visible in the text, where
    // one repeated letter would show a wrong length at most.
    for (size_t i = 0; i < c.length; ++i) command += static_cast<char>('a' + i % 26);
    HOLV::ZLN zln(0, 0, "");
    fakezln::FailWhen([](const std::string &, int) { return true; });
    fakezln::SetErrorMessage("Unknown command \"ab\" at column 1");
    EXPECT_EQ(zln.ExecImmediate(command.c_str()), 0);
    ASSERT_EQ(shown.size(), 1u);
    std::string expected = "System Error - " + command.substr(0, c.shownLength) + (c.dots ? "..." : "") +
                           "\nUnknown command \"ab\" at column 1\n\nIgnore - to ignore further error messages";
    EXPECT_EQ(shown[0].text, expected);
    EXPECT_EQ(shown[0].buttons, platform::MsgButtons::OkIgnore);
    EXPECT_EQ(shown[0].icon, platform::MsgIcon::Error);
}

// The limit is tested from both sides: 239 characters stand as they are, exactly 240 are all shown
// but already get the dots, and 300 are cut to 240. An empty command still gets its box.
INSTANTIATE_TEST_SUITE_P(Table, ErrorDialog,
                         ::testing::Values(DialogCase{0, 0, false}, DialogCase{239, 239, false},
                                           DialogCase{240, 240, true}, DialogCase{300, 240, true}));

// A refusal goes as its parts to whoever asked for them, and no box is
// shown; the box, when it is shown, carries the engine's words unchanged.
struct RefusalCase {
    // Also becomes part of the test's name, where gtest allows letters, digits and underscores,
    // hence "no_column".
    const char *name;
    const char *engineText;
    const char *reason;
    // 0 when the engine's text names no usable column.
    int column;
};

class Refusal : public ZlnTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, ReportedInPartsAndBoxedInTheEnginesWords) {
    const RefusalCase &c = GetParam();
    HOLV::ZLN zln(0, 0, "");
    fakezln::FailWhen([](const std::string &, int) { return true; });
    fakezln::SetErrorMessage(c.engineText);
    std::vector<engine::RefusedCommand> heard;
    zln.OnRefused = [&](const engine::RefusedCommand &r) { heard.push_back(r); };
    EXPECT_EQ(zln.ExecImmediate("X1MQQ"), 0);
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].command, "X1MQQ");
    EXPECT_EQ(heard[0].reason, c.reason);
    EXPECT_EQ(heard[0].column, c.column);
    // The parts must join again into the engine's exact words, so nothing may be lost in taking
    // them apart.
    EXPECT_EQ(heard[0].EngineText(), c.engineText);

    // Without a listener the same refusal goes to the box again, with the column left in the text.
    zln.OnRefused = {};
    EXPECT_EQ(zln.ExecImmediate("X1MQQ"), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              std::string("System Error - X1MQQ\n") + c.engineText + "\n\nIgnore - to ignore further error messages");
}

// The text is split when it ends in a column number that joins back unchanged. "04" would come
// back as "4", 0 already means no column, and the twenty nines do not fit in 64 bits, so these
// stay whole in the reason. With two endings the last is taken: "A at column 3 at column 7" gives
// "A at column 3" and 7.
INSTANTIATE_TEST_SUITE_P(
    Table, Refusal,
    ::testing::Values(RefusalCase{"column", "Unknown command \"QQ\" at column 4", "Unknown command \"QQ\"", 4},
                      RefusalCase{"no_column", "No printer set", "No printer set", 0}, RefusalCase{"empty", "", "", 0},
                      RefusalCase{"not_a_number", "Bad at column x", "Bad at column x", 0},
                      RefusalCase{"leading_zero", "Bad at column 04", "Bad at column 04", 0},
                      RefusalCase{"zero", "Bad at column 0", "Bad at column 0", 0},
                      RefusalCase{"huge", "Bad at column 99999999999999999999", "Bad at column 99999999999999999999",
                                  0},
                      RefusalCase{"last_one_counts", "A at column 3 at column 7", "A at column 3", 7}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ZlnTest, LongErrorTextIsCut) {
    HOLV::ZLN zln(0, 0, "");
    fakezln::FailWhen([](const std::string &, int) { return true; });
    fakezln::SetErrorMessage(std::string(2000, 'e'));
    zln.ExecImmediate("Q");
    ASSERT_EQ(shown.size(), 1u);
    // The line breaks on both sides fix the length: of the 2000 letters exactly 511 must stand
    // between them.
    EXPECT_NE(shown[0].text.find("\n" + std::string(511, 'e') + "\n\n"), std::string::npos);
    EXPECT_EQ(shown[0].text.find(std::string(512, 'e')), std::string::npos);
}

TEST_F(ZlnTest, OkKeepsShowingIgnoreSilences) {
    HOLV::ZLN zln(0, 0, "");
    // Refuses everything but "good", so a success can be placed among the failures.
    fakezln::FailWhen([](const std::string &c, int) { return c != "good"; });
    answer = MsgResult::Ok;
    EXPECT_EQ(zln.ExecImmediate("bad1"), 0);
    EXPECT_EQ(zln.ExecImmediate("bad2"), 0);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(zln.IgnoreErrors, 0);
    answer = MsgResult::Ignore;
    // This third failure still shows its box, and the answer to that box sets IgnoreErrors. The
    // later failures return 0 without a box, and the success between them does not switch the
    // boxes on again, so the count stays at 3.
    EXPECT_EQ(zln.ExecImmediate("bad3"), 0);
    EXPECT_EQ(zln.IgnoreErrors, 1);
    EXPECT_EQ(zln.ExecImmediate("bad4"), 0);
    EXPECT_NE(zln.ExecImmediate("good"), 0);
    EXPECT_EQ(zln.ExecImmediate("bad5"), 0);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(zln.IgnoreErrors, 1);
}

// A file that cannot be opened gives an empty list, and a line break at the end adds no extra
// line.
std::vector<std::string> Lines(const std::string &path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The banner's time stamp: the asctime form, 24 characters.
const std::string kStamp = R"([A-Z][a-z]{2} [A-Z][a-z]{2} [ 123][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4})";

TEST_F(ZlnTest, LogLines) {
    TempDir dir;
    const std::string path = dir.Path("zln.log");
    {
        std::string name = path;  // the caller's text need not outlive the object
        auto zln = std::make_unique<HOLV::ZLN>(0, 0, name.c_str());
        name.assign(name.size(), 'x');
        EXPECT_EQ(zln->LogFileName, path);
        fakezln::FailWhen([](const std::string &c, int) { return c == "QQ"; });
        fakezln::SetErrorMessage("Unknown command \"QQ\" at column 1");
        zln->Reset();
        // The way a line is written tells the kind of command: a probe stands in brackets, an
        // immediate command plain, a buffered one after two spaces. The engine's error follows on
        // a line of its own.
        zln->ExecProbe("$py");
        zln->ExecImmediate("QQ");
        zln->ExecBuffered("X1D");
    }
    // Banners are matched as patterns, every other line exactly.
    auto banner = [](const std::string &text) { return std::regex(text); };
    // An entry's type decides how its line is compared: a string exactly, a regex as a pattern for
    // the whole line, needed because the time changes with each run. Every banner has an empty
    // line before it. The terminating banner comes from the destructor, so the file is read after
    // the block has ended.
    std::vector<std::variant<std::string, std::regex>> expected = {
        "", banner("!!! " + kStamp + ": Log Opened !!!"), "",     banner("!!! " + kStamp + ": Initializing ZLN !!!"),
        "", banner("!!!" + kStamp + ": Reset ZLN!!!"),    "  %RT"};
    for (const std::string &c : kResetBuffered) expected.emplace_back("  " + c);
    for (const char *c :
         {"WF", "%ECOF", "%CMS", "($py)", "QQ", "<<<ERROR: Unknown command \"QQ\" at column 1 >>>", "  X1D", ""})
        expected.emplace_back(std::string(c));
    expected.emplace_back(banner("!!! " + kStamp + ": Terminating ZLN !!!"));

    std::vector<std::string> lines = Lines(path);
    // Must hold before the loop, which reads both lists with one index.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto *text = std::get_if<std::string>(&expected[i]))
            EXPECT_EQ(lines[i], *text) << "line " << i;
        else
            EXPECT_TRUE(std::regex_match(lines[i], std::get<std::regex>(expected[i])))
                << "line " << i << ": " << lines[i];
    }
}

TEST_F(ZlnTest, ExceptionsInTheEngineCallAreCaughtAndLogged) {
    TempDir dir;
    const std::string path = dir.Path("zln.log");
    {
        HOLV::ZLN zln(0, 0, path.c_str());
        // Throws from inside the engine call: one exception with a text, one from the library, and
        // one value that is no exception class at all.
        fakezln::FailWhen([](const std::string &c, int) -> bool {
            if (c == "std") throw std::runtime_error("engine broke");
            if (c == "mem") throw std::bad_alloc();
            if (c == "other") throw 42;
            return false;
        });
        // Each throw has to end as an ordinary failure, 0, and leave the object able to take the
        // next command.
        EXPECT_EQ(zln.ExecImmediate("std"), 0);
        EXPECT_EQ(zln.ExecImmediate("mem"), 0);
        EXPECT_EQ(zln.ExecImmediate("other"), 0);
    }
    // These failures go to the log alone; no box is shown, unlike for a command the engine
    // refuses.
    EXPECT_TRUE(shown.empty());
    std::vector<std::string> lines = Lines(path);
    auto has = [&](const std::string &line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("<<<ERROR: engine broke >>>"));
    // The text of bad_alloc differs between standard libraries, so it is taken from an object
    // here. The thrown 42 carries no text, so its line names the call and the command instead.
    EXPECT_TRUE(has(std::string("<<<ERROR: ") + std::bad_alloc().what() + " >>>"));
    EXPECT_TRUE(has("<<<ERROR: ZLNExecImmediate(other) in ZLN >>>"));
}

TEST_F(ZlnTest, LogAppendsToAnExistingFile) {
    TempDir dir;
    const std::string path = dir.Write("zln.log", "before\n");
    { HOLV::ZLN zln(0, 0, path.c_str()); }
    std::vector<std::string> lines = Lines(path);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "before");
}

TEST_F(ZlnTest, UnopenableLogShowsOneMessageAndGoesOn) {
    TempDir dir;
    // The folders do not exist in the fresh temporary one, and opening a file for appending does
    // not create them.
    const std::string path = dir.Path("no/such/folder/zln.log");
    HOLV::ZLN zln(0, 0, path.c_str());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "System Error - Unable to append to log file `" + path + "`");
    EXPECT_EQ(zln.LogFile, nullptr);
    // Without its log the object still works: the engine was started once and commands run.
    EXPECT_NE(zln.ExecImmediate("X1D"), 0);
    EXPECT_EQ(fakezln::Count("INITIALISE"), 1);
}

TEST_F(ZlnTest, NoLibraryGivesZeroVersion) {
    // The test binary's folder holds no engine library with a record here.
    ZLNGenFileInfo info(std::string("/nonexistent/") + kZeplineLibraryName);
    // A file that is not there gives zeros instead of an exception.
    EXPECT_EQ(info.MajorVersion, 0u);
    EXPECT_EQ(info.MinorVersion, 0u);
    EXPECT_EQ(info.BuildNumber, 0u);
    EXPECT_EQ(info.RevisionNumber, 0u);
}

TEST_F(ZlnTest, VersionReportFromAFile) {
    TempDir dir;
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; as plain C strings the parts would end at the first of
    // them. "\x7f" stands apart from "ELF" because E is a hexadecimal digit and would be read as
    // part of the escape.
    std::string path =
        dir.Write("libzepline.so",
                  "\x7f"
                  "ELF\0\0"s +
                      "ZEPLINE-VERSION-INFO\0FileVersion=2.5.0.9\0ProductName=Zepline\0ProductVersion=2.5\0"
                      "FixedFileVersion=2.5.1.9\0\0"s);
    ZLNGenFileInfo info(path);
    EXPECT_EQ(info.MajorVersion, 2u);
    EXPECT_EQ(info.MinorVersion, 5u);
    // The third number tells the two records apart: FixedFileVersion has 1 and FileVersion has 0,
    // so the fixed one must be the one read.
    EXPECT_EQ(info.BuildNumber, 1u);
    EXPECT_EQ(info.RevisionNumber, 9u);
}

}  // namespace
