// Drawings from files the tests make: PDF pages with boxes, turns, user
// units and viewports; pictures with and without their resolution; files
// that are no drawing or cannot be opened.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <string>

#include "drawing/Drawing.h"
#include "tests/support/MiniPdf.h"

using namespace drawing;

namespace {

constexpr double kPt = 25.4 / 72;

class DrawingFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string Path(const char *name) const { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }
    std::string WritePdf(const char *name, const std::vector<minipdf::Page> &pages) const {
        EXPECT_TRUE(minipdf::Write(Path(name), minipdf::Pdf(pages)));
        return Path(name);
    }
    QTemporaryDir dir_;
};

// ---- Pages ----

TEST_F(DrawingFiles, PagesKeepTheirBoxTurnAndUserUnit) {
    minipdf::Page a4, turned, large, cropped;
    turned.rotate = 90;
    large.mediaBox = "0 0 1000 500";
    large.extra = "/UserUnit 2";
    cropped.extra = "/CropBox [100 100 300 400]";
    const OpenResult r = OpenDrawing(WritePdf("pages.pdf", {a4, turned, large, cropped}));
    ASSERT_TRUE(r.ok()) << r.message;
    ASSERT_EQ(r.drawing.PageCount(), 4);
    EXPECT_EQ(r.drawing.kind, FileKind::Pdf);
    struct Want {
        double w, h;
    };
    const Want want[] = {{210, 297}, {297, 210}, {2000 * kPt, 1000 * kPt}, {200 * kPt, 300 * kPt}};
    for (int page = 1; page <= 4; ++page) {
        const PageBox &box = r.drawing.Page(page)->box;
        EXPECT_NEAR(box.ShownWidthMm(), want[page - 1].w, 1e-3) << page;
        EXPECT_NEAR(box.ShownHeightMm(), want[page - 1].h, 1e-3) << page;
    }
    EXPECT_EQ(r.drawing.Page(0), nullptr);
    EXPECT_EQ(r.drawing.Page(5), nullptr);
}

// ---- Viewports: the scale a page carries ----

struct ViewportCase {
    const char *what;
    std::string mediaBox;
    int rotate;
    std::string extra;  // /UserUnit
    std::string unit, subUnit;
    double factor;  // /C: units per user space unit
    double ratio;
    UnitKind kind;
};

class ViewportTest : public DrawingFiles, public ::testing::WithParamInterface<ViewportCase> {};

TEST_P(ViewportTest, ReadsTheScaleOfTheMeasureDictionary) {
    const ViewportCase &c = GetParam();
    minipdf::Page page;
    page.mediaBox = c.mediaBox;
    page.rotate = c.rotate;
    page.extra = c.extra + " /VP [" + minipdf::Viewport("0 0 100 50", c.unit, c.factor, c.subUnit) +
                 " << /Type /Viewport /BBox [0 0 10 10] /Measure << /Subtype /GEO >> >> ]";
    const OpenResult r = OpenDrawing(WritePdf("vp.pdf", {page}));
    ASSERT_TRUE(r.ok()) << r.message;
    const auto &viewports = r.drawing.Page(1)->viewports;
    ASSERT_EQ(viewports.size(), 1u) << "a geographic measure is no scale";
    EXPECT_NEAR(viewports[0].scale.ratio, c.ratio, c.ratio * 1e-9) << c.what;
    EXPECT_EQ(viewports[0].scale.kind, c.kind) << c.what;
    EXPECT_EQ(viewports[0].name, "Plan");
}

INSTANTIATE_TEST_SUITE_P(
    Measures, ViewportTest,
    ::testing::Values(
        // 1:50 in millimetres: a point of paper is 50 points of the drawing.
        ViewportCase{"mm", "0 0 595 842", 0, "", "mm", "", kPt * 50, 50, UnitKind::Metric},
        ViewportCase{"m", "0 0 595 842", 0, "", "m", "", kPt * 100 / 1000, 100, UnitKind::Metric},
        // 1" = 10': a point (1/72") is 10/72 feet.
        ViewportCase{"ft", "0 0 595 842", 0, "", "ft", "", 10.0 / 72, 120, UnitKind::DecimalFeet},
        ViewportCase{"ft and in", "0 0 595 842", 0, "", "ft", "in", 4.0 / 72, 48, UnitKind::FeetInches},
        ViewportCase{"in", "0 0 595 842", 0, "", "in", "", 48.0 / 72, 48, UnitKind::FeetInches},
        // Points of the drawing per point of paper.
        ViewportCase{"pt", "0 0 595 842", 0, "", "pt", "", 20, 20, UnitKind::FeetInches},
        // A user unit of 2: each unit is 2/72 inch of paper.
        ViewportCase{"user unit", "0 0 595 842", 0, "/UserUnit 2", "mm", "", 2 * kPt * 50, 50, UnitKind::Metric},
        ViewportCase{"turned page", "0 0 842 595", 90, "", "mm", "", kPt * 20, 20, UnitKind::Metric}));

