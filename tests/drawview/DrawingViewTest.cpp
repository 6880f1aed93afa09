// The drawing view offscreen: files opened and refused, pages shown upright
// where the renderer drew them, clicks and keys turned into page points
// within a screen pixel, tiles kept within their budget.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

#include "DrawingFiles.h"
#include "drawview/DrawingDocument.h"
#include "drawview/DrawingPanel.h"
#include "drawview/DrawingView.h"
#include "drawview/TileCache.h"
#include "platform/MessageBox.h"
#include "tests/support/Application.h"

namespace {

using drawview::DrawingDocument;
using drawview::DrawingView;
using drawview::OpenStatus;

// Page 1: 200 x 100 pt, a red vertical line at x = 50 from y = 0 to 100.
// Page 2: the same page turned a quarter clockwise (/Rotate 90), shown 100 x 200.
const std::string kLine = "1 0 0 RG 2 w 50 0 m 50 100 l S";

// The folder belongs to one test: gtest builds a fresh fixture for each, and QTemporaryDir removes
// the folder when the fixture goes. In ViewTest the document and the view are members of the
// derived class, so they are destroyed before the folder they were read from.
class Scratch : public ::testing::Test {
protected:
    QString Path(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Gives back the full path, so a call can stand directly as the argument of an opening call.
    QString Write(const char *name, const std::string &bytes) const {
        testsupport::WriteFile(Path(name).toStdString(), bytes);
        return Path(name);
    }
    // Both pages have the same box and the same content; the turn alone differs, so a difference
    // between them comes from the rotation. The name is fixed, which lets a test reach the file
    // again through Path("plan.pdf").
    QString TwoPagePdf() const {
        return Write("plan.pdf", drawtest::MinimalPdf({{200, 100, 0, kLine}, {200, 100, 90, kLine}}));
    }
    QTemporaryDir dir_;
};

// The status comes back through the reference and the document through the pointer, which is null
// on a refusal. The resolution matters for pictures: there 0 is refused as BadResolution, while
// PDFs open here with the default 0.
std::unique_ptr<DrawingDocument> Open(const QString &path, OpenStatus &status, const QString &password = {},
                                      double dpi = 0) {
    return DrawingDocument::Open({path, password, dpi}, status);
}

// ---- Files ----

struct BadFile {
    // Printed when the status is wrong, to tell which case failed.
    const char *what;
    std::string bytes;
    OpenStatus expected;
};

class BadFiles : public Scratch, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, AreRefusedWithTheirReason) {
    const QString path = Write("file", GetParam().bytes);
    // Starts as Ok, which no case expects, so a refusal that forgets to set the status fails the
    // test.
    OpenStatus status = OpenStatus::Ok;
    EXPECT_EQ(Open(path, status), nullptr);
    EXPECT_EQ(status, GetParam().expected) << GetParam().what;
    EXPECT_FALSE(drawview::OpenStatusText(status, QStringLiteral("file"), {}).isEmpty());
}

// The start of a file decides what it is taken for: plain words and an empty file are not
// drawings, while a file that begins as a PDF or PNG and then breaks off is Damaged. Both pictures
// come from the same header-only helper and differ in size alone, so the 900 million pixels of
// 30000 x 30000 must be refused from the header, before the absent pixels are noticed.
INSTANTIATE_TEST_SUITE_P(
    Drawings, BadFiles,
    ::testing::Values(BadFile{"text", "just some words\n", OpenStatus::NotADrawing},
                      BadFile{"empty", "", OpenStatus::NotADrawing},
                      BadFile{"pdf header only", "%PDF-1.7\n1 0 obj << /Type /Catalog", OpenStatus::Damaged},
                      BadFile{"pdf cut short", drawtest::MinimalPdf({{200, 100, 0, kLine}}).substr(0, 60),
                              OpenStatus::Damaged},
                      BadFile{"30000 x 30000 picture", drawtest::PngHeaderOnly(30000, 30000), OpenStatus::TooLarge},
                      BadFile{"png cut short", drawtest::PngHeaderOnly(64, 64), OpenStatus::Damaged}));

TEST_F(Scratch, AMissingFileIsSaidAsSuch) {
    OpenStatus status = OpenStatus::Ok;
    EXPECT_EQ(Open(Path("nothing-here.pdf"), status), nullptr);
    EXPECT_EQ(status, OpenStatus::Missing);
}

TEST_F(Scratch, PdfPagesAreSizedUpright) {
    // Starts on a failure, so that a successful opening has to write Ok itself.
    OpenStatus status = OpenStatus::Damaged;
    const auto doc = Open(TwoPagePdf(), status);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(status, OpenStatus::Ok);
    EXPECT_EQ(doc->PageCount(), 2);
    EXPECT_EQ(doc->PageSizePoints(0), QSizeF(200, 100));
    EXPECT_EQ(doc->PageSizePoints(1), QSizeF(100, 200));
}

struct Picture {
    double dpi;  // as the drawing's reading found it or the user gave it
    OpenStatus expected;
    // Pixels / dpi * 72. It is 0 for the refused resolutions, where the test returns before
    // reading it.
    double widthPt;  // 300 pixels at that resolution
};

class Pictures : public Scratch, public ::testing::WithParamInterface<Picture> {};

TEST_P(Pictures, AreSizedFromTheirResolution) {
    const QString path = Path("scan.png");
    drawtest::WritePng(path, 300, 150, 0);
    OpenStatus status = OpenStatus::Ok;
    const auto doc = Open(path, status, {}, GetParam().dpi);
    EXPECT_EQ(status, GetParam().expected);
    // A refused resolution must give no document at all, rather than one with a made-up size.
    if (GetParam().expected != OpenStatus::Ok) {
        EXPECT_EQ(doc, nullptr);
        return;
    }
    ASSERT_NE(doc, nullptr);
    EXPECT_NEAR(doc->PageSizePoints(0).width(), GetParam().widthPt, 1e-9);
}

// 300 pixels at 150 dpi are 2 inches, 144 pt; at 300 dpi they are 1 inch, 72 pt. The refused
// values lie at both ends: 0 would divide by zero, 0.001 would make a page 21.6 million points
// wide, and 1e9 one of about 0.00002 points.
INSTANTIATE_TEST_SUITE_P(Drawings, Pictures,
                         ::testing::Values(Picture{150, OpenStatus::Ok, 144}, Picture{300, OpenStatus::Ok, 72},
                                           Picture{0, OpenStatus::BadResolution, 0},
                                           Picture{0.001, OpenStatus::BadResolution, 0},
                                           Picture{1e9, OpenStatus::BadResolution, 0}));

TEST_F(Scratch, AnEncryptedPdfAsksItsPasswordAndRefusesAWrongOne) {
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty()) GTEST_SKIP() << "qpdf is not installed";
    const QString plain = TwoPagePdf();
    const QString locked = Path("locked.pdf");
    // qpdf takes the user password first, then the owner password, then the key length. The test
    // opens the file with the user password.
    ASSERT_EQ(QProcess::execute(qpdf, {QStringLiteral("--encrypt"), QStringLiteral("secret"), QStringLiteral("owner"),
                                       QStringLiteral("256"), QStringLiteral("--"), plain, locked}),
              0);
    OpenStatus status = OpenStatus::Ok;
    EXPECT_EQ(Open(locked, status), nullptr);
    EXPECT_EQ(status, OpenStatus::NeedsPassword);
    // No password and a wrong one give different statuses, so a caller can tell a first question
    // from a repeated one.
    EXPECT_EQ(Open(locked, status, QStringLiteral("guess")), nullptr);
    EXPECT_EQ(status, OpenStatus::WrongPassword);
    const auto doc = Open(locked, status, QStringLiteral("secret"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->PageCount(), 2);
}

// ---- The view ----

class ViewTest : public Scratch {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can use doc_ without
    // checking it. The fixture keeps its own share of the document, which lets a test render from
    // it directly and compare.
    void SetUp() override {
        OpenStatus status = OpenStatus::Ok;
        doc_ = Open(TwoPagePdf(), status);
        ASSERT_NE(doc_, nullptr);
        view_.resize(640, 480);
        view_.show();
        view_.SetDocument(doc_, 0);
    }
    // Repaints until every visible tile is there (bounded).
    QImage Settled() {
        QImage shot;
        QElapsedTimer waited;
        waited.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // Grabbing paints the viewport, and the loop condition is read after that. No missing
            // tiles is not enough to stop: at least one tile must be held too, so a picture taken
            // over an empty cache is not accepted early. After 10 seconds the last picture is
            // returned as it is, which is why a caller checks MissingVisibleTiles() itself.
            shot = view_.viewport()->grab().toImage();
        } while ((view_.MissingVisibleTiles() > 0 || view_.Tiles()->TilesHeld() == 0) && waited.elapsed() < 10000);
        return shot;
    }
    // The pixel that holds a page point. Pixel n covers n up to n + 1, so 100.7 lies in pixel 100,
    // where rounding would give 101. The floor also keeps negative places right: -0.3 is in pixel
    // -1, while int() alone would give 0.
    QPoint At(QPointF page) const {
        const QPointF v = view_.PageToView(page);
        return QPoint(int(std::floor(v.x())), int(std::floor(v.y())));
    }
    std::shared_ptr<DrawingDocument> doc_;
    // Declared after doc_, so it is destroyed first, while the fixture still holds the document.
    DrawingView view_;
};

