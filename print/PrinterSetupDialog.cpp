#include "print/PrinterSetupDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {
TPrinterSetupDialog::ExecuteHook &Hook() {
    static TPrinterSetupDialog::ExecuteHook hook;
    return hook;
}
}  // namespace

TPrinterSetupDialog::TPrinterSetupDialog(QWidget *parent)
    : QObject(parent), parentWidget_(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinterSetupDialog::~TPrinterSetupDialog() = default;

void TPrinterSetupDialog::SetExecuteHook(ExecuteHook hook) { Hook() = std::move(hook); }

QPrinter *TPrinterSetupDialog::Printer() { return printer_.get(); }

bool TPrinterSetupDialog::Execute() {
    if (!printer_)
        return false;
    if (Hook())
        return Hook()(*printer_);
    QPrintDialog dialog(printer_.get(), parentWidget_);
    return dialog.exec() == QDialog::Accepted;
}