// The distance (/D) and area (/A) formats: their factors take /X's units to
// their own; absent or unreadable ones follow /X.
struct FactorsCase {
    const char *what;
    const char *xUnit;
    double xC;
    const char *dUnit;  // "" for no /D
    double dC;          // below 0: a /C that is no number
    const char *aUnit;  // "" for no /A
    double aC;
    double lineMm;     // a line of 100 paper mm
    double squareMm2;  // a square of 10 paper mm
};

std::string Num(double v) {
    char c[64];
    const auto end = std::to_chars(c, c + sizeof c, v, std::chars_format::fixed).ptr;
    return std::string(c, end);
}

std::string FormatArray(const char *unit, double c) {
    return std::string("[<< /Type /NumberFormat /U (") + unit + ") /C " + (c < 0 ? "(bad)" : Num(c)) + " >>]";
}

class MeasureFactorsTest : public DrawingFiles, public ::testing::WithParamInterface<FactorsCase> {};

TEST_P(MeasureFactorsTest, DistancesAndAreasUseTheFilesOwnFactors) {
    const FactorsCase &c = GetParam();
    std::string measure = std::string("<< /Type /Measure /Subtype /RL /R (scale) /X ") + FormatArray(c.xUnit, c.xC);
    if (*c.dUnit) measure += std::string(" /D ") + FormatArray(c.dUnit, c.dC);
    if (*c.aUnit) measure += std::string(" /A ") + FormatArray(c.aUnit, c.aC);
    minipdf::Page page;
    page.extra = "/VP [<< /Type /Viewport /BBox [0 0 595 842] /Measure " + measure + " >> >>]";
    const OpenResult r = OpenDrawing(WritePdf("factors.pdf", {page}));
    ASSERT_TRUE(r.ok()) << r.message;
    ASSERT_EQ(r.drawing.Page(1)->viewports.size(), 1u) << c.what;
    const DrawingScale scale = r.drawing.Page(1)->viewports[0].scale;
    EXPECT_NEAR(MeasurePolyline({{10, 10}, {110, 10}}, scale).value, c.lineMm, c.lineMm * 1e-9) << c.what;
    EXPECT_NEAR(MeasureArea({{10, 10}, {20, 10}, {20, 20}, {10, 20}}, scale).value, c.squareMm2, c.squareMm2 * 1e-9)
        << c.what;
}

constexpr double kIn = 1.0 / 72;  // inches per point

INSTANTIATE_TEST_SUITE_P(
    Formats, MeasureFactorsTest,
    ::testing::Values(
        // In points: 1:50, no /D or /A.
        FactorsCase{"pt, /D /A absent", "pt", 50, "", 0, "", 0, 5000, 250000},
        FactorsCase{"pt, /D in in, /A in sq in", "pt", 20, "in", kIn, "sq in", kIn *kIn, 2000, 40000},
        FactorsCase{"pt, own distance factor", "pt", 20, "pt", 0.5, "", 0, 1000, 40000},
        // In inches: 1/4" = 1' (1:48), /D and /A in feet.
        FactorsCase{"in, /D in ft, /A in sq ft", "in", 48 * kIn, "ft", 1.0 / 12, "sq ft", 1.0 / 144, 4800,
                    100 * 48 * 48},
        // The file's own: an inch of /X is a foot of distance, a square inch of /X a square foot.
        // "ft²" with ² in the PDF text encoding.
        FactorsCase{"in, own factors", "in", kIn, "ft", 1, "ft\262", 1, 1200, 100 * 144},
        FactorsCase{"in, /A in ft2", "in", kIn, "", 0, "FT2", 1, 100, 100 * 144},
        // In millimetres: 1:100, /D in m, /A in square metres, hectares.
        FactorsCase{"mm, /D in m, /A in sq m", "mm", kPt * 100, "m", 0.001, "sq m", 1e-6, 10000, 1e6},
        FactorsCase{"mm, /A in ha", "mm", kPt * 100, "", 0, "ha", 1e-10, 10000, 1e6},
        FactorsCase{"mm, own factors", "mm", kPt * 100, "mm", 0.5, "sq mm", 0.25, 5000, 250000},
        FactorsCase{"m, /A in acres", "m", kPt * 100 / 1000, "m", 1, "acres", 1 / 4046.8564224, 10000, 1e6},
        // Unreadable ones follow /X.
        FactorsCase{"mm, /D of unknown unit", "mm", kPt * 100, "furlong", 3, "sq yards", 2, 10000, 1e6},
        FactorsCase{"mm, /D and /A not numbers", "mm", kPt * 100, "mm", -1, "sq mm", -1, 10000, 1e6},
        FactorsCase{"mm, /D and /A zero", "mm", kPt * 100, "mm", 0, "sq mm", 0, 10000, 1e6}));