// A pixel half covered by pure red on white is about (255, 128, 128) and is neither reddish nor
// whitish, so a blurred edge fails both checks.
bool Reddish(QRgb c) { return qRed(c) > 180 && qGreen(c) < 120 && qBlue(c) < 120; }
bool Whitish(QRgb c) { return qRed(c) > 230 && qGreen(c) < 256 && qGreen(c) > 230 && qBlue(c) > 230; }

struct Shown {
    int page;
    double zoom;
    QPointF onLine, offLine;  // shown page points
};

class Rendering : public ViewTest, public ::testing::WithParamInterface<Shown> {};

// What the renderer drew lies where the view says the page point is.
TEST_P(Rendering, ThePageIsDrawnWhereItsPointsAre) {
    view_.SetPage(GetParam().page);
    // The zoom is given the line's present place in the window as its fixed point. Otherwise a
    // high zoom could carry the line out of the window, and the pixel read below would lie outside
    // the picture.
    view_.SetZoom(GetParam().zoom, QPointF(view_.PageToView(GetParam().onLine)));
    const QImage shot = Settled();
    // Settled() can also end by running out of time; this tells that case from a page drawn in the
    // wrong place.
    EXPECT_EQ(view_.MissingVisibleTiles(), 0);
    EXPECT_TRUE(Reddish(shot.pixel(At(GetParam().onLine))))
        << QColor(shot.pixel(At(GetParam().onLine))).name().toStdString();
    EXPECT_TRUE(Whitish(shot.pixel(At(GetParam().offLine))));
}

