// A 1:100 metric ruler printed through the whole path: ruler commands, the
// drawing engine, "Print Ruler" with a printer chosen in the dialog, the print
// server and its PDF printer (or the dialog's "Print to File (PDF)"). The
// printed page is measured: ten major graduations (10 m at 1:100) must span
// 100.00 mm on paper.
#include <gtest/gtest.h>

#include <cups/cups.h>
#include <zepline/zepline.h>

#include <QApplication>
#include <QByteArray>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "PdfGeometry.h"
#include "output_PdfTrace.h"
#include "PrintTestSupport.h"
#include "PrintedPage.h"
#include "PrintedPdf.h"
#include "app/TallimarkMain.h"
#include "app/Startup.h"
#include "engine/Zln.h"
#include "platform/AppPath.h"
#include "print/Calibration.h"
#include "print/TestSheet.h"
#include "print/PrinterSetupDialog.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"

namespace fs = std::filesystem;
using printtest::DialogChoice;

namespace {

std::string Env(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

constexpr double kTolerance = 0.02;  // mm

class PrintEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_print_e2e";
        static char *argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
        QApplication::setApplicationName("Tallimark");
        // As the program starts: the main window (settings, engine, start
        // sequence), the ruler entry dialog, then the first showing, which
        // draws the 1:100 metric ruler. Like the program's, they live until
        // the process ends.
        window_ = CreateTallimarkWindows();
        window_->show();
        QApplication::processEvents();
    }

    // Each suite starts the program afresh: the last one's engine connection
    // goes with it (in the program it lives until the process ends).
    static void TearDownTestSuite() {
        window_->ShutDownEngine();
        delete g_zln;
        g_zln = nullptr;
    }

    void SetUp() override {
        output_ = Env("TALLIMARK_TEST_OUTPUT");
        if (output_.empty()) output_ = fs::temp_directory_path() / "tallimark-print-e2e";
        fs::create_directories(output_);
        g_config->PrinterWarning = true;
        boxes_.Install();
        dialog_.Install();
    }

    void TearDown() override { printtest::UninstallHooks(); }

    // Prints through "Print Ruler", answering the reminder with Yes, and
    // expects no box but the reminder.
    void PrintRuler(DialogChoice choice) {
        boxes_.reminderAnswers.push_back(platform::MsgResult::Yes);
        dialog_.choices.push_back(choice);
        // The user's way in: the main window's "Print Ruler" button.
        auto *button = window_->findChild<QPushButton *>("PrintRuler");
        ASSERT_NE(button, nullptr);
        button->click();
        ASSERT_EQ(dialog_.runs, 1);
        std::ostringstream shown;
        for (const auto &box : boxes_.shown)
            if (box.buttons != platform::MsgButtons::YesNo) shown << box.title << ": " << box.text << "\n";
        ASSERT_EQ(shown.str(), "") << "no error may be shown";
    }

    static void ExpectTrueSize(const std::string &pdf) {
        printtest::PdfPage page;
        std::string error;
        ASSERT_TRUE(printtest::ReadPdfLines(pdf, page, error)) << error;
        // Major graduations are 8 mm ticks, one per metre: 10 mm apart at 1:100.
        const std::vector<double> major = printtest::TickPositions(page, 8.0);
        ASSERT_GE(major.size(), 11u) << "major ticks found in " << pdf << ": " << major.size() << " of "
                                     << page.lines.size() << " lines";
        // The ruler starts at the bottom (graduation 0) and runs up the page.
        const double zero = major.back();
        const double ten = major[major.size() - 11];
        const double span = zero - ten;
        std::printf("[ measured ] %s: 10 major graduations span %.4f mm (page %.2f x %.2f mm)\n", pdf.c_str(), span,
                    page.widthMm, page.heightMm);
        EXPECT_NEAR(span, 100.0, kTolerance) << pdf;
        for (std::size_t i = 1; i < major.size(); ++i)
            EXPECT_NEAR(major[i] - major[i - 1], 10.0, kTolerance) << "between major ticks " << i - 1 << " and " << i;
        // Graduation 0 stands 20 mm above the sheet's bottom edge.
        EXPECT_NEAR(page.heightMm - zero, 20.0, 0.5);
        // Minor graduations: every millimetre of paper (100 mm of drawing)
        // between the metres, 5 mm long at the half metre, 3 mm otherwise.
        for (const auto &[length, halfMetre] : {std::pair{3.0, false}, std::pair{5.0, true}}) {
            const std::vector<double> ticks = printtest::TickPositions(page, length);
            ASSERT_GE(ticks.size(), halfMetre ? 10u : 80u) << length << " mm ticks";
            for (double y : ticks) {
                const double mm = zero - y;
                const double whole = std::round(mm);
                EXPECT_NEAR(mm, whole, kTolerance) << length << " mm tick off the millimetre grid";
                EXPECT_EQ(static_cast<long>(whole) % 10 == 5, halfMetre) << length << " mm tick at " << mm;
            }
        }
    }