TEST_F(DrawingFiles, ViewportsLieWhereTheTurnedPageShowsThem) {
    minipdf::Page page;
    page.mediaBox = "0 0 200 100";
    page.rotate = 90;
    page.extra = "/VP [" + minipdf::Viewport("0 0 50 20", "mm", kPt * 50) + "]";
    const OpenResult r = OpenDrawing(WritePdf("turned.pdf", {page}));
    ASSERT_TRUE(r.ok()) << r.message;
    const RectMm rect = r.drawing.Page(1)->viewports.at(0).rect;
    // The box's bottom-left corner is shown top-left.
    EXPECT_NEAR(rect.left, 0, 1e-9);
    EXPECT_NEAR(rect.right, 20 * kPt, 1e-9);
    EXPECT_NEAR(rect.bottom, 150 * kPt, 1e-9);
    EXPECT_NEAR(rect.top, 200 * kPt, 1e-9);
}

// ---- Pictures ----

struct PictureCase {
    const char *format;
    int width, height;
    int dotsPerMetre;  // 0: the picture states none
    OpenError error;
    double widthMm;
};

class PictureTest : public DrawingFiles, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureTest, PageSizeComesFromPixelsAndResolution) {
    const PictureCase &c = GetParam();
    QImage image(c.width, c.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (c.dotsPerMetre) {
        image.setDotsPerMeterX(c.dotsPerMetre);
        image.setDotsPerMeterY(c.dotsPerMetre);
    }
    const std::string path = Path((std::string("picture.") + c.format).c_str());
    ASSERT_TRUE(image.save(QString::fromStdString(path), c.format));
    if (!c.dotsPerMetre) {
        // Qt writes its own default resolution; strip what says it.
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const qsizetype at = bytes.indexOf("pHYs");
        if (at > 0) bytes.replace(at + 12, 1, "\0", 1);  // unit: none (an aspect ratio only)
        if (bytes.startsWith("\xff\xd8\xff\xe0")) bytes[13] = 0;
        file.seek(0);
        file.write(bytes);
    }
    const OpenResult r = OpenDrawing(path);
    ASSERT_EQ(r.error, c.error) << r.message;
    if (c.error == OpenError::NoResolution) {
        EXPECT_EQ(r.drawing.pixelWidth, c.width);
        // Asked and given: 300 dots per inch.
        OpenOptions given;
        given.dpi = 300;
        const OpenResult again = OpenDrawing(path, given);
        ASSERT_TRUE(again.ok()) << again.message;
        EXPECT_NEAR(again.drawing.Page(1)->box.ShownWidthMm(), c.width / 300.0 * 25.4, 1e-9);
        return;
    }
    if (c.error != OpenError::None) return;
    EXPECT_EQ(r.drawing.kind, FileKind::Image);
    EXPECT_NEAR(r.drawing.Page(1)->box.ShownWidthMm(), c.widthMm, 0.01) << c.format;
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureTest,
                         ::testing::Values(
                             // 11811 dots a metre is 300 dpi: 600 pixels are 50.8 mm.
                             PictureCase{"png", 600, 300, 11811, OpenError::None, 50.8},
                             PictureCase{"jpg", 600, 300, 11811, OpenError::None, 50.8},
                             PictureCase{"tiff", 600, 300, 11811, OpenError::None, 50.8},
                             PictureCase{"png", 60, 30, 0, OpenError::NoResolution, 0},
                             PictureCase{"jpg", 60, 30, 0, OpenError::NoResolution, 0},
                             // 1 dot a metre (0.0254 dpi) and a million dpi are no scan's.
                             PictureCase{"png", 60, 30, 1, OpenError::BadResolution, 0},
                             PictureCase{"png", 60, 30, 40000000, OpenError::BadResolution, 0}));

// A picture's header saying 30000 x 30000 pixels is refused before anything is decoded.
TEST_F(DrawingFiles, AHugePictureIsRefusedFromItsHeader) {
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::black);
    const std::string path = Path("huge.png");
    ASSERT_TRUE(small.save(QString::fromStdString(path), "png"));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // IHDR's width and height (its CRC no longer matches, which the size reading does not check).
    const char size[] = {0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30};
    bytes.replace(16, 8, size, 8);
    file.seek(0);
    file.write(bytes);
    file.close();
    const OpenResult r = OpenDrawing(path);
    EXPECT_TRUE(r.error == OpenError::TooLarge || r.error == OpenError::Damaged) << r.message;
    EXPECT_FALSE(r.message.empty());
}