// The line is 2 pt wide and covers 49 to 51. The white point moves closer as the zoom grows, from
// 9 pt beyond the edge at 1.0 to 1 pt at 16.0, because a point then spans more pixels and a
// smaller shift can be caught. On the turned page the same band lies at y = 49 to 51, so (80,
// 49.5) is red and (80, 52) white.
INSTANTIATE_TEST_SUITE_P(
    Pages, Rendering,
    ::testing::Values(Shown{0, 1.0, {50, 50}, {60, 50}}, Shown{0, 4.0, {50, 20}, {53, 20}},
                      Shown{0, 16.0, {50.5, 80}, {52, 80}},
                      // Turned a quarter clockwise: the line at x = 50 of the page's own space runs across.
                      Shown{1, 1.0, {50, 50}, {50, 60}}, Shown{1, 8.0, {80, 49.5}, {80, 52}}));

// The loupe draws the page again at four times the zoom shown, not the tiles
// enlarged: at 100 % the 2 pt line's edge (x = 51) falls inside a screen
// pixel, which the enlarged tiles show pink half a point beyond it; the
// loupe's own picture is white there. Its picture is small whatever the zoom.
TEST_F(ViewTest, TheLoupeDrawsThePageAtItsOwnZoom) {
    for (const double zoom : {1.0, 32.0}) {
        view_.SetZoom(zoom, QPointF(view_.PageToView({50, 50})));
        view_.SetTool(drawview::Tool::SetScale);
        QTest::mouseMove(view_.viewport(), At({50, 50}));
        QElapsedTimer waited;
        waited.start();
        // A picture counts once its area covers the pointer; one that shows another part of the
        // page is waited out. The loop can end by time, so both conditions are asserted again
        // below.
        while ((!view_.LoupePicture() || !view_.LoupePicturePoints().contains(view_.Cursor())) &&
               waited.elapsed() < 10000) {
            view_.viewport()->update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        ASSERT_NE(view_.LoupePicture(), nullptr) << zoom;
        const QImage picture = *view_.LoupePicture();
        const QRectF points = view_.LoupePicturePoints();
        ASSERT_TRUE(points.contains(view_.Cursor())) << zoom;
        const double dpr = view_.devicePixelRatioF();
        // The limit does not contain the zoom: on a screen with a pixel ratio of 1 it is 2.5 * 64
        // = 160 pixels, at 1.0 and at 32.0 alike. What shrinks with the zoom is the part of the
        // page shown.
        EXPECT_LE(picture.width(), int(std::ceil(2.5 * 64 * dpr))) << zoom;
        EXPECT_LE(picture.height(), int(std::ceil(2.5 * 64 * dpr))) << zoom;
        // Picture pixels per page point, measured from the result itself and then compared with
        // four times the zoom shown.
        const double scale = picture.width() / points.width();
        EXPECT_NEAR(scale, zoom * DrawingView::kPixelsPerPointAt100 * dpr * 4, 1e-6) << zoom;
        // The same pixels the renderer gives for that part of the page at that zoom.
        const QSize scaledPage(int(std::ceil(200 * scale)), int(std::ceil(100 * scale)));
        // The loupe's area in the pixels of a whole page drawn at this scale. lround takes up
        // floating-point error: a product of 266.9999999 has to give 267, where int() would give
        // 266 and move the comparison by a pixel.
        const QRect clip(QPoint(int(std::lround(points.left() * scale)), int(std::lround(points.top() * scale))),
                         picture.size());
        EXPECT_EQ(doc_->Render(0, scaledPage, clip), picture) << zoom;
        // Reads the colour at page position x on the pointer's row, after taking off the picture's
        // own left and top edge. With a left edge of 45 and a scale of 4, x = 50 is column 20.
        const auto pixel = [&](double x) {
            return picture.pixel(int((x - points.left()) * scale), int((view_.Cursor().y() - points.top()) * scale));
        };
        EXPECT_TRUE(Reddish(pixel(50))) << zoom;
        // At a high zoom the picture covers so little of the page that 51.5 can fall outside it,
        // and reading there would leave the image.
        if (points.contains(QPointF(51.5, view_.Cursor().y()))) {
            EXPECT_TRUE(Whitish(pixel(51.5))) << zoom;
        }
    }
}

TEST_F(ViewTest, ClicksGiveThePagePointsUnderThemWithinAPixel) {
    for (const double zoom : {0.5, 1.0, 3.0, 12.0}) {
        view_.SetZoom(zoom, QPointF(view_.PageToView({100, 50})));
        view_.SetTool(drawview::Tool::SetScale);
        // A new spy for each zoom, so the count of 1 belongs to this round alone.
        QSignalSpy chosen(&view_, &DrawingView::ScaleLineChosen);
        // Dividing by the zoom keeps the two clicks equally far apart on the screen. At 0.5 they
        // are (80, 50) and (120, 60); at 12 they are about (99.17, 50) and (100.83, 50.42).
        const QPointF a(100 - 10 / zoom, 50), b(100 + 10 / zoom, 50 + 5 / zoom);
        QTest::mouseClick(view_.viewport(), Qt::LeftButton, {}, At(a));
        QTest::mouseClick(view_.viewport(), Qt::LeftButton, {}, At(b));
        // Keys go to the view itself, mouse events to its viewport, which is the widget that
        // receives them in a Qt scroll area.
        QTest::keyClick(&view_, Qt::Key_Return);
        ASSERT_EQ(chosen.count(), 1) << zoom;
        const QPointF from = chosen[0][0].toPointF(), to = chosen[0][1].toPointF();
        const double pixel = view_.PointsPerPixel();
        // At() rounds down to a whole pixel, so the place clicked can differ from the wanted point
        // by up to one pixel, measured here in page points.
        EXPECT_LE(std::abs(from.x() - a.x()), pixel) << zoom;
        EXPECT_LE(std::abs(from.y() - a.y()), pixel) << zoom;
        EXPECT_LE(std::abs(to.x() - b.x()), pixel) << zoom;
        EXPECT_LE(std::abs(to.y() - b.y()), pixel) << zoom;
        // The point is the pointer's own, not rounded to the zoom: it maps back.
        EXPECT_NEAR(view_.PageToView(from).x(), At(a).x(), 1e-9);
    }
}

TEST_F(ViewTest, ShiftKeepsASegmentHorizontalOrVertical) {
    view_.SetTool(drawview::Tool::Measure);
    QSignalSpy finished(&view_, &DrawingView::MeasureFinished);
    QTest::mouseClick(view_.viewport(), Qt::LeftButton, {}, At({40, 40}));
    // From (40, 40) this goes 110 right and 3 down, so the segment becomes horizontal. The next
    // goes 3 left and about 50 down, so it becomes vertical, measured from the second point as
    // already straightened.
    QTest::mouseClick(view_.viewport(), Qt::LeftButton, Qt::ShiftModifier, At({150, 43}));
    QTest::mouseClick(view_.viewport(), Qt::LeftButton, Qt::ShiftModifier, At({147, 90}));
    QTest::keyClick(&view_, Qt::Key_Return);
    ASSERT_EQ(finished.count(), 1);
    const auto points = finished[0][1].value<std::vector<QPointF>>();
    ASSERT_EQ(points.size(), 3u);
    // Compared exactly: the shared coordinate must be the same number, not merely a close one.
    EXPECT_EQ(points[1].y(), points[0].y());
    EXPECT_EQ(points[2].x(), points[1].x());
}

TEST_F(ViewTest, TheKeyboardPlacesAndNudgesPoints) {
    view_.SetZoom(2.0);
    view_.SetTool(drawview::Tool::Measure);
    QSignalSpy finished(&view_, &DrawingView::MeasureFinished);
    QTest::keyClick(&view_, Qt::Key_Space);  // the window's middle
    const QPointF first = view_.Pending().at(0);
    QTest::keyClick(&view_, Qt::Key_Space);  // a second point there, then moved
    // An arrow with Control moves by ten pixels and a plain arrow by one, so three presses give 30
    // across and the Down below gives 1. The last point placed moves and the first stays.
    for (int i = 0; i < 3; ++i) QTest::keyClick(&view_, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&view_, Qt::Key_Down);
    QTest::keyClick(&view_, Qt::Key_Return);
    ASSERT_EQ(finished.count(), 1);
    const auto points = finished[0][1].value<std::vector<QPointF>>();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], first);
    EXPECT_NEAR(points[1].x() - first.x(), 30 * view_.PointsPerPixel(), 1e-9);
    EXPECT_NEAR(points[1].y() - first.y(), 1 * view_.PointsPerPixel(), 1e-9);

    // Escape drops what is being placed.
    QTest::keyClick(&view_, Qt::Key_Space);
    // One, not three: finishing with Return must have emptied the list of the two earlier points.
    EXPECT_EQ(view_.Pending().size(), 1u);
    QTest::keyClick(&view_, Qt::Key_Escape);
    EXPECT_TRUE(view_.Pending().empty());
}

