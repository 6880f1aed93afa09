// The engine through its ten C functions, used as the program uses them.
#include <gtest/gtest.h>

#include <zepline/zepline.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/StartSequence.h"

namespace {

// The capacity passed is one less than the buffer because it leaves out the closing NUL. The '#'
// fill means that the engine has to write that NUL itself.
std::string LastError() {
    char buffer[512];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(ZLNGETERRORMESSAGE(buffer, 511), 1);
    return buffer;
}

double PenY() {
    double y = -1;
    EXPECT_EQ(ZLNGETMACROFLOAT("$py", &y), 1);
    return y;
}

// The engine's state outlives a single test, so it is started once per suite and reset before each
// test. ProgramTexts and ApiErrors derive from this fixture, and each of them starts and ends the
// engine for itself.
class Api : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EXPECT_EQ(ZLNRUNCHILD(0, 0), 0u);  // no parent: no window
        EXPECT_EQ(ZLNINITIALISE(), 1);
    }
    static void TearDownTestSuite() { ZLNTERMINATE(); }
    void SetUp() override {
        // Runs whatever an earlier test left in the queue before %RT resets the engine, so that
        // those texts cannot move the pen in the next test. The tests below count on the pen being
        // at y = 0 afterwards.
        ZLNIDLEACTION(0);
        ASSERT_EQ(ZLNEXECIMMEDIATE("%RT"), 1);
    }
};

// The program's own start (with a page area, which the connection can add).
TEST_F(Api, StartAndResetSequenceOfTheProgram) {
    EXPECT_EQ(ZLNEXECIMMEDIATE(engine::kStartCommand), 1) << LastError();
    std::vector<const char *> queued = {engine::kClearVariables, engine::kResetState, "%APS0;0;800;600;"};
    queued.insert(queued.end(), engine::kResetSequence.begin(), engine::kResetSequence.end());
    // A result of 1 here means that the text was queued. The queue runs with the first immediate
    // text of the loop below.
    for (const char *t : queued) EXPECT_EQ(ZLNEXECBUFFERED(t), 1) << t;
    std::vector<const char *> run(engine::kResetRun.begin(), engine::kResetRun.end());
    run.push_back(engine::kStartPage);
    for (const char *t : run) EXPECT_EQ(ZLNEXECIMMEDIATE(t), 1) << t << LastError();
    for (const char *m : engine::kSilencedButtons) EXPECT_EQ(ZLNSETMACRODEF(m, engine::kSilentMacro), 1);
    double sc1 = 0;
    EXPECT_EQ(ZLNGETMACROFLOAT("sc1", &sc1), 1);
    EXPECT_EQ(sc1, 100);
}

// Api already brings the test base class, so only the parameter interface is added. Each text is a
// test of its own and starts from a reset engine: \"Y3M\" does not continue from the \"LC20;20;M\"
// listed before it.
class ProgramTexts : public Api, public ::testing::WithParamInterface<const char *> {};

TEST_P(ProgramTexts, Succeed) { EXPECT_EQ(ZLNEXECIMMEDIATE(GetParam()), 1) << GetParam() << ": " << LastError(); }

// Text between backquotes may hold semicolon-free prose, quotes, brackets and raw line breaks, and
// may be empty. Numbers may carry more digits than a double can keep.
INSTANTIATE_TEST_SUITE_P(
    Ruler, ProgramTexts,
    ::testing::Values(
        "%NWP%PS4%ORP", "SC1;", "LC20;20;M", "Y3M", "%TH1%TE3Y10D", "Y-5M", "TPBCA90;F`Arial,Italic`SS6;`Fold here`",
        "Y-3M", "%TH1%TE3Y-10D", "Y5M", "%TE1%TH2TPF`Arial`SS12;``", "LC45;145;M", "LC26;21;M", "TPMLSS6;A90;`16ths`",
        "LC55;145;M", "TPTCSS12;A90;`Scale 1=100`", "TPTCSS12;A90;`Scale 1=2.50 (Imperial)`",
        "TPTCSS12;A90;`Scale 1\"=8.33' (Decimal ft)`", "TPTCSS12;A90;`Scale  1/2\"=1'`", "%SD", "LC150;150;M",
        "TCBPA90;SS12;`a\nb`", "TCBPA90;SS12;`www.example.com\nSponsored by:\nwww.example.org\nSibling`", "LC160;150;M",
        "TF`Arial,Italic`CTPA90;SS8;`(c) Example`", "X8D", "X2M", "X5M", "X-5M", "TF`Arial`PTCSS12;A90;`25`",
        "TF`Arial`PTCSS8;A90;`120`", "X-10M", "SC1=100.000000;", "Y100M", "SC1=157.480315;",
        "Y83.33333333333333333333M", "Y62.5M", "X3D", "X-3M", "X3.5D", "X-3.5M", "X2.5D", "X-2.5M", "X5D"));

