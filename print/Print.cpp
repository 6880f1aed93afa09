#include "print/Print.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QString>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Zln.h"
#include "platform/AppPath.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "print/Calibration.h"
#include "print/PrintNames.h"
#include "print/PrintableArea.h"
#include "print/PrinterRecord.h"
#include "print/PrinterSetupDialog.h"
#include "print/TestSheet.h"
#include "print/Translate.h"
#include "settings/Config.h"

namespace {

using print::Tr;

const char *const kErrorTitle = QT_TRANSLATE_NOOP("print", "Tallimark Print Error");

// A driver that scales the sheet to its page spoils a true-size ruler.
const char *const kReminderText = QT_TRANSLATE_NOOP("print",
                                                    "When selecting the printer ensure that the printer option\n"
                                                    "'Scale to Fit' or 'Fit to Page' is checked OFF.\n"
                                                    "This option is usually located on the 'Effects' tab\n\n"
                                                    "Do you want this reminder in future?\n");

// What the engine is told when the dialog's "Print to File (PDF)" is chosen:
// no queue behind it, the file itself is the target.
const char *const kFileDevice = "Print to File (PDF)";
const char *const kFileDriver = "PDF";
const char *const kFilePort = "FILE:";

void RefuseName(const std::string &what, const std::string &name, std::size_t limit) {
    platform::ShowMessage(
        {Tr(kErrorTitle),
         Tr(QT_TRANSLATE_NOOP("print",
                              "The %1 \"%2\" is too long to hand to the drawing engine (%3 bytes; at most %4 are "
                              "possible)."),
            {Tr(what.c_str()), name, std::to_string(name.size()), std::to_string(limit)}) +
             "\n" +
             (what == "file name" ? Tr(QT_TRANSLATE_NOOP("print", "Please choose a shorter file name."))
                                  : Tr(QT_TRANSLATE_NOOP("print", "Please choose another printer."))),
         platform::MsgIcon::Error, platform::MsgButtons::Ok});
}

// The scaling reminder before a print; false when the answer could not be stored.
bool ConfirmScalingReminder() {
    if (g_config->PrinterWarning) {
        const platform::MsgResult answer = platform::ShowMessage(
            {"Tallimark", Tr(kReminderText), platform::MsgIcon::Warning, platform::MsgButtons::YesNo});
        // A box closed without an answer cancels the print: nothing written, nothing printed.
        if (answer != platform::MsgResult::Yes && answer != platform::MsgResult::No) return false;
        if (answer == platform::MsgResult::No) {
            // If the file cannot be written the reminder stays on and nothing prints.
            try {
                g_config->Save(settings::Option::PrinterWarning, 0);
            } catch (const platform::IniWriteError &error) {
                platform::ShowStandardError(error);
                return false;
            }
        }
    }
    return true;
}

// Asks before a print that the printer's edges would cut; true to print.
bool PrintableOrAccepted(const std::string &question) {
    if (question.empty()) return true;
    return platform::ShowMessage({Tr(kErrorTitle), question, platform::MsgIcon::Warning,
                                  platform::MsgButtons::YesNo}) == platform::MsgResult::Yes;
}

// A queue that could not be handed over: the print server's trouble in words
// a user can act on. Nothing is printed.
void ShowHandOverFailed(const std::string &queue, const print::HandOver &handed) {
    const std::string reason = platform::InUserLanguage(handed.reason);
    std::string text;
    switch (handed.trouble) {
    case platform::ServerTrouble::NoSuchQueue:
        text = Tr(QT_TRANSLATE_NOOP("print", "The printer %1 is no longer there."), {queue});
        break;
    case platform::ServerTrouble::NoAnswer:
        text = Tr(QT_TRANSLATE_NOOP("print", "The print server stopped answering (%1)."), {reason});
        break;
    case platform::ServerTrouble::Unreachable:
        text = Tr(QT_TRANSLATE_NOOP("print", "The print server is gone: %1."), {reason});
        break;
    case platform::ServerTrouble::None:
        text =
            handed.reason.empty() ? Tr(QT_TRANSLATE_NOOP("print", "The printer %1 cannot be used."), {queue}) : reason;
        break;
    }
    platform::ShowMessage({Tr(kErrorTitle), text + "\n" + Tr(QT_TRANSLATE_NOOP("print", "Nothing was printed.")),
                           platform::MsgIcon::Error, platform::MsgButtons::Ok});
}

// A queue that took the job but holds it.
void ShowNotice(const std::string &notice) {
    if (notice.empty()) return;
    platform::ShowMessage({"Tallimark", notice, platform::MsgIcon::Warning, platform::MsgButtons::Ok});
}

void ShowPrintFailed() {
    platform::ShowMessage({Tr(kErrorTitle), Tr(QT_TRANSLATE_NOOP("print", "Failed to print")), platform::MsgIcon::Error,
                           platform::MsgButtons::Ok});
}

}  // namespace