TEST_F(ViewTest, KeysZoomAndShowTheWholePage) {
    // The zoom a newly set document starts with; Home has to bring back the same value.
    const double whole = view_.Zoom();
    QTest::keyClick(&view_, Qt::Key_Plus);
    EXPECT_NEAR(view_.Zoom(), whole * 1.25, 1e-9);
    QTest::keyClick(&view_, Qt::Key_Minus);
    QTest::keyClick(&view_, Qt::Key_Minus);
    // One step up and two down: whole * 1.25 / 1.25 / 1.25 leaves whole / 1.25.
    EXPECT_NEAR(view_.Zoom(), whole / 1.25, 1e-9);
    QTest::keyClick(&view_, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(view_.Zoom(), whole);
    QTest::keyClick(&view_, Qt::Key_PageDown);
    EXPECT_EQ(view_.Page(), 1);
    QTest::keyClick(&view_, Qt::Key_PageDown);
    EXPECT_EQ(view_.Page(), 1);  // the last page stays
}

TEST_F(ViewTest, AWheelTurnZoomsAboutThePointer) {
    view_.SetZoom(4.0);  // larger than the window both ways: nothing is centred
    const QPoint pointer(200, 150);
    const QPointF under = view_.ViewToPage(pointer);
    // An angle of 120 is one notch of an ordinary wheel. With Control held it zooms by the same
    // step as the keys, 4.0 * 1.25 = 5.0.
    QWheelEvent turn(pointer, view_.viewport()->mapToGlobal(pointer), {}, QPoint(0, 120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view_.viewport(), &turn);
    EXPECT_NEAR(view_.Zoom(), 5.0, 1e-9);
    EXPECT_NEAR(view_.PageToView(under).x(), pointer.x(), 1.0);
    EXPECT_NEAR(view_.PageToView(under).y(), pointer.y(), 1.0);
}

TEST(TileBudget, TheHighestZoomOnAnA0PageStaysWithinIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a0.pdf"));
    std::string content;
    // Sixty full-height lines, at x = 0, 40 and so on up to 2360, gathered into one path that a
    // single S strokes.
    for (int x = 0; x < 2384; x += 40) content += std::to_string(x) + " 0 m " + std::to_string(x) + " 3370 l ";
    testsupport::WriteFile(path.toStdString(), drawtest::MinimalPdf({{2384, 3370, 0, "0 G 1 w " + content + "S"}}));
    OpenStatus status = OpenStatus::Ok;
    std::shared_ptr<DrawingDocument> doc = Open(path, status);
    ASSERT_NE(doc, nullptr);
    DrawingView view;
    view.resize(1200, 900);
    view.show();
    view.SetDocument(doc, 0);
    view.SetZoom(DrawingView::kMaxZoom);
    // Pan across: every step asks for new tiles; the old ones must go.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(&view, Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Down, Qt::ControlModifier);
        QElapsedTimer waited;
        waited.start();
        // Waits until the visible tiles have arrived, so that the bytes counted below include
        // those of the new place.
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            view.viewport()->repaint();
        } while (view.MissingVisibleTiles() > 0 && waited.elapsed() < 10000);
        // Checked after every step, so going over the budget for a while is caught as well as
        // ending over it. ASSERT stops at the first breach instead of waiting through the
        // remaining steps.
        ASSERT_LE(view.Tiles()->BytesHeld(), view.Tiles()->BudgetBytes());
    }
}

