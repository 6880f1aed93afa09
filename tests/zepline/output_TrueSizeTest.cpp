// True-size output: a sheet drawn through the C interface, printed into a
// PDF file, measured in the PDF itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <zepline/zepline.h>

#include "output_EngineFixture.h"
#include "output_PdfTrace.h"

using namespace output_test;

namespace {

constexpr double kTolMm = 0.001;

class TrueSize : public EngineOutput {
protected:
    ZLNDEVMODE PdfMode(const std::string &name) {
        ZLNDEVMODE dm{};
        dm.size = sizeof dm;
        const std::string path = Path(name);
        std::strncpy(dm.outputFile, path.c_str(), sizeof dm.outputFile - 1);
        return dm;
    }

    // Prints to a PDF with the given device mode and traces it.
    PdfTrace Print(const ZLNDEVMODE &dm) {
        EXPECT_NE(ZLNSETPRINTER("", "PDF file", "", &dm), 0) << LastError();
        EXPECT_NE(ZLNEXECIMMEDIATE(ZLN_PRINT_COMMAND), 0) << LastError();
        EXPECT_GT(QFileInfo(QString::fromLocal8Bit(dm.outputFile)).size(), 0);
        return TracePdf(dm.outputFile);
    }
};

// The line from (20, 20) to (20, 120) on every page size and orientation.
struct PageCase {
    const char *name;
    const char *commands;
    double widthPt, heightPt;  // the ISO paper, exact (mm / 25.4 * 72)
};

class TrueSizePages : public TrueSize, public ::testing::WithParamInterface<PageCase> {};

TEST_P(TrueSizePages, LineMeasuresOneToOneFromTheBottomLeftCorner) {
    const PageCase &c = GetParam();
    Run(std::string("%NWP") + c.commands);
    Run("%TH1%TE1LC20;20;MY100D");
    PdfTrace t = Print(PdfMode(std::string(c.name) + ".pdf"));
    ASSERT_TRUE(t.ok) << t.error;
    // The page box is the paper to a hundredth of a point, not rounded to whole points.
    EXPECT_NEAR(t.widthPt, c.widthPt, 0.005);
    EXPECT_NEAR(t.heightPt, c.heightPt, 0.005);
    ASSERT_EQ(t.strokes.size(), 1u);
    ASSERT_EQ(t.strokes[0].points.size(), 2u);
    const TracePoint a = t.strokes[0].points[0], b = t.strokes[0].points[1];
    EXPECT_NEAR(a.x * kMmPerPt, 20.0, kTolMm);
    EXPECT_NEAR(a.y * kMmPerPt, 20.0, kTolMm);
    EXPECT_NEAR(b.x * kMmPerPt, 20.0, kTolMm);
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y) * kMmPerPt, 100.0, kTolMm);
    EXPECT_NEAR(t.strokes[0].widthPt * kMmPerPt, 0.18, kTolMm);
}

INSTANTIATE_TEST_SUITE_P(Pages, TrueSizePages,
                         ::testing::Values(PageCase{"A4_portrait", "%PS4%ORP", 595.276, 841.890},
                                           PageCase{"A4_landscape", "%PS4%ORL", 841.890, 595.276},
                                           PageCase{"A3_portrait", "%PS3%ORP", 841.890, 1190.551},
                                           PageCase{"A3_landscape", "%PS3%ORL", 1190.551, 841.890},
                                           PageCase{"A5_portrait", "%PS5%ORP", 419.528, 595.276},
                                           PageCase{"A0_landscape", "%PS0%ORL", 3370.394, 2383.937},
                                           PageCase{"Letter_portrait", "%PSLETTER%ORP", 612, 792},
                                           PageCase{"Letter_landscape", "%PSLETTER%ORL", 792, 612},
                                           PageCase{"Legal_portrait", "%PSLEGAL%ORP", 612, 1008},
                                           PageCase{"Legal_landscape", "%PSLEGAL%ORL", 1008, 612}),
                         [](const auto &info) { return std::string(info.param.name); });

// The printer's device mode names the paper: the sheet keeps its corner and
// its own orientation (the device mode's is the queue's default, and a
// portrait sheet on a landscape page loses its top).
struct PaperCase {
    const char *name;
    const char *paperName;
    double widthMm, heightMm;
    int orientation;
    double pageWidthPt, pageHeightPt;
};

