// The printing flows over the recording engine: the scaling reminder and its
// stored answer, the printer dialog, what reaches the engine, and failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QPrinter>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "FakeZepline.h"
#include "FlowFixture.h"
#include "PrintTestSupport.h"
#include "engine/Zln.h"
#include "platform/AppPath.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "print/PrintNames.h"
#include "print/PrinterSetupDialog.h"
#include "settings/Config.h"
#include "tests/support/Application.h"

namespace fs = std::filesystem;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using printtest::DialogChoice;

namespace {

// Reminders() and the exact-box test compare the whole text with this one, so changing a single
// character or line break here or in the program makes the reminder counts drop to zero.
const char *const kReminder =
    "When selecting the printer ensure that the printer option\n"
    "'Scale to Fit' or 'Fit to Page' is checked OFF.\n"
    "This option is usually located on the 'Effects' tab\n\n"
    "Do you want this reminder in future?\n";

// Adds counting and file-reading helpers to the fixture. boxes_, dialog_, flow_, scratch_ and ini_
// are inherited. A test queues its answers and dialog choices first, then clicks, then reads what
// was recorded.
class PrintFlow : public printtest::FlowFixture {
protected:
    PrintFlow() : FlowFixture("tallimark-print-flow", true) {}

    // GoogleTest calls this once before the first test of a suite. ReminderFlows and FileNames
    // inherit it, so it runs again for each of those suites.
    static void SetUpTestSuite() {
        testsupport::Application("test_print_flow");
        QApplication::setApplicationName("Tallimark");
    }

    std::string StoredWarning() const {
        // What a later run reads: the file itself, through a fresh settings object.
        const std::string text = printtest::ReadFile(ini_);
        const auto at = text.find("PrinterWarning=");
        if (at == std::string::npos) return "<none>";
        // The 15 is the length of "PrinterWarning=". With the key at position 10 and the line
        // "PrinterWarning=0", the line end is found at 26, so 26 - 10 - 15 = 1 character is taken,
        // "0". If the file ends without a line break, the count becomes huge and substr stops at
        // the end of the text.
        return text.substr(at + 15, text.find_first_of("\r\n", at) - at - 15);
    }

    // Queues one dialog answer, so a test needs one call for each time it expects the dialog to
    // run, made before the click.
    void ChoosePdf() { dialog_.choices.push_back({DialogChoice::PdfFile, (scratch_ / "ruler.pdf").string()}); }

    // Adds the result of each comparison as 0 or 1. The command must match in full.
    int Prints() const {
        int n = 0;
        for (const auto &cmd : fakezln::Immediate()) n += cmd == ZLN_PRINT_COMMAND;
        return n;
    }

    // Counts by text rather than by number of boxes, so an error box shown in the same test is not
    // taken for a reminder.
    int Reminders() const {
        int n = 0;
        for (const auto &box : boxes_.shown) n += box.text == kReminder;
        return n;
    }
};

TEST_F(PrintFlow, ReminderIsTheExactWarningBox) {
    ChoosePdf();
    flow_->PrintRulerClick();
    // Must stop the test when no box was shown, because front() on an empty container is
    // undefined.
    ASSERT_FALSE(boxes_.shown.empty());
    const auto &box = boxes_.shown.front();
    EXPECT_EQ(box.title, "Tallimark");
    EXPECT_EQ(box.text, kReminder);
    EXPECT_EQ(box.icon, MsgIcon::Warning);
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
}

// The edge cases of the reminder, each over two clicks of "Print Ruler".
struct ReminderCase {
    // Also becomes the last part of the generated test name, so it must be unique within the table
    // and hold only letters and digits.
    const char *name;
    bool warningAtStart;
    // May be shorter than runs: after a No, the next click asks nothing and needs no answer.
    std::vector<MsgResult> answers;        // to the reminder, in order
    // Its length sets the number of clicks in the test: one for
    // CancelAfterNoPrintsNothingButStaysOff, two for the other rows.
    std::vector<DialogChoice::Kind> runs;  // what the user does in the printer dialog, per click
    int remindersShown;
    int printsSent;
    bool warningAtEnd;
    const char *stored;  // PrinterWarning in the file afterwards
    // GoogleTest finds this through the argument's type when it reports a parameter. Without it,
    // the struct would be printed as raw bytes.
    friend void PrintTo(const ReminderCase &c, std::ostream *os) { *os << c.name; }
};

// PrintFlow already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class ReminderFlows : public PrintFlow, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(ReminderFlows, AnswerDecidesLaterReminders) {
    const ReminderCase &c = GetParam();
    if (!c.warningAtStart) {
        // Turned off earlier (by a No, or the Options dialog), read at start-up.
        platform::IniFile(ini_.string()).WriteString("Options", "PrinterWarning", "0");
        // The settings object was built before the "0" was written, so it has to be built anew to
        // read it. The assertion below proves that the stored value arrived before any click
        // depends on it.
        delete g_config;
        g_config = new TConfig();
        ASSERT_FALSE(g_config->PrinterWarning);
    }
    for (MsgResult answer : c.answers) boxes_.reminderAnswers.push_back(answer);
    for (DialogChoice::Kind kind : c.runs) dialog_.choices.push_back({kind, (scratch_ / "ruler.pdf").string()});