// ---- The panel ----

TEST_F(Scratch, ADrawingRemovedWhileOpenIsSaidAndStaysShown) {
    std::vector<std::string> said;
    // The hook answers at once in place of a real box, which would wait for someone to press a
    // button.
    platform::SetMessageHook([&](const platform::MessageRequest &r) {
        said.push_back(r.text);
        return platform::MsgResult::Ok;
    });
    drawview::DrawingPanel panel;
    panel.resize(800, 600);
    panel.show();
    ASSERT_TRUE(panel.Open(TwoPagePdf()));
    EXPECT_EQ(panel.Title(), QStringLiteral("plan.pdf – page 1 of 2"));
    ASSERT_TRUE(QFile::remove(Path("plan.pdf")));
    // The removal is noticed while events are processed, so the loop runs them until a message
    // comes or 5 seconds pass.
    QElapsedTimer waited;
    waited.start();
    while (said.empty() && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("plan.pdf was removed"), std::string::npos);
    // The page still shows, and the other page too.
    panel.View()->SetPage(1);
    // Pages count from 0 in the view and from 1 in the title, so SetPage(1) reads as page 2. The
    // title must follow a page change made on the view and not through the panel.
    EXPECT_EQ(panel.Title(), QStringLiteral("plan.pdf – page 2 of 2"));
    EXPECT_FALSE(panel.View()->viewport()->grab().isNull());
    // The hook refers to the local list of messages, so it is taken off before that list goes.
    platform::SetMessageHook({});
}

