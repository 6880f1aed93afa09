// Shared set-up for the printing tests: the settings file, the engine
// connection over whichever engine the test links, and answered dialogs.
#pragma once

#include <QPrinter>
#include <QString>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "tests/support/Files.h"

class TPrinterSetupDialog;

namespace printtest {

// Every message box shown, in order; answers come from a script per title,
// and every box not scripted is answered with its first button.
struct Boxes {
    std::vector<platform::MessageRequest> shown;
    std::deque<platform::MsgResult> reminderAnswers;  // for the "Tallimark" Yes/No box
    void Install();
    std::vector<std::string> Titles() const;
};

// What the printer dialog "user" does on each run, in order.
struct DialogChoice {
    enum Kind { Cancel, PdfFile, Queue } kind = Cancel;
    std::string target;  // file path or queue name
};
struct PrinterDialog {
    std::deque<DialogChoice> choices;
    int runs = 0;
    std::function<void(QPrinter &)> alsoSet;  // what else the user changes in the dialog
    void Install();
};

// Answers the system's own print dialog while it is alive: chooses the entry
// of its printer list shown as entry, types file into the file name when
// given, and accepts. A dialog of another shape is cancelled, never left open.
class RealPrintDialogAnswer {
public:
    RealPrintDialogAnswer(QString entry, QString file);
    bool answered = false;

private:
    QTimer poll_;
    int polls_ = 0;
};

void UninstallHooks();

// What the print flow works on, made without a main window: the settings
// object, the engine connection (with a log when logPath is given) and the
// printer dialog. The print members call the flow as the main window does.
class FlowObjects {
public:
    explicit FlowObjects(const std::string &logPath = "");
    ~FlowObjects();  // the hooks, the dialog, the connection, the settings
    FlowObjects(const FlowObjects &) = delete;
    FlowObjects &operator=(const FlowObjects &) = delete;

    void PrintRulerClick();
    int SetUpPrinter();

    std::unique_ptr<TPrinterSetupDialog> PrinterSetupDialog1;
};

using testsupport::ReadFile;

}  // namespace printtest
