// The main window: buttons, menu and the drawing panel that holds the engine's view.
#pragma once

#include <QMainWindow>
#include <string>

namespace Ui {
class TfrmTallimarkMain;
}
class TPrinterSetupDialog;

class TfrmTallimarkMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmTallimarkMain(QWidget *parent = nullptr);
    ~TfrmTallimarkMain() override;

    std::string VersionText;

    // Printing (print/).
    int SetUpPrinter();
    TPrinterSetupDialog *PrinterSetupDialog1 = nullptr;

public slots:
    void FormShow();
    void NewRulerClick();
    void PrintRulerClick();
    void ExitClick();
    void Options1Click();
    void ManualClick();
    void AboutClick();
    void ZLNPanelResize();

private:
    Ui::TfrmTallimarkMain *ui;
};

extern TfrmTallimarkMain *frmTallimarkMain;