    fs::path output_;
    static TfrmTallimarkMain *window_;
    printtest::Boxes boxes_;
    printtest::PrinterDialog dialog_;
};

TfrmTallimarkMain *PrintEndToEnd::window_ = nullptr;

TEST_F(PrintEndToEnd, PrintToFileIsTrueSize) {
    const fs::path file = output_ / "ruler-1-100-file.pdf";
    fs::remove(file);
    window_->statusBar()->clearMessage();
    PrintRuler({DialogChoice::PdfFile, file.string()});
    ASSERT_TRUE(fs::exists(file)) << "the engine reported success but wrote no file";
    ExpectTrueSize(file.string());
    // Nothing shows of a file: the status bar says where it went.
    EXPECT_EQ(window_->statusBar()->currentMessage().toStdString(), "The ruler was written to " + file.string());
}

// Points the process's temporary files to a folder for as long as it lives.
class TempFolder {
public:
    explicit TempFolder(const fs::path &folder) : old_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QByteArray::fromStdString(folder.string()));
    }
    ~TempFolder() {
        if (old_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", old_);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

private:
    QByteArray old_;
};

// The PDF the server made of the queue's newest job, moved to kept.
void TakePrintedPdf(const std::string &queue, const fs::path &kept) {
    const std::string error = printtest::TakeJobPdf(queue, Env("TALLIMARK_TEST_PDF_DIRS"), kept);
    ASSERT_EQ(error, "");
}

// The queue's own paper: the driver's A4, and an A3 stored as the queue's default.
class QueuePrint : public PrintEndToEnd, public ::testing::WithParamInterface<const char *> {};

TEST_P(QueuePrint, IsTrueSize) {
    const std::string queue = Env(GetParam());
    if (queue.empty()) GTEST_SKIP() << "needs the print server that cups_e2e.sh starts";
    // The page travels to the server through a temporary file: none may be left behind.
    const fs::path temp = output_ / ("tmp-" + queue);
    fs::remove_all(temp);
    fs::create_directories(temp);
    {
        const TempFolder useTemp(temp);
        PrintRuler({DialogChoice::Queue, queue});
    }
    EXPECT_TRUE(fs::is_empty(temp)) << "temporary files left in " << temp;
    fs::remove_all(temp);

    const fs::path kept = output_ / ("ruler-1-100-" + queue + ".pdf");
    ASSERT_NO_FATAL_FAILURE(TakePrintedPdf(queue, kept));
    ExpectTrueSize(kept.string());
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Printing, QueuePrint,
                         ::testing::Values("TALLIMARK_TEST_PDF_QUEUE", "TALLIMARK_TEST_A3_QUEUE"));

namespace {

// The document of the queue's newest job exactly as the engine sent it,
// which the private server keeps in its spool.
fs::path JobDocument(const std::string &queue) {
    char name[32];
    std::snprintf(name, sizeof name, "d%05d-001", printtest::NewestJob(queue).id);
    return fs::path(Env("TALLIMARK_TEST_SPOOL")) / name;
}

std::string GlyphText(const output_test::PdfTrace &trace) {
    std::string text;
    for (const output_test::TraceGlyph &g : trace.glyphs)
        if (g.unicode != " " && g.unicode != "&#x9;" && g.unicode != "&#x20;")
            text += g.unicode;  // blanks as the trace writes them
    return text;
}

// Removes the stored calibration however the test ends.
struct StoredCalibration {
    StoredCalibration(std::string queue, const print::CalibrationFactors &f) : queue_(std::move(queue)) {
        print::SaveCalibration(platform::SettingsFilePath(), queue_, f);
    }
    ~StoredCalibration() { print::RemoveCalibration(platform::SettingsFilePath(), queue_); }
    StoredCalibration(const StoredCalibration &) = delete;
    StoredCalibration &operator=(const StoredCalibration &) = delete;
    std::string queue_;
};

}  // namespace

// The test sheet on the real engine into a PDF file, on each paper: its page
// is that paper, its two lines are exactly their nominal lengths with end
// ticks, and the ruler on screen stays.
class TestSheetOnPaper : public PrintEndToEnd, public ::testing::WithParamInterface<settings::PaperSize> {};

TEST_P(TestSheetOnPaper, LinesMeasureTheirNominalLengths) {
    // The later tests print on the paper the suite started with.
    struct KeepPaper {
        settings::PaperSize before = g_config->Paper;
        ~KeepPaper() { g_config->Paper = before; }
    } keep;
    g_config->Paper = GetParam();
    const settings::PaperFacts &paper = settings::Facts(GetParam());
    double penBefore = -1;
    ZLNGETMACROFLOAT("$py", &penBefore);
    const fs::path file = output_ / (std::string("calibration-test-sheet-") + paper.key + ".pdf");
    fs::remove(file);
    boxes_.reminderAnswers.push_back(platform::MsgResult::Yes);
    dialog_.choices.push_back({DialogChoice::PdfFile, file.string()});
    std::string queue = "stale";
    ASSERT_TRUE(window_->PrintTestSheet(queue));
    EXPECT_EQ(queue, "");
    printtest::PdfPage page;
    std::string error;
    ASSERT_TRUE(printtest::ReadPdfLines(file.string(), page, error)) << error;
    EXPECT_NEAR(page.widthMm, paper.widthMm, 0.01);
    EXPECT_NEAR(page.heightMm, paper.heightMm, 0.01);
    const print::TestSheetLayout layout = print::TestSheetOn(GetParam());
    int along = 0, across = 0, ticks = 0;
    for (const printtest::Segment &l : page.lines) {
        const bool vertical = std::fabs(l.x1 - l.x0) < 1e-6, horizontal = std::fabs(l.y1 - l.y0) < 1e-6;
        if (vertical && std::fabs(l.Length() - layout.alongMm) < 0.001) ++along;
        if (horizontal && std::fabs(l.Length() - layout.acrossMm) < 0.001) ++across;
        if ((vertical || horizontal) && std::fabs(l.Length() - 6.0) < 0.001) ++ticks;
        EXPECT_TRUE(l.x0 > 5 && l.x1 < page.widthMm - 5 && l.y0 > 5 && l.y1 < page.heightMm - 5)
            << "within a printer's margins";
    }
    EXPECT_EQ(along, 1);
    EXPECT_EQ(across, 1);
    EXPECT_EQ(ticks, 4);
    std::printf("[ measured ] test sheet %s: %d line of %.0f mm, %d line of %.0f mm, %d end ticks\n", file.c_str(),
                along, layout.alongMm, across, layout.acrossMm, ticks);
    // The ruler drawn before is back, pen and all.
    double penAfter = -2;
    ZLNGETMACROFLOAT("$py", &penAfter);
    EXPECT_EQ(penAfter, penBefore);
}

INSTANTIATE_TEST_SUITE_P(Papers, TestSheetOnPaper,
                         ::testing::Values(settings::PaperSize::A4, settings::PaperSize::Letter,
                                           settings::PaperSize::Legal, settings::PaperSize::A3),
                         [](const auto &info) { return std::string(settings::Facts(info.param).key); });

// A queue with a stored calibration (a printer 1 % short along the ruler and
// 1 % long across it) gets its whole page scaled by exactly those factors
// about the paper's bottom-left corner, with the correction line on it; the
// same queue uncalibrated gets exactly the page a PDF file gets.
TEST_F(PrintEndToEnd, CalibratedQueueIsScaledByTheStoredFactors) {
    const std::string queue = Env("TALLIMARK_TEST_PDF_QUEUE");
    if (queue.empty() || Env("TALLIMARK_TEST_SPOOL").empty())
        GTEST_SKIP() << "needs the print server that cups_e2e.sh starts";
    const print::CalibrationFactors factors{1.01, 0.99};
    constexpr double kExact = 0.001;  // mm

    const fs::path file = output_ / "ruler-1-100-reference.pdf";
    fs::remove(file);
    PrintRuler({DialogChoice::PdfFile, file.string()});
    printtest::PdfPage reference;
    std::string error;
    ASSERT_TRUE(printtest::ReadPdfLines(file.string(), reference, error)) << error;
    const output_test::PdfTrace referenceTrace = output_test::TracePdf(file.string());

    // Uncalibrated: the job is the file's page, line for line and letter for letter.
    dialog_.runs = 0;
    PrintRuler({DialogChoice::Queue, queue});
    const fs::path plainJob = output_ / "ruler-1-100-uncorrected-job.pdf";
    fs::copy_file(JobDocument(queue), plainJob, fs::copy_options::overwrite_existing);
    ASSERT_NO_FATAL_FAILURE(TakePrintedPdf(queue, output_ / "ruler-1-100-uncorrected-printed.pdf"));
    printtest::PdfPage plain;
    ASSERT_TRUE(printtest::ReadPdfLines(plainJob.string(), plain, error)) << error;
    ASSERT_EQ(plain.lines.size(), reference.lines.size());
    for (std::size_t i = 0; i < plain.lines.size(); ++i) {
        const printtest::Segment &a = plain.lines[i], &b = reference.lines[i];
        ASSERT_TRUE(a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1) << "line " << i;
    }
    const output_test::PdfTrace plainTrace = output_test::TracePdf(plainJob.string());
    ASSERT_EQ(plainTrace.glyphs.size(), referenceTrace.glyphs.size());
    for (std::size_t i = 0; i < plainTrace.glyphs.size(); ++i)
        ASSERT_TRUE(plainTrace.glyphs[i].origin.x == referenceTrace.glyphs[i].origin.x &&
                    plainTrace.glyphs[i].origin.y == referenceTrace.glyphs[i].origin.y)
            << "glyph " << i;

    // Calibrated.
    const StoredCalibration stored(queue, factors);
    dialog_.runs = 0;
    PrintRuler({DialogChoice::Queue, queue});
    const fs::path job = output_ / "ruler-1-100-corrected-job.pdf";
    fs::copy_file(JobDocument(queue), job, fs::copy_options::overwrite_existing);
    const fs::path printedFile = output_ / "ruler-1-100-corrected-printed.pdf";
    ASSERT_NO_FATAL_FAILURE(TakePrintedPdf(queue, printedFile));

    printtest::PdfPage corrected;
    ASSERT_TRUE(printtest::ReadPdfLines(job.string(), corrected, error)) << error;
    ASSERT_EQ(corrected.lines.size(), reference.lines.size());
    double worst = 0;
    for (std::size_t i = 0; i < corrected.lines.size(); ++i) {
        const printtest::Segment &c = corrected.lines[i], &r = reference.lines[i];
        // X from the left edge, Y up from the bottom edge.
        const double dx[2] = {c.x0 - r.x0 * factors.across, c.x1 - r.x1 * factors.across};
        const double dy[2] = {(corrected.heightMm - c.y0) - (reference.heightMm - r.y0) * factors.along,
                              (corrected.heightMm - c.y1) - (reference.heightMm - r.y1) * factors.along};
        for (double d : {dx[0], dx[1], dy[0], dy[1]}) worst = std::max(worst, std::fabs(d));
    }
    EXPECT_LE(worst, kExact) << "a line is off its scaled place by " << worst << " mm";
    const std::vector<double> majorRef = printtest::TickPositions(reference, 8.0);
    const std::vector<double> major = printtest::TickPositions(corrected, 8.0 * factors.across);
    ASSERT_EQ(major.size(), majorRef.size());
    ASSERT_GE(major.size(), 11u);
    const double span = major.back() - major.front(), spanRef = majorRef.back() - majorRef.front();
    std::printf(
        "[ measured ] corrected job: %zu major graduations span %.4f mm (uncorrected %.4f mm, ratio %.6f); "
        "major tick %.4f mm; worst line offset %.6f mm\n",
        major.size(), span, spanRef, span / spanRef, 8.0 * factors.across, worst);
    EXPECT_NEAR(span, spanRef * factors.along, kExact);

    // The sheet says it was corrected, and by how much.
    const output_test::PdfTrace trace = output_test::TracePdf(job.string());
    std::string line = print::CorrectionLine(queue, factors);
    EXPECT_EQ(line, "Corrected for printer " + queue + ": +1.00 % along, -1.00 % across");
    line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
    EXPECT_NE(GlyphText(trace).find(line), std::string::npos) << GlyphText(trace);
    EXPECT_EQ(GlyphText(referenceTrace).find("Correctedfor"), std::string::npos);

    // And on the printer's own output (through its filters), to their precision.
    printtest::PdfPage printed;
    ASSERT_TRUE(printtest::ReadPdfLines(printedFile.string(), printed, error)) << error;
    const std::vector<double> printedMajor = printtest::TickPositions(printed, 8.0 * factors.across);
    ASSERT_GE(printedMajor.size(), 11u);
    const double printedSpan = printedMajor.back() - printedMajor.front();
    std::printf("[ measured ] corrected print from the queue: %zu major graduations span %.4f mm\n",
                printedMajor.size(), printedSpan);
    EXPECT_NEAR(printedSpan, spanRef * factors.along, kTolerance);
}

namespace {

// A print the engine could not hand over is never reported as printed: the
// engine's error dialog, then "Failed to print".
void ExpectFailedPrint(const std::vector<platform::MessageRequest> &shown) {
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].buttons, platform::MsgButtons::OkIgnore);
    EXPECT_NE(shown[0].text.find(ZLN_PRINT_COMMAND), std::string::npos) << shown[0].text;
    EXPECT_EQ(shown[1].title, "Tallimark Print Error");
    EXPECT_EQ(shown[1].text, "Failed to print");
}

