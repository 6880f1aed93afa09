// Printing to queues of a running print server (set up by cups_e2e.sh, which
// names the queues in the environment), over the recording engine: the device
// mode the engine gets is the queue's stored default, never the dialog's.
#include <gtest/gtest.h>

#include <signal.h>

#include <QApplication>
#include <QPrinter>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FakeZepline.h"
#include "PrintTestSupport.h"
#include "engine/Zln.h"
#include "platform/AppPath.h"
#include "print/Calibration.h"
#include "print/Print.h"
#include "print/PrinterRecord.h"
#include "print/PrinterSetupDialog.h"
#include "settings/Config.h"
#include "tests/support/Application.h"

using printtest::DialogChoice;

namespace {

std::string Env(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

class PrintToQueue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::Application("test_print_cups"); }

    void SetUp() override {
        if (Env("TALLIMARK_TEST_LETTER_QUEUE").empty())
            GTEST_SKIP() << "needs the print server that cups_e2e.sh starts";
        flow_ = std::make_unique<printtest::FlowObjects>();  // makes g_config and g_zln
        g_config->PrinterWarning = false;
        fakezln::Reset();
        boxes_.Install();
        dialog_.Install();
    }

    void TearDown() override { flow_.reset(); }

    const fakezln::Call *SetPrinterCall() const {
        for (const auto &c : fakezln::Calls())
            if (c.func == "SETPRINTER") return &c;
        return nullptr;
    }

    std::unique_ptr<printtest::FlowObjects> flow_;
    printtest::Boxes boxes_;
    printtest::PrinterDialog dialog_;
};

struct QueueCase {
    const char *name;
    const char *queueVariable;
    const char *paperName;
    double widthMm, heightMm;
    int orientation;
    int copies;                   // the queue's stored default
    int dialogCopies = 1;         // what the user sets in the dialog: more than one wins
    const char *sheet = nullptr;  // the sheet's paper setting; null: the queue's paper
    friend void PrintTo(const QueueCase &c, std::ostream *os) { *os << c.name; }
};

