// The "Calibrate Printer" dialog driven as a user would (print, enter, save,
// remove), and the test sheet's way through the program's print path
// over the recording engine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeZepline.h"
#include "FlowFixture.h"
#include "PrintTestSupport.h"
#include "engine/Zln.h"
#include "platform/AppPath.h"
#include "platform/IniFile.h"
#include "print/CalibratePrinter.h"
#include "print/Print.h"
#include "print/PrinterSetupDialog.h"
#include "print/Calibration.h"
#include "print/TestSheet.h"
#include "settings/Config.h"
#include "tests/support/Application.h"
#include "ui_CalibratePrinter.h"
#include "units/ParseLength.h"

namespace fs = std::filesystem;
using printtest::DialogChoice;

namespace {

// The space and the non-ASCII letter take the name through the settings file and the UTF-8 labels.
// Stored() can use it directly as a key, because CalibrationKey leaves inner blanks and letters as
// they are.
const char kQueue[] = "Büro Drucker 2";

// Runs the real dialog with both ways to a printer replaced by lambdas. A test sets printQueue_
// and printAnswer_, clicks, and then reads the outcome from the labels, the recorded boxes and the
// settings file. No printer, print dialog or modal box takes part unless a test puts the real box
// back.
class CalibrateDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::Application("test_calibrate_dialog"); }

    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folder.
        // Tests within one process share the name, so TearDown has to empty it between them.
        scratch_ = fs::temp_directory_path() / ("tallimark-calibrate-" + std::to_string(::getpid()));
        fs::create_directories(scratch_);
        // Just a path at this point: no file is created, so a test can check that nothing was
        // written, or put a folder in its place.
        ini_ = (scratch_ / "TALLIMARK.INI").string();
        boxes_.Install();
        TfrmCalibratePrinter::PrintPath path;
        // The queue comes back through the reference and the result says whether the print went
        // ahead. The count lets tests tell a printed sheet from a printer that was merely chosen.
        path.printTestSheet = [this](std::string &queue) {
            ++prints_;
            queue = printQueue_;
            return printAnswer_;
        };
        path.choosePrinter = [this](std::string &queue) {
            queue = printQueue_;
            return printAnswer_;
        };
        // The lambdas moved in here hold this fixture's pointer and read its members at each call,
        // so changing printQueue_ or printAnswer_ in a test body still takes effect on the dialog
        // already built.
        dialog_ = std::make_unique<TfrmCalibratePrinter>(std::move(path), ini_);
        dialog_->show();
    }

    void TearDown() override {
        // The dialog goes first, while the hooks, the settings folder and the members its lambdas
        // use are still there.
        dialog_.reset();
        printtest::UninstallHooks();
        fs::remove_all(scratch_);
    }

    void Click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Types key by key, as a user does, so the entries see real key events. Each entry is cleared
    // first because keyClicks adds to the text already there, and several tests enter lengths
    // twice.
    void Enter(const QString &along, const QString &across) {
        dialog_->ui->Edit_Along->clear();
        dialog_->ui->Edit_Across->clear();
        QTest::keyClicks(dialog_->ui->Edit_Along, along);
        QTest::keyClicks(dialog_->ui->Edit_Across, across);
    }
    std::string Stored() const {
        return platform::IniFile(ini_).ReadString(print::kCalibrationSection, kQueue, "<none>");
    }

    fs::path scratch_;
    std::string ini_;
    printtest::Boxes boxes_;
    std::unique_ptr<TfrmCalibratePrinter> dialog_;
    std::string printQueue_ = kQueue;
    bool printAnswer_ = true;
    int prints_ = 0;
};