class TrueSizePaper : public TrueSize, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(TrueSizePaper, DeviceModePaperKeepsTheScale) {
    const PaperCase &c = GetParam();
    Run("%NWP%PS4%ORP%TH1LC20;20;MY100D");
    ZLNDEVMODE dm = PdfMode(std::string(c.name) + ".pdf");
    std::strncpy(dm.paperName, c.paperName, sizeof dm.paperName - 1);
    dm.paperWidthMm = c.widthMm;
    dm.paperHeightMm = c.heightMm;
    dm.orientation = c.orientation;
    PdfTrace t = Print(dm);
    ASSERT_TRUE(t.ok) << t.error;
    EXPECT_NEAR(t.widthPt, c.pageWidthPt, 0.005);
    EXPECT_NEAR(t.heightPt, c.pageHeightPt, 0.005);
    ASSERT_EQ(t.strokes.size(), 1u);
    const TracePoint a = t.strokes[0].points[0], b = t.strokes[0].points[1];
    EXPECT_NEAR(a.x * kMmPerPt, 20.0, kTolMm);
    EXPECT_NEAR(a.y * kMmPerPt, 20.0, kTolMm);
    EXPECT_NEAR((b.y - a.y) * kMmPerPt, 100.0, kTolMm);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, TrueSizePaper,
    ::testing::Values(PaperCase{"Letter", "Letter", 0, 0, 0, 612, 792},
                      PaperCase{"Letter_landscape_default", "Letter", 0, 0, ZLN_DM_LANDSCAPE, 612, 792},
                      PaperCase{"A3_by_name", "a3", 0, 0, ZLN_DM_PORTRAIT, 841.890, 1190.551},
                      PaperCase{"A4_landscape_default", "", 210, 297, ZLN_DM_LANDSCAPE, 595.276, 841.890},
                      PaperCase{"Legal_mm", "", 215.9, 355.6, 0, 612, 1008},
                      PaperCase{"Custom_mm", "", 200, 250, ZLN_DM_PORTRAIT, 566.929, 708.661},
                      PaperCase{"Unknown_name_takes_sheet", "Papyrus", 0, 0, 0, 595.276, 841.890}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TrueSize, TwelvePointTextIsTwelvePointsHighInLiberationSans) {
    Run("%NWP%PS4%ORPLC50;60;MTLBF`Arial`SS12;A0;`H`");
    Run("LC50;80;MTLBF`Arial,Italic`SS6;A0;`H`");
    PdfTrace t = Print(PdfMode("text.pdf"));
    ASSERT_TRUE(t.ok) << t.error;
    ASSERT_EQ(t.glyphs.size(), 2u);
    EXPECT_NEAR(t.glyphs[0].sizePt, 12.0, 1e-6);
    EXPECT_EQ(t.glyphs[0].font, "LiberationSans");
    EXPECT_NEAR(t.glyphs[0].origin.x * kMmPerPt, 50.0, kTolMm);
    EXPECT_NEAR(t.glyphs[1].sizePt, 6.0, 1e-6);
    EXPECT_EQ(t.glyphs[1].font, "LiberationSans-Italic");
}

// Justification about the pen: along the text by the glyphs' ends; across
// it T puts the top of the ascent, M the middle of the text box (ascent to
// descent) and B the baseline at the pen.
struct JustCase {
    const char *name;
    const char *just;
    double alongFraction;  // where the anchor lies along the text: 0 start, 0.5 middle, 1 end
};

class TrueSizeJustification : public TrueSize, public ::testing::WithParamInterface<JustCase> {};

TEST_P(TrueSizeJustification, AnchorSitsWhereTheLettersSay) {
    const JustCase &c = GetParam();
    for (double angle : {0.0, 90.0, 30.0}) {
        SCOPED_TRACE(angle);
        ZLNTERMINATE();
        ZLNRUNCHILD(0, 0);
        ZLNINITIALISE();
        const std::string text = "TP" + std::string(c.just) + "F`Arial`SS10;A" + std::to_string(angle) + ";`HHH`";
        Run("%NWP%PS4%ORPLC100;150;M" + text);
        PdfTrace t = Print(PdfMode(std::string(c.name) + std::to_string(int(angle)) + ".pdf"));
        ASSERT_TRUE(t.ok) << t.error;
        ASSERT_EQ(t.glyphs.size(), 3u);
        const TraceGlyph &first = t.glyphs.front(), &last = t.glyphs.back();
        const double rad = angle * M_PI / 180.0;
        EXPECT_NEAR(first.dirX, std::cos(rad), 1e-6);
        EXPECT_NEAR(first.dirY, std::sin(rad), 1e-6);
        const double endX = last.origin.x + last.advanceEm * last.sizePt * last.dirX;
        const double endY = last.origin.y + last.advanceEm * last.sizePt * last.dirY;
        const double ax = first.origin.x + (endX - first.origin.x) * c.alongFraction;
        const double ay = first.origin.y + (endY - first.origin.y) * c.alongFraction;
        // The anchor lies on the text's line through the baseline, shifted
        // across by a fixed amount that depends only on B/M/T: measure it.
        const double acrossMm =
            (-(100 / kMmPerPt - ax) * std::sin(rad) + (150 / kMmPerPt - ay) * std::cos(rad)) * kMmPerPt;
        const double alongMm =
            ((100 / kMmPerPt - ax) * std::cos(rad) + (150 / kMmPerPt - ay) * std::sin(rad)) * kMmPerPt;
        EXPECT_NEAR(alongMm, 0.0, kTolMm);
        // 10 pt Liberation Sans: ascent 0.905 em, descent 0.212 em (3.5278 mm em).
        const double em = 10 * kMmPerPt;
        double expectAcross = 0;
        if (std::strchr(c.just, 'T')) expectAcross = 0.905 * em;
        if (std::strchr(c.just, 'B')) expectAcross = 0;  // on the baseline
        if (std::strchr(c.just, 'M')) expectAcross = (0.905 - 0.212) / 2 * em;
        EXPECT_NEAR(acrossMm, expectAcross, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Justifications, TrueSizeJustification,
                         ::testing::Values(JustCase{"LB", "LB", 0.0}, JustCase{"CB", "CB", 0.5},
                                           JustCase{"RB", "RB", 1.0}, JustCase{"LM", "LM", 0.0},
                                           JustCase{"CM", "CM", 0.5}, JustCase{"RT", "RT", 1.0},
                                           JustCase{"CT", "CT", 0.5}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TrueSize, LineFeedStartsANewLineBelowInTheTextsDirection) {
    Run("%NWP%PS4%ORPLC100;150;MTPLTF`Arial`SS10;A90;`A\nB`");
    PdfTrace t = Print(PdfMode("lines.pdf"));
    ASSERT_TRUE(t.ok) << t.error;
    ASSERT_EQ(t.glyphs.size(), 2u);
    // Written upwards, "below" is to the right; both lines start at the pen's Y.
    EXPECT_NEAR(t.glyphs[0].origin.y, t.glyphs[1].origin.y, 1e-6);
    const double gapMm = (t.glyphs[1].origin.x - t.glyphs[0].origin.x) * kMmPerPt;
    EXPECT_GT(gapMm, 10 * kMmPerPt);        // more than the em
    EXPECT_LT(gapMm, 1.3 * 10 * kMmPerPt);  // a single line spacing
}

TEST_F(TrueSize, TextsBeyondTheFontStillComeOut) {
    // A degree sign from the program's 8-bit code page, and a Hebrew letter
    // that Liberation Sans lacks (another font or the missing-glyph box).
    Run("%NWP%PS4%ORPLC50;60;MTLBF`Arial`SS12;A0;`90\xB0`");
    Run("LC50;90;MTLBF`Arial`SS12;A0;`A\xD7\x90`");
    PdfTrace t = Print(PdfMode("fallback.pdf"));
    ASSERT_TRUE(t.ok) << t.error;
    ASSERT_EQ(t.glyphs.size(), 5u);
    EXPECT_EQ(t.glyphs[2].unicode, "\xC2\xB0");
    EXPECT_EQ(t.glyphs[2].font, "LiberationSans");
    // The runs of each font come one after the other; "A" starts the line.
    auto a = std::find_if(t.glyphs.begin() + 3, t.glyphs.end(), [](const TraceGlyph &g) { return g.unicode == "A"; });
    ASSERT_NE(a, t.glyphs.end());
    EXPECT_EQ(a->font, "LiberationSans");
    EXPECT_NEAR(a->origin.x * kMmPerPt, 50.0, kTolMm);
}

TEST_F(TrueSize, DashedAndThickLinesKeepTheirEnds) {
    Run("%NWP%PS4%ORP%TH3%TE3LC30;40;MX100D");
    PdfTrace t = Print(PdfMode("dashed.pdf"));
    ASSERT_TRUE(t.ok) << t.error;
    ASSERT_EQ(t.strokes.size(), 1u);
    const TracePoint a = t.strokes[0].points.front(), b = t.strokes[0].points.back();
    EXPECT_NEAR(a.x * kMmPerPt, 30.0, kTolMm);
    EXPECT_NEAR(b.x * kMmPerPt, 130.0, kTolMm);
    EXPECT_NEAR(a.y * kMmPerPt, 40.0, kTolMm);
    EXPECT_NEAR(t.strokes[0].widthPt * kMmPerPt, 0.5, kTolMm);
}

// Output that cannot be made fails with a message and leaves no file.
// What a PDF reader finds at a path of the file's objects ("trailer/Root").
std::string MutoolShow(const std::string &file, const std::string &path) {
    QProcess mutool;
    mutool.start(QStringLiteral("mutool"),
                 {QStringLiteral("show"), QString::fromStdString(file), QString::fromStdString(path)});
    if (!mutool.waitForFinished(60000) || mutool.exitCode() != 0)
        return "mutool failed: " + mutool.errorString().toStdString();
    return mutool.readAllStandardOutput().toStdString();
}

// Viewers print it at actual size on paper of its size, and show its title;
// neither changes a byte of the page.
TEST_F(TrueSize, PdfAsksForActualSizeAndCarriesItsTitle) {
    Run("%NWP%PS4%ORP%TH1%TE1LC20;20;MY100D");
    Run("LC30;30;MTF`Arial`PTCSS12;A90;`25`");
    const std::string plain = Path("plain.pdf");
    Print(PdfMode("plain.pdf"));
    Run("%TITLE`Ruler 1:141.18 \xE2\x80\x93 Plan A`");
    const std::string titled = Path("titled.pdf");
    Print(PdfMode("titled.pdf"));

    for (const std::string &file : {plain, titled}) {
        SCOPED_TRACE(file);
        const std::string preferences = MutoolShow(file, "trailer/Root/ViewerPreferences");
        EXPECT_NE(preferences.find("/PrintScaling /None"), std::string::npos) << preferences;
        EXPECT_NE(preferences.find("/PickTrayByPDFSize true"), std::string::npos) << preferences;
        EXPECT_NE(MutoolShow(file, "trailer/Root/Pages").find("/Count 1"), std::string::npos);
    }
    // mutool writes a text string of other than ASCII as UTF-16 in hex.
    const std::string title = MutoolShow(titled, "trailer/Info/Title");
    EXPECT_NE(title.find(
                  "<FEFF00520075006C0065007200200031003A003100340031002E003100380020201300200050006C0061006E00200041>"),
              std::string::npos)
        << title;
    const std::string untitled = MutoolShow(plain, "trailer/Info/Title");
    EXPECT_EQ(untitled.find("FEFF0052"), std::string::npos) << untitled;
    const std::string page = MutoolShow(plain, "pages/1/Contents");
    EXPECT_EQ(MutoolShow(titled, "pages/1/Contents"), page);
    EXPECT_EQ(page.find("mutool failed"), std::string::npos) << page;

    // A new page forgets the title.
    Run("%NWPLC20;20;MY100D");
    Print(PdfMode("next.pdf"));
    EXPECT_EQ(MutoolShow(Path("next.pdf"), "trailer/Info/Title"), untitled);
}

TEST_F(TrueSize, PrintWithoutPrinterFails) {
    Run("%NWPLC20;20;MY100D");
    EXPECT_EQ(ZLNEXECIMMEDIATE(ZLN_PRINT_COMMAND), 0);
    EXPECT_NE(LastError().find("printer"), std::string::npos) << LastError();
}

TEST_F(TrueSize, UnwritableFileFailsAndNamesIt) {
    Run("%NWPLC20;20;MY100D");
    ZLNDEVMODE dm = PdfMode("no such folder/out.pdf");
    ASSERT_NE(ZLNSETPRINTER("", "PDF file", "", &dm), 0);
    EXPECT_EQ(ZLNEXECIMMEDIATE(ZLN_PRINT_COMMAND), 0);
    EXPECT_NE(LastError().find("no such folder/out.pdf"), std::string::npos) << LastError();
    EXPECT_FALSE(QFileInfo::exists(QString::fromLocal8Bit(dm.outputFile)));
}

TEST_F(TrueSize, UnknownPrinterQueueFails) {
    Run("%NWPLC20;20;MY100D");
    ZLNDEVMODE dm{};
    dm.size = sizeof dm;
    ASSERT_NE(ZLNSETPRINTER("", "no-such-queue-4711", "", &dm), 0);
    EXPECT_EQ(ZLNEXECIMMEDIATE(ZLN_PRINT_COMMAND), 0);
    EXPECT_NE(LastError().find("no-such-queue-4711"), std::string::npos) << LastError();
}

}  // namespace
