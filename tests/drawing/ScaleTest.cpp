/*
 * Checks the arithmetic and the wording behind measuring a drawing through direct function calls,
 * without a window or a PDF file. Most parts pair a struct of inputs and expected results with an
 * empty fixture and a test body that runs once per table row. Paper distances are in millimetres;
 * the scale's ratio multiplies a length, its square multiplies an area, and the unit kind then
 * decides the words. The cases share no state, so rows may be added or reordered as long as the
 * expected values are worked out independently of the functions under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/Geometry.h"
#include "drawing/Scale.h"
#include "units/ParseLength.h"

using namespace drawing;
using settings::CaptionWording;

namespace {

// About 0.35278, so the 200 pt side used below is about 70.56 mm.
constexpr double kPt = 25.4 / 72;  // millimetres per point

// ---- Page geometry: a user-space point as shown upright ----

struct TurnCase {
    // Printed with a failed check, so the row can be told from the others that use the same box.
    const char *what;
    // Left, bottom, right and top edges in points, then the turn in degrees and the user unit.
    // These are edges, not sizes: 100 to 300 is a width of 200.
    PageBox box;
    PointPt user;
    // Millimetres from the bottom-left corner of the page as shown, with y upwards. At 90 degrees
    // the point 50, 10 lands at x = 10 and y = 200 - 50 = 150, in points.
    PointMm shown;
    // The size after turning: a quarter turn swaps the two sides, so 200 x 100 pt is shown as 100
    // x 200 pt.
    double shownWidthMm, shownHeightMm;
};

class PageTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(PageTurnTest, ShowsThePointWhereAViewerShowsIt) {
    const TurnCase &c = GetParam();
    const PointMm got = ShownFromUser(c.box, c.user);
    EXPECT_NEAR(got.x, c.shown.x, 1e-9) << c.what;
    EXPECT_NEAR(got.y, c.shown.y, 1e-9) << c.what;
    EXPECT_NEAR(c.box.ShownWidthMm(), c.shownWidthMm, 1e-9) << c.what;
    EXPECT_NEAR(c.box.ShownHeightMm(), c.shownHeightMm, 1e-9) << c.what;
    // The way back starts from the computed point, so this checks that the two conversions undo
    // each other. The checks above tie the result to known positions; without them two matching
    // mistakes would cancel out.
    const PointPt back = UserFromShown(c.box, got);
    EXPECT_NEAR(back.x, c.user.x, 1e-9) << c.what;
    EXPECT_NEAR(back.y, c.user.y, 1e-9) << c.what;
}

// A 200 x 100 pt landscape box; the point 50 pt right and 10 pt up of its corner.
INSTANTIATE_TEST_SUITE_P(
    Turns, PageTurnTest,
    ::testing::Values(
        TurnCase{"upright", {0, 0, 200, 100, 0, 1}, {50, 10}, {50 * kPt, 10 * kPt}, 200 * kPt, 100 * kPt},
        // Turned clockwise: the box's bottom-left corner is shown top-left.
        TurnCase{"90", {0, 0, 200, 100, 90, 1}, {50, 10}, {10 * kPt, 150 * kPt}, 100 * kPt, 200 * kPt},
        TurnCase{"180", {0, 0, 200, 100, 180, 1}, {50, 10}, {150 * kPt, 90 * kPt}, 200 * kPt, 100 * kPt},
        TurnCase{"270", {0, 0, 200, 100, 270, 1}, {50, 10}, {90 * kPt, 50 * kPt}, 100 * kPt, 200 * kPt},
        TurnCase{"-90 is 270", {0, 0, 200, 100, -90, 1}, {50, 10}, {90 * kPt, 50 * kPt}, 100 * kPt, 200 * kPt},
        TurnCase{"450 is 90", {0, 0, 200, 100, 450, 1}, {50, 10}, {10 * kPt, 150 * kPt}, 100 * kPt, 200 * kPt},
        TurnCase{"45 is none", {0, 0, 200, 100, 45, 1}, {50, 10}, {50 * kPt, 10 * kPt}, 200 * kPt, 100 * kPt},
        // A crop box away from the origin: millimetres from its own corner.
        TurnCase{"crop box", {100, 50, 300, 150, 0, 1}, {150, 60}, {50 * kPt, 10 * kPt}, 200 * kPt, 100 * kPt},
        // A user unit of 10: each unit is 10/72 inch (large-format pages).
        TurnCase{"user unit", {0, 0, 200, 100, 0, 10}, {50, 10}, {500 * kPt, 100 * kPt}, 2000 * kPt, 1000 * kPt}));

TEST(PageGeometryTest, PolygonAreaIsPositiveEitherWayRound) {
    const std::vector<PointMm> square{{10, 10}, {110, 10}, {110, 60}, {10, 60}};
    const std::vector<PointMm> backwards(square.rbegin(), square.rend());
    // The first corner is not repeated at the end, so the area has to close the outline itself:
    // 100 x 50 = 5000. A signed sum over the corners changes sign with their order, which is why
    // both directions are tried.
    EXPECT_DOUBLE_EQ(PolygonAreaMm2(square), 5000);
    EXPECT_DOUBLE_EQ(PolygonAreaMm2(backwards), 5000);
    // The path stays open: 100 + 50 + 100 = 250. Counting the closing side would give 300.
    EXPECT_DOUBLE_EQ(PathLengthMm(square), 250);
}

// ---- The scale in the caption's words ----

struct CaptionCase {
    DrawingScale scale;
    // Sets the finest inch fraction, or asks for a plain ratio in place of an inches-to-feet
    // equation.
    CaptionWording wording;
    const char *caption;
};

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, WordsTheScaleAsTheRulerEntryDoes) {
    EXPECT_EQ(Caption(GetParam().scale, GetParam().wording), GetParam().caption);
}

// An inch scale is 12 divided by the ratio: 12 / 48 = 1/4", 12 / 64 = 3/16", 12 / 8 = 1 1/2".
// Decimal feet turn it round, ratio / 12 feet to the inch: 240 / 12 = 20 and 100 / 12 = 8.33, cut
// to two decimals. As a standard ratio, feet and inches are marked Imperial while decimal feet are
// not.
INSTANTIATE_TEST_SUITE_P(
    Wordings, CaptionTest,
    ::testing::Values(
        CaptionCase{{100, UnitKind::Metric}, CaptionWording::ThirtySeconds, "Scale 1:100"},
        CaptionCase{{6000 / 42.5, UnitKind::Metric}, CaptionWording::ThirtySeconds, "Scale 1:141.18"},
        CaptionCase{{48, UnitKind::FeetInches}, CaptionWording::ThirtySeconds, "Scale 1/4\" = 1'"},
        CaptionCase{{64, UnitKind::FeetInches}, CaptionWording::Sixteenths, "Scale 3/16\" = 1'"},
        CaptionCase{{8, UnitKind::FeetInches}, CaptionWording::SixtyFourths, "Scale 1 1/2\" = 1'"},
        CaptionCase{{48, UnitKind::FeetInches}, CaptionWording::StandardRatio, "Scale 1:48 (Imperial)"},
        CaptionCase{{240, UnitKind::DecimalFeet}, CaptionWording::ThirtySeconds, "Scale 1\" = 20' (Decimal ft)"},
        CaptionCase{{100, UnitKind::DecimalFeet}, CaptionWording::Sixteenths, "Scale 1\" = 8.33' (Decimal ft)"},
        CaptionCase{{240, UnitKind::DecimalFeet}, CaptionWording::StandardRatio, "Scale 1:240"}));

// ---- A scale from two points and a dimension ----

struct TwoPointCase {
    PointMm p1, p2;
    const char16_t *dimension;
    // Entry accepts a leading number and ignores what follows, Whole needs the entire text to be
    // readable: "6000abc" is 6000 for the first and refused by the second.
    Reading reading;
    // The kind given to the result when the dimension is in feet or inches. A metric dimension
    // comes out as Metric whatever stands here.
    UnitKind imperialKind;
    bool ok;
    // Not looked at when the row expects a refusal, nor is the kind; the 0 there is a filler.
    double ratio;
    UnitKind kind;
};

class TwoPointTest : public ::testing::TestWithParam<TwoPointCase> {};

TEST_P(TwoPointTest, GivesTheRatioOrRefuses) {
    const TwoPointCase &c = GetParam();
    const ScaleResult r = ScaleFromTwoPoints(c.p1, c.p2, c.dimension, c.reading, c.imperialKind);
    // An assertion rather than an expectation, so a wrongly refused row stops here with its error
    // text and its ratio is not compared.
    ASSERT_EQ(r.ok, c.ok) << r.error;
    if (!c.ok) {
        // A refusal has to bring words that can be shown to the user.
        EXPECT_FALSE(r.error.empty());
        return;
    }
    // The tolerance grows with the ratio, so small and large scales are held to the same relative
    // precision.
    EXPECT_NEAR(r.scale.ratio, c.ratio, c.ratio * 1e-12);
    EXPECT_EQ(r.scale.kind, c.kind);
}

// The ratio is the dimension in millimetres over the paper distance: 6000 / 60 = 100, and 19' 6"
// is 5943.6 / 38.1 = 156. Empty and negative dimensions are refused, and so are points that
// coincide or nearly do: 0.0005 mm apart would otherwise give 1:12,000,000.
INSTANTIATE_TEST_SUITE_P(
    Dimensions, TwoPointTest,
    ::testing::Values(
        TwoPointCase{{10, 10}, {70, 10}, u"6000", Reading::Entry, UnitKind::FeetInches, true, 100, UnitKind::Metric},
        TwoPointCase{{10, 10}, {10, 70}, u"6m", Reading::Entry, UnitKind::FeetInches, true, 100, UnitKind::Metric},
        // A diagonal 3-4-5: 50 mm of paper.
        TwoPointCase{{0, 0}, {30, 40}, u"2.5m", Reading::Whole, UnitKind::FeetInches, true, 50, UnitKind::Metric},
        // 19' 6" over 1 1/2": 1:156.
        TwoPointCase{
            {0, 0}, {38.1, 0}, u"19' 6\"", Reading::Entry, UnitKind::FeetInches, true, 156, UnitKind::FeetInches},
        TwoPointCase{
            {0, 0}, {25.4, 0}, u"10'", Reading::Entry, UnitKind::DecimalFeet, true, 120, UnitKind::DecimalFeet},
        // Pasted primes are feet and inches too.
        TwoPointCase{
            {0, 0}, {25.4, 0}, u"10\u2032", Reading::Whole, UnitKind::FeetInches, true, 120, UnitKind::FeetInches},
        TwoPointCase{{0, 0}, {60, 0}, u"6000abc", Reading::Entry, UnitKind::FeetInches, true, 100, UnitKind::Metric},
        TwoPointCase{{0, 0}, {60, 0}, u"6000abc", Reading::Whole, UnitKind::FeetInches, false, 0, UnitKind::Metric},
        TwoPointCase{{0, 0}, {60, 0}, u"", Reading::Entry, UnitKind::FeetInches, false, 0, UnitKind::Metric},
        TwoPointCase{{0, 0}, {60, 0}, u"-6000", Reading::Entry, UnitKind::FeetInches, false, 0, UnitKind::Metric},
        TwoPointCase{{5, 5}, {5, 5}, u"6000", Reading::Entry, UnitKind::FeetInches, false, 0, UnitKind::Metric},
        TwoPointCase{{5, 5}, {5.0005, 5}, u"6000", Reading::Entry, UnitKind::FeetInches, false, 0, UnitKind::Metric}));

// ---- A scale typed outright ----

struct TypedScaleCase {
    const char16_t *text;
    bool ok;
    double ratio;
    UnitKind kind;
};

class TypedScaleTest : public ::testing::TestWithParam<TypedScaleCase> {};

// Unlike the two-point test, this one does not ask for an error text on refusal.
TEST_P(TypedScaleTest, ReadsRatiosAndImperialScales) {
    const TypedScaleCase &c = GetParam();
    const ScaleResult r = ParseTypedScale(c.text);
    ASSERT_EQ(r.ok, c.ok) << r.error;
    if (!c.ok) return;
    EXPECT_NEAR(r.scale.ratio, c.ratio, c.ratio * 1e-12);
    EXPECT_EQ(r.scale.kind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedScaleTest,
                         ::testing::Values(TypedScaleCase{u"1:100", true, 100, UnitKind::Metric},
                                           TypedScaleCase{u" 1 : 20 ", true, 20, UnitKind::Metric},
                                           TypedScaleCase{u"1=50", true, 50, UnitKind::Metric},
                                           TypedScaleCase{u"2:1", true, 0.5, UnitKind::Metric},
                                           TypedScaleCase{u"1/4\"=1'", true, 48, UnitKind::FeetInches},
                                           TypedScaleCase{u"3/16\" = 1'-0\"", true, 64, UnitKind::FeetInches},
                                           TypedScaleCase{u"1\"=20'", true, 240, UnitKind::DecimalFeet},
                                           TypedScaleCase{u"1\"=1'", true, 12, UnitKind::FeetInches},
                                           TypedScaleCase{u"1 in = 10 ft", true, 120, UnitKind::DecimalFeet},
                                           TypedScaleCase{u"1/8 in = 1 ft", true, 96, UnitKind::FeetInches},
                                           TypedScaleCase{u"1 mm = 0.1 m", true, 100, UnitKind::Metric},
                                           TypedScaleCase{u"1:0", false, 0, UnitKind::Metric},
                                           TypedScaleCase{u"100", false, 0, UnitKind::Metric},
                                           TypedScaleCase{u"1:100:2", false, 0, UnitKind::Metric},
                                           TypedScaleCase{u"1:1e300", false, 0, UnitKind::Metric},
                                           TypedScaleCase{u"one:hundred", false, 0, UnitKind::Metric},
                                           TypedScaleCase{u"", false, 0, UnitKind::Metric}));

// ---- Measuring and the words of a measurement ----

TEST(MeasureTest, AHundredMillimetreLineAtOneToFiftyIsFiveMetres) {
    const Measured m = MeasurePolyline({{20, 20}, {120, 20}}, {50, UnitKind::Metric});
    // Compared exactly, since 100 x 50 has no rounding to allow for.
    EXPECT_EQ(m.value, 5000.0);
    EXPECT_EQ(FormatMeasured(m, MeasureKind::Length), "5000 mm");
}

struct LengthWordsCase {
    // Millimetres of the drawing, with the scale already applied, not of the paper.
    double mm;
    UnitKind kind;
    // How far off the length may be, in drawing millimetres. With 0 the finest step of the unit
    // and wording applies.
    double uncertaintyMm;
    CaptionWording wording;
    const char *text;
};

class LengthWordsTest : public ::testing::TestWithParam<LengthWordsCase> {};

TEST_P(LengthWordsTest, ShowsNoMoreDigitsThanTheClickKnows) {
    const LengthWordsCase &c = GetParam();
    EXPECT_EQ(FormatDrawingLength(c.mm, c.kind, c.uncertaintyMm, c.wording), c.text);
}

// Decimal units round to the power of ten at or above the uncertainty: 0.3 gives whole
// millimetres, 26 gives hundreds, so 5943.6 becomes 5900. The longer metric rows are written in
// metres, where 8.5 mm leaves two decimals. Feet and inches coarsen from fractions to whole inches
// at 20 mm (about 0.8") and to whole feet at 200 mm (about 7.9"), so 80.7" reads 7'.
INSTANTIATE_TEST_SUITE_P(
    Units, LengthWordsTest,
    ::testing::Values(LengthWordsCase{5943.6, UnitKind::Metric, 0, CaptionWording::ThirtySeconds, "5943.6 mm"},
                      LengthWordsCase{5943.6, UnitKind::Metric, 0.3, CaptionWording::ThirtySeconds, "5944 mm"},
                      LengthWordsCase{5943.6, UnitKind::Metric, 0.05, CaptionWording::ThirtySeconds, "5943.6 mm"},
                      LengthWordsCase{5943.6, UnitKind::Metric, 26, CaptionWording::ThirtySeconds, "5900 mm"},
                      LengthWordsCase{12345.678, UnitKind::Metric, 0, CaptionWording::ThirtySeconds, "12.346 m"},
                      LengthWordsCase{12345.678, UnitKind::Metric, 8.5, CaptionWording::ThirtySeconds, "12.35 m"},
                      LengthWordsCase{12345.678, UnitKind::Metric, 260, CaptionWording::ThirtySeconds, "12 m"},
                      LengthWordsCase{5943.6, UnitKind::FeetInches, 0, CaptionWording::ThirtySeconds, "19' 6\""},
                      LengthWordsCase{5956.3, UnitKind::FeetInches, 0, CaptionWording::ThirtySeconds, "19' 6 1/2\""},
                      // 1/32" is the caption's finest; a click that knows 1/10" gets eighths.
                      LengthWordsCase{25.4 * 3.41, UnitKind::FeetInches, 0, CaptionWording::ThirtySeconds, "3 13/32\""},
                      LengthWordsCase{25.4 * 3.41, UnitKind::FeetInches, 0, CaptionWording::Sixteenths, "3 7/16\""},
                      LengthWordsCase{25.4 * 3.40625, UnitKind::FeetInches, 2.54, CaptionWording::ThirtySeconds,
                                      "3 3/8\""},
                      LengthWordsCase{25.4 * 3.40625, UnitKind::FeetInches, 20, CaptionWording::ThirtySeconds, "3\""},
                      LengthWordsCase{25.4 * 80.7, UnitKind::FeetInches, 200, CaptionWording::ThirtySeconds, "7'"},
                      LengthWordsCase{3048, UnitKind::DecimalFeet, 0, CaptionWording::ThirtySeconds, "10'"},
                      LengthWordsCase{5956.3, UnitKind::DecimalFeet, 0, CaptionWording::ThirtySeconds, "19.542'"},
                      LengthWordsCase{5956.3, UnitKind::DecimalFeet, 1, CaptionWording::ThirtySeconds, "19.54'"}));

TEST(MeasureTest, AnAreaIsInSquareMetresOrSquareFeet) {
    // 100 x 50 mm of paper at 1:100: 10 m x 5 m.
    const std::vector<PointMm> rect{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    const Measured metric = MeasureArea(rect, {100, UnitKind::Metric});
    // The ratio counts twice in an area: 100 x 50 = 5000 mm² of paper times 100 x 100 is
    // 50,000,000 mm².
    EXPECT_DOUBLE_EQ(metric.value, 50e6);
    EXPECT_EQ(FormatMeasured(metric, MeasureKind::Area), "50 m\u00b2");
    // 1 x 1 inch at 1:120 (1" = 10'): 100 ft².
    const Measured feet = MeasureArea({{0, 0}, {25.4, 0}, {25.4, 25.4}, {0, 25.4}}, {120, UnitKind::DecimalFeet});
    EXPECT_EQ(FormatMeasured(feet, MeasureKind::Area), "100 ft\u00b2");
    // One pixel of 0.01 mm at 1:100 is 1 mm of the drawing along a 30 m perimeter: 0.03 m².
    const Measured clicked = MeasureArea({{0, 0}, {100.123, 0}, {100.123, 50}, {0, 50}}, {100, UnitKind::Metric}, 0.01);
    // The exact area is 50.0615 m². An uncertainty of 0.03 rounds up to a step of 0.1, hence one
    // decimal.
    EXPECT_EQ(FormatMeasured(clicked, MeasureKind::Area), "50.1 m\u00b2");
}

// ---- Scale areas: the measurement takes the scale where it starts ----

struct AreaCase {
    PointMm start;
    // Whether a scale area holds the start. It also tells whether a page without its own scale can
    // be measured at all.
    bool found;
    double ratio;
};

class ScaleAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ScaleAreaTest, TheTopmostAreaHoldingTheStartDecides) {
    PageScales scales;
    scales.page = DrawingScale{100, UnitKind::Metric};
    scales.areas.push_back({{200, 0, 400, 100}, {20, UnitKind::Metric}, "detail"});
    // Lies wholly inside the detail and is added after it, so a start in both, such as 320, 60,
    // must take ratio 5 rather than 20.
    scales.areas.push_back({{300, 50, 350, 100}, {5, UnitKind::Metric}, "inset"});
    // Copied once the areas are in place, so the two variants differ in the page's scale alone.
    PageScales noPage = scales;
    noPage.page.reset();
    const AreaCase &c = GetParam();
    // The line runs 10 mm to the right. From 195 it ends at 205, inside the detail, yet the start
    // decides and nothing is measured.
    const auto m = MeasurePolylineOn(noPage, {c.start, {c.start.x + 10, c.start.y}});
    ASSERT_EQ(m.has_value(), c.found);
    if (m) {
        EXPECT_DOUBLE_EQ(m->value, 10 * c.ratio);
    }
    const auto withPage = MeasurePolylineOn(scales, {c.start, {c.start.x + 10, c.start.y}});
    ASSERT_TRUE(withPage.has_value());
    // Areas come before the page: 10 mm from inside the detail is 200, while a start outside falls
    // back to 10 x 100 = 1000.
    EXPECT_DOUBLE_EQ(withPage->value, 10 * (c.found ? c.ratio : 100));
}

// The edges belong to the area: both corners 200, 0 and 400, 100 are found, and 400.01 is already
// outside.
INSTANTIATE_TEST_SUITE_P(Starts, ScaleAreaTest,
                         ::testing::Values(AreaCase{{10, 10}, false, 0}, AreaCase{{250, 10}, true, 20},
                                           AreaCase{{320, 60}, true, 5}, AreaCase{{200, 0}, true, 20},
                                           AreaCase{{400, 100}, true, 20}, AreaCase{{400.01, 50}, false, 0},
                                           // Ends in the detail, starts outside: the page's scale.
                                           AreaCase{{195, 10}, false, 0}));

// ---- Fit to paper, and the ruler entry it gives ----

struct FitCase {
    double pageW, pageH;
    settings::PaperSize paper;
    // Printed size over page size; above 1 the page is enlarged.
    double factor;
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, ScalesThePageToThePrintableAreaTurnedToIt) {
    const FitCase &c = GetParam();
    EXPECT_NEAR(FitToPaperFactor(c.pageW, c.pageH, c.paper), c.factor, 1e-12);
}

// The smaller of the two side ratios wins, or the page would overrun the paper: for A1 on A3, 287
// / 594 = 0.483 against 410 / 841 = 0.488. The printable area is 10 mm less than the paper in each
// direction.
INSTANTIATE_TEST_SUITE_P(Papers, FitTest,
                         ::testing::Values(
                             // A1 portrait on A3 (287 x 410 printable): the width decides.
                             FitCase{594, 841, settings::PaperSize::A3, 287.0 / 594},
                             // A1 landscape on A3: the paper is turned.
                             FitCase{841, 594, settings::PaperSize::A3, 287.0 / 594},
                             // A4 on A4 shrinks a little for the margins.
                             FitCase{210, 297, settings::PaperSize::A4, 200.0 / 210},
                             // A small page is enlarged: 100 x 100 on Letter (205.9 x 269.4 printable).
                             FitCase{100, 100, settings::PaperSize::Letter, (215.9 - 10) / 100}));

TEST(RulerEntryTest, TheActualLengthReadsBackExactlyAndTheCommentSaysThePrint) {
    const double factor = FitToPaperFactor(594, 841, settings::PaperSize::A3);
    // 60 mm on the page becomes about 28.99 mm on the A3 print, the length a ruler would find
    // there.
    const RulerEntry e = RulerEntryFor(u"6000", 60, UnitKind::Metric, factor, u"plan.pdf", 1, u"A3");
    EXPECT_EQ(e.actualMm, 60 * factor);
    // Exact equality on purpose: the text must hold enough digits to parse back to the very same
    // number, or the entry's text and its value would disagree.
    EXPECT_EQ(ParseTypedLength(e.actual), e.actualMm);
    EXPECT_EQ(e.comment, u"plan.pdf p.1, printed fit to A3");
    EXPECT_EQ(e.dimension, u"6000");
    // With factor 1 and no paper name, the length stays 25.4 and the comment ends after the page
    // number.
    const RulerEntry full = RulerEntryFor(u"10'", 25.4, UnitKind::DecimalFeet, 1, u"site.pdf", 3);
    EXPECT_EQ(full.actual, u"25.4");
    EXPECT_EQ(full.comment, u"site.pdf p.3");
    EXPECT_EQ(full.imperialItem, 1);
}

}  // namespace
