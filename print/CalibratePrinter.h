// Tools > "Calibrate Printer...": print the test sheet on a printer, enter
// what its two lines measure, and store (or remove) that printer's correction.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "print/TestSheet.h"

namespace Ui {
class TfrmCalibratePrinter;
}

class TfrmCalibratePrinter : public QDialog {
    Q_OBJECT
public:
    // What the dialog asks of the program's print path. Each returns true
    // with the chosen queue (empty for a PDF file), false when the user
    // cancelled or the print failed (already reported).
    struct PrintPath {
        std::function<bool(std::string &queue)> printTestSheet;
        std::function<bool(std::string &queue)> choosePrinter;
    };

    TfrmCalibratePrinter(PrintPath path, std::string settingsFile, QWidget *parent = nullptr);
    ~TfrmCalibratePrinter() override;

    // The printer the dialog works on: chosen with the test sheet or alone.
    const std::string &Queue() const { return queue_; }
    void SetQueue(const std::string &queue);

    // The paper the test sheet is printed on (the paper setting's, set before
    // each opening): its two lines' nominal lengths are what Save compares with.
    void SetPaper(settings::PaperSize paper);
    const print::TestSheetLayout &TestSheet() const { return sheet_; }

    void PrintTestSheetClick();
    void ChoosePrinterClick();
    void SaveClick();
    void RemoveClick();

    Ui::TfrmCalibratePrinter *ui;

private:
    void ShowState();

    PrintPath path_;
    std::string settingsFile_;
    std::string queue_;
    print::TestSheetLayout sheet_;
    // The .ui's texts with %1 for the paper and the lines' lengths.
    QString stepsText_, alongText_, acrossText_, examplesText_;
};