class StoredDefaults : public PrintToQueue, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(StoredDefaults, ReachTheEngineWhateverTheDialogShows) {
    const QueueCase &c = GetParam();
    const std::string queue = Env(c.queueVariable);
    ASSERT_FALSE(queue.empty()) << c.queueVariable;
    // The job asks for the sheet's paper: a sheet on the queue's paper shows what the queue stores.
    g_config->Paper = *settings::FromKey(c.sheet ? c.sheet : c.paperName);
    dialog_.choices.push_back({DialogChoice::Queue, queue});
    // The user changes the page in the dialog: that is the dialog's device
    // mode, not the printer's stored default, and must not reach the engine.
    // The number of copies asked for there is applied.
    dialog_.alsoSet = [&c](QPrinter &p) {
        p.setPageSize(QPageSize(QPageSize::A5));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setCopyCount(c.dialogCopies);
    };
    flow_->PrintRulerClick();
    // The dialog's printer object does hold other settings than the queue.
    ASSERT_NE(flow_->PrinterSetupDialog1, nullptr);
    EXPECT_EQ(flow_->PrinterSetupDialog1->Printer()->pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(flow_->PrinterSetupDialog1->Printer()->copyCount(), c.dialogCopies);

    const fakezln::Call *call = SetPrinterCall();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->b, queue);
    EXPECT_EQ(call->a, "Generic CUPS-PDF Printer (w/ options)");
    EXPECT_EQ(call->c, "cups-pdf:/");
    ASSERT_TRUE(call->hasDevmode);
    EXPECT_EQ(call->devmode.size, sizeof(ZLNDEVMODE));
    EXPECT_STREQ(call->devmode.paperName, c.paperName);
    EXPECT_NEAR(call->devmode.paperWidthMm, c.widthMm, 0.01);
    EXPECT_NEAR(call->devmode.paperHeightMm, c.heightMm, 0.01);
    EXPECT_EQ(call->devmode.orientation, c.orientation);
    EXPECT_EQ(call->devmode.copies, c.dialogCopies > 1 ? c.dialogCopies : c.copies);
    EXPECT_STREQ(call->devmode.outputFile, "");
    // The print command follows the hand-over.
    ASSERT_FALSE(fakezln::Immediate().empty());
    EXPECT_EQ(fakezln::Immediate().back(), ZLN_PRINT_COMMAND);
    EXPECT_TRUE(boxes_.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Printing, StoredDefaults,
                         ::testing::Values(
                             // lpadmin -o PageSize=Letter -o orientation-requested-default=4 -o copies-default=2
                             QueueCase{"LetterLandscapeTwoCopies", "TALLIMARK_TEST_LETTER_QUEUE", "Letter", 215.9,
                                       279.4, ZLN_DM_LANDSCAPE, 2},
                             // lpoptions -p q -o media=Legal -o landscape: the user's saved defaults
                             QueueCase{"UserSavedLegalLandscape", "TALLIMARK_TEST_LEGAL_QUEUE", "Legal", 215.9, 355.6,
                                       ZLN_DM_LANDSCAPE, 1, 7},
                             // lpoptions -p q/a4copies -o media=A4 -o copies=3: a saved instance of
                             // that queue, made after it and so keeping its landscape
                             QueueCase{"UserSavedInstance", "TALLIMARK_TEST_INSTANCE", "A4", 210, 297, ZLN_DM_LANDSCAPE,
                                       3, 5},
                             // A Letter sheet on that A4 queue asks for Letter, the rest as stored.
                             QueueCase{"LetterSheetOnA4Queue", "TALLIMARK_TEST_INSTANCE", "Letter", 215.9, 279.4,
                                       ZLN_DM_LANDSCAPE, 3, 5, "Letter"},
                             // lpadmin -o PageSize=A3: the driver's default page size
                             QueueCase{"A3", "TALLIMARK_TEST_A3_QUEUE", "A3", 297.0, 420.0, 0, 1, 4}),
                         [](const auto &info) { return std::string(info.param.name); });

// The calibration's test sheet goes out on the paper rulers do, so the queue
// is measured feeding that paper; and never corrected, even where the queue
// has a calibration already (it measures what the queue does by itself).
struct SheetPaperCase {
    const char *name;
    const char *queueVariable;
    settings::PaperSize paper;
    const char *paperName;
    double widthMm, heightMm;
    friend void PrintTo(const SheetPaperCase &c, std::ostream *os) { *os << c.name; }
};

class TestSheetPaper : public PrintToQueue, public ::testing::WithParamInterface<SheetPaperCase> {};

TEST_P(TestSheetPaper, AsksTheQueueForThePaperSettingsPaperUncorrected) {
    const SheetPaperCase &c = GetParam();
    const std::string queue = Env(c.queueVariable);
    g_config->Paper = c.paper;
    const std::string queueName = queue.substr(0, queue.find('/'));
    print::SaveCalibration(platform::SettingsFilePath(), queueName, {1.01, 0.99});
    dialog_.choices.push_back({DialogChoice::Queue, queue});
    std::string chosen;
    const bool printed = print::PrintTestSheet(*flow_->PrinterSetupDialog1, chosen);
    print::RemoveCalibration(platform::SettingsFilePath(), queueName);
    ASSERT_TRUE(printed);
    EXPECT_EQ(chosen, queueName);
    const fakezln::Call *call = SetPrinterCall();
    ASSERT_NE(call, nullptr);
    EXPECT_STREQ(call->devmode.paperName, c.paperName);
    EXPECT_NEAR(call->devmode.paperWidthMm, c.widthMm, 0.01);
    EXPECT_NEAR(call->devmode.paperHeightMm, c.heightMm, 0.01);
    EXPECT_EQ(call->devmode.correctAlong, 0.0);
    EXPECT_EQ(call->devmode.correctAcross, 0.0);
    EXPECT_STREQ(call->devmode.paperNote, "");
    const std::vector<std::string> sent = fakezln::Immediate();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[1], settings::Facts(c.paper).pageSetUp);
    EXPECT_TRUE(boxes_.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Printing, TestSheetPaper,
                         ::testing::Values(SheetPaperCase{"A3OnLetterQueue", "TALLIMARK_TEST_LETTER_QUEUE",
                                                          settings::PaperSize::A3, "A3", 297.0, 420.0},
                                           SheetPaperCase{"LetterOnA4Instance", "TALLIMARK_TEST_INSTANCE",
                                                          settings::PaperSize::Letter, "Letter", 215.9, 279.4},
                                           SheetPaperCase{"LetterOnLetterQueue", "TALLIMARK_TEST_LETTER_QUEUE",
                                                          settings::PaperSize::Letter, "Letter", 215.9, 279.4}),
                         [](const auto &info) { return std::string(info.param.name); });

// A sheet's paper in place of the queue's is checked against the driver's
// printable area for that paper, not the queue's own paper's. The vendor
// driver's A4 and Letter differ by a hair: bottom 12.24 against 12.12 pt.
TEST_F(PrintToQueue, SheetPaperInPlaceOfTheQueuesHasItsOwnMargins) {
    if (Env("TALLIMARK_TEST_DRIVER_OUT").empty()) GTEST_SKIP() << "needs the driver queues of cups_e2e.sh";
    constexpr double kPt = 25.4 / 72, kHundredth = 0.0051;
    const print::HandOver own =
        print::HandQueueToEngine("tallimark_vendor_a4", print::Calibration::Apply, 0, settings::PaperSize::A4);
    ASSERT_TRUE(own.queuePaper);
    EXPECT_FALSE(own.paperReplaced);
    ASSERT_TRUE(own.queuePaper->margins.known);
    EXPECT_NEAR(own.queuePaper->margins.bottom, 12.24 * kPt, kHundredth);

    const print::HandOver letter =
        print::HandQueueToEngine("tallimark_vendor_a4", print::Calibration::Apply, 0, settings::PaperSize::Letter);
    ASSERT_TRUE(letter.queuePaper);
    EXPECT_TRUE(letter.paperReplaced);
    EXPECT_EQ(letter.queuePaper->name, "Letter");
    ASSERT_TRUE(letter.queuePaper->margins.known);
    EXPECT_NEAR(letter.queuePaper->margins.bottom, 12.12 * kPt, kHundredth);
    EXPECT_NEAR(letter.queuePaper->margins.top, 12.0 * kPt, kHundredth);
    EXPECT_NEAR(letter.queuePaper->margins.right, (612 - 599.88) * kPt, kHundredth);
}

// The hand-over carries the queue's calibration, so the check before the
// print judges the page where the correction puts it.
TEST_F(PrintToQueue, HandOverCarriesTheCalibrationApplied) {
    const std::string queue = Env("TALLIMARK_TEST_LETTER_QUEUE");
    print::SaveCalibration(platform::SettingsFilePath(), queue, {1.01, 0.99});
    const print::HandOver applied = print::HandQueueToEngine(queue, print::Calibration::Apply);
    const print::HandOver left = print::HandQueueToEngine(queue, print::Calibration::Leave);
    print::RemoveCalibration(platform::SettingsFilePath(), queue);
    const print::HandOver none = print::HandQueueToEngine(queue, print::Calibration::Apply);
    EXPECT_EQ(applied.correctAlong, 1.01);
    EXPECT_EQ(applied.correctAcross, 0.99);
    EXPECT_EQ(left.correctAlong, 1.0);
    EXPECT_EQ(left.correctAcross, 1.0);
    EXPECT_EQ(none.correctAlong, 1.0);
}

TEST_F(PrintToQueue, OverlongQueueNameIsRefusedWithAMessage) {
    const std::string queue = Env("TALLIMARK_TEST_LONG_QUEUE");
    ASSERT_GT(queue.size(), 99u);
    dialog_.choices.push_back({DialogChoice::Queue, queue});
    flow_->PrintRulerClick();
    EXPECT_EQ(SetPrinterCall(), nullptr) << "no cut name may reach the engine";
    EXPECT_TRUE(fakezln::Immediate().empty());
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].title, "Tallimark Print Error");
    EXPECT_EQ(boxes_.shown[0].icon, platform::MsgIcon::Error);
    EXPECT_NE(boxes_.shown[0].text.find(queue), std::string::npos);
    EXPECT_NE(boxes_.shown[0].text.find("too long"), std::string::npos);
}