TEST_F(CalibrateDialog, PrintEnterSaveRemove) {
    Ui::TfrmCalibratePrinter &ui = *dialog_->ui;
    EXPECT_FALSE(ui.Save->isEnabled()) << "nothing to save for before a printer is chosen";
    EXPECT_FALSE(ui.Remove->isEnabled());

    Click(ui.PrintTestSheet);
    // One click must give one print; the labels below then show that the queue name handed back by
    // the lambda reached the dialog.
    EXPECT_EQ(prints_, 1);
    EXPECT_EQ(ui.Label_Printer->text(), QString::fromUtf8("Printer: Büro Drucker 2"));
    EXPECT_EQ(ui.Label_Current->text(), "This printer has no calibration.");
    EXPECT_TRUE(ui.Save->isEnabled());
    EXPECT_FALSE(ui.Remove->isEnabled());

    // Lengths typed as the ruler entry takes them: 24.94 cm, 180.18 mm.
    Enter("24.94cm", "180.18");
    Click(ui.Save);
    EXPECT_TRUE(boxes_.shown.empty());
    // A factor is nominal over measured: 250 / 249.4 = 1.002406 along and 180 / 180.18 = 0.999001
    // across, each rounded to six decimals.
    EXPECT_EQ(Stored(), "1.002406 0.999001");
    EXPECT_EQ(ui.Label_Current->text(),
              QString::fromUtf8("Corrected for printer Büro Drucker 2: +0.24 % along, -0.10 % across"));
    EXPECT_TRUE(ui.Remove->isEnabled());

    // Inches with a fraction: 9 13/16" is 249.2375 mm.
    Enter("9 13/16\"", "180");
    Click(ui.Save);
    // The second Save replaces the first pair under the same key: 250 / 249.2375 = 1.003059, and
    // 180 / 180 is written as a bare 1, without trailing zeros.
    EXPECT_EQ(Stored(), "1.003059 1");

    Click(ui.Remove);
    EXPECT_EQ(Stored(), "<none>");
    EXPECT_FALSE(ui.Remove->isEnabled());
    EXPECT_EQ(ui.Label_Current->text(), "This printer has no calibration.");
}

struct Refusal {
    const char *name;
    const char *along, *across;
    const char *message;  // the start of what the box says
};

class CalibrateRefusal : public CalibrateDialog, public ::testing::WithParamInterface<Refusal> {};

// A good calibration is stored first, so that a refused entry has something it could wrongly
// overwrite or delete.
TEST_P(CalibrateRefusal, KeepsTheStoredCalibration) {
    const Refusal &r = GetParam();
    Ui::TfrmCalibratePrinter &ui = *dialog_->ui;
    Click(ui.PrintTestSheet);
    Enter("250.5", "179.5");
    Click(ui.Save);
    const std::string before = Stored();
    // 250 / 250.5 = 0.998004 and 180 / 179.5 = 1.002786. This is an ASSERT because comparing with
    // "before" at the end proves nothing if the first save failed.
    ASSERT_EQ(before, "0.998004 1.002786");

    Enter(r.along, r.across);
    Click(ui.Save);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].title, "Tallimark");
    // rfind with position 0 can match at the start only, so this is a starts-with test; the text
    // after the given beginning is left open.
    EXPECT_EQ(boxes_.shown[0].text.rfind(r.message, 0), 0u) << boxes_.shown[0].text;
    EXPECT_EQ(Stored(), before);
}

// Each row spoils one length and leaves the other exact, so the refusal can come from that entry
// alone. 235 is 15 mm short of 250, or 6 %, and 190 is 10 mm over 180, or 5.6 %. An empty or
// unreadable entry gets a different message from a length that is too far off.
INSTANTIATE_TEST_SUITE_P(
    Table, CalibrateRefusal,
    ::testing::Values(Refusal{"AlongFitToPage", "235", "180",
                              "More than 5 % off: check that 'Fit to page' or scaling is off for this printer"},
                      Refusal{"AcrossTooLong", "250", "190",
                              "More than 5 % off: check that 'Fit to page' or scaling is off for this printer"},
                      Refusal{"AlongEmpty", "", "180", "Please enter what the line measures"},
                      Refusal{"AcrossNotALength", "250", "abc", "Please enter what the line measures"}),
    [](const auto &info) { return std::string(info.param.name); });

// On another paper the sheet's long line is another length: the dialog says
// which, and Save measures against it (a Letter printer 0.5 % short along).
struct PaperLines {
    settings::PaperSize paper;
    const char *steps;  // the start of the first step
    const char *along;  // the long line's label
    const char *measured;
    const char *stored;
};