// ---- Files that are no drawing, or that cannot be opened ----

TEST_F(DrawingFiles, BadFilesAreRefusedWithAReason) {
    const std::string text = Path("notes.pdf");
    minipdf::Write(text, "these are not the drawings you are looking for\n");
    EXPECT_EQ(OpenDrawing(text).error, OpenError::NotADrawing);

    const std::string damaged = Path("damaged.pdf");
    minipdf::Write(damaged, "%PDF-1.7\n1 0 obj << /Type /Catalog /Pages 2 0 R\nstream\n\x01\x02");
    const OpenResult d = OpenDrawing(damaged);
    EXPECT_TRUE(d.error == OpenError::Damaged || d.error == OpenError::NoPages) << d.message;

    EXPECT_EQ(OpenDrawing(Path("missing.pdf")).error, OpenError::Unreadable);
    EXPECT_EQ(OpenDrawing(dir_.path().toStdString()).error, OpenError::Unreadable);
    const std::string empty = Path("empty.pdf");
    minipdf::Write(empty, "");
    EXPECT_EQ(OpenDrawing(empty).error, OpenError::NotADrawing);
}

TEST_F(DrawingFiles, AnEncryptedPdfAsksForItsPassword) {
    const std::string plain = WritePdf("plain.pdf", {minipdf::Page{}});
    const std::string locked = Path("locked.pdf");
    const int status =
        QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--encrypt"), QStringLiteral("secret"),
                                                   QStringLiteral("owner"), QStringLiteral("256"), QStringLiteral("--"),
                                                   QString::fromStdString(plain), QString::fromStdString(locked)});
    if (status < 0) GTEST_SKIP() << "qpdf (the tool) is not installed";
    ASSERT_EQ(status, 0);
    const OpenResult none = OpenDrawing(locked);
    EXPECT_EQ(none.error, OpenError::NeedsPassword);
    EXPECT_EQ(none.message, "\"locked.pdf\" is locked: it needs a password");
    OpenOptions wrong;
    wrong.password = "guess";
    EXPECT_EQ(OpenDrawing(locked, wrong).error, OpenError::WrongPassword);
    OpenOptions right;
    right.password = "secret";
    const OpenResult opened = OpenDrawing(locked, right);
    ASSERT_TRUE(opened.ok()) << opened.message;
    EXPECT_EQ(opened.drawing.PageCount(), 1);
}

// ---- Save Scales Into a Copy ----