// In the system's own dialog, a printer chosen after "Print to File (PDF)"
// is printed on: the file of the earlier choice does not linger.
TEST_F(PrintToQueue, RealDialogPrinterAfterFileGoesToThePrinter) {
    TPrinterSetupDialog::SetExecuteHook({});
    g_config->Paper = settings::PaperSize::A3;
    const std::string queue = Env("TALLIMARK_TEST_A3_QUEUE");
    {
        printtest::RealPrintDialogAnswer answer("Print to File (PDF)", "/tmp/tallimark-not-written.pdf");
        ASSERT_EQ(flow_->SetUpPrinter(), 0);
        ASSERT_TRUE(answer.answered);
    }
    {
        printtest::RealPrintDialogAnswer answer(QString::fromStdString(queue), QString());
        ASSERT_EQ(flow_->SetUpPrinter(), 0);
        ASSERT_TRUE(answer.answered) << "the dialog does not list " << queue;
    }
    std::vector<const fakezln::Call *> calls;
    for (const auto &c : fakezln::Calls())
        if (c.func == "SETPRINTER") calls.push_back(&c);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_STREQ(calls[0]->devmode.outputFile, "/tmp/tallimark-not-written.pdf");
    EXPECT_EQ(calls[1]->b, queue);
    EXPECT_STREQ(calls[1]->devmode.outputFile, "");
    EXPECT_STREQ(calls[1]->devmode.paperName, "A3");
}