TEST_F(PrintEndToEnd, FileThatCannotBeWrittenFailsThePrint) {
    g_config->PrinterWarning = false;
    g_zln->IgnoreErrors = 0;
    dialog_.choices.push_back({DialogChoice::PdfFile, (output_ / "no-such-folder" / "ruler.pdf").string()});
    window_->PrintRulerClick();
    ExpectFailedPrint(boxes_.shown);
}

// Prints through the main window to the queue that the print server script
// names in the given variable, expecting the refusal to reach the user.
#define EXPECT_QUEUE_PRINT_FAILS(variable)                                                   \
    do {                                                                                     \
        const std::string queue = Env(variable);                                             \
        if (queue.empty()) GTEST_SKIP() << "needs the print server that cups_e2e.sh starts"; \
        g_config->PrinterWarning = false;                                                    \
        g_zln->IgnoreErrors = 0;                                                             \
        dialog_.choices.push_back({DialogChoice::Queue, queue});                             \
        window_->PrintRulerClick();                                                          \
        ExpectFailedPrint(boxes_.shown);                                                     \
    } while (0)

TEST_F(PrintEndToEnd, QueueThatRejectsJobsFailsThePrint) { EXPECT_QUEUE_PRINT_FAILS("TALLIMARK_TEST_REJECT_QUEUE"); }

