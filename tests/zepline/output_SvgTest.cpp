// SVG output: the display list written in millimetres, read back with an XML
// reader and set beside the PDF of the same sheet.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <zepline/zepline.h>

#include "output_EngineFixture.h"
#include "output_PdfTrace.h"
#include "output_SvgRead.h"

using namespace output_test;

namespace {

class SvgOutput : public EngineOutput {
protected:
    // Prints into a file of the given format; the engine's answer.
    bool Write(const std::string &path, int format) {
        ZLNDEVMODE dm{};
        dm.size = sizeof dm;
        dm.outputFormat = format;
        std::strncpy(dm.outputFile, path.c_str(), sizeof dm.outputFile - 1);
        EXPECT_NE(ZLNSETPRINTER("", "file", "", &dm), 0) << LastError();
        return ZLNEXECIMMEDIATE(ZLN_PRINT_COMMAND) != 0;
    }
};

struct PageCase {
    const char *name;
    const char *commands;
    const char *width, *height, *viewBox;
};

class SvgPages : public SvgOutput, public ::testing::WithParamInterface<PageCase> {};

// The user unit is the millimetre and the sheet stands on the paper's
// bottom-left corner whatever the page.
TEST_P(SvgPages, MillimetresFromTheBottomLeftCorner) {
    const PageCase &c = GetParam();
    Run(std::string("%NWP") + c.commands + "%TH1%TE1LC20;20;MY100D");
    ASSERT_TRUE(Write(Path("page.svg"), ZLN_OUTPUT_SVG)) << LastError();
    const SvgDoc svg = ReadSvg(Path("page.svg"));
    ASSERT_TRUE(svg.ok) << svg.error;
    EXPECT_EQ(svg.width, c.width);
    EXPECT_EQ(svg.height, c.height);
    EXPECT_EQ(svg.viewBox, c.viewBox);
    const double height = std::stod(svg.height);
    ASSERT_EQ(svg.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(svg.lines[0].x1, 20);
    EXPECT_DOUBLE_EQ(height - svg.lines[0].y1, 20);
    EXPECT_DOUBLE_EQ(height - svg.lines[0].y2, 120);
    EXPECT_DOUBLE_EQ(svg.lines[0].strokeWidth, 0.18);
}

INSTANTIATE_TEST_SUITE_P(Pages, SvgPages,
                         ::testing::Values(PageCase{"A4", "%PS4%ORP", "210mm", "297mm", "0 0 210 297"},
                                           PageCase{"A4_landscape", "%PS4%ORL", "297mm", "210mm", "0 0 297 210"},
                                           PageCase{"A3", "%PS3%ORP", "297mm", "420mm", "0 0 297 420"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Ticks, a dashed fold line and turned, justified texts: the SVG has every
// line where the PDF has it and every text's baseline where the PDF's first
// glyph stands, to the micrometre.
TEST_F(SvgOutput, AgreesWithThePdfOfTheSameSheet) {
    Run("%NWP%PS4%ORP%TH1%TE1LC20;20;MY200D");
    for (int i = 0; i < 20; ++i) Run("LC20;" + std::to_string(20 + 7.0833 * i) + ";MX8D");
    Run("%TH1%TE3LC20;230;MY10D");
    Run("%TE1%TH2LC30;40;MTF`Arial`PTCSS12;A90;`25`");
    Run("LC45;145;MTPTCSS12;A90;`Scale 1=141.18`");
    Run("LC150;150;MTCBPA90;SS12;`www\nSponsored by:`");
    Run("LC100;50;MTF`Arial,Italic`RBPA0;SS8;`right`");
    ASSERT_TRUE(Write(Path("sheet.svg"), ZLN_OUTPUT_SVG)) << LastError();
    ASSERT_TRUE(Write(Path("sheet.pdf"), ZLN_OUTPUT_PDF)) << LastError();
    const SvgDoc svg = ReadSvg(Path("sheet.svg"));
    ASSERT_TRUE(svg.ok) << svg.error;
    const PdfTrace pdf = TracePdf(Path("sheet.pdf"));
    ASSERT_TRUE(pdf.ok) << pdf.error;

    // The PDF strokes lines of one style as one path of pieces.
    struct Piece {
        double x, y, widthPt;
    };
    std::vector<Piece> starts;
    for (const TraceStroke &s : pdf.strokes)
        for (const TracePoint &p : s.points)
            if (p.move) starts.push_back({p.x, p.y, s.widthPt});
    const double h = 297.0;
    ASSERT_EQ(svg.lines.size(), starts.size());
    for (size_t i = 0; i < svg.lines.size(); ++i) {
        const SvgLine &l = svg.lines[i];
        EXPECT_NEAR(l.x1, starts[i].x * kMmPerPt, 0.001) << i;
        EXPECT_NEAR(h - l.y1, starts[i].y * kMmPerPt, 0.001) << i;
        EXPECT_NEAR(l.strokeWidth, starts[i].widthPt * kMmPerPt, 0.001) << i;
    }
    EXPECT_EQ(svg.lines.back().dash, "3 1.5");
    EXPECT_EQ(svg.lines.front().dash, "");

    // Each text line's baseline start is its first glyph's origin in the PDF.
    ASSERT_EQ(svg.texts.size(), 5u);
    size_t glyph = 0;
    for (const SvgText &t : svg.texts) {
        ASSERT_LT(glyph, pdf.glyphs.size());
        const TraceGlyph &g = pdf.glyphs[glyph];
        EXPECT_NEAR(t.x, g.origin.x * kMmPerPt, 0.001) << t.text;
        EXPECT_NEAR(h - t.y, g.origin.y * kMmPerPt, 0.001) << t.text;
        EXPECT_NEAR(t.fontSize, g.sizePt * kMmPerPt, 0.0001) << t.text;
        glyph += QString::fromStdString(t.text).size();
    }
    EXPECT_EQ(svg.texts[0].text, "25");
    EXPECT_EQ(svg.texts[0].transform.rfind("rotate(-90 ", 0), 0u) << svg.texts[0].transform;
    EXPECT_EQ(svg.texts[4].transform, "");
    EXPECT_EQ(svg.texts[2].text, "www");
    EXPECT_EQ(svg.texts[3].text, "Sponsored by:");
    EXPECT_NE(svg.texts[0].fontFamily.find("Arial"), std::string::npos);
}

// Markup characters in a text stay text; characters XML cannot hold are left
// out rather than making the file unreadable.
TEST_F(SvgOutput, TextsAreEscaped) {
    Run("%NWPLC50;50;MT`a<b>&\"c\"'d'`");
    Run("LC50;60;MT`tab\there\x01\x1f!`");
    Run("LC50;70;MT`caf\xC3\xA9 90\xC2\xB0`");
    ASSERT_TRUE(Write(Path("escaped.svg"), ZLN_OUTPUT_SVG)) << LastError();
    const SvgDoc svg = ReadSvg(Path("escaped.svg"));
    ASSERT_TRUE(svg.ok) << svg.error;
    ASSERT_EQ(svg.texts.size(), 3u);
    EXPECT_EQ(svg.texts[0].text, "a<b>&\"c\"'d'");
    EXPECT_EQ(svg.texts[1].text, "tab\there!");
    EXPECT_EQ(svg.texts[2].text, "caf\xC3\xA9 90\xC2\xB0");
}

// A file that cannot be written is reported and leaves nothing; an unknown
// format is refused before anything is written.
TEST_F(SvgOutput, FailuresLeaveNoFile) {
    Run("%NWP%TH1LC20;20;MY100D");
    const std::string missing = Path("no/such/folder/ruler.svg");
    EXPECT_FALSE(Write(missing, ZLN_OUTPUT_SVG));
    EXPECT_EQ(LastError(), "Cannot write \"" + missing + "\": No such file or directory");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing)));

    const std::string other = Path("other.svg");
    EXPECT_FALSE(Write(other, 7));
    EXPECT_EQ(LastError(), "Unknown output format 7");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(other)));
}

}  // namespace
