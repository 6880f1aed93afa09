// The printer setup dialog of the main window: the system's print dialog over
// one printer object that lives as long as the dialog component.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

class TPrinterSetupDialog : public QObject {
    Q_OBJECT
public:
    explicit TPrinterSetupDialog(QWidget *parent = nullptr);
    ~TPrinterSetupDialog() override;

    // Shows the dialog modally; true when the user accepted a printer (or
    // "Print to File (PDF)" with a file), false on cancel. acceptText, when
    // given, replaces "Print" on the accepting button: where the dialog only
    // chooses a printer, nothing prints yet.
    bool Execute(const QString &acceptText = QString());
    // The printer object, standing for the printer chosen last; null only if
    // the print system could not make one.
    QPrinter *Printer();

    // Tests replace the dialog run: the hook sets up the printer as a user
    // would (printer name, or output file for PDF) and returns false to
    // cancel. An empty hook restores the real dialog.
    using ExecuteHook = std::function<bool(QPrinter &printer)>;
    static void SetExecuteHook(ExecuteHook hook);

private:
    QWidget *parentWidget_;
    std::unique_ptr<QPrinter> printer_;
};
