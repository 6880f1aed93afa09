#include "print/CalibratePrinter.h"

#include <QPushButton>
#include <cmath>
#include <exception>

#include "common/FormFont.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "print/Calibration.h"
#include "ui_CalibratePrinter.h"
#include "units/ParseLength.h"

namespace {

// A box over the dialog that leaves its row of Save, Remove and Close in view.
void Tell(const Ui::TfrmCalibratePrinter &ui, const std::string &text, platform::MsgIcon icon) {
    QRect buttons;
    for (const QWidget *button :
         {static_cast<QWidget *>(ui.Save), static_cast<QWidget *>(ui.Remove), static_cast<QWidget *>(ui.Close)})
        buttons |= QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    platform::ShowMessage({"Tallimark", text, icon, platform::MsgButtons::Ok}, buttons);
}

// A typed length in millimetres, read as the ruler entry reads its entries.
double Measured(const QString &text) { return ParseTypedLength(text.toStdU16String()); }

QString Millimetres(double mm) { return QString::number(mm, 'f', 0) + QStringLiteral(" mm"); }

// What a user might measure of a line of the test sheet, written three ways
// a ruler's entries take: 249.4, 24.94 (cm) and 9 13/16" for A4's 250 mm.
struct Example {
    QString mm, cm, inches;
};

Example ExampleOf(double lineMm) {
    const double measured = lineMm - 0.6;
    const long sixteenths = std::lround(measured / 25.4 * 16);
    long whole = sixteenths / 16, part = sixteenths % 16, of = 16;
    while (part != 0 && part % 2 == 0) {
        part /= 2;
        of /= 2;
    }
    QString inches = QString::number(whole);
    if (part != 0) inches += QStringLiteral(" %1/%2").arg(part).arg(of);
    return {QString::number(measured, 'f', 1), QString::number(measured / 10, 'f', 2), inches + QLatin1Char('"')};
}

}  // namespace

TfrmCalibratePrinter::TfrmCalibratePrinter(PrintPath path, std::string settingsFile, QWidget *parent)
    : QDialog(parent),
      ui(new Ui::TfrmCalibratePrinter),
      path_(std::move(path)),
      settingsFile_(std::move(settingsFile)),
      sheet_(print::TestSheetOn(settings::PaperSize::A4)) {
    ui->setupUi(this);
    setFont(common::FormFont(14));  // as every form of the program
    stepsText_ = ui->Label_Steps->text();
    alongText_ = ui->Label_Along->text();
    acrossText_ = ui->Label_Across->text();
    examplesText_ = ui->Label_Examples->text();
    SetPaper(sheet_.paper);
    connect(ui->PrintTestSheet, &QPushButton::clicked, this, &TfrmCalibratePrinter::PrintTestSheetClick);
    connect(ui->ChoosePrinter, &QPushButton::clicked, this, &TfrmCalibratePrinter::ChoosePrinterClick);
    connect(ui->Save, &QPushButton::clicked, this, &TfrmCalibratePrinter::SaveClick);
    connect(ui->Remove, &QPushButton::clicked, this, &TfrmCalibratePrinter::RemoveClick);
    connect(ui->Close, &QPushButton::clicked, this, &QDialog::accept);
    ShowState();
}

TfrmCalibratePrinter::~TfrmCalibratePrinter() { delete ui; }

void TfrmCalibratePrinter::SetQueue(const std::string &queue) {
    queue_ = queue;
    ShowState();
}

void TfrmCalibratePrinter::SetPaper(settings::PaperSize paper) {
    sheet_ = print::TestSheetOn(paper);
    ui->Label_Steps->setText(stepsText_.arg(QString::fromLatin1(settings::Facts(paper).key)));
    ui->Label_Along->setText(alongText_.arg(Millimetres(sheet_.alongMm)));
    ui->Label_Across->setText(acrossText_.arg(Millimetres(sheet_.acrossMm)));
    // The examples are of this paper's long line.
    const Example example = ExampleOf(sheet_.alongMm);
    ui->Label_Examples->setText(examplesText_.arg(example.mm, example.cm, example.inches));
}

void TfrmCalibratePrinter::ShowState() {
    print::CalibrationFactors factors;
    const bool calibrated = !queue_.empty() && print::LoadCalibration(settingsFile_, queue_, factors);
    if (queue_.empty()) {
        ui->Label_Printer->setText(tr("Printer: none chosen yet"));
        // Save stays grey until it knows whose lines were measured.
        ui->Label_Current->setText(tr("Save waits for the printer: print the test sheet on it, or choose it."));
    } else {
        ui->Label_Printer->setText(tr("Printer: %1").arg(QString::fromStdString(queue_)));
        ui->Label_Current->setText(calibrated ? QString::fromStdString(print::CorrectionLine(queue_, factors, true))
                                              : tr("This printer has no calibration."));
    }
    ui->Save->setEnabled(!queue_.empty());
    ui->Remove->setEnabled(calibrated);
}

void TfrmCalibratePrinter::PrintTestSheetClick() {
    std::string queue;
    if (!path_.printTestSheet || !path_.printTestSheet(queue)) return;
    if (queue.empty()) {
        Tell(*ui,
             tr("The test sheet went into a PDF file. A file is always true to size: "
                "print the test sheet on a printer to calibrate that printer.")
                 .toStdString(),
             platform::MsgIcon::Information);
        return;
    }
    SetQueue(queue);
    ui->Edit_Along->clear();
    ui->Edit_Across->clear();
    ui->Edit_Along->setFocus();
}

void TfrmCalibratePrinter::ChoosePrinterClick() {
    std::string queue;
    if (!path_.choosePrinter || !path_.choosePrinter(queue)) return;
    if (queue.empty()) {
        Tell(*ui, tr("A PDF file is always true to size and needs no calibration.").toStdString(),
             platform::MsgIcon::Information);
        return;
    }
    SetQueue(queue);
}

void TfrmCalibratePrinter::SaveClick() {
    if (queue_.empty()) return;
    const double along = Measured(ui->Edit_Along->text());
    const double across = Measured(ui->Edit_Across->text());
    const print::MeasureCheck checks[] = {print::CheckMeasured(sheet_.alongMm, along),
                                          print::CheckMeasured(sheet_.acrossMm, across)};
    for (int i = 0; i < 2; ++i) {
        QLineEdit *edit = i == 0 ? ui->Edit_Along : ui->Edit_Across;
        if (checks[i] == print::MeasureCheck::Ok) continue;
        if (checks[i] == print::MeasureCheck::NotALength) {
            const Example example = ExampleOf(i == 0 ? sheet_.alongMm : sheet_.acrossMm);
            Tell(*ui,
                 tr("Please enter what the line measures, for example %1, %2cm or %3.")
                     .arg(example.mm, example.cm, example.inches)
                     .toStdString(),
                 platform::MsgIcon::Warning);
        } else
            Tell(*ui, tr(print::kTooFarOffText).toStdString(), platform::MsgIcon::Warning);
        edit->setFocus();
        edit->selectAll();
        return;
    }
    const print::CalibrationFactors factors{print::CorrectionFactor(sheet_.alongMm, along),
                                            print::CorrectionFactor(sheet_.acrossMm, across)};
    try {
        print::SaveCalibration(settingsFile_, queue_, factors);
    } catch (const std::exception &error) {
        platform::ShowStandardError(error);
    }
    ShowState();
}

void TfrmCalibratePrinter::RemoveClick() {
    if (queue_.empty()) return;
    try {
        print::RemoveCalibration(settingsFile_, queue_);
    } catch (const std::exception &error) {
        platform::ShowStandardError(error);
    }
    ShowState();
}