// A queue that takes jobs, but not from this user: the server itself refuses
// the job when it is created, after every check of the queue has passed.
TEST_F(PrintEndToEnd, JobTheServerRefusesFailsThePrint) { EXPECT_QUEUE_PRINT_FAILS("TALLIMARK_TEST_DENIED_QUEUE"); }

// The engine's own answer for each way a queue can refuse: the print command
// fails, and its message names the queue and the reason.
struct Refusal {
    const char *queueVariable;  // the queue from cups_e2e.sh; nullptr: a queue that is not there
    const char *says;           // what the message goes on with after the queue's name
    bool serverReason;          // the server's own reason follows
};

class RefusedPrint : public PrintEndToEnd, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedPrint, FailsNamingTheQueue) {
    if (Env("TALLIMARK_TEST_REJECT_QUEUE").empty()) GTEST_SKIP() << "needs the print server that cups_e2e.sh starts";
    const Refusal refusal = GetParam();
    const std::string queue = refusal.queueVariable ? Env(refusal.queueVariable) : "tallimark_gone";
    ASSERT_FALSE(queue.empty()) << refusal.queueVariable;
    ZLNDEVMODE dm{};
    dm.size = sizeof dm;
    dm.orientation = ZLN_DM_PORTRAIT;
    std::snprintf(dm.paperName, sizeof dm.paperName, "A4");
    ASSERT_NE(ZLNSETPRINTER("", queue.c_str(), "", &dm), 0);
    EXPECT_EQ(ZLNEXECIMMEDIATE(ZLN_PRINT_COMMAND), 0) << "a refused job was reported as printed";
    char text[512] = {};
    ZLNGETERRORMESSAGE(text, sizeof text - 1);
    std::printf("[ refused  ] %s\n", text);
    const std::string expected = "Printer \"" + queue + "\" " + refusal.says;
    if (refusal.serverReason) {
        EXPECT_EQ(std::string(text).substr(0, expected.size()), expected) << text;
        EXPECT_GT(std::strlen(text), expected.size()) << "no reason given: " << text;
    } else {
        EXPECT_EQ(text, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Printing, RefusedPrint,
                         ::testing::Values(Refusal{"TALLIMARK_TEST_REJECT_QUEUE",
                                                   "refused the job: the queue is not accepting jobs", false},
                                           Refusal{"TALLIMARK_TEST_DENIED_QUEUE", "refused the job: ", true},
                                           Refusal{nullptr, "not found", false}));

}  // namespace

namespace {

// What the server's PDF filter says it did to the page's size for a job.
// The server may write its filters' lines to the log after the job is
// already reported done: wait for the line a while (bounded) before saying
// it is not there.
std::string ScalingMode(int job) {
    const std::string tag = "[Job " + std::to_string(job) + "] pdftopdf: Print scaling mode: ";
    for (int i = 0; i < 100; ++i) {
        const std::string log = printtest::ReadFile(Env("TALLIMARK_TEST_SERVER_LOG"));
        const std::size_t at = log.rfind(tag);
        if (at != std::string::npos) return log.substr(at + tag.size(), log.find('\n', at) - at - tag.size());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "(not in the server's log)";
}

// A queue on a real printer driver, set up by cups_e2e.sh as an office might
// have it, and the paper it should print on.
struct DriverCase {
    const char *queue;
    const char *setUp;  // what about the queue could spoil the ruler
    double paperWidthMm, paperHeightMm;
    friend void PrintTo(const DriverCase &c, std::ostream *os) { *os << c.queue; }
};

class DriverPrint : public PrintEndToEnd, public ::testing::WithParamInterface<DriverCase> {};

// The 1:100 ruler printed through "Print Ruler", then what the driver wrote
// measured on its own paper: ten metres are 100 mm (a line fitted through
// every major graduation), graduation 0 stands 20 mm above the paper's
// bottom edge, the paper is the queue's own, and the page is upright.
// Waits (bounded) for the queue's job after before to end, and reads what
// the driver wrote.
void ReadJob(const DriverCase &c, int before, printtest::PrintedPage &page) {
    printtest::JobInfo job = printtest::NewestJob(c.queue);
    for (int i = 0; i < 600 && (job.id == before || job.state < IPP_JSTATE_STOPPED); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        job = printtest::NewestJob(c.queue);
    }
    ASSERT_NE(job.id, before) << "no job reached " << c.queue;
    ASSERT_EQ(job.state, IPP_JSTATE_COMPLETED) << "the driver could not print the job: see the server's log";
    EXPECT_EQ(job.title, "Tallimark");
    const std::string scaling = ScalingMode(job.id);
    EXPECT_EQ(scaling.rfind("Do not scale", 0), 0u) << scaling;

    std::string error;
    const std::string printed = Env("TALLIMARK_TEST_DRIVER_OUT") + "/" + c.queue + ".out";
    ASSERT_TRUE(printtest::ReadPrintedPage(printed, page, error)) << error;
    EXPECT_NEAR(page.PaperWidthMm(), c.paperWidthMm, 0.5);
    EXPECT_NEAR(page.PaperHeightMm(), c.paperHeightMm, 0.5);
    EXPECT_FALSE(page.landscape);
}

// The job read as ReadJob does, and the ruler's major graduations measured on it.
void MeasureJob(const DriverCase &c, int before, printtest::PrintedPage &page, printtest::RulerFit &fit) {
    ASSERT_NO_FATAL_FAILURE(ReadJob(c, before, page));
    // Major graduations are the only lines crossing 26.5 mm from the left edge.
    fit = printtest::FitRuler(printtest::LineCentresMm(page, 25.5, 27.5));
    std::printf(
        "[ measured ] %s (%s, %s %.0f dpi): paper %.2f x %.2f mm%s, %d majors, 10 m = %.4f mm, "
        "0 m %.3f mm above the bottom edge, worst residual %.4f mm\n",
        c.queue, c.setUp, page.format.c_str(), page.dpi, page.PaperWidthMm(), page.PaperHeightMm(),
        page.landscape ? " turned" : "", fit.majors, fit.spanMm, fit.zeroAboveBottomMm, fit.worstResidualMm);
    EXPECT_NEAR(fit.spanMm, 100.0, kTolerance);
    EXPECT_NEAR(fit.zeroAboveBottomMm, 20.0, 0.1);
}

TEST_P(DriverPrint, RulerIsTrueSizeOnTheQueuesPaper) {
    const DriverCase &c = GetParam();
    if (Env("TALLIMARK_TEST_DRIVER_OUT").empty()) GTEST_SKIP() << "needs the print server that cups_e2e.sh starts";
    const int before = printtest::NewestJob(c.queue).id;
    PrintRuler({DialogChoice::Queue, c.queue});
    printtest::PrintedPage page;
    printtest::RulerFit fit;
    MeasureJob(c, before, page, fit);
    EXPECT_EQ(fit.majors, 26) << "graduations 0 to 25 m";
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, DriverPrint,
    ::testing::Values(DriverCase{"tallimark_vendor_a4", "vendor PostScript, A4 from its PPD", 210, 297},
                      DriverCase{"tallimark_vendor_fit", "vendor PostScript, fit-to-page default", 210, 297},
                      DriverCase{"tallimark_ps_landscape", "generic PostScript, landscape default", 210, 297},
                      DriverCase{"tallimark_pcl_fit", "PCL laser raster, fit-to-page default", 210, 297},
                      DriverCase{"tallimark_pwg_a4", "PWG raster, A4", 210, 297}),
    [](const auto &info) { return std::string(info.param.queue); });

// The calibration's test sheet through a real driver, on the paper setting's
// paper: the long line's end ticks (the only lines crossing 1.5 mm left of
// the line) stand its nominal length apart on the printed page.
struct SheetOnDriver {
    DriverCase driver;
    settings::PaperSize paper;
    friend void PrintTo(const SheetOnDriver &c, std::ostream *os) { *os << c.driver.queue; }
};

class TestSheetOnDriver : public PrintEndToEnd, public ::testing::WithParamInterface<SheetOnDriver> {};

TEST_P(TestSheetOnDriver, LongLineIsItsNominalLengthOnPaper) {
    const SheetOnDriver &c = GetParam();
    if (Env("TALLIMARK_TEST_DRIVER_OUT").empty()) GTEST_SKIP() << "needs the print server that cups_e2e.sh starts";
    struct KeepPaper {
        settings::PaperSize before = g_config->Paper;
        ~KeepPaper() { g_config->Paper = before; }
    } keep;
    g_config->Paper = c.paper;
    const int before = printtest::NewestJob(c.driver.queue).id;
    boxes_.reminderAnswers.push_back(platform::MsgResult::Yes);
    dialog_.choices.push_back({DialogChoice::Queue, c.driver.queue});
    std::string queue;
    ASSERT_TRUE(window_->PrintTestSheet(queue));
    EXPECT_EQ(queue, c.driver.queue);
    printtest::PrintedPage page;
    ASSERT_NO_FATAL_FAILURE(ReadJob(c.driver, before, page));
    const print::TestSheetLayout sheet = print::TestSheetOn(c.paper);
    const double tickX = sheet.paperWidthMm - 12.0 - 1.5;
    const std::vector<double> ends = printtest::LineCentresMm(page, tickX - 0.5, tickX + 0.5);
    ASSERT_EQ(ends.size(), 2u) << "the two end ticks of the long line";
    std::printf(
        "[ measured ] test sheet on %s (%s %.0f dpi, %s): long line %.4f mm (nominal %.0f), %.3f mm above the "
        "bottom edge\n",
        c.driver.queue, page.format.c_str(), page.dpi, settings::Facts(c.paper).key, ends[0] - ends[1], sheet.alongMm,
        ends[1]);
    // Two single lines, no fit over many: each centre is good to half a pixel.
    EXPECT_NEAR(ends[0] - ends[1], sheet.alongMm, 25.4 / page.dpi);
    EXPECT_NEAR(ends[1], (sheet.paperHeightMm - sheet.alongMm) / 2, 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, TestSheetOnDriver,
    ::testing::Values(SheetOnDriver{{"tallimark_pcl_letter", "PCL laser raster, Letter", 215.9, 279.4},
                                    settings::PaperSize::Letter},
                      SheetOnDriver{{"tallimark_pwg_a4", "PWG raster, A4", 210, 297}, settings::PaperSize::A4}),
    [](const auto &info) { return std::string(info.param.driver.queue); });

// The PCL laser driver cannot print half an inch at the top and bottom of
// Letter paper, and Letter is shorter than the sheet: before printing, the
// user is asked, naming what will be lost. No prints nothing and says
// nothing; Yes prints what the printer can, still at true size.
class MarginPrint : public PrintEndToEnd, public ::testing::WithParamInterface<bool> {};

TEST_P(MarginPrint, AsksFirstAndPrintsOnlyOnYes) {
    const bool yes = GetParam();
    if (Env("TALLIMARK_TEST_DRIVER_OUT").empty()) GTEST_SKIP() << "needs the print server that cups_e2e.sh starts";
    const DriverCase c{"tallimark_pcl_letter", "PCL laser raster, Letter, half-inch margins", 215.9, 279.4};
    const int before = printtest::NewestJob(c.queue).id;
    g_config->PrinterWarning = false;
    g_config->Paper = settings::PaperSize::Letter;  // the queue's paper: only its margins cut
    boxes_.reminderAnswers.push_back(yes ? platform::MsgResult::Yes : platform::MsgResult::No);
    dialog_.choices.push_back({DialogChoice::Queue, c.queue});
    window_->PrintRulerClick();
    ASSERT_EQ(boxes_.shown.size(), 1u) << "one question, and no failure reported";
    const platform::MessageRequest &box = boxes_.shown[0];
    EXPECT_EQ(box.title, "Tallimark Print Error");
    EXPECT_EQ(box.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(box.text,
              "The printer cannot print the top 12.7 mm and the bottom 12.7 mm of the Letter page, and the page is "
              "too short for the sheet: the ruler's last 4 graduations, the lower fold mark and the upper fold mark "
              "will be missing. Print anyway?");
    if (!yes) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(printtest::NewestJob(c.queue).id, before) << "a job was sent after No";
        return;
    }
    printtest::PrintedPage page;
    printtest::RulerFit fit;
    MeasureJob(c, before, page, fit);
    EXPECT_EQ(fit.majors, 25) << "graduations 0 to 24 m: 25 m at 270 mm lies in the top margin";
}

INSTANTIATE_TEST_SUITE_P(Drivers, MarginPrint, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "Yes" : "No"); });

}  // namespace