std::string Bytes(const std::string &path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Every object of a PDF on one line each, as a second PDF reader sees them.
std::string MutoolObjects(const std::string &path) {
    QProcess mutool;
    mutool.start(QStringLiteral("mutool"),
                 {QStringLiteral("show"), QString::fromStdString(path), QStringLiteral("grep")});
    if (!mutool.waitForFinished(30000)) return {};
    return mutool.readAllStandardOutput().toStdString();
}

CopyContents Contents() {
    CopyContents c;
    PageScales first;
    first.page = DrawingScale{50, UnitKind::Metric};
    first.areas.push_back({{100, 100, 200, 200}, {20, UnitKind::Metric}, "Detail"});
    PageScales second;
    second.page = DrawingScale{48, UnitKind::FeetInches};
    c.scales = {{1, first}, {2, second}};
    Measurement line;
    line.points = {{20, 20}, {120, 20}};
    line.measured = MeasurePolyline(line.points, *first.page);
    Measurement area;
    area.kind = MeasureKind::Area;
    area.page = 2;
    area.points = {{10, 10}, {110, 10}, {110, 60}, {10, 60}};
    area.measured = MeasureArea(area.points, *second.page);
    Measurement path;
    path.page = 2;
    path.points = {{10, 10}, {20, 10}, {20, 30}};
    path.measured = MeasurePolyline(path.points, *second.page);
    c.measurements = {line, area, path};
    return c;
}

TEST_F(DrawingFiles, TheCopyCarriesTheScalesAndMeasurementsAndTheOriginalStays) {
    minipdf::Page upright, turned;
    turned.rotate = 90;
    turned.extra = "/Annots []";
    const std::string plan = WritePdf("plan.pdf", {upright, turned});
    const std::string before = Bytes(plan);
    const std::string copy = Path("plan-scaled.pdf");
    const SaveResult saved = SaveScalesIntoCopy(plan, copy, Contents());
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(Bytes(plan), before) << "the original is never changed";

    // Read back by this reader: the scales where they were set.
    const OpenResult r = OpenDrawing(copy);
    ASSERT_TRUE(r.ok()) << r.message;
    const auto &first = r.drawing.Page(1)->viewports;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[0].scale.ratio, 50, 1e-9);
    EXPECT_NEAR(first[0].rect.right, 210, 1e-3);
    EXPECT_NEAR(first[1].scale.ratio, 20, 1e-9);
    EXPECT_NEAR(first[1].rect.left, 100, 1e-4);
    EXPECT_NEAR(first[1].rect.top, 200, 1e-4);
    EXPECT_EQ(first[1].name, "Detail");
    const auto &second = r.drawing.Page(2)->viewports;
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0].scale.ratio, 48, 1e-9);
    EXPECT_EQ(second[0].scale.kind, UnitKind::FeetInches);
    EXPECT_NEAR(second[0].rect.right, 297, 1e-3) << "the turned page's viewport covers it as shown";

    // Read back by a second PDF reader.
    const std::string objects = MutoolObjects(copy);
    if (objects.empty()) GTEST_SKIP() << "mutool is not installed";
    for (const char *part : {"/Subtype/RL", "/R(1:50)", "/R(1/4\" = 1')", "/Subtype/Line", "/IT/LineDimension",
                             "/Contents(5000 mm)", "/Subtype/Polygon", "/IT/PolygonDimension", "/Subtype/PolyLine",
                             "/U(ft)", "/U(in)", "/U(sq ft)", "/Name(Detail)"})
        EXPECT_NE(objects.find(part), std::string::npos) << part << "\n" << objects;
}

// Page 1's scale and its line only.
CopyContents FirstPageOnly() {
    CopyContents c = Contents();
    c.scales.resize(1);
    c.measurements.resize(1);
    return c;
}

TEST_F(DrawingFiles, TheCopyIsNeverWrittenOverItsDrawing) {
    const std::string plan = WritePdf("plan.pdf", {minipdf::Page{}});
    const std::string before = Bytes(plan);
    const std::string link = Path("link.pdf");
    ASSERT_TRUE(QFile::link(QString::fromStdString(plan), QString::fromStdString(link)));
    for (const std::string &target : {plan, link, Path("./plan.pdf")}) {
        const SaveResult saved = SaveScalesIntoCopy(plan, target, FirstPageOnly());
        EXPECT_FALSE(saved.ok) << target;
        EXPECT_NE(saved.error.find("over the drawing itself"), std::string::npos) << saved.error;
    }
    EXPECT_EQ(Bytes(plan), before);
    // A folder that cannot be written leaves nothing behind and says why.
    // A page the drawing does not have.
    const SaveResult beyond = SaveScalesIntoCopy(plan, Path("beyond.pdf"), Contents());
    EXPECT_FALSE(beyond.ok);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("beyond.pdf"))));
    const SaveResult nowhere = SaveScalesIntoCopy(plan, "/nonexistent/copy.pdf", FirstPageOnly());
    EXPECT_FALSE(nowhere.ok);
    EXPECT_EQ(nowhere.error, "cannot write \"/nonexistent/copy.pdf\": No such file or directory");
}

// A drawing that had to be repaired to be read still gives a copy readers take without repair.
TEST_F(DrawingFiles, TheCopyOfARepairedPdfIsWhole) {
    const std::string broken = Path("broken.pdf");
    std::string bytes = minipdf::Pdf({minipdf::Page{}});
    bytes.erase(bytes.find("xref"));  // no cross-reference table, no trailer
    bytes += "trailer << /Root 1 0 R >>\n%%EOF\n";
    minipdf::Write(broken, bytes);
    const std::string copy = Path("copy.pdf");
    const SaveResult saved = SaveScalesIntoCopy(broken, copy, FirstPageOnly());
    ASSERT_TRUE(saved.ok) << saved.error;
    const int status =
        QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--check"), QString::fromStdString(copy)});
    if (status < 0) GTEST_SKIP() << "qpdf (the tool) is not installed";
    EXPECT_EQ(status, 0) << "qpdf --check finds the copy damaged";
}

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
