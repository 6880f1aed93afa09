// The system's print dialog as the program shows it: only the choices that
// the program applies can be made in it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <string>

#include "print/PrinterSetupDialog.h"
#include "tests/support/Application.h"

namespace {

// Whether each named part of the dialog is shown, with its options opened.
std::map<std::string, bool> ShownParts() {
    std::map<std::string, bool> shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        // "Options >>" opens the second half of the dialog.
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text().contains("Options") && button->isVisible()) button->click();
        QApplication::processEvents();
        for (const char *name : {"printers", "filename", "copies", "properties", "collate", "reverse", "colorMode",
                                 "duplex", "gbPrintRange", "pageSetCombo"}) {
            QWidget *part = dialog->findChild<QWidget *>(QLatin1String(name));
            shown[name] = part && part->isVisibleTo(dialog);
        }
        dialog->reject();
    });
    poll.start(20);
    TPrinterSetupDialog setup;
    EXPECT_FALSE(setup.Execute()) << "cancelled, so nothing chosen";
    return shown;
}

TEST(PrintDialog, OffersOnlyWhatThePrintApplies) {
    testsupport::Application("test_print_dialog");
    TPrinterSetupDialog::SetExecuteHook({});
    const std::map<std::string, bool> shown = ShownParts();
    ASSERT_FALSE(shown.empty()) << "the print dialog did not come up";
    // Applied: the printer or a PDF file, and the number of copies.
    for (const char *name : {"printers", "filename", "copies"}) EXPECT_TRUE(shown.at(name)) << name;
    // Never applied: the sheet has its own paper, orientation and margins,
    // one black page, printed whole.
    for (const char *name : {"properties", "collate", "reverse", "colorMode", "duplex", "gbPrintRange", "pageSetCombo"})
        EXPECT_FALSE(shown.at(name)) << name << " is offered but would do nothing";
}

}  // namespace

namespace {

// The accepting button's text as the dialog shows it, asked with acceptText.
std::string AcceptText(const QString &acceptText) {
    std::string text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        QApplication::processEvents();
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->isDefault() && button->isVisible()) text = button->text().toStdString();
        dialog->reject();
    });
    poll.start(20);
    TPrinterSetupDialog setup;
    EXPECT_FALSE(setup.Execute(acceptText));
    return text;
}

// Where the dialog only chooses a printer (the calibration), its button says so.
TEST(PrintDialog, ChoosingAPrinterSaysChooseNotPrint) {
    testsupport::Application("test_print_dialog");
    TPrinterSetupDialog::SetExecuteHook({});
    EXPECT_EQ(AcceptText(QStringLiteral("&Choose")), "&Choose");
    EXPECT_NE(AcceptText(QString()), "&Choose");
}

}  // namespace