class CalibrateOnPaper : public CalibrateDialog, public ::testing::WithParamInterface<PaperLines> {};

TEST_P(CalibrateOnPaper, NamesThePaperAndMeasuresAgainstItsLine) {
    const PaperLines &c = GetParam();
    Ui::TfrmCalibratePrinter &ui = *dialog_->ui;
    // The paper is set before the print and the entry, since it decides both the texts and the
    // nominal length that Save divides by.
    dialog_->SetPaper(c.paper);
    EXPECT_TRUE(ui.Label_Steps->text().startsWith(QString::fromUtf8(c.steps))) << ui.Label_Steps->text().toStdString();
    EXPECT_EQ(ui.Label_Along->text(), QString::fromUtf8(c.along));
    EXPECT_EQ(ui.Label_Across->text(), "Line across (180 mm) measures:");
    Click(ui.PrintTestSheet);
    Enter(c.measured, "180");
    Click(ui.Save);
    EXPECT_TRUE(boxes_.shown.empty());
    // Every row measures 99.5 % of its own line, so all papers give the same factor: 230 / 228.85
    // = 1.005025, as does 250 / 248.75. Dividing Letter's measure into A4's 250 would give about
    // 1.092 instead.
    EXPECT_EQ(Stored(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, CalibrateOnPaper,
    ::testing::Values(
        PaperLines{settings::PaperSize::A4,
                   "1. Print the test sheet on the printer to calibrate (on A4 paper, with scaling off).",
                   "Long line (250 mm) measures:", "248.75", "1.005025 1"},
        PaperLines{settings::PaperSize::Letter, "1. Print the test sheet on the printer to calibrate (on Letter paper,",
                   "Long line (230 mm) measures:", "228.85", "1.005025 1"},
        PaperLines{settings::PaperSize::Legal, "1. Print the test sheet on the printer to calibrate (on Legal paper,",
                   "Long line (300 mm) measures:", "298.5", "1.005025 1"},
        PaperLines{settings::PaperSize::A3, "1. Print the test sheet on the printer to calibrate (on A3 paper,",
                   "Long line (370 mm) measures:", "368.15", "1.005025 1"}),
    [](const auto &info) { return std::string(settings::Facts(info.param.paper).key); });

// A Letter line measured against A4's would be taken 8 % off: refused, not stored.
TEST_F(CalibrateDialog, MeasureOfAnotherPapersSheetIsRefused) {
    dialog_->SetPaper(settings::PaperSize::Letter);
    Click(dialog_->ui->PrintTestSheet);
    // The same 249.5 would pass on A4, being 0.2 % short of 250, so the refusal shows that the
    // paper's own line was used.
    Enter("249.5", "180");
    Click(dialog_->ui->Save);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, print::kTooFarOffText);
    EXPECT_EQ(Stored(), "<none>");
}

// Typed in and confirmed with Return, as in any dialog: that saves, and
// never prints another test sheet.
TEST_F(CalibrateDialog, ReturnInTheLengthsSaves) {
    Ui::TfrmCalibratePrinter &ui = *dialog_->ui;
    Click(ui.PrintTestSheet);
    ASSERT_EQ(prints_, 1);
    Enter("249.5", "180.5");
    // In a Qt dialog Return can click an auto-default button, so the print button could take the
    // key. The count staying at 1 shows that it did not.
    QTest::keyClick(ui.Edit_Across, Qt::Key_Return);
    EXPECT_EQ(prints_, 1) << "Return printed the test sheet again";
    // 250 / 249.5 = 1.002004, and 180 / 180.5 = 0.997230, whose last zero is dropped when written.
    EXPECT_EQ(Stored(), "1.002004 0.99723");
    EXPECT_TRUE(dialog_->isVisible()) << "Return saves, the dialog stays for a look at the result";
}

// A settings file that cannot be written (here a folder stands in its
// place, which even root cannot write as a file): the user is told, and the
// dialog does not claim a calibration that was never stored.
TEST_F(CalibrateDialog, UnwritableSettingsFileIsReportedAndNothingClaimed) {
    fs::create_directories(ini_);
    Ui::TfrmCalibratePrinter &ui = *dialog_->ui;
    Click(ui.PrintTestSheet);
    Enter("249.5", "180.5");
    Click(ui.Save);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    // The box has to name the file, so that the user knows which path could not be written.
    EXPECT_NE(boxes_.shown[0].text.find(ini_), std::string::npos) << boxes_.shown[0].text;
    EXPECT_EQ(ui.Label_Current->text(), "This printer has no calibration.");
    EXPECT_FALSE(ui.Remove->isEnabled());
    EXPECT_TRUE(fs::is_directory(ini_));
}

// The two outcomes differ in the callback's result. False means cancelled and passes in silence;
// true with an empty queue means the sheet went to a file, which needs an explanation but still
// gives no printer to save for.
TEST_F(CalibrateDialog, CancelledOrFilePrintChoosesNoPrinter) {
    Ui::TfrmCalibratePrinter &ui = *dialog_->ui;
    printAnswer_ = false;
    Click(ui.PrintTestSheet);
    EXPECT_FALSE(ui.Save->isEnabled());
    EXPECT_TRUE(boxes_.shown.empty());

    printAnswer_ = true;
    printQueue_.clear();  // "Print to File (PDF)"
    Click(ui.PrintTestSheet);
    EXPECT_FALSE(ui.Save->isEnabled());
    // Exactly one box over both clicks: the cancelled print added none, so this one belongs to the
    // file print.
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_NE(boxes_.shown[0].text.find("PDF file"), std::string::npos);
    EXPECT_FALSE(fs::exists(ini_));
}

TEST_F(CalibrateDialog, ChoosingAPrinterShowsItsCalibration) {
    // Stored after SetUp has built the dialog, so the label below can be right only if the file is
    // read when the printer is chosen, not once at construction.
    print::SaveCalibration(ini_, kQueue, {1.01, 0.99});
    Click(dialog_->ui->ChoosePrinter);
    EXPECT_EQ(prints_, 0) << "choosing prints nothing";
    EXPECT_TRUE(dialog_->ui->Remove->isEnabled());
    EXPECT_EQ(dialog_->ui->Label_Current->text(),
              QString::fromUtf8("Corrected for printer Büro Drucker 2: +1.00 % along, -1.00 % across"));
}

// ---- the test sheet through the print path, on the recording engine ----

class TestSheetPrint : public printtest::FlowFixture {
protected:
    // From here dialog_ is the one from FlowFixture, which is given the answers for the printer
    // setup dialog in advance. It is not the calibration dialog of the fixture above.
    TestSheetPrint() : FlowFixture("tallimark-testsheet") {}

    static void SetUpTestSuite() {
        testsupport::Application("test_calibrate_dialog");
        QApplication::setApplicationName("Tallimark");
    }

    void SetUp() override {
        FlowFixture::SetUp();
        // Keeps the option's warning out of the way, because the tests below count boxes: one
        // expects none and another exactly one.
        g_config->PrinterWarning = false;
    }

    bool PrintTestSheet(std::string &queue) { return print::PrintTestSheet(*flow_->PrinterSetupDialog1, queue); }
};

// The sheet goes out on the paper setting's paper, drawn aside from the ruler.
class TestSheetOnPaper : public TestSheetPrint, public ::testing::WithParamInterface<settings::PaperSize> {};

TEST_P(TestSheetOnPaper, DrawnAsideAndPrintedThenTheRulerIsBack) {
    g_config->Paper = GetParam();
    // The answer has to be in place before the print starts, as the setup dialog takes it while
    // PrintTestSheet is running.
    dialog_.choices.push_back({DialogChoice::PdfFile, (scratch_ / "sheet.pdf").string()});
    // A leftover value shows that a PDF print clears the name itself, rather than leaving the
    // caller's string untouched.
    std::string queue = "stale";
    EXPECT_TRUE(PrintTestSheet(queue));
    EXPECT_EQ(queue, "");

    const print::TestSheetLayout sheet = print::TestSheetOn(GetParam());
    // The whole exchange in order: the ruler's drawing is pushed aside, the sheet drawn and
    // printed, and the ruler popped back. Comparing complete lists also catches any extra command
    // in between.
    std::vector<std::string> expected = {"%PUSHD"};
    for (const std::string &c : print::TestSheetCommands(sheet, "")) expected.push_back(c);
    expected.push_back(ZLN_PRINT_COMMAND);
    expected.push_back("%POPD");
    EXPECT_EQ(fakezln::Immediate(), expected);
    ASSERT_GT(expected.size(), 1u);
    // The expected list is built with the program's own TestSheetCommands, so a wrong page would
    // match itself. This check ties the page set-up to the paper's facts instead.
    EXPECT_EQ(expected[1], settings::Facts(GetParam()).pageSetUp);
    EXPECT_TRUE(boxes_.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Papers, TestSheetOnPaper,
                         ::testing::Values(settings::PaperSize::A4, settings::PaperSize::Letter,
                                           settings::PaperSize::Legal, settings::PaperSize::A3),
                         [](const auto &info) { return std::string(settings::Facts(info.param).key); });

TEST_F(TestSheetPrint, FailedPrintIsReportedAndTheRulerStillComesBack) {
    fakezln::FailWhen([](const std::string &command, int) { return command == ZLN_PRINT_COMMAND; });
    g_zln->IgnoreErrors = 1;  // only the print flow's own box
    dialog_.choices.push_back({DialogChoice::PdfFile, (scratch_ / "sheet.pdf").string()});
    std::string queue;
    EXPECT_FALSE(PrintTestSheet(queue));
    const std::vector<std::string> sent = fakezln::Immediate();
    ASSERT_FALSE(sent.empty());
    // The pop must still be the last command after the print command failed; otherwise the test
    // sheet would stay in place of the user's ruler.
    EXPECT_EQ(sent.back(), "%POPD");
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].title, "Tallimark Print Error");
    EXPECT_EQ(boxes_.shown[0].text, "Failed to print");
}

