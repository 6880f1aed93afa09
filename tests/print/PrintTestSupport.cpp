/*
 * Runs print code with nobody at the screen by answering its message boxes and printer dialogs
 * from scripts. Boxes and PrinterDialog install hooks that take answers from the front of a queue,
 * while RealPrintDialogAnswer polls for a live Qt print dialog and fills it in. FlowObjects
 * creates the global settings and engine connection, and on destruction clears both hooks before
 * anything else.
 */
#include "PrintTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPrintDialog>

#include "engine/Zln.h"
#include "print/Print.h"
#include "print/PrinterSetupDialog.h"
#include "settings/Config.h"

namespace printtest {

// The hook keeps this pointer, so the object must neither move nor die while it is installed.
void Boxes::Install() {
    platform::SetMessageHook([this](const platform::MessageRequest &request) {
        shown.push_back(request);
        if (request.buttons == platform::MsgButtons::YesNo) {
            // Once the queue is used up, every further Yes/No box gets Yes.
            if (reminderAnswers.empty()) return platform::MsgResult::Yes;
            const platform::MsgResult answer = reminderAnswers.front();
            reminderAnswers.pop_front();
            return answer;
        }
        return platform::MsgResult::Ok;
    });
}

std::vector<std::string> Boxes::Titles() const {
    std::vector<std::string> titles;
    for (const auto &box : shown) titles.push_back(box.title);
    return titles;
}

void PrinterDialog::Install() {
    TPrinterSetupDialog::SetExecuteHook([this](QPrinter &printer) {
        ++runs;
        // A run beyond the script still counts in runs but acts like Cancel, leaving the printer
        // untouched.
        if (choices.empty()) return false;
        const DialogChoice choice = choices.front();
        choices.pop_front();
        switch (choice.kind) {
        case DialogChoice::Cancel: return false;
        case DialogChoice::PdfFile:
            // As the dialog's "Print to File (PDF)" leaves the printer object.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(choice.target));
            break;
        case DialogChoice::Queue:
            printer.setOutputFormat(QPrinter::NativeFormat);
            // Drops a file name left by an earlier PdfFile choice, so that the job goes to the
            // queue.
            printer.setOutputFileName(QString());
            printer.setPrinterName(QString::fromStdString(choice.target));
            break;
        }
        // Then the user's changes of page, orientation or copies in the dialog.
        if (alsoSet) alsoSet(printer);
        return true;
    });
}

RealPrintDialogAnswer::RealPrintDialogAnswer(QString entry, QString file) {
    QObject::connect(&poll_, &QTimer::timeout, [this, entry, file] {
        ++polls_;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QPrintDialog *>(w);
            if (!dialog || !dialog->isVisible()) continue;
            auto *printers = dialog->findChild<QComboBox *>("printers");
            auto *fileName = dialog->findChild<QLineEdit *>("filename");
            const int index = printers ? printers->findText(entry) : -1;
            // Not a failure yet: the next tick, 20 ms later, looks again until the limit below.
            if (index < 0 || !fileName) break;
            printers->setCurrentIndex(index);
            if (!file.isEmpty()) fileName->setText(file);
            answered = true;
            dialog->accept();
            return;
        }
        // 200 ticks of 20 ms are about 4 s, counted from construction and not from the dialog's
        // appearance. Rejecting lets a blocked exec() return.
        if (polls_ > 200) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible()) d->reject();
        }
    });
    poll_.start(20);
}

void UninstallHooks() {
    platform::SetMessageHook({});
    TPrinterSetupDialog::SetExecuteHook({});
}

FlowObjects::FlowObjects(const std::string &logPath) : PrinterSetupDialog1(std::make_unique<TPrinterSetupDialog>()) {
    g_config = new TConfig();
    g_zln = new HOLV::ZLN(0, 0, logPath.c_str());
}

FlowObjects::~FlowObjects() {
    // Hooks go first so that nothing torn down below can still call into a test's objects.
    UninstallHooks();
    PrinterSetupDialog1.reset();
    delete g_zln;
    g_zln = nullptr;
    delete g_config;
}

// No sheet is drawn in these flows: nothing is known that a printer could cut.
void FlowObjects::PrintRulerClick() { print::PrintRuler(*PrinterSetupDialog1, engine::SheetMarks{}); }

int FlowObjects::SetUpPrinter() { return print::SetUpPrinter(*PrinterSetupDialog1); }

}  // namespace printtest