namespace print {

namespace {

HandOver TooLong(const char *what, const std::string &name, std::size_t limit) {
    HandOver h;
    h.result = HandOver::NameTooLong;
    h.what = what;
    h.name = name;
    h.limit = limit;
    return h;
}

// The printer dialog, and its choice handed to the engine as SetUpPrinter
// says; handed tells how, with the queue's paper.
int ChooseAndHandOver(TPrinterSetupDialog &dialog, Calibration calibration,
                      std::optional<settings::PaperSize> sheetPaper, std::string *queue, HandOver &handed) {
    handed = {};
    if (queue) queue->clear();
    if (!dialog.Execute()) return 1;
    QPrinter *printer = dialog.Printer();
    if (!printer) return 2;

    const QString outputFile = printer->outputFileName();
    if (!outputFile.isEmpty()) {
        // "Print to File (PDF)": the engine writes the sheet into that file at
        // true size, on the sheet's own page.
        handed =
            HandFileToEngine(QFile::encodeName(QFileInfo(outputFile).absoluteFilePath()).toStdString(), ZLN_OUTPUT_PDF);
    } else {
        const std::string name = printer->printerName().toStdString();
        if (name.empty()) return 1;
        // Copies asked for in the dialog; left at one, the queue's own default stands.
        handed = HandQueueToEngine(name, calibration, printer->copyCount() > 1 ? printer->copyCount() : 0, sheetPaper);
        if (queue && handed.result == HandOver::Done) *queue = QueueName(name);
    }
    if (handed.result == HandOver::NameTooLong) RefuseName(handed.what, handed.name, handed.limit);
    if (handed.result == HandOver::Unknown) ShowHandOverFailed(printer->printerName().toStdString(), handed);
    return handed.result == HandOver::Done ? 0 : 1;
}

}  // namespace

std::string PrintRuler(TPrinterSetupDialog &dialog, const engine::SheetMarks &shown) {
    if (!g_config || !g_zln) return {};
    if (!ConfirmScalingReminder()) return {};

    HandOver handed;
    if (ChooseAndHandOver(dialog, Calibration::Apply, std::nullopt, nullptr, handed) != 0) return {};
    // No, or the box closed: not printed, and nothing said about it.
    if (!PrintableOrAccepted(QueueClippingQuestion(handed, shown))) return {};

    if (g_zln->ExecImmediate(g_config->PrintCommand) == 0) {
        ShowPrintFailed();
        return {};
    }
    ShowNotice(handed.notice);
    const QString file = dialog.Printer() ? dialog.Printer()->outputFileName() : QString();
    return file.isEmpty() ? std::string() : QFileInfo(file).absoluteFilePath().toStdString();
}

bool PrintTestSheet(TPrinterSetupDialog &dialog, std::string &queue) {
    queue.clear();
    if (!g_config || !g_zln) return false;
    if (!ConfirmScalingReminder()) return false;
    // On the paper rulers go out on, so the queue is asked for that paper too.
    const TestSheetLayout sheet = TestSheetOn(g_config->Paper);
    if (SetUpPrinter(dialog, Calibration::Leave, &queue, sheet.paper) != 0) return false;

    // The ruler on screen stays: the sheet is drawn aside and the ruler brought back.
    g_zln->ExecImmediate("%PUSHD");
    bool printed = true;
    for (const std::string &command : TestSheetCommands(sheet, queue))
        printed = g_zln->ExecImmediate(command.c_str()) != 0 && printed;
    printed = printed && g_zln->ExecImmediate(g_config->PrintCommand) != 0;
    g_zln->ExecImmediate("%POPD");
    if (!printed) ShowPrintFailed();
    return printed;
}

bool ChoosePrinter(TPrinterSetupDialog &dialog, std::string &queue) {
    queue.clear();
    // The calibration only chooses its printer here: nothing prints.
    if (!dialog.Execute(QCoreApplication::translate("print", "&Choose"))) return false;
    QPrinter *printer = dialog.Printer();
    if (!printer) return false;
    if (printer->outputFileName().isEmpty()) queue = QueueName(printer->printerName().toStdString());
    return true;
}

int SetUpPrinter(TPrinterSetupDialog &dialog, Calibration calibration, std::string *queue,
                 std::optional<settings::PaperSize> sheetPaper) {
    HandOver handed;
    return ChooseAndHandOver(dialog, calibration, sheetPaper, queue, handed);
}

std::string QueueClippingQuestion(const HandOver &handed, const engine::SheetMarks &shown) {
    if (handed.result != HandOver::Done || !handed.queuePaper) return {};
    // A calibrated page is scaled: what the edges cut is judged where it lands.
    std::string question =
        ClippingQuestion(OnCorrectedPage(shown, handed.correctAlong, handed.correctAcross), *handed.queuePaper);
    static const std::string kAsk = " Print anyway?";
    if (!question.empty() && handed.paperReplaced) {
        const std::size_t at = question.ends_with(kAsk) ? question.size() - kAsk.size() : question.size();
        question.insert(at, " Choose the printer's paper under Tools > Options > Paper.");
    }
    return question;
}

HandOver HandFileToEngine(const std::string &path, int format) {
    char device[kNameBufferSize] = {};
    char driver[kNameBufferSize] = {};
    char port[kNameBufferSize] = {};
    ZLNDEVMODE devmode{};
    devmode.size = sizeof(ZLNDEVMODE);
    devmode.outputFormat = format;
    if (!CopyName(path, devmode.outputFile))
        return TooLong(QT_TRANSLATE_NOOP("print", "file name"), path, sizeof(devmode.outputFile) - 1);
    CopyName(kFileDevice, device);
    CopyName(kFileDriver, driver);
    CopyName(kFilePort, port);
    ZLNSETPRINTER(driver, device, port, &devmode);
    return {};
}

HandOver HandQueueToEngine(const std::string &queue, Calibration calibration, int copies,
                           std::optional<settings::PaperSize> sheetPaper) {
    char device[kNameBufferSize] = {};
    char driver[kNameBufferSize] = {};
    char port[kNameBufferSize] = {};
    if (!CopyName(queue, device))
        return TooLong(QT_TRANSLATE_NOOP("print", "printer name"), queue, kNameBufferSize - 1);
    // The queue's own stored defaults, not a dialog's page settings.
    PrinterDefaults defaults;
    HandOver unknown;
    unknown.result = HandOver::Unknown;
    if (!ReadPrinterDefaults(queue, defaults, &unknown.reason, &unknown.trouble)) return unknown;
    if (!CopyName(defaults.driver, driver))
        return TooLong(QT_TRANSLATE_NOOP("print", "printer driver name"), defaults.driver, kNameBufferSize - 1);
    if (!CopyName(defaults.port, port))
        return TooLong(QT_TRANSLATE_NOOP("print", "printer port name"), defaults.port, kNameBufferSize - 1);
    ZLNDEVMODE devmode = defaults.devmode;
    devmode.size = sizeof(ZLNDEVMODE);
    devmode.outputFile[0] = '\0';
    if (copies > 0) devmode.copies = copies;
    // The paper the sheet is laid on.
    const settings::PaperFacts &sheet =
        settings::Facts(sheetPaper.value_or(g_config ? g_config->Paper : settings::PaperSize::A4));
    // A calibrated queue prints corrected, and its sheet says so under its footer.
    HandOver handed;
    const std::string name = QueueName(queue);
    CalibrationFactors factors;
    if (calibration == Calibration::Apply && LoadCalibration(platform::SettingsFilePath(), name, factors) &&
        !factors.IsIdentity()) {
        devmode.correctAlong = handed.correctAlong = factors.along;
        devmode.correctAcross = handed.correctAcross = factors.across;
        CopyName(CorrectionNoteCommand(name, factors, sheet.size), devmode.paperNote);
    }
    // A ruler asks for its sheet's paper: a queue loaded with another one
    // would print it cut. Its printable area on that paper is the driver's
    // for that paper; where the driver does not say, the queue's own paper's.
    platform::PaperMargins margins = defaults.margins;
    if ((calibration == Calibration::Apply || sheetPaper) && devmode.paperWidthMm > 0 && devmode.paperHeightMm > 0 &&
        (std::abs(devmode.paperWidthMm - sheet.widthMm) > 1 || std::abs(devmode.paperHeightMm - sheet.heightMm) > 1)) {
        CopyName(sheet.key, devmode.paperName);
        devmode.paperWidthMm = sheet.widthMm;
        devmode.paperHeightMm = sheet.heightMm;
        handed.paperReplaced = true;
        const platform::PaperMargins onSheetPaper =
            platform::ReadPaperMargins(queue, {sheet.key, sheet.widthMm, sheet.heightMm});
        if (onSheetPaper.known) margins = onSheetPaper;
    }
    ZLNSETPRINTER(driver, device, port, &devmode);
    if (defaults.stopped)
        handed.notice = Tr(QT_TRANSLATE_NOOP("print", "%1 is stopped: %2; the job waits in its queue"),
                           {name, defaults.stateMessage.empty() ? Tr(QT_TRANSLATE_NOOP("print", "no reason given"))
                                                                : defaults.stateMessage});
    // The engine prints on that paper, or on the sheet's when the queue names none.
    handed.queuePaper = devmode.paperWidthMm > 0 && devmode.paperHeightMm > 0
                            ? PaperOnPrinter{devmode.paperName, devmode.paperWidthMm, devmode.paperHeightMm, margins}
                            : PaperOnPrinter{sheet.key, sheet.widthMm, sheet.heightMm, {}};
    return handed;
}

}  // namespace print
