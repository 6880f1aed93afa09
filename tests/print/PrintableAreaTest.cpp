// The question before a print that a printer's unprintable edges would cut:
// the 1:100 metric sheet on the papers and printable areas of real drivers.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "print/PrintableArea.h"

namespace {

// The 1:100 metric sheet: a graduation every sheet millimetre from 20 to 270,
// the fold marks with their labels below the start and past the end.
engine::SheetMarks MetricSheet() {
    engine::SheetMarks sheet;
    sheet.drawn = true;
    sheet.rulerX = 20;
    for (int y = 20; y <= 270; ++y) sheet.graduations.push_back(y);
    sheet.hasLowerFold = sheet.hasUpperFold = true;
    sheet.lowerFold = {7, 17};
    sheet.upperFold = {274, 284};
    sheet.minX = 17.5;
    sheet.maxX = 162;
    sheet.minY = 7;
    sheet.maxY = 284;
    return sheet;
}

platform::PaperMargins Margins(double top, double bottom, double left, double right) {
    return {true, top, bottom, left, right};
}

// The papers of the rows below, on a printer with these unprintable edges.
print::PaperOnPrinter A4(platform::PaperMargins margins = {}) { return {"A4", 210, 297, margins}; }
print::PaperOnPrinter Letter(platform::PaperMargins margins = {}) { return {"Letter", 215.9, 279.4, margins}; }

struct ClipCase {
    const char *name;
    print::PaperOnPrinter paper;
    const char *question;  // "" for none
    friend void PrintTo(const ClipCase &c, std::ostream *os) { *os << c.name; }
};

class Clipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(Clipping, AsksOnlyWhenSomethingDrawnIsLost) {
    EXPECT_EQ(print::ClippingQuestion(MetricSheet(), GetParam().paper), GetParam().question);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, Clipping,
    ::testing::Values(
        // PWG raster: borderless.
        ClipCase{"A4Borderless", A4(Margins(0, 0, 0, 0)), ""},
        // Vendor PostScript: a little over 4 mm on every side.
        ClipCase{"A4PostScript", A4(Margins(4.26, 4.32, 4.23, 4.21)), ""},
        // PCL laser: half an inch at the top and bottom.
        ClipCase{"A4Pcl", A4(Margins(12.7, 12.7, 6.35, 6.35)),
                 "The printer cannot print the bottom 12.7 mm of the A4 page: the lower fold mark will be "
                 "missing. Print anyway?"},
        ClipCase{"LetterPcl", Letter(Margins(12.7, 12.7, 6.35, 6.35)),
                 "The printer cannot print the top 12.7 mm and the bottom 12.7 mm of the Letter page, and the "
                 "page is too short for the sheet: the ruler's last 4 graduations, the lower fold mark and the "
                 "upper fold mark will be missing. Print anyway?"},
        ClipCase{"LetterPostScript", Letter(Margins(4.23, 4.23, 4.23, 4.23)),
                 "The printer cannot print the top 4.2 mm of the Letter page, and the page is too short for the "
                 "sheet: the upper fold mark will be missing. Print anyway?"},
        // A printer that states no margins still has the paper's edges.
        ClipCase{"LetterMarginsUnknown", Letter(),
                 "The Letter page is too short for the sheet: the upper fold mark will be missing. Print anyway?"},
        ClipCase{"A4MarginsUnknown", A4(), ""},
        // The first graduation on a printer with a wide bottom margin.
        ClipCase{"WideBottomMargin",
                 {"", 210, 297, Margins(0, 20.5, 0, 0)},
                 "The printer cannot print the bottom 20.5 mm of the page: the ruler's first graduation and the "
                 "lower fold mark will be missing. Print anyway?"},
        // A left margin over the ruler's line takes every graduation with it.
        ClipCase{"RulerInTheLeftMargin", A4(Margins(0, 0, 21, 0)),
                 "The printer cannot print the left 21.0 mm of the A4 page: the ruler, the lower fold mark and "
                 "the upper fold mark will be missing. Print anyway?"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Clipping, NothingDrawnAsksNothing) {
    EXPECT_EQ(print::ClippingQuestion(engine::SheetMarks{}, Letter(Margins(12.7, 12.7, 0, 0))), "");
}

}  // namespace

namespace {

// A calibrated print is scaled about the paper's bottom-left corner: a sheet
// that fits the printable area as drawn may not once stretched, and is
// judged where its marks land. Here the last graduation, 1 mm below the PCL
// laser's top edge on Letter, moves 2.65 mm up at +1 % along.
TEST(Clipping, CalibratedPageIsJudgedWhereItLands) {
    engine::SheetMarks sheet;
    sheet.drawn = true;
    sheet.rulerX = 20;
    for (int y = 20; y <= 265; ++y) sheet.graduations.push_back(y);
    sheet.minX = 17.5, sheet.maxX = 162, sheet.minY = 20, sheet.maxY = 265;
    const print::PaperOnPrinter paper = Letter(Margins(12.7, 12.7, 6.35, 6.35));
    EXPECT_EQ(print::ClippingQuestion(print::OnCorrectedPage(sheet, 1, 1), paper), "");
    EXPECT_EQ(print::ClippingQuestion(print::OnCorrectedPage(sheet, 1.01, 1), paper),
              "The printer cannot print the top 12.7 mm of the Letter page: the ruler's last graduation will be "
              "missing. Print anyway?");
    EXPECT_EQ(print::ClippingQuestion(print::OnCorrectedPage(sheet, 1, 1.05), paper), "")
        << "across, 170 mm wide is far from the right edge";
}

}  // namespace