TEST_F(TestSheetPrint, CancelledDialogDrawsNothing) {
    dialog_.choices.push_back({DialogChoice::Cancel, ""});
    std::string queue;
    EXPECT_FALSE(PrintTestSheet(queue));
    // Not even the push is sent, so the dialog is asked before anything is drawn.
    EXPECT_TRUE(fakezln::Immediate().empty());
}

// A PDF file is never corrected, even with a calibration stored under the
// file's pseudo-printer name.
TEST_F(TestSheetPrint, PdfFileOfARulerIsNeverCorrected) {
    print::SaveCalibration(ini_, "Print to File (PDF)", {1.01, 1.01});
    dialog_.choices.push_back({DialogChoice::PdfFile, (scratch_ / "ruler.pdf").string()});
    // An ordinary ruler print, not the test sheet, as this is where a stored correction would be
    // applied.
    flow_->PrintRulerClick();
    int setPrinter = 0;
    for (const fakezln::Call &call : fakezln::Calls()) {
        if (call.func != "SETPRINTER") continue;
        ++setPrinter;
        // No correction shows as 0.0 and an empty note in the recorded settings, not as a factor
        // of 1.
        EXPECT_EQ(call.devmode.correctAlong, 0.0);
        EXPECT_EQ(call.devmode.correctAcross, 0.0);
        EXPECT_STREQ(call.devmode.paperNote, "");
    }
    // The checks in the loop would also pass if the call were never made, so the count proves that
    // it was made, and once.
    EXPECT_EQ(setPrinter, 1);
}

}  // namespace