    for (std::size_t click = 0; click < c.runs.size(); ++click) flow_->PrintRulerClick();

    // A No answers only the question about later reminders and does not cancel the print:
    // NoStopsRemindingForGood expects one reminder but two prints. Cancelling the dialog sends
    // neither SETPRINTER nor the print command, so those two counts go together.
    EXPECT_EQ(Reminders(), c.remindersShown);
    EXPECT_EQ(dialog_.runs, static_cast<int>(c.runs.size())) << "the printer dialog follows every click";
    EXPECT_EQ(Prints(), c.printsSent);
    EXPECT_EQ(fakezln::Count("SETPRINTER"), c.printsSent);
    EXPECT_EQ(g_config->PrinterWarning, c.warningAtEnd);
    EXPECT_EQ(StoredWarning(), c.stored);
    // No box but the reminder: printing went well or was cancelled.
    EXPECT_EQ(boxes_.shown.size(), static_cast<std::size_t>(c.remindersShown));
    // The next run reads the stored answer.
    TConfig next;
    EXPECT_EQ(next.PrinterWarning, c.warningAtEnd);
}

// The values follow the field order of ReminderCase. In NoStopsRemindingForGood, the first click
// shows the reminder, stores "0" and prints; the second skips the reminder and prints, giving 1,
// 2, false and "0".
INSTANTIATE_TEST_SUITE_P(
    Printing, ReminderFlows,
    ::testing::Values(
        ReminderCase{"YesKeepsReminding",
                     true,
                     {MsgResult::Yes, MsgResult::Yes},
                     {DialogChoice::PdfFile, DialogChoice::PdfFile},
                     2,
                     2,
                     true,
                     "<none>"},
        ReminderCase{"NoStopsRemindingForGood",
                     true,
                     {MsgResult::No},
                     {DialogChoice::PdfFile, DialogChoice::PdfFile},
                     1,
                     2,
                     false,
                     "0"},
        ReminderCase{
            "OffGoesStraightToTheDialog", false, {}, {DialogChoice::PdfFile, DialogChoice::PdfFile}, 0, 2, false, "0"},
        ReminderCase{
            "CancelAfterNoPrintsNothingButStaysOff", true, {MsgResult::No}, {DialogChoice::Cancel}, 1, 0, false, "0"},
        ReminderCase{"CancelAfterYesKeepsReminding",
                     true,
                     {MsgResult::Yes, MsgResult::Yes},
                     {DialogChoice::Cancel, DialogChoice::Cancel},
                     2,
                     0,
                     true,
                     "<none>"}),
    [](const auto &info) { return std::string(info.param.name); });