TEST_F(Scratch, APanelKeepsItsDrawingWhenAnotherCannotBeOpened) {
    std::vector<std::string> said;
    platform::SetMessageHook([&](const platform::MessageRequest &r) {
        said.push_back(r.text);
        return platform::MsgResult::Ok;
    });
    drawview::DrawingPanel panel;
    int asked = 0;
    panel.askPassword = [&](const QString &, bool) -> std::optional<QString> {
        ++asked;
        return std::nullopt;
    };
    ASSERT_TRUE(panel.Open(TwoPagePdf()));
    // The refusal must return false, show one message that names the refused file, and leave the
    // title of the drawing already open.
    EXPECT_FALSE(panel.Open(Write("notes.txt", "not a drawing")));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("notes.txt"), std::string::npos) << said[0];
    EXPECT_EQ(panel.Title(), QStringLiteral("plan.pdf – page 1 of 2"));
    platform::SetMessageHook({});
}

// Runs during static initialisation, before the tests start; the variable exists so that the call
// can stand at namespace scope. gtest sets up its environments before it builds the first fixture,
// which matters because a QWidget needs the application object and ViewTest holds a view as a
// member. gtest owns the environment, so nothing here deletes it.
const auto *const kApplication =
    ::testing::AddGlobalTestEnvironment(new testsupport::ApplicationEnvironment("drawview_tests", "Tallimark"));

}  // namespace
