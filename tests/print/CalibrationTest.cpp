// Printer calibration without a printer: the factors from two measurements,
// the 5 % rule, the stored form and its round trip through the settings file
// (queue names of every shape, a decimal-comma locale), the correction line.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <regex>
#include <string>

#include "platform/IniFile.h"
#include "print/Calibration.h"
#include "print/TestSheet.h"
#include "tests/platform/TempDir.h"
#include "tests/support/CommaLocale.h"
#include "units/NumberFormat.h"

namespace {

using print::CalibrationFactors;
using print::MeasureCheck;

// ---- factors from measurements, as stored and as the sheet says them ----

struct FactorCase {
    const char *name;
    double measuredAlong, measuredAcross;  // nominal 250 and 180 mm
    // The exact text expected in the settings file, with at most six decimals and no trailing
    // zeros.
    const char *stored;
    const char *line;
};

class Factors : public ::testing::TestWithParam<FactorCase> {};

// Takes one pair of measurements the whole way: to factors, to the stored text, to the line
// printed for the user, and back from the text to factors.
TEST_P(Factors, StoredAndSaid) {
    const FactorCase &c = GetParam();
    // The factor is nominal over measured, so a printer that draws short gets more than 1 and one
    // that draws long less than 1: 250 / 249.4 = 1.002406, 180 / 180.18 = 0.999001.
    const CalibrationFactors f{print::CorrectionFactor(250.0, c.measuredAlong),
                               print::CorrectionFactor(180.0, c.measuredAcross)};
    EXPECT_EQ(print::FormatFactors(f), c.stored);
    EXPECT_EQ(print::CorrectionLine("office-laser", f), c.line);
    // What is stored reads back within the six decimals written.
    CalibrationFactors back;
    ASSERT_TRUE(print::ParseFactors(c.stored, back));
    // Half a unit of the sixth decimal is the most that rounding can take away. 250 / 249.4 is
    // 1.00240577 and is stored as 1.002406, a difference of about 2.3e-7.
    EXPECT_NEAR(back.along, f.along, 5e-7);
    EXPECT_NEAR(back.across, f.across, 5e-7);
}

// The percentages in the line are of the factor, not of the measurement, so the two edges are not
// mirror images: 5 % short gives 250 / 237.5 = 1.052632, or +5.26 %, while 5 % long gives 180 /
// 189 = 0.952381, or -4.76 %.
INSTANTIATE_TEST_SUITE_P(Table, Factors,
                         ::testing::Values(
                             // The printer shortens along by 0.6 mm and lengthens across by 0.18 mm.
                             FactorCase{"ShortAlongLongAcross", 249.4, 180.18, "1.002406 0.999001",
                                        "Corrected for printer office-laser: +0.24 % along, -0.10 % across"},
                             FactorCase{"Exact", 250.0, 180.0, "1 1",
                                        "Corrected for printer office-laser: +0.00 % along, +0.00 % across"},
                             FactorCase{"OnePercentLong", 252.5, 181.8, "0.990099 0.990099",
                                        "Corrected for printer office-laser: -0.99 % along, -0.99 % across"},
                             FactorCase{"AtTheFivePercentEdge", 237.5, 189.0, "1.052632 0.952381",
                                        "Corrected for printer office-laser: +5.26 % along, -4.76 % across"},
                             // Less than half a hundredth of a percent below 1 is not "-0.00".
                             FactorCase{"TinyShrink", 250.005, 179.9999, "0.99998 1.000001",
                                        "Corrected for printer office-laser: +0.00 % along, +0.00 % across"}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the 5 % rule ----

struct MeasureCase {
    const char *name;
    double nominal, measured;
    // TooFarOff is for a real length outside the limit, NotALength for a value that cannot be a
    // length at all.
    MeasureCheck expected;
};

class FivePercent : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(FivePercent, TakesOrRefuses) {
    const MeasureCase &c = GetParam();
    EXPECT_EQ(print::CheckMeasured(c.nominal, c.measured), c.expected);
}

// Both limits belong to the accepted range: 5 % of 250 is 12.5, so 237.5 passes and 237.49 does
// not; 5 % of 180 is 9, so 189 passes and 189.01 does not. Zero and negative values are also more
// than 5 % away, yet must come out as NotALength, so that check has to win over the 5 % rule.
INSTANTIATE_TEST_SUITE_P(Table, FivePercent,
                         ::testing::Values(MeasureCase{"Exact", 250, 250, MeasureCheck::Ok},
                                           MeasureCase{"FivePercentShort", 250, 237.5, MeasureCheck::Ok},
                                           MeasureCase{"FivePercentLong", 180, 189, MeasureCheck::Ok},
                                           MeasureCase{"JustOverShort", 250, 237.49, MeasureCheck::TooFarOff},
                                           MeasureCase{"JustOverLong", 180, 189.01, MeasureCheck::TooFarOff},
                                           // A4 fitted to a Letter page's printable area: about 94 %.
                                           MeasureCase{"FitToPage", 250, 235.0, MeasureCheck::TooFarOff},
                                           MeasureCase{"InchesTakenForMm", 250, 9.84, MeasureCheck::TooFarOff},
                                           MeasureCase{"Nothing", 250, 0, MeasureCheck::NotALength},
                                           MeasureCase{"Negative", 250, -250, MeasureCheck::NotALength},
                                           MeasureCase{"NotANumber", 250, std::nan(""), MeasureCheck::NotALength},
                                           MeasureCase{"Infinite", 250, HUGE_VAL, MeasureCheck::NotALength}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- reading the stored form ----

struct ParseCase {
    const char *text;
    bool ok;
    // Compared for accepted texts alone; refused rows carry zeros here as filler.
    double along, across;
};

class StoredForm : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StoredForm, ReadsOnlyWhatSaveWrites) {
    const ParseCase &c = GetParam();
    // A pair of sevens lies far outside the accepted range, so it cannot come from a parsed text,
    // and any change to it by a refused one would show.
    CalibrationFactors f{7, 7};
    EXPECT_EQ(print::ParseFactors(c.text, f), c.ok) << c.text;
    if (c.ok) {
        EXPECT_DOUBLE_EQ(f.along, c.along);
        EXPECT_DOUBLE_EQ(f.across, c.across);
    } else {
        EXPECT_EQ(f, (CalibrationFactors{7, 7})) << "a refused text leaves the factors alone";
    }
}

// Blanks and tabs around and between the two numbers are accepted. Refused are a comma as decimal
// sign, a missing or third number, another separator, an exponent, a leading sign, and words such
// as nan. The range follows from the 5 % rule: factors run from about 0.952381 to 1.052632, so
// 1.06 and 0.95 both fall just outside.
INSTANTIATE_TEST_SUITE_P(Table, StoredForm,
                         ::testing::Values(ParseCase{"1.0024 0.999", true, 1.0024, 0.999}, ParseCase{"1 1", true, 1, 1},
                                           ParseCase{"  1.01\t0.99  ", true, 1.01, 0.99},
                                           ParseCase{"1,0024 0,999", false, 0, 0}, ParseCase{"1.0024", false, 0, 0},
                                           ParseCase{"1.0024 0.999 1", false, 0, 0},
                                           ParseCase{"1.0024;0.999", false, 0, 0}, ParseCase{"1e0 1", false, 0, 0},
                                           ParseCase{"+1.01 1", false, 0, 0}, ParseCase{"nan 1", false, 0, 0},
                                           ParseCase{"-1 1", false, 0, 0}, ParseCase{"0 1", false, 0, 0},
                                           // Beyond what a measurement within 5 % can give.
                                           ParseCase{"1.06 1", false, 0, 0}, ParseCase{"1 0.95", false, 0, 0},
                                           ParseCase{"", false, 0, 0}));

// ---- keys: every queue name gets its own, none reaches another line ----

struct KeyCase {
    const char *name;
    const char *queue;
    const char *key;
};

class Keys : public ::testing::TestWithParam<KeyCase> {};

// Checks the key's spelling, and also that the settings file itself would take that key, so the
// escaping and the file's own rule cannot drift apart.
TEST_P(Keys, StorableAndDistinct) {
    const KeyCase &c = GetParam();
    EXPECT_EQ(print::CalibrationKey(c.queue), c.key);
    EXPECT_TRUE(platform::IniFile::IsStorableKey(c.key)) << c.key;
}

// Characters with a meaning in the file become % and two hex digits, and blanks are escaped at the
// ends but kept inside. The percent sign is escaped too: otherwise the queue "a=b", stored as
// a%3Db, would share a key with a queue really named "a%3Db", which becomes a%253Db. A part after
// a slash is dropped, so an instance uses its printer's calibration.
INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    ::testing::Values(KeyCase{"Plain", "office-laser", "office-laser"},
                      KeyCase{"SpacesAndLetters", "Büro Drucker 2. Stock", "Büro Drucker 2. Stock"},
                      KeyCase{"Instance", "office-laser/duplex", "office-laser"}, KeyCase{"Equals", "a=b", "a%3Db"},
                      KeyCase{"Section", "[Options]", "%5BOptions%5D"}, KeyCase{"Comment", ";x#y", "%3Bx%23y"},
                      KeyCase{"Percent", "a%3Db", "a%253Db"}, KeyCase{"EdgeBlanks", " lp ", "%20lp%20"},
                      KeyCase{"LineBreak", "lp\n[Options]\r\nPrinterWarning=0",
                              "lp%0A%5BOptions%5D%0D%0APrinterWarning%3D0"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- the settings file ----

class Store : public ::testing::Test {
protected:
    // A path only; the file appears when a test writes it or the first calibration is saved.
    std::string Ini() const { return dir_.Path("TALLIMARK.INI"); }
    // Each test gets its own fixture object, and with it a folder of its own.
    TempDir dir_;
};

TEST_F(Store, RoundTripOfQueuesOfEveryShape) {
    const std::string before = "[Options]\nPrinterWarning=1\n";
    // Starting from a file with other settings shows that saving adds to it rather than writing it
    // anew.
    dir_.Write("TALLIMARK.INI", before);
    const struct {
        std::string queue;
        CalibrationFactors factors;
    } queues[] = {{"office-laser", {1.0024, 0.999}},
                  {"Büro Drucker 2. Stock", {0.98765, 1.012345}},
                  {"a=b;c", {1.01, 1.02}},
                  {"lp\n[Options]\nPrinterWarning=0", {0.99, 0.99}}};
    // All are saved before any is read, so a queue that overwrote another's line would be found
    // out below.
    for (const auto &q : queues) print::SaveCalibration(Ini(), q.queue, q.factors);
    for (const auto &q : queues) {
        CalibrationFactors read;
        ASSERT_TRUE(print::LoadCalibration(Ini(), q.queue, read)) << q.queue;
        // Exact equality is fair here because these factors have no more than six decimals, so
        // writing them loses nothing.
        EXPECT_EQ(read, q.factors) << q.queue;
    }
    // A name that looks like a section or a key line stays inside its own key.
    EXPECT_EQ(platform::IniFile(Ini()).ReadString("Options", "PrinterWarning", "?"), "1");
    // Compares the whole file: the earlier text is unchanged, the section is added after it, and
    // the keys stand in the order they were saved.
    EXPECT_EQ(ReadFile(Ini()), before +
                                   "[Calibration]\n"
                                   "office-laser=1.0024 0.999\n"
                                   "Büro Drucker 2. Stock=0.98765 1.012345\n"
                                   "a%3Db%3Bc=1.01 1.02\n"
                                   "lp%0A%5BOptions%5D%0APrinterWarning%3D0=0.99 0.99\n");

    // Remove takes that queue's key and nothing else.
    print::RemoveCalibration(Ini(), "Büro Drucker 2. Stock");
    CalibrationFactors read;
    EXPECT_FALSE(print::LoadCalibration(Ini(), "Büro Drucker 2. Stock", read));
    EXPECT_TRUE(print::LoadCalibration(Ini(), "office-laser", read));
    EXPECT_TRUE(print::LoadCalibration(Ini(), "a=b;c", read));
}

// Two calibration dialogs saving at the same moment, over and over, in two
// programs: each keeps its queue's factors, and removing one takes only it.
TEST_F(Store, CalibrationsSavedAtOnceByTwoProgramsAllSurvive) {
    dir_.Write("TALLIMARK.INI", "[Options]\nPaper=Letter\n");
    // Enough saves for the two programs to overlap many times. The factors built from the round
    // number stay between 1.0 and 1.0059, inside the range that loading accepts, and differ within
    // each prefix, so a mixed-up value shows as well as a lost one.
    constexpr int kRounds = 60;
    auto saver = [this](const char *prefix) {
        for (int i = 0; i < kRounds; ++i)
            print::SaveCalibration(Ini(), prefix + std::to_string(i), {1.0 + i / 10000.0, 0.99});
        // Ends the child at once, without destructors, exit handlers or flushing inherited output.
        // Returning instead would let the child carry on through the rest of this test and of the
        // test program.
        std::_Exit(0);
    };
    // Real processes, not threads, so nothing in memory can order the writes and the protection
    // has to work through the file. The saver does not return, so the parent alone reaches the
    // second fork.
    const pid_t a = ::fork();
    if (a == 0) saver("left-");
    const pid_t b = ::fork();
    if (b == 0) saver("right-");
    ::waitpid(a, nullptr, 0);
    ::waitpid(b, nullptr, 0);
    // Failures are counted over all 120 keys and reported once, rather than as one message per
    // key.
    int lost = 0;
    for (const char *prefix : {"left-", "right-"}) {
        for (int i = 0; i < kRounds; ++i) {
            CalibrationFactors read;
            // A failed load counts as lost without looking at the factors, since read would then
            // hold nothing from the file. After a good load the values must match as well.
            lost += !print::LoadCalibration(Ini(), prefix + std::to_string(i), read) ||
                    read != CalibrationFactors{1.0 + i / 10000.0, 0.99};
        }
    }
    EXPECT_EQ(lost, 0);
    // The other section must come through every one of the rewrites by both programs.
    EXPECT_EQ(platform::IniFile(Ini()).ReadString("Options", "Paper", "?"), "Letter");
}

// Values edited by hand are held to the same rules as in the parser: "wild" is out of range and
// "broken" uses commas, so both count as no calibration, like a queue that has no line.
TEST_F(Store, QueueWithoutCalibrationAndHandEditedValues) {
    dir_.Write("TALLIMARK.INI", "[Calibration]\nwild=1.5 1\nbroken=1,01 0,99\ngood=1.01 0.99\n");
    CalibrationFactors read;
    EXPECT_FALSE(print::LoadCalibration(Ini(), "absent", read));
    EXPECT_FALSE(print::LoadCalibration(Ini(), "wild", read));
    EXPECT_FALSE(print::LoadCalibration(Ini(), "broken", read));
    EXPECT_FALSE(print::LoadCalibration(Ini(), "", read));
    // One variable serves the four refused loads above, so a single check shows that none of them
    // left anything behind.
    EXPECT_EQ(read, CalibrationFactors{}) << "nothing read into the factors";
    // Bad lines in the section do not keep a good one from being read.
    EXPECT_TRUE(print::LoadCalibration(Ini(), "good", read));
    // A file that does not exist counts as no calibration, not as an error.
    EXPECT_FALSE(print::LoadCalibration(dir_.Path("missing.INI"), "good", read));
}

// The factors keep "." and the line keeps the display's separator, whatever
// the process's C and C++ locales say.
TEST_F(Store, DecimalCommaLocale) {
    // Copied into a string because the pointer from setlocale may no longer be valid after the
    // next call to it.
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    const char *comma = testsupport::SwitchToCommaLocale(LC_ALL);
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    // Proves that printf really writes a comma now; without that, the test would pass even if the
    // code did depend on the locale.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the locale does switch printf";
    // Streams follow the C++ locale and printf the C one, so both are switched to cover either way
    // of formatting. The old one is kept for restoring.
    const std::locale cxxLocale = std::locale::global(std::locale(comma));

    const CalibrationFactors f{print::CorrectionFactor(250.0, 249.4), print::CorrectionFactor(180.0, 180.18)};
    print::SaveCalibration(Ini(), "Büro Drucker", f);
    CalibrationFactors read;
    const bool loaded = print::LoadCalibration(Ini(), "Büro Drucker", read);
    // Built while both locales use a comma but the display separator is still a point, to show
    // that the line follows the separator and not the locale.
    const std::string line = print::CorrectionLine("Büro Drucker", read);
    units::SetDecimalSeparator(",");
    const std::string displayed = print::CorrectionLine("Büro Drucker", read);
    // The separator is shared by the whole process, so it is put back for the tests that follow.
    units::SetDecimalSeparator(".");

    // Restored in this order because setting a named global C++ locale also sets the C one; the
    // saved C locale therefore goes in last. The checks wait until both are back, so their
    // messages are formatted normally.
    std::locale::global(cxxLocale);
    std::setlocale(LC_ALL, cLocale.c_str());
    // The numbers on disk keep the point, so the file can still be read after the locale changes.
    // This save also creates the file and its section from nothing.
    EXPECT_EQ(ReadFile(Ini()), "[Calibration]\nBüro Drucker=1.002406 0.999001\n");
    ASSERT_TRUE(loaded);
    EXPECT_NEAR(read.along, f.along, 5e-7);
    EXPECT_EQ(line, "Corrected for printer Büro Drucker: +0.24 % along, -0.10 % across");
    EXPECT_EQ(displayed, "Corrected for printer Büro Drucker: +0,24 % along, -0,10 % across");
}

// ---- the note the engine draws on paper ----

TEST(CorrectionNote, CommandWritesTheLineUnderTheFooter) {
    const CalibrationFactors f{1.0024, 0.999};
    EXPECT_EQ(print::CorrectionNoteCommand("office-laser", f),
              "LC166;150;MTF`Arial`CTPA90;SS8;`Corrected for printer office-laser: +0.24 % along, -0.10 % across`");
    // A queue name cannot end the text or add commands after it.
    EXPECT_EQ(print::CorrectionNoteCommand("q`X100D\n", f),
              "LC166;150;MTF`Arial`CTPA90;SS8;`Corrected for printer qX100D: +0.24 % along, -0.10 % across`");
    // The longest queue name still fits the engine's command length.
    const std::string longest(99, 'q');
    EXPECT_LE(print::CorrectionNoteCommand(longest, f).size(), 255u);
    // Tried on Letter too because its position, 141.11, takes three characters more than A4's 150,
    // which counts against the same limit.
    EXPECT_LE(print::CorrectionNoteCommand(longest, f, settings::PaperSize::Letter).size(), 255u);
}

// On another paper the footer sits at that paper's mid-height (its copyright
// line at 141.11 on Letter, 179.6 on Legal, 212.12 on A3): the note stays
// just under it instead of at A4's place.
TEST(CorrectionNote, FollowsTheFooterOnEachPaper) {
    const CalibrationFactors f{1.01, 1};
    const struct {
        settings::PaperSize paper;
        const char *start;
    } cases[] = {{settings::PaperSize::A4, "LC166;150;M"},
                 {settings::PaperSize::Letter, "LC166;141.11;M"},
                 {settings::PaperSize::Legal, "LC166;179.6;M"},
                 {settings::PaperSize::A3, "LC166;212.12;M"}};
    for (const auto &c : cases) {
        const std::string command = print::CorrectionNoteCommand("q", f, c.paper);
        // A starts-with test on the position, with the paper and the whole command in the message,
        // since all cases run in one loop.
        EXPECT_EQ(command.rfind(c.start, 0), 0u) << settings::Facts(c.paper).key << ": " << command;
        // Everything after the position must be identical on all papers, so the paper moves the
        // note but changes neither its font nor its text. Adding 2 skips the ";M" that was
        // searched for.
        EXPECT_EQ(command.substr(command.find(";M") + 2),
                  "TF`Arial`CTPA90;SS8;`Corrected for printer q: +1.00 % along, +0.00 % across`");
    }
}

// ---- the test sheet on each paper ----

struct SheetCase {
    settings::PaperSize paper;
    const char *pageSetUp;
    double alongMm;
    // GoogleTest finds this by argument lookup and shows the paper's key in its output instead of
    // the raw bytes of the struct.
    friend void PrintTo(const SheetCase &c, std::ostream *os) { *os << settings::Facts(c.paper).key; }
};

class TestSheetPaper : public ::testing::TestWithParam<SheetCase> {};

// The long line is as long as the paper allows in whole centimetres, and
// everything drawn stays clear of the edges a printer cannot reach.
TEST_P(TestSheetPaper, LongLineFitsThePaperWithRoomAtBothEnds) {
    const SheetCase &c = GetParam();
    const print::TestSheetLayout sheet = print::TestSheetOn(c.paper);
    const settings::PaperFacts &facts = settings::Facts(c.paper);
    EXPECT_EQ(sheet.paperWidthMm, facts.widthMm);
    EXPECT_EQ(sheet.paperHeightMm, facts.heightMm);
    EXPECT_EQ(sheet.alongMm, c.alongMm);
    EXPECT_EQ(sheet.acrossMm, 180.0);

    const std::vector<std::string> commands = print::TestSheetCommands(sheet, "office laser");
    ASSERT_FALSE(commands.empty());
    // The page set-up has to come first, since the drawing after it is placed on that page.
    EXPECT_EQ(commands.front(), c.pageSetUp);
    // Matches each positioned point, whether a move or a draw, so the extremes below cover line
    // ends and text positions alike. A command may hold several points.
    const std::regex point("LC([0-9.]+);([0-9.]+);([MD])");
    // Starts beyond any paper, so the first point found replaces all four. Finding no point would
    // fail the limits below instead of passing unnoticed.
    double lowest = 1e9, highest = -1e9, left = 1e9, right = -1e9;
    std::vector<double> drawnYs;
    for (const std::string &command : commands)
        for (auto m = std::sregex_iterator(command.begin(), command.end(), point); m != std::sregex_iterator(); ++m) {
            const double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
            lowest = std::min(lowest, y), highest = std::max(highest, y);
            left = std::min(left, x), right = std::max(right, x);
        }
    // Y grows upwards from the bottom edge. On A4 the long line runs from 23.5 to 273.5, within
    // the limits of 20 and 297 - 20 = 277.
    EXPECT_GE(lowest, 20.0) << "bottom end";
    EXPECT_LE(highest, facts.heightMm - 20.0) << "top end and heading";
    EXPECT_GE(left, 8.0);
    // The long line stands near the right edge, so its ticks reach furthest: on A4 to 201, just
    // inside 210 - 8 = 202.
    EXPECT_LE(right, facts.widthMm - 8.0) << "the long line's end ticks";
    // The long line is drawn centred on the page's height, its length exact;
    // the line across keeps its 180 mm.
    const std::regex line("LC([0-9.]+);([0-9.]+);MLC([0-9.]+);([0-9.]+);D");
    int along = 0, across = 0;
    for (const std::string &command : commands) {
        std::smatch m;
        if (!std::regex_match(command, m, line)) continue;
        const double x0 = std::stod(m[1]), y0 = std::stod(m[2]), x1 = std::stod(m[3]), y1 = std::stod(m[4]);
        // Two ends that add up to the page height lie equally far from top and bottom: on A4, 23.5
        // + 273.5 = 297, with a length of 250.
        if (x0 == x1 && y1 - y0 == c.alongMm && y0 + y1 == facts.heightMm) ++along;
        // The long line's ticks are horizontal too, but just 6 mm long on A4, so asking for
        // exactly 180 leaves them out.
        if (y0 == y1 && x1 - x0 == 180.0) ++across;
    }
    // Exactly one of each, so the user cannot measure the wrong line, and a line drawn twice would
    // also show.
    EXPECT_EQ(along, 1);
    EXPECT_EQ(across, 1);
}

INSTANTIATE_TEST_SUITE_P(Papers, TestSheetPaper,
                         ::testing::Values(SheetCase{settings::PaperSize::A4, "%NWP%PS4%ORP", 250},
                                           SheetCase{settings::PaperSize::Letter, "%NWP%PSLETTER%ORP", 230},
                                           SheetCase{settings::PaperSize::Legal, "%NWP%PSLEGAL%ORP", 300},
                                           SheetCase{settings::PaperSize::A3, "%NWP%PS3%ORP", 370}),
                         [](const auto &info) { return std::string(settings::Facts(info.param.paper).key); });

// The A4 sheet is the one printed before there was a paper choice.
TEST(TestSheetA4, LinesWhereTheyAlwaysWere) {
    const std::vector<std::string> commands = print::TestSheetCommands(print::TestSheetOn(settings::PaperSize::A4), "");
    // Stops here if the list is too short, because the entries below are read by index.
    ASSERT_GE(commands.size(), 4u);
    // This line is 250 mm long, as 273.5 - 23.5, and leaves 23.5 mm at both ends of the 297 mm
    // page.
    EXPECT_EQ(commands[2], "LC198;23.5;MLC198;273.5;D");
    // The lower end tick reaches 3 mm to either side of the line at 198, at the exact height where
    // the line starts, so it marks the point to measure from.
    EXPECT_EQ(commands[3], "LC195;23.5;MLC201;23.5;D");
}

}  // namespace
