// Command text -> pen, scale, display list or error message, straight on
// the engine core.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/StartSequence.h"
#include "zepline/core/Engine.h"

namespace {

using zepline::Engine;
using zepline::HJust;
using zepline::LineType;
using zepline::VJust;

// ---------------------------------------------------------------- pen ----

struct PenCase {
    // Becomes part of the test's name through the lambda of the table, so it must be unique there
    // and use only letters, digits and underscores, as GoogleTest demands.
    const char *name;
    std::vector<std::string> texts;  // run in order, each must succeed
    double x, y;
    // D draws a line to the new position, M only moves, so this equals the number of D commands
    // since the last clearing.
    size_t lines;
};

class Pen : public ::testing::TestWithParam<PenCase> {};

TEST_P(Pen, EndsWhereTheCommandsSay) {
    const PenCase &c = GetParam();
    Engine e;
    // One engine runs all the texts, so scale and pen carry over from one text to the next, as
    // they do between the program's separate calls.
    for (const std::string &t : c.texts) ASSERT_TRUE(e.Execute(t)) << t << ": " << e.ErrorMessage();
    EXPECT_DOUBLE_EQ(e.PenPosition().x, c.x);
    EXPECT_DOUBLE_EQ(e.PenPosition().y, c.y);
    EXPECT_EQ(e.Display().lines.size(), c.lines);
}

// A distance is multiplied by a and divided by b after SCa=b;, so SC2=100;Y100M moves 100 x 2 /
// 100 = 2 mm. SC100; is short for SC1=100; and SC1; goes back to full size. In the ticks row the
// first X8D adds 8 / 100 = 0.08 and the second a full 8, giving 8.08. Scaling affects LC too:
// 2000;3000 at 100 lands on 20;30.
INSTANTIATE_TEST_SUITE_P(
    Table, Pen,
    ::testing::Values(PenCase{"AbsoluteMove", {"LC20;20;M"}, 20, 20, 0},
                      PenCase{"AbsoluteDraw", {"LC20;20;D"}, 20, 20, 1},
                      PenCase{"RelativeMoves", {"X8D", "X2M", "X-10M"}, 0, 0, 1},
                      PenCase{"SeveralInOneText", {"LC20;20;MY100DX-3.5M"}, 16.5, 120, 1},
                      PenCase{"SignsAndPoints", {"X+5MY.5MX5.M"}, 10, 0.5, 0},
                      PenCase{"ScaledMove", {"LC20;20;M", "SC1=100.000000;", "Y100M", "SC1;"}, 20, 21, 0},
                      PenCase{"ScaledAbsolute", {"SC1=100;LC2000;3000;M"}, 20, 30, 0},
                      PenCase{"ShortScaleForm", {"SC100;Y100M"}, 0, 1, 0},
                      PenCase{"ScaleWithSheetLength", {"SC2=100;Y100M"}, 0, 2, 0},
                      PenCase{"TicksAreInScaledUnitsOnlyWhileScaled", {"SC1=100;X8D", "SC1;X8D"}, 8.08, 0, 2},
                      PenCase{"EmptyCommands", {";;", ""}, 0, 0, 0},
                      PenCase{"LowerCaseSc1IsAVariableNotTheScale", {"sc1=100;", "Y100M"}, 0, 100, 0},
                      PenCase{"ResetReturnsPen", {"LC5;5;D", "%RS+"}, 0, 0, 0},
                      PenCase{"NewPageKeepsPen", {"LC5;5;D", "%NWP"}, 5, 5, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// A plain TEST may share the name Pen with the fixture, since the table's tests are registered as
// Table/Pen.
TEST(Pen, ExactAfterScaleCommand) {
    // The ruler relies on whole steps landing exactly.
    Engine e;
    ASSERT_TRUE(e.Execute("LC20;20;M"));
    ASSERT_TRUE(e.Execute("SC1=100.000000;"));
    ASSERT_TRUE(e.Execute("Y100M"));
    // EXPECT_EQ is meant here: EXPECT_DOUBLE_EQ would accept a result a few units in the last
    // place away from 21.
    EXPECT_EQ(e.PenPosition().y, 21.0);
    ASSERT_TRUE(e.Execute("SC1;"));
    EXPECT_EQ(e.Scale(), 1.0);
}

// A whole ruler of steps "SC1=s;" "Y<n>M" "SC1;": the graduation at step k
// must stay within 1e-6 mm of its true place 20 + k n / s.
struct DriftCase {
    // The same scale twice, as the text sent and as the number for the expected value; a row where
    // they differ would measure that difference instead of drift. The move and n are paired in the
    // same way.
    const char *scaleText;
    double s;
    const char *move;
    double n;
};

class Drift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(Drift, RepeatedScaledMovesDoNotDrift) {
    const DriftCase &c = GetParam();
    Engine e;
    ASSERT_TRUE(e.Execute("LC20;20;M"));
    const std::string scale = std::string("SC1=") + c.scaleText + ";";
    double worst = 0;
    // For the 1:2500 row a step is 100 / 2500 = 0.04 mm, so 6625 steps cover 265 mm and end at
    // 285. Coarser scales run far beyond a sheet, which only makes the check harder.
    for (int k = 1; k <= 6625; ++k) {
        ASSERT_TRUE(e.Execute(scale));
        ASSERT_TRUE(e.Execute(c.move));
        // The scale is set and taken back around each single move, as the ruler does, so any error
        // made by switching it would add up as well.
        ASSERT_TRUE(e.Execute("SC1;"));
        double y = 0;
        ASSERT_TRUE(e.GetVariable("$py", y));
        // Worked out afresh from k in long double instead of adding step to step, so the reference
        // does not gather rounding errors of its own.
        const long double expected = 20.0L + k * static_cast<long double>(c.n) / c.s;
        worst = std::max(worst, static_cast<double>(std::fabs(y - expected)));
    }
    EXPECT_LT(worst, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Drift,
    ::testing::Values(DriftCase{"2500.000000", 2500, "Y100M", 100}, DriftCase{"100.000000", 100, "Y100M", 100},
                      DriftCase{"157.480315", 157.480315, "Y83.33333333333333333333M", 83.33333333333333333333},
                      DriftCase{"8202.099738", 8202.099738, "Y83.33333333333333333333M", 83.33333333333333333333},
                      DriftCase{"59.055118", 59.055118, "Y62.5M", 62.5}));

// ------------------------------------------------------------- errors ----

struct ErrorCase {
    const char *name;
    std::string text;
    std::string message;
    // Lines appear here only if a D command stands before the failing one: Y1DQQY1D leaves 1,
    // because the last Y1D is not reached.
    size_t linesLeft;  // lines drawn by the commands before the failing one
};

class Errors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(Errors, FailWithAMessageNamingWhatAndWhere) {
    const ErrorCase &c = GetParam();
    Engine e;
    // The pen starts at 1;1, and the range rows depend on it: Y1000000M ends at 1,000,001, and so
    // does 1000 / 0.001 added to 1.
    ASSERT_TRUE(e.Execute("LC1;1;M"));
    EXPECT_FALSE(e.Execute(c.text));
    EXPECT_EQ(e.ErrorMessage(), c.message);
    EXPECT_EQ(e.Display().lines.size(), c.linesLeft);
}

// Columns count from 1. An unknown command or a coordinate out of range is reported at the start
// of the command, a bad value where the value begins, and a missing character where it was
// expected, even one past the end: X10 has three characters and reports column 4. In SC1=1e5; the
// number ends before the "e", so the semicolon is missed at column 6. The last row has neither
// host nor printer, and the missing output is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Table, Errors,
    ::testing::Values(
        ErrorCase{"Unknown", "QQ", "Unknown command \"QQ\" at column 1", 0},
        ErrorCase{"UnknownAfterOthers", "Y1DQQY1D", "Unknown command \"QQ\" at column 4", 1},
        ErrorCase{"UnknownPercent", "%XYZ", "Unknown command \"%XYZ\" at column 1", 0},
        ErrorCase{"UnknownControl", "X1D\x01", "Unknown command \"\\x01\" at column 4", 1},
        ErrorCase{"UnknownHighByte", "\xff", "Unknown command \"\\xFF\" at column 1", 0},
        ErrorCase{"LoneL", "L", "Unknown command \"L\" at column 1", 0},
        ErrorCase{"LonePercent", "%", "Unknown command \"%\" at column 1", 0},
        ErrorCase{"VariableWithoutValue", "abc", "Unknown command \"abc\" at column 1", 0},
        ErrorCase{"MalformedNumber", "XabcM", "Malformed number at column 2", 0},
        ErrorCase{"SignOnly", "X-M", "Malformed number at column 2", 0},
        ErrorCase{"DoublePoint", "X1..5M", "Malformed number at column 2", 0},
        ErrorCase{"NoModeLetter", "X10", "Missing \"D\" or \"M\" at column 4", 0},
        ErrorCase{"WrongModeLetter", "Y10Q", "Missing \"D\" or \"M\" at column 4", 0},
        ErrorCase{"MissingSemicolon", "LC20;20M", "Missing \";\" at column 8", 0},
        ErrorCase{"LcWithoutMode", "LC20;20;", "Missing \"D\" or \"M\" at column 9", 0},
        ErrorCase{"ScaleMissingSemicolon", "SC1=100", "Missing \";\" at column 8", 0},
        ErrorCase{"ScaleExponent", "SC1=1e5;", "Missing \";\" at column 6", 0},
        ErrorCase{"ScaleZero", "SC0;", "Scale must be a finite positive number at column 3", 0},
        ErrorCase{"ScaleNegative", "SC1=-5;", "Scale must be a finite positive number at column 3", 0},
        ErrorCase{"ScaleSheetZero", "SC0=5;", "Scale must be a finite positive number at column 3", 0},
        ErrorCase{"TextUnclosed", "T`abc", "Missing closing backquote at column 2", 0},
        ErrorCase{"TextMissing", "TPBC", "Missing text at column 1", 0},
        ErrorCase{"TextTooLong", "T`" + std::string(256, 'a') + "`", "Text longer than 255 characters at column 2", 0},
        ErrorCase{"TitleMissing", "%TITLE", "Missing title at column 7", 0},
        ErrorCase{"TitleUnclosed", "Y1D%TITLE`Ruler", "Missing closing backquote at column 10", 1},
        ErrorCase{"TitleTooLong", "%TITLE`" + std::string(256, 'a') + "`",
                  "Title longer than 255 characters at column 7", 0},
        ErrorCase{"TextOption", "TQ`a`", "Unknown text option \"Q\" at column 2", 0},
        ErrorCase{"TextSizeOption", "TSQ`a`", "Unknown text option \"SQ\" at column 2", 0},
        ErrorCase{"TextSizeZero", "TSS0;`a`", "Text size must be above 0 and at most 1000 points at column 4", 0},
        ErrorCase{"FontUnclosed", "TF`Arial", "Missing closing backquote at column 3", 0},
        ErrorCase{"FontEmpty", "TF``", "Missing font name at column 3", 0},
        ErrorCase{"FontStyle", "TF`Arial,Wavy``a`", "Unknown font style \"wavy\" at column 3", 0},
        ErrorCase{"FontNoQuote", "TFArial`a`", "Missing font name at column 3", 0},
        ErrorCase{"TooFarMove", "Y1000000M", "Coordinate out of range at column 1", 0},
        ErrorCase{"TooFarLine", "X-2000000D", "Coordinate out of range at column 1", 0},
        ErrorCase{"TooFarScaled", "SC1=0.001;Y1000M", "Coordinate out of range at column 11", 0},
        ErrorCase{"TooFarAbsolute", "LC1000001;0;M", "Coordinate out of range at column 1", 0},
        ErrorCase{"PageSize", "%PS6", "Page size must be 0 to 5 at column 4", 0},
        ErrorCase{"PageSizeMissing", "%PS", "Malformed number at column 4", 0},
        ErrorCase{"PageSizeWord", "%PSLEDGER", "Page size must be 0 to 5, LETTER or LEGAL at column 4", 0},
        ErrorCase{"Thickness", "%TH9", "Line thickness must be 1 to 5 at column 4", 0},
        ErrorCase{"LineType", "%TE0", "Line type must be 1 to 5 at column 4", 0},
        ErrorCase{"Layer", "%LAE-1;", "Layer must be 0 to 255 at column 5", 0},
        ErrorCase{"ApertureShort", "%APS1;2;3;", "Malformed number at column 11", 0},
        ErrorCase{"VariableBadValue", "abc=;", "Malformed number at column 5", 0},
        ErrorCase{"VariableNoSemicolon", "abc=1", "Missing \";\" at column 6", 0},
        ErrorCase{"PrintWithoutOutput", "%PRINT", "No output available for \"%PRINT\" at column 1", 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Errors, CommandsBeforeTheFailureStayAndNothingAfterRuns) {
    Engine e;
    // The unit of failure is the command, not the text: what ran before QQ keeps its effect, and
    // the rest of the text is dropped.
    EXPECT_FALSE(e.Execute("Y10D%TH3QQY10D%TH2"));
    EXPECT_EQ(e.Display().lines.size(), 1u);
    EXPECT_DOUBLE_EQ(e.PenPosition().y, 10);
    // %TH3 ran before the failure; the %TH2 after it did not.
    ASSERT_TRUE(e.Execute("Y1D"));
    // %TH3 stands for 0.5 mm; 0.35 here would mean that the trailing %TH2 had run.
    EXPECT_DOUBLE_EQ(e.Display().lines.back().thicknessMm, 0.5);
}

TEST(Errors, AFailingCommandChangesNothingOfItsOwn) {
    Engine e;
    ASSERT_TRUE(e.Execute("LC3;4;M"));
    // Plain auto makes a copy. A reference would follow the engine's style, and the comparison
    // below would then hold whatever happened.
    const auto style = e.CurrentTextStyle();
    // Size, angle, alignment and font are all valid and are read before the Q, yet none may stick:
    // a T command applies its options only once it has been accepted as a whole.
    EXPECT_FALSE(e.Execute("TSS20;A45;CF`Times`Q`x`"));  // options before a bad one
    EXPECT_EQ(e.CurrentTextStyle(), style);
    // Both coordinates are good and only the mode letter is bad, so the pen must not move until D
    // or M has been read.
    EXPECT_FALSE(e.Execute("LC7;8;Q"));
    EXPECT_DOUBLE_EQ(e.PenPosition().x, 3);
    EXPECT_DOUBLE_EQ(e.PenPosition().y, 4);
    // The value is complete but the semicolon is missing, so the scale stays at 1.
    EXPECT_FALSE(e.Execute("SC1=100"));
    EXPECT_EQ(e.Scale(), 1.0);
    EXPECT_TRUE(e.Display().Empty());
}

TEST(Errors, MessageShowsAtMostAShortPieceOfTheCommand) {
    Engine e;
    // The message quotes the beginning of the command and then three dots, so its length does not
    // grow with the input.
    EXPECT_FALSE(e.Execute("%" + std::string(5000, 'Q')));
    EXPECT_EQ(e.ErrorMessage(), "Unknown command \"%QQQQQQQQQQQQQQQ...\" at column 1");
}

// The accepting side of the limit; the error table holds the refusing side with 256 characters.
TEST(Errors, TextOfExactly255IsAccepted) {
    Engine e;
    ASSERT_TRUE(e.Execute("T`" + std::string(255, 'a') + "`"));
    ASSERT_EQ(e.Display().texts.size(), 1u);
    EXPECT_EQ(e.Display().texts[0].text.size(), 255u);
}

// -------------------------------------------------------------- texts ----

struct TextCase {
    const char *name;
    std::string text;
    // False for an empty text: its options still change the style, but no item reaches the display
    // list. The written field is then not looked at.
    bool writes;
    // May differ from what was sent, since line ends and the character encoding are normalised on
    // the way in.
    std::string written;
    std::string family;
    bool italic;
    double sizePt;
    double angle;
    HJust h;
    VJust v;
};

class Texts : public ::testing::TestWithParam<TextCase> {};

TEST_P(Texts, WriteWithTheStyleTheOptionsSet) {
    const TextCase &c = GetParam();
    Engine e;
    ASSERT_TRUE(e.Execute("LC55;145;M"));
    ASSERT_TRUE(e.Execute(c.text)) << e.ErrorMessage();
    const zepline::TextStyle &s = e.CurrentTextStyle();
    EXPECT_EQ(s.family, c.family);
    EXPECT_EQ(s.italic, c.italic);
    EXPECT_EQ(s.sizePt, c.sizePt);
    EXPECT_EQ(s.angleDeg, c.angle);
    EXPECT_EQ(s.hjust, c.h);
    EXPECT_EQ(s.vjust, c.v);
    // ASSERT rather than EXPECT, because texts[0] is read next and must exist.
    ASSERT_EQ(e.Display().texts.size(), c.writes ? 1u : 0u);
    if (c.writes) {
        const zepline::TextItem &t = e.Display().texts[0];
        EXPECT_EQ(t.text, c.written);
        // The item holds the style in force when it was written, which here is still the current
        // one.
        EXPECT_EQ(t.style, s);
        EXPECT_EQ(t.x, 55);
        EXPECT_EQ(t.y, 145);
    }
    // Writing never moves the pen.
    EXPECT_EQ(e.PenPosition().x, 55);
    EXPECT_EQ(e.PenPosition().y, 145);
}

// Rows that leave an option out show the starting values: Arial, 10 points, angle 0, left and
// bottom. Among the options B, M and T set the vertical alignment, L, C and R the horizontal one.
// A lone byte B0 is not valid UTF-8, so it is taken as Windows-1252 and stored as C2 B0, while the
// valid pair C2 BD is kept as it is. CR LF gives one line feed, and so does a single CR.
INSTANTIATE_TEST_SUITE_P(
    Table, Texts,
    ::testing::Values(
        TextCase{"FoldHere", "TPBCA90;F`Arial,Italic`SS6;`Fold here`", true, "Fold here", "Arial", true, 6, 90,
                 HJust::Centre, VJust::Bottom},
        TextCase{"Number", "TF`Arial`PTCSS12;A90;`25`", true, "25", "Arial", false, 12, 90, HJust::Centre, VJust::Top},
        TextCase{"StyleOnly", "%TE1%TH2TPF`Arial`SS12;``", false, "", "Arial", false, 12, 0, HJust::Left,
                 VJust::Bottom},
        TextCase{"Footer", "TCBPA90;SS12;`a\nb`", true, "a\nb", "Arial", false, 12, 90, HJust::Centre, VJust::Bottom},
        TextCase{"Sixteenths", "TPMLSS6;A90;`16ths`", true, "16ths", "Arial", false, 6, 90, HJust::Left, VJust::Middle},
        TextCase{"Copyright", "TF`Arial,Italic`CTPA90;SS8;`(c) 2015`", true, "(c) 2015", "Arial", true, 8, 90,
                 HJust::Centre, VJust::Top},
        TextCase{"Caption", "TPTCSS12;A90;`Scale 1\"=208.33' (Decimal ft)`", true, "Scale 1\"=208.33' (Decimal ft)",
                 "Arial", false, 12, 90, HJust::Centre, VJust::Top},
        TextCase{"RightAndBold", "TRF`Times New Roman,Bold`A-30.5;`x`", true, "x", "Times New Roman", false, 10, -30.5,
                 HJust::Right, VJust::Bottom},
        TextCase{"Cp1252Degree", "T`90\xb0`", true, "90\xc2\xb0", "Arial", false, 10, 0, HJust::Left, VJust::Bottom},
        TextCase{"Utf8Kept", "T`\xc2\xbd in`", true, "\xc2\xbd in", "Arial", false, 10, 0, HJust::Left, VJust::Bottom},
        TextCase{"CrLfIsOneLineFeed", "T`a\r\nb\rc`", true, "a\nb\nc", "Arial", false, 10, 0, HJust::Left,
                 VJust::Bottom}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Texts, StyleIsKeptUntilChanged) {
    Engine e;
    // The empty text only prepares the style: 12 points come from here, centring and 90 degrees
    // from the next text, and the last one, without options, must show all three.
    ASSERT_TRUE(e.Execute("%TE1%TH2TPF`Arial`SS12;``"));
    ASSERT_TRUE(e.Execute("TCA90;`one`"));
    ASSERT_TRUE(e.Execute("T`two`"));
    ASSERT_EQ(e.Display().texts.size(), 2u);
    EXPECT_EQ(e.Display().texts[1].style.sizePt, 12);
    EXPECT_EQ(e.Display().texts[1].style.angleDeg, 90);
    EXPECT_EQ(e.Display().texts[1].style.hjust, HJust::Centre);
}

TEST(Texts, ScaleDoesNotScaleTextOrLineWidth) {
    Engine e;
    // At 2500 the line of 100 units shrinks to 100 / 2500 = 0.04 mm, while 12 points and 0.35 mm
    // stay as given.
    ASSERT_TRUE(e.Execute("SC1=2500;%TH2TSS12;`x`Y100D"));
    EXPECT_EQ(e.Display().texts[0].style.sizePt, 12);
    EXPECT_EQ(e.Display().lines[0].thicknessMm, 0.35);
    EXPECT_DOUBLE_EQ(e.Display().lines[0].y2, 0.04);
}

// -------------------------------------------------------------- lines ----

TEST(Lines, CarryTheCurrentStyle) {
    Engine e;
    // %LC picks a colour and LC moves the pen; only the percent sign tells them apart. The lines
    // run from 20;20 to 20;30, on to 15;30 and down to 15;29, each with the settings made just
    // before it.
    ASSERT_TRUE(e.Execute("LC20;20;M%TH1%TE3Y10D%TH2%TE1%LC2X-5D%TH3%TE4%LC0Y-1D"));
    const auto &l = e.Display().lines;
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].x1, 20);
    EXPECT_EQ(l[0].y1, 20);
    EXPECT_EQ(l[0].x2, 20);
    EXPECT_EQ(l[0].y2, 30);
    EXPECT_EQ(l[0].thicknessMm, 0.18);
    EXPECT_EQ(l[0].type, LineType::Dashed);
    EXPECT_EQ(l[0].colour, (zepline::Colour{0, 0, 0}));
    EXPECT_EQ(l[1].thicknessMm, 0.35);
    EXPECT_EQ(l[1].type, LineType::Solid);
    EXPECT_EQ(l[1].colour, (zepline::Colour{200, 0, 0}));
    EXPECT_EQ(l[1].x2, 15);
    EXPECT_EQ(l[2].thicknessMm, 0.5);
    EXPECT_EQ(l[2].type, LineType::DashDot);
    EXPECT_EQ(l[2].y2, 29);
    // Taken from the end points alone: the thickness does not widen the box, so minX is exactly
    // 15.
    const zepline::Extents ext = e.Display().ComputeExtents();
    EXPECT_FALSE(ext.empty);
    EXPECT_EQ(ext.minX, 15);
    EXPECT_EQ(ext.maxX, 20);
    EXPECT_EQ(ext.minY, 20);
    EXPECT_EQ(ext.maxY, 30);
}

// --------------------------------------------------------------- page ----

struct PageCase {
    const char *text;
    double w, h;
    // The rows with a named paper expect 4 here, the same as A4, so isoSize alone does not tell
    // which sheet is set; named has to be read with it.
    int iso;
    bool landscape;
    // The default lets the ISO rows leave this field out.
    zepline::NamedPaper named = zepline::NamedPaper::None;
};

class Pages : public ::testing::TestWithParam<PageCase> {};
constexpr zepline::NamedPaper Letter = zepline::NamedPaper::Letter;
constexpr zepline::NamedPaper Legal = zepline::NamedPaper::Legal;

TEST_P(Pages, SizeAndOrientation) {
    const PageCase &c = GetParam();
    Engine e;
    ASSERT_TRUE(e.Execute(c.text)) << e.ErrorMessage();
    EXPECT_EQ(e.Display().page.widthMm, c.w);
    EXPECT_EQ(e.Display().page.heightMm, c.h);
    EXPECT_EQ(e.Display().page.isoSize, c.iso);
    EXPECT_EQ(e.Display().page.landscape, c.landscape);
    EXPECT_EQ(e.Display().page.named, c.named);
}

// Orientation and size may come in either order: %ORL%PS3 gives 420 x 297, so landscape outlasts a
// change of size and swaps the new sides too. A paper name ends where the word ends, even with a
// command right behind it, as in %PSLETTERLC20;20;M.
INSTANTIATE_TEST_SUITE_P(Table, Pages,
                         ::testing::Values(PageCase{"%PS4%ORP", 210, 297, 4, false},
                                           PageCase{"%PS1", 594, 841, 1, false}, PageCase{"%PS0", 841, 1189, 0, false},
                                           PageCase{"%PS2", 420, 594, 2, false}, PageCase{"%PS3;", 297, 420, 3, false},
                                           PageCase{"%PS5", 148, 210, 5, false},
                                           PageCase{"%PS4%ORL", 297, 210, 4, true},
                                           PageCase{"%ORL%PS3", 420, 297, 3, true},
                                           PageCase{"%NWP%PS4%ORP", 210, 297, 4, false},
                                           PageCase{"%NWP%PSLETTER%ORP", 215.9, 279.4, 4, false, Letter},
                                           PageCase{"%PSLEGAL;", 215.9, 355.6, 4, false, Legal},
                                           PageCase{"%PSLETTER%ORL", 279.4, 215.9, 4, true, Letter},
                                           PageCase{"%ORL%PSLEGAL", 355.6, 215.9, 4, true, Legal},
                                           // A number after a name is ISO again.
                                           PageCase{"%PSLEGAL%PS3", 297, 420, 3, false},
                                           PageCase{"%PSLETTERLC20;20;M", 215.9, 279.4, 4, false, Letter}));

TEST(Pages, NewPageClearsTheDrawingOnly) {
    Engine e;
    ASSERT_TRUE(e.Execute("%PS3Y5DT`x`a=1;"));
    // Copied as a number before the page is cleared. The revision has to grow even though the list
    // becomes empty, or a view that compares revisions would keep showing the old drawing.
    const uint64_t before = e.Display().revision;
    ASSERT_TRUE(e.Execute("%NWP"));
    EXPECT_TRUE(e.Display().Empty());
    EXPECT_GT(e.Display().revision, before);
    EXPECT_EQ(e.Display().page.isoSize, 3);
    double a = 0;
    EXPECT_TRUE(e.GetVariable("a", a));
}

// A sheet drawn aside (a printer's test sheet) leaves the drawing on screen
// exactly as it was, pen, scale and styles included.
TEST(Pages, KeptDrawingComesBackWhole) {
    Engine e;
    // Every kind of setting gets a value other than its starting one, so that a forgotten one
    // shows up after the return. LC20;20; is scaled as well and puts the pen at 0.4;0.4; Y100D
    // then adds 2.
    ASSERT_TRUE(e.Execute("%PS3%ORLSC1=50;%TH3%TE3%LC2TF`Arial,Italic`SS20;A90;``LC20;20;MY100DT`ruler`a=1;"));
    // A full copy, needed because the engine's own list is emptied and refilled below.
    const zepline::DisplayList before = e.Display();
    const zepline::TextStyle style = e.CurrentTextStyle();
    ASSERT_TRUE(e.Execute("%PUSHD"));
    // Page, orientation, scale, line style and pen are all changed again, so values that came back
    // can only stem from what %PUSHD kept.
    ASSERT_TRUE(e.Execute("%NWP%PS4%ORPSC1;%TH1%TE1%LC1LC198;23.5;MLC198;273.5;DT`test sheet`b=2;"));
    ASSERT_EQ(e.Display().lines.size(), 1u);
    // The revision must end above this one. Bringing back the old number together with the old
    // drawing would make it run backwards.
    const uint64_t shown = e.Display().revision;
    ASSERT_TRUE(e.Execute("%POPD"));

    const zepline::DisplayList &after = e.Display();
    EXPECT_EQ(after.page.isoSize, 3);
    EXPECT_TRUE(after.page.landscape);
    ASSERT_EQ(after.lines.size(), before.lines.size());
    EXPECT_EQ(after.lines[0].y2, before.lines[0].y2);
    EXPECT_EQ(after.lines[0].thicknessMm, before.lines[0].thicknessMm);
    ASSERT_EQ(after.texts.size(), 1u);
    EXPECT_EQ(after.texts[0].text, "ruler");
    EXPECT_GT(after.revision, shown) << "a view that showed the test sheet must repaint";
    EXPECT_EQ(e.CurrentTextStyle(), style);
    EXPECT_EQ(e.Scale(), 50.0);
    // 120 / 50 = 2.4 sheet mm, the end of the ruler's line and not that of the test sheet at
    // 273.5.
    EXPECT_DOUBLE_EQ(e.PenPosition().y, (20.0 + 100.0) / 50.0);
    // Variables are the program's, not the drawing's: they are not rolled back.
    double b = 0;
    EXPECT_TRUE(e.GetVariable("b", b));
    ASSERT_TRUE(e.Execute("Y50D"));
    // Checks the pen's line type, which CurrentTextStyle does not cover: dashed comes from the
    // %TE3 given before %PUSHD.
    EXPECT_EQ(e.Display().lines.back().type, LineType::Dashed);
    // One level: what was kept is gone once brought back.
    EXPECT_FALSE(e.Execute("%POPD"));
    EXPECT_EQ(e.ErrorMessage(), "Nothing kept for \"%POPD\" at column 1");
}

// ------------------------------------------------- start and reset -----

TEST(Settings, EveryStartAndResetCommandIsAccepted) {
    Engine e;
    // The program's start (engine/StartSequence.h), with a page area, then
    // the view's own commands.
    std::vector<const char *> texts = {engine::kStartCommand, engine::kClearVariables, engine::kResetState,
                                       "%APS0;0;640;480;"};
    // The order follows the start of the program: the clearing commands first, then the sequence
    // that sets the state up again.
    texts.insert(texts.end(), engine::kResetSequence.begin(), engine::kResetSequence.end());
    texts.insert(texts.end(), engine::kResetRun.begin(), engine::kResetRun.end());
    texts.insert(texts.end(), {engine::kStartPage, "%SD", "WE"});
    // EXPECT keeps the loop going, so one run names all the refused texts and not just the first.
    for (const char *t : texts) EXPECT_TRUE(e.Execute(t)) << t << ": " << e.ErrorMessage();
    EXPECT_TRUE(e.Display().Empty()) << "the settings draw nothing";
    double sc1 = 0;
    EXPECT_TRUE(e.GetVariable("sc1", sc1));
    // The variable sc1 and the scale set by SC1 are separate: one holds 100 while the other is
    // still 1.
    EXPECT_EQ(sc1, 100);
    EXPECT_EQ(e.Scale(), 1.0);
}

TEST(Settings, ResetAllClearsVariablesResetDrawingKeepsThem) {
    Engine e;
    ASSERT_TRUE(e.Execute("a=2;SC1=50;%TH3%TE3TSS20;``LC9;9;D"));
    // %RS+ resets drawing, scale, text style and line style but leaves variables alone; %RT,
    // further down, is what removes them.
    ASSERT_TRUE(e.Execute("%RS+"));
    double v = 0;
    EXPECT_TRUE(e.GetVariable("a", v));
    EXPECT_EQ(e.Scale(), 1.0);
    EXPECT_TRUE(e.Display().Empty());
    // A default TextStyle is the engine's starting style, so new defaults there change what a
    // reset gives.
    EXPECT_EQ(e.CurrentTextStyle(), zepline::TextStyle{});
    ASSERT_TRUE(e.Execute("Y1D"));
    EXPECT_EQ(e.Display().lines[0].thicknessMm, 0.18);
    EXPECT_EQ(e.Display().lines[0].type, LineType::Solid);
    ASSERT_TRUE(e.Execute("%RT"));
    EXPECT_FALSE(e.GetVariable("a", v));
}

// ----------------------------------------------------- whole ruler ------

// The texts a metric ruler at 1:100 sends, in the program's order.
TEST(Ruler, MetricSheetSequenceSucceeds) {
    Engine e;
    std::vector<std::string> texts = {"%NWP%PS4%ORP", "SC1;", "LC20;20;M"};
    double py = 20;
    bool more = true;
    // Each turn draws the graduation at p and then steps to the next one. The sheet position is 20
    // + p / 100, so p = 25000 lies at 270.
    for (int p = 0; more; p += 100) {
        if (p % 1000 == 0) {
            // The moves of each branch add up to zero, here 8 + 2 - 10, with the number written at
            // the far end. The next graduation therefore starts at x = 20 again.
            for (std::string t : {"X8D", "X2M"}) texts.push_back(t);
            texts.push_back("TF`Arial`PTCSS12;A90;`" + std::to_string(p / 1000) + "`");
            texts.push_back("X-10M");
            // py was read after the previous step, so it is the position of this graduation. At
            // 24000 it is 260 and the loop goes on; at 25000 it is 270, and this is the last turn,
            // although its closing step is still sent.
            if (py > 265) more = false;
        } else if (p % 500 == 0) {
            texts.push_back("X5D");
            texts.push_back("X-5M");
        } else {
            texts.push_back("X3D");
            texts.push_back("X-3M");
        }
        texts.push_back("SC1=100.000000;");
        texts.push_back("Y100M");
        texts.push_back("SC1;");
        for (const std::string &t : texts) ASSERT_TRUE(e.Execute(t)) << t << ": " << e.ErrorMessage();
        // Without this the next turn would send the earlier texts again, including the page setup
        // that clears the drawing.
        texts.clear();
        ASSERT_TRUE(e.GetVariable("$py", py));
        if (py > 285) more = false;
    }
    // The loop leaves the pen at 271. The fold line runs from 274 to 284, and Y-5M goes back to
    // its middle for the caption; the lower one runs from 17 to 7 with its caption at 12.
    for (std::string t : {"Y3M",
                          "%TH1%TE3Y10D",
                          "Y-5M",
                          "TPBCA90;F`Arial,Italic`SS6;`Fold here`",
                          "LC20;20;M",
                          "Y-3M",
                          "%TH1%TE3Y-10D",
                          "Y5M",
                          "TPBCA90;F`Arial,Italic`SS6;`Fold here`",
                          "LC20;20;M",
                          "%TE1%TH2TPF`Arial`SS12;``",
                          "LC45;145;M",
                          "TPTCSS12;A90;`Scale 1=100`",
                          "LC55;145;M",
                          "TPTCSS12;A90;`my comment`",
                          "%SD",
                          "SC1;",
                          "LC150;150;M",
                          "TCBPA90;SS12;`www.example.com\nSponsored by:\nwww.example.org\nA sibling`",
                          "LC160;150;M",
                          "TF`Arial,Italic`CTPA90;SS8;`(c) 2015 Example`"})
        ASSERT_TRUE(e.Execute(t)) << t << ": " << e.ErrorMessage();
    // Numbers 0 to 25 m; the last major graduation at sheet Y 270.
    size_t numbers = 0;
    // Scale caption and comment are also 12 points and aligned to the top, so the length of at
    // most two characters is what singles out the numbers.
    for (const auto &t : e.Display().texts)
        if (t.style.sizePt == 12 && t.style.vjust == VJust::Top && t.text.size() <= 2) ++numbers;
    EXPECT_EQ(numbers, 26u);
    // Index 25 is the last number, because the loop writes its 26 texts before any caption is
    // added.
    EXPECT_EQ(e.Display().texts[25].text, "25");
    EXPECT_DOUBLE_EQ(e.Display().texts[25].y, 270);
    EXPECT_EQ(e.Display().texts.back().text, "(c) 2015 Example");
}

}  // namespace