// Closing the reminder's window is no answer: the print is cancelled, nothing
// is written, and the reminder comes again on the next click.
TEST_F(PrintFlow, ClosingTheReminderCancelsThePrintAndKeepsIt) {
    boxes_.reminderAnswers = {MsgResult::Cancel, MsgResult::Yes};
    // One dialog choice is enough for two clicks, because the first must end at the reminder. The
    // second click gets the Yes and uses this choice.
    dialog_.choices.push_back({DialogChoice::PdfFile, (scratch_ / "ruler.pdf").string()});
    flow_->PrintRulerClick();
    EXPECT_EQ(dialog_.runs, 0) << "the print went on after the reminder was closed";
    EXPECT_EQ(Prints(), 0);
    EXPECT_EQ(StoredWarning(), "<none>");
    EXPECT_TRUE(g_config->PrinterWarning);
    flow_->PrintRulerClick();
    EXPECT_EQ(Reminders(), 2);
    EXPECT_EQ(Prints(), 1);
}

TEST_F(PrintFlow, UnwritableSettingsFileStopsThePrintAndKeepsTheReminder) {
    // The inner folder makes ini_ a directory that is not empty, so it can be neither opened for
    // writing as a file nor replaced by renaming a file onto it.
    fs::create_directories(ini_ / "in-the-way");  // a folder where the file must go
    boxes_.reminderAnswers.push_back(MsgResult::No);
    // Queued although the dialog must not run: if the print went on by mistake, it would have a
    // valid target and show up in the counts below.
    ChoosePdf();
    flow_->PrintRulerClick();

    ASSERT_EQ(boxes_.shown.size(), 2u);
    EXPECT_EQ(boxes_.shown[1].icon, MsgIcon::Error);
    EXPECT_NE(boxes_.shown[1].text.find(ini_.string()), std::string::npos) << boxes_.shown[1].text;
    // The setting in memory must not change when it could not be stored, so that the file and the
    // running program agree.
    EXPECT_TRUE(g_config->PrinterWarning);
    EXPECT_EQ(dialog_.runs, 0);
    EXPECT_EQ(fakezln::Count("SETPRINTER"), 0);
    EXPECT_EQ(Prints(), 0);
}

TEST_F(PrintFlow, PdfFileIsHandedToTheEngineAsItsTarget) {
    g_config->PrinterWarning = false;
    // The space and the non-ASCII letter check that the path reaches the engine byte for byte.
    const fs::path file = scratch_ / "a ruler Ä.pdf";
    dialog_.choices.push_back({DialogChoice::PdfFile, file.string()});
    // Whatever else the dialog shows does not change the target's page: the
    // engine prints the sheet at true size on the sheet's own page.
    dialog_.alsoSet = [](QPrinter &p) {
        p.setPageSize(QPageSize(QPageSize::A3));
        p.setCopyCount(4);
    };
    EXPECT_EQ(flow_->SetUpPrinter(), 0);

    ASSERT_EQ(fakezln::Count("SETPRINTER"), 1);
    // Stays null unless the loop finds a SETPRINTER call; the count asserted above guarantees
    // exactly one. The pointer is used after the loop, so it relies on Calls() referring to a list
    // that lives on.
    const fakezln::Call *call = nullptr;
    for (const auto &c : fakezln::Calls())
        if (c.func == "SETPRINTER") call = &c;
    ASSERT_TRUE(call->hasDevmode);
    EXPECT_EQ(std::string(call->devmode.outputFile), file.string());
    EXPECT_EQ(call->devmode.size, sizeof(ZLNDEVMODE));
    // An A3 page is 297 mm wide, so the empty name and zero width show that the size set in the
    // dialog was not passed on.
    EXPECT_EQ(std::string(call->devmode.paperName), "");
    EXPECT_EQ(call->devmode.paperWidthMm, 0.0);
    EXPECT_EQ(call->a, "PDF");
    EXPECT_EQ(call->b, "Print to File (PDF)");
    EXPECT_EQ(call->c, "FILE:");
}

// The three calls share one recording: the engine count must still be 0 after the two results of
// 1, and becomes 1 only with the result of 0.
TEST_F(PrintFlow, SetUpPrinterResults) {
    dialog_.choices.push_back({DialogChoice::Cancel, ""});
    EXPECT_EQ(flow_->SetUpPrinter(), 1);
    // A printer the toolkit does not know leaves no name to hand over: no print.
    dialog_.choices.push_back({DialogChoice::Queue, "tallimark-no-such-printer"});
    EXPECT_EQ(flow_->SetUpPrinter(), 1);
    EXPECT_EQ(fakezln::Count("SETPRINTER"), 0);
    EXPECT_TRUE(boxes_.shown.empty());
    ChoosePdf();
    EXPECT_EQ(flow_->SetUpPrinter(), 0);
    EXPECT_EQ(fakezln::Count("SETPRINTER"), 1);
}