TEST_F(PrintToQueue, UnknownPrinterIsReportedAsSuch) {
    print::PrinterDefaults defaults;
    defaults.driver = "untouched";
    std::string error;
    EXPECT_FALSE(print::ReadPrinterDefaults("tallimark-no-such-queue", defaults, &error));
    EXPECT_EQ(defaults.driver, "untouched");
    EXPECT_NE(error.find("tallimark-no-such-queue"), std::string::npos);
    EXPECT_TRUE(print::ReadPrinterDefaults(Env("TALLIMARK_TEST_LETTER_QUEUE"), defaults, &error));
}

// The print server's troubles met while the print dialog is open, in the
// window's print flow: what the user is told, and that nothing is printed
// (or, for a stopped queue, that the job went to wait in it).
enum class Trouble { QueueRemoved, ServerStopped, ServerGone, QueueStopped };

struct TroubleCase {
    const char *name;
    Trouble trouble;
    const char *queue;  // "" : the PDF queue of the server
    const char *title;
    const char *text;  // the box's text; %q stands for the queue
    bool printed;
};

class ServerTrouble : public PrintToQueue, public ::testing::WithParamInterface<TroubleCase> {
protected:
    void TearDown() override {
        // The server carries on whatever happened, for the tests after this one.
        if (stopped_) ::kill(stopped_, SIGCONT);
        if (!server_.empty()) ::setenv("CUPS_SERVER", server_.c_str(), 1);
        ::unsetenv("TALLIMARK_PRINT_SERVER_TIMEOUT_MS");
        PrintToQueue::TearDown();
    }
    pid_t stopped_ = 0;
    std::string server_;
};

TEST_P(ServerTrouble, SaidInAPrintErrorBox) {
    const TroubleCase &c = GetParam();
    const std::string pid = Env("TALLIMARK_TEST_CUPSD_PID");
    if (pid.empty()) GTEST_SKIP() << "needs the print server's process id from cups_e2e.sh";
    ::setenv("TALLIMARK_PRINT_SERVER_TIMEOUT_MS", "1000", 1);
    std::string queue = *c.queue ? c.queue : Env("TALLIMARK_TEST_PDF_QUEUE");
    if (c.trouble == Trouble::QueueRemoved) {
        queue = "tallimark_vanishing";
        ASSERT_EQ(std::system("lpadmin -p tallimark_vanishing -E -v file:///dev/null >/dev/null 2>&1"), 0);
    }
    dialog_.choices.push_back({DialogChoice::Queue, queue});
    dialog_.alsoSet = [&](QPrinter &) {
        switch (c.trouble) {
        case Trouble::QueueRemoved: ASSERT_EQ(std::system("lpadmin -x tallimark_vanishing"), 0); break;
        case Trouble::ServerStopped:
            stopped_ = static_cast<pid_t>(std::stol(pid));
            ASSERT_EQ(::kill(stopped_, SIGSTOP), 0);
            break;
        case Trouble::ServerGone:
            server_ = Env("CUPS_SERVER");
            ::setenv("CUPS_SERVER", "/tmp/tallimark-no-print-server/cups.sock", 1);
            break;
        case Trouble::QueueStopped: break;
        }
    };
    flow_->PrintRulerClick();

    std::string text = c.text;
    if (const auto at = text.find("%q"); at != std::string::npos) text.replace(at, 2, queue);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].title, c.title);
    EXPECT_EQ(boxes_.shown[0].text, text);
    EXPECT_EQ(SetPrinterCall() != nullptr, c.printed);
    EXPECT_EQ(!fakezln::Immediate().empty(), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ServerTrouble,
    ::testing::Values(TroubleCase{"queue_removed", Trouble::QueueRemoved, "", "Tallimark Print Error",
                                  "The printer %q is no longer there.\nNothing was printed.", false},
                      TroubleCase{"server_stopped", Trouble::ServerStopped, "", "Tallimark Print Error",
                                  "The print server stopped answering (the print server did not answer within 1 s).\n"
                                  "Nothing was printed.",
                                  false},
                      TroubleCase{
                          "server_gone", Trouble::ServerGone, "", "Tallimark Print Error",
                          "The print server is gone: cannot reach the print server (No such file or directory).\n"
                          "Nothing was printed.",
                          false},
                      TroubleCase{"queue_stopped", Trouble::QueueStopped, "tallimark_stopped", "Tallimark",
                                  "%q is stopped: paper jam test; the job waits in its queue", true}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