// The scale divides the step: 100 / 100 = 1, added to 20, gives 21. The comparison is exact, so
// any rounding in the step would show. The closing \"SC1;\" must leave the pen where it is.
TEST_F(Api, ExactStepAndPenReadBack) {
    ASSERT_EQ(ZLNEXECIMMEDIATE("LC20;20;M"), 1);
    ASSERT_EQ(ZLNEXECIMMEDIATE("SC1=100.000000;"), 1);
    ASSERT_EQ(ZLNEXECIMMEDIATE("Y100M"), 1);
    ASSERT_EQ(ZLNEXECIMMEDIATE("SC1;"), 1);
    EXPECT_EQ(PenY(), 21.0);
    double x = -1;
    EXPECT_EQ(ZLNGETMACROFLOAT("$px", &x), 1);
    EXPECT_EQ(x, 20.0);
}

// LC sets a position and Y adds to it, so the order shows in the result: 5 + 2 + 1 = 8. Had the
// immediate text run first, LC would have overwritten its step and left 7.
TEST_F(Api, BufferedRunsBeforeTheNextImmediateNeverAfter) {
    ASSERT_EQ(ZLNEXECBUFFERED("LC5;5;M"), 1);
    ASSERT_EQ(ZLNEXECBUFFERED("Y2M"), 1);
    ASSERT_EQ(ZLNEXECIMMEDIATE("Y1M"), 1);
    EXPECT_EQ(PenY(), 8);
}

TEST_F(Api, IdleRunsTheQueue) {
    ASSERT_EQ(ZLNEXECBUFFERED("LC5;5;M"), 1);
    EXPECT_EQ(PenY(), 0);  // reading does not run it
    // The argument makes no difference here: this odd value and 0 both return 1.
    EXPECT_EQ(ZLNIDLEACTION(0xdeadbeef), 1);
    EXPECT_EQ(PenY(), 5);
    EXPECT_EQ(ZLNIDLEACTION(0), 1);  // empty queue
    EXPECT_EQ(PenY(), 5);
}

struct ApiError {
    const char *text;
    const char *message;
};

class ApiErrors : public Api, public ::testing::WithParamInterface<ApiError> {};

TEST_P(ApiErrors, FailWithTheirMessage) {
    EXPECT_EQ(ZLNEXECIMMEDIATE(GetParam().text), 0);
    EXPECT_EQ(LastError(), GetParam().message);
}

// Columns count from 1. In \"X1MQQ\" the unknown command starts at column 4; in \"LC1;1\" column 6
// is one past the end, where the semicolon is missing. An unclosed text is reported at its opening
// backquote. The last row needs an engine with no printer set.
INSTANTIATE_TEST_SUITE_P(Table, ApiErrors,
                         ::testing::Values(ApiError{"X1MQQ", "Unknown command \"QQ\" at column 4"},
                                           ApiError{"Y1..0M", "Malformed number at column 2"},
                                           ApiError{"LC1;1", "Missing \";\" at column 6"},
                                           ApiError{"T`open", "Missing closing backquote at column 2"},
                                           ApiError{"Y2000000D", "Coordinate out of range at column 1"},
                                           ApiError{"SC1=0;", "Scale must be a finite positive number at column 3"},
                                           ApiError{ZLN_PRINT_COMMAND, "No printer set for \"%PRINT\" at column 1"}));

// Capacity counts characters without the NUL, so 7 yields \"Unknown\" with the NUL at index 7. The
// eight spare '#' bytes reveal any write beyond that. The message is read repeatedly after one
// failure, so reading must not clear it.
TEST_F(Api, ErrorMessageNeverOverrunsTheBuffer) {
    ASSERT_EQ(ZLNEXECIMMEDIATE("QQ"), 0);
    const std::string full = "Unknown command \"QQ\" at column 1";
    struct Case {
        int capacity;
        std::string expected;
    };
    for (const Case &c :
         {Case{0, ""}, Case{1, "U"}, Case{7, "Unknown"}, Case{static_cast<int>(full.size()), full}, Case{511, full}}) {
        std::vector<char> buffer(c.capacity + 8, '#');
        EXPECT_EQ(ZLNGETERRORMESSAGE(buffer.data(), c.capacity), 1);
        EXPECT_EQ(std::string(buffer.data()), c.expected) << c.capacity;
        // Nothing written past capacity + NUL.
        for (size_t i = std::min<size_t>(c.capacity, full.size()) + 1; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], '#') << "capacity " << c.capacity << " byte " << i;
    }
    // A negative capacity is refused outright and not even a NUL is written.
    char one = '#';
    EXPECT_EQ(ZLNGETERRORMESSAGE(&one, -1), 0);
    EXPECT_EQ(one, '#');
    EXPECT_EQ(ZLNGETERRORMESSAGE(nullptr, 511), 0);
}