namespace {

// The examples under the entries are of the chosen paper's long line, and
// each reads, as the entries are read, within a millimetre of that line.
struct PaperExample {
    const char *name;
    settings::PaperSize paper;
    const char *shown;
    double lineMm;
};

class CalibrateExamples : public CalibrateDialog, public ::testing::WithParamInterface<PaperExample> {};

TEST_P(CalibrateExamples, AreOfTheChosenPaper) {
    const PaperExample &c = GetParam();
    dialog_->SetPaper(c.paper);
    const QString text = dialog_->ui->Label_Examples->text();
    EXPECT_EQ(text.toStdString(), std::string("Any length as for a ruler: ") + c.shown);
    // The examples are cut at the commas, which works because their decimals are written with a
    // point. Trimming removes the blank left after each comma.
    for (const QString &example : text.mid(text.indexOf(':') + 1).split(QLatin1Char(','))) {
        const double mm = ParseTypedLength(example.trimmed().toStdU16String());
        // Inches in sixteenths step by 1.59 mm, so the nearest one can lie up to 0.8 mm from the
        // line, hence the 1 mm. For Letter, 9 1/16 inches is 230.19 mm against 230.
        EXPECT_NEAR(mm, c.lineMm, 1.0) << example.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Papers, CalibrateExamples,
    ::testing::Values(PaperExample{"A4", settings::PaperSize::A4, "249.4, 24.94cm, 9 13/16\"", 250},
                      PaperExample{"Letter", settings::PaperSize::Letter, "229.4, 22.94cm, 9 1/16\"", 230},
                      PaperExample{"Legal", settings::PaperSize::Legal, "299.4, 29.94cm, 11 13/16\"", 300},
                      PaperExample{"A3", settings::PaperSize::A3, "369.4, 36.94cm, 14 9/16\"", 370}),
    [](const auto &info) { return std::string(info.param.name); });

// With no printer yet Save is grey, and the dialog says what it waits for.
TEST_F(CalibrateDialog, SaySaveWaitsForAPrinter) {
    dialog_->SetQueue("");
    // Both lengths are acceptable, so a grey Save can be due to the lack of a printer alone.
    Enter("249.4", "180.2");
    EXPECT_FALSE(dialog_->ui->Save->isEnabled());
    EXPECT_NE(dialog_->ui->Label_Current->text().indexOf("Save waits for the printer"), -1);
    // Naming the printer is enough to enable Save; the lengths are not typed again.
    dialog_->SetQueue(kQueue);
    EXPECT_TRUE(dialog_->ui->Save->isEnabled());
    EXPECT_EQ(dialog_->ui->Label_Current->text().indexOf("Save waits"), -1);
}

}  // namespace

namespace {

// Its boxes open over the dialog but leave Save, Remove and Close in view.
TEST_F(CalibrateDialog, BoxesLeaveItsButtonsInView) {
    // Takes out the recorder that SetUp installed, because a recorded box has no window to
    // measure.
    platform::SetMessageHook({});  // the real box
    QApplication::setActiveWindow(dialog_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    printQueue_.clear();  // a PDF file: the dialog says it needs no calibration
    printAnswer_ = true;
    bool seen = false;
    QRect box, buttons;
    // The timer must be started before the click: the modal box runs its own event loop inside
    // Click, which does not return until the box is closed. The lambda measures the box from
    // within that loop.
    QTimer::singleShot(50, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown) return;
        seen = true;
        box = shown->frameGeometry();
        // Button positions are relative to their parents, so they are turned into screen
        // coordinates to compare with the box's frame. Starting from an empty rectangle, the union
        // grows to enclose all three buttons and the gaps between them.
        for (QWidget *button : {static_cast<QWidget *>(dialog_->ui->Save), static_cast<QWidget *>(dialog_->ui->Remove),
                                static_cast<QWidget *>(dialog_->ui->Close)})
            buttons |= QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        // Closes the box, which ends its loop and lets Click return to the checks below.
        shown->accept();
    });
    Click(dialog_->ui->ChoosePrinter);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(box.intersects(buttons)) << "the box covers the dialog's buttons";
    // Two pixels are allowed because integer centres of frames with odd and even widths do not
    // meet exactly.
    EXPECT_LE(std::abs(box.center().x() - dialog_->frameGeometry().center().x()), 2) << "not over its dialog";
}

}  // namespace