TEST_F(PrintFlow, RejectedPrintShowsEngineErrorThenFailedToPrint) {
    // With the reminder off, no reminder box is shown, so the first box is the engine's error.
    g_config->PrinterWarning = false;
    // Only the print command fails; setting the printer still works, so the failure comes at the
    // last step.
    fakezln::FailWhen([](const std::string &cmd, int) { return cmd == ZLN_PRINT_COMMAND; });
    fakezln::SetErrorMessage("The printer did not accept the job");
    ChoosePdf();
    flow_->PrintRulerClick();

    ASSERT_EQ(boxes_.shown.size(), 2u);
    EXPECT_EQ(boxes_.shown[0].buttons, MsgButtons::OkIgnore);  // the engine connection's own dialog
    EXPECT_NE(boxes_.shown[0].text.find(ZLN_PRINT_COMMAND), std::string::npos);
    EXPECT_NE(boxes_.shown[0].text.find("The printer did not accept the job"), std::string::npos);
    EXPECT_EQ(boxes_.shown[1].title, "Tallimark Print Error");
    EXPECT_EQ(boxes_.shown[1].text, "Failed to print");
    EXPECT_EQ(boxes_.shown[1].icon, MsgIcon::Error);
    EXPECT_EQ(boxes_.shown[1].buttons, MsgButtons::Ok);
    // Reporting execution: the print command is logged as a plain line.
    EXPECT_NE(printtest::ReadFile(scratch_ / "engine.log").find("\n%PRINT\n"), std::string::npos);
}

TEST_F(PrintFlow, AfterIgnoreOnlyFailedToPrintIsShown) {
    g_config->PrinterWarning = false;
    // Puts the connection in its ignoring state, which silences its own dialog but must not hide
    // the failure from the flow.
    g_zln->IgnoreErrors = 1;
    fakezln::FailWhen([](const std::string &cmd, int) { return cmd == ZLN_PRINT_COMMAND; });
    ChoosePdf();
    flow_->PrintRulerClick();
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "Failed to print");
}

// PDF file names up to the longest path the system allows reach the engine
// whole; a longer one is refused, asking for a shorter file name.
struct FileNameCase {
    const char *name;
    std::size_t pathBytes;  // the whole absolute path
    bool fits;
    friend void PrintTo(const FileNameCase &c, std::ostream *os) { *os << c.name; }
};

class FileNames : public PrintFlow, public ::testing::WithParamInterface<FileNameCase> {};

TEST_P(FileNames, FitWholeOrAreRefusedAsFileNames) {
    g_config->PrinterWarning = false;
    const std::string folder = scratch_.string() + "/";
    // The fill makes up the length left after the folder and the 4 bytes of ".pdf". With a 40-byte
    // folder, 1100 needs 1056 letters. pathBytes must be at least the folder length plus 4, or the
    // unsigned subtraction wraps round.
    const std::string path = folder + std::string(GetParam().pathBytes - folder.size() - 4, 'r') + ".pdf";
    ASSERT_EQ(path.size(), GetParam().pathBytes);
    dialog_.choices.push_back({DialogChoice::PdfFile, path});
    flow_->PrintRulerClick();
    if (GetParam().fits) {
        EXPECT_TRUE(boxes_.shown.empty());
        ASSERT_EQ(fakezln::Count("SETPRINTER"), 1);
        for (const auto &c : fakezln::Calls()) {
            if (c.func == "SETPRINTER") {
                EXPECT_EQ(std::string(c.devmode.outputFile), path);
            }
        }
        return;
    }
    EXPECT_EQ(fakezln::Count("SETPRINTER"), 0);
    EXPECT_EQ(Prints(), 0);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].title, "Tallimark Print Error");
    EXPECT_NE(boxes_.shown[0].text.find("too long"), std::string::npos);
    const std::string ask = "Please choose a shorter file name.";
    // Compares only the end of the message, since other text may stand before the request.
    EXPECT_EQ(boxes_.shown[0].text.substr(boxes_.shown[0].text.size() - ask.size()), ask) << boxes_.shown[0].text;
}

