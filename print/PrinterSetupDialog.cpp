#include "print/PrinterSetupDialog.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QWidget>

namespace {
TPrinterSetupDialog::ExecuteHook &Hook() {
    static TPrinterSetupDialog::ExecuteHook hook;
    return hook;
}

// The system's print dialog with only the choices the program applies: the
// printer (or a PDF file) and the number of copies. The sheet sets its own
// paper, orientation and margins, and prints one black page at true size, so
// the printer's properties, page ranges, collation, page order, colour and
// two-sided printing are hidden rather than offered and ignored.
class SheetPrintDialog : public QPrintDialog {
public:
    SheetPrintDialog(QPrinter *printer, QWidget *parent, QString acceptText)
        : QPrintDialog(printer, parent), acceptText_(std::move(acceptText)) {}

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        // The dialog shows its parts again as it lays itself out: hide them after.
        if (visible) HideUnused();
        if (visible && !acceptText_.isEmpty())
            if (auto *buttons = findChild<QDialogButtonBox *>())
                if (QPushButton *accept = buttons->button(QDialogButtonBox::Ok)) accept->setText(acceptText_);
    }

private:
    void HideUnused() {
        for (const char *name : {"properties", "gbPrintRange", "pageSetLabel", "pageSetCombo", "collate", "reverse",
                                 "outputIcon", "colorMode", "duplex"}) {
            if (QWidget *part = findChild<QWidget *>(QLatin1String(name))) part->hide();
        }
    }

    QString acceptText_;
};
}  // namespace

TPrinterSetupDialog::TPrinterSetupDialog(QWidget *parent)
    : QObject(parent), parentWidget_(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinterSetupDialog::~TPrinterSetupDialog() = default;

void TPrinterSetupDialog::SetExecuteHook(ExecuteHook hook) { Hook() = std::move(hook); }

QPrinter *TPrinterSetupDialog::Printer() { return printer_.get(); }

bool TPrinterSetupDialog::Execute(const QString &acceptText) {
    if (!printer_) return false;
    if (Hook()) return Hook()(*printer_);
    SheetPrintDialog dialog(printer_.get(), parentWidget_, acceptText);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    return dialog.exec() == QDialog::Accepted;
}