TEST_F(Api, NullPointersAreRefusedNotFollowed) {
    EXPECT_EQ(ZLNEXECIMMEDIATE(nullptr), 0);
    EXPECT_EQ(LastError(), "No command text");
    EXPECT_EQ(ZLNEXECBUFFERED(nullptr), 0);
    double v = 7;
    EXPECT_EQ(ZLNGETMACROFLOAT(nullptr, &v), 0);
    EXPECT_EQ(ZLNGETMACROFLOAT("$py", nullptr), 0);
    EXPECT_EQ(ZLNGETMACROFLOAT("nosuch", &v), 0);
    // The failed reads, by null name and by unknown name, must leave the caller's variable alone.
    EXPECT_EQ(v, 7);
    EXPECT_EQ(ZLNSETMACRODEF(nullptr, "X1M"), 0);
    // A null definition is accepted, while a null macro name is not.
    EXPECT_EQ(ZLNSETMACRODEF("RBUTTON", nullptr), 1);
    EXPECT_EQ(ZLNSETPRINTER(nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(ZLNEXECIMMEDIATE(""), 1);
}

// The device name is overwritten and the settings are deleted before printing, so an engine that
// kept the caller's pointers would read changed or freed memory.
TEST_F(Api, SetPrinterCopiesItsArguments) {
    std::vector<char> device(32, '\0');
    std::strcpy(device.data(), "nonexistent_queue");
    ZLNDEVMODE *dm = new ZLNDEVMODE{};
    dm->size = sizeof *dm;
    EXPECT_EQ(ZLNSETPRINTER("drv", device.data(), "port", dm), 1);
    delete dm;
    std::strcpy(device.data(), "garbage");
    // The engine kept its own copy: printing is now attempted (and fails
    // for a queue that does not exist, or without output) instead of
    // complaining that no printer is set.
    ZLNEXECIMMEDIATE(ZLN_PRINT_COMMAND);
    // Passes for any message that does not begin with these words, since the outcome of the print
    // itself depends on the machine.
    EXPECT_NE(LastError().find("No printer set"), 0u);
}

// A printer's calibration is a small correction; anything wild is refused
// and the printer set before stays.
TEST_F(Api, SetPrinterRefusesAWildCorrection) {
    struct Case {
        double along, across;
        bool taken;
    };
    // Both limits are included, and each factor is checked by itself. Zero in both is taken
    // although it lies outside the range. NaN needs its own row because it compares false with
    // both limits, so a plain test for too small or too large would let it through.
    for (const Case &c :
         {Case{0, 0, true}, Case{1.0024, 0.999, true}, Case{0.9, 1.1, true}, Case{1.2, 1, false}, Case{1, 0.5, false},
          Case{-1, 1, false}, Case{std::nan(""), 1, false}, Case{HUGE_VAL, 1, false}}) {
        ZLNDEVMODE dm{};
        dm.size = sizeof dm;
        dm.correctAlong = c.along;
        dm.correctAcross = c.across;
        EXPECT_EQ(ZLNSETPRINTER("", "lp", "", &dm), c.taken ? 1 : 0) << c.along << " " << c.across;
        if (!c.taken) {
            EXPECT_EQ(LastError(), "Print correction must be 0.9 to 1.1");
        }
    }
}

// Ending twice must succeed both times. The restart repeats the order of SetUpTestSuite and also
// leaves a running engine for later tests of the suite; the pen is back from 4 to 0.
TEST_F(Api, TerminateThenUseAgain) {
    ASSERT_EQ(ZLNEXECIMMEDIATE("Y4M"), 1);
    EXPECT_EQ(ZLNTERMINATE(), 1);
    EXPECT_EQ(ZLNTERMINATE(), 1);
    EXPECT_EQ(ZLNRUNCHILD(0, 0), 0u);
    EXPECT_EQ(ZLNINITIALISE(), 1);
    EXPECT_EQ(PenY(), 0);  // a fresh engine
}

}  // namespace