// The two cases at the limit differ by one byte: a path of ZLN_DM_PATH_SIZE - 1 bytes leaves room
// for the closing zero, and one of ZLN_DM_PATH_SIZE does not.
INSTANTIATE_TEST_SUITE_P(Printing, FileNames,
                         ::testing::Values(FileNameCase{"Long", 1100, true},
                                           FileNameCase{"LongestPath", ZLN_DM_PATH_SIZE - 1, true},
                                           FileNameCase{"OneByteTooLong", ZLN_DM_PATH_SIZE, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The system's own print dialog: "Print to File (PDF)" chosen in it, with a
// file name typed, makes that file the engine's target.
TEST_F(PrintFlow, RealDialogPrintToFileGivesTheEngineTheFile) {
    // Clears the execute hook so that the dialog itself runs instead of taking a queued choice.
    TPrinterSetupDialog::SetExecuteHook({});
    g_config->PrinterWarning = false;
    const fs::path file = scratch_ / "from-the-dialog.pdf";
    // Has to exist before SetUpPrinter is called, because that call does not return until the
    // dialog has been answered.
    printtest::RealPrintDialogAnswer answer("Print to File (PDF)", QString::fromStdString(file.string()));
    EXPECT_EQ(flow_->SetUpPrinter(), 0);
    ASSERT_TRUE(answer.answered) << "the print dialog offered no \"Print to File (PDF)\" to choose";
    ASSERT_EQ(fakezln::Count("SETPRINTER"), 1);
    for (const auto &c : fakezln::Calls()) {
        if (c.func == "SETPRINTER") {
            EXPECT_EQ(std::string(c.devmode.outputFile), file.string());
        }
    }
}

// Names either fit their 100-byte buffer whole or are refused.
struct NameCase {
    const char *name;
    // A std::string rather than a char pointer, so that a zero byte inside the name is kept along
    // with its length.
    std::string text;
    bool fits;
    friend void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }
};

class NameBuffers : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameBuffers, FitWholeOrNotAtAll) {
    char buffer[print::kNameBufferSize];
    // The filler exposes bytes that CopyName leaves untouched: a missing closing zero would add
    // letters to an accepted name, and a refused one would fail the zero check.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(print::CopyName(GetParam().text, buffer), GetParam().fits);
    if (GetParam().fits) {
        EXPECT_EQ(std::string(buffer), GetParam().text);
    } else {
        for (char ch : buffer) ASSERT_EQ(ch, '\0') << "a refused name leaves nothing behind";
    }
}

// The limit is 99 bytes plus the closing zero, counted in bytes and not letters. EmbeddedZero
// passes its length of 7 explicitly; otherwise the string would end at "abc" and fit. It is
// refused because a reader of the buffer would see only those three letters.
INSTANTIATE_TEST_SUITE_P(Printing, NameBuffers,
                         ::testing::Values(NameCase{"Empty", "", true}, NameCase{"Short", "Office_Laser", true},
                                           NameCase{"NinetyNineBytes", std::string(99, 'p'), true},
                                           NameCase{"HundredBytes", std::string(100, 'p'), false},
                                           // One byte and 49 two-byte letters: 99 bytes fit.
                                           NameCase{"NinetyNineBytesOfUtf8",
                                                    "p" +
                                                        [] {
                                                            std::string s;
                                                            // Built in a loop because the repeating string
                                                            // constructor takes a single char and this letter
                                                            // has two bytes: 1 + 49 * 2 = 99.
                                                            for (int i = 0; i < 49; ++i) s += "\xc3\xa4";
                                                            return s;
                                                        }(),
                                                    true},
                                           NameCase{"HundredBytesOfUtf8",
                                                    [] {
                                                        std::string s;
                                                        // 50 * 2 = 100 bytes, one too many although there
                                                        // are only 50 letters.
                                                        for (int i = 0; i < 50; ++i) s += "\xc3\xa4";
                                                        return s;
                                                    }(),
                                                    false},
                                           NameCase{"EmbeddedZero", std::string("abc\0def", 7), false}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
