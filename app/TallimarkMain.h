// The main window: buttons, menu and the drawing panel that holds the engine's view.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <string>

namespace Ui {
class TfrmTallimarkMain;
}
class TPrinterSetupDialog;
class QTabWidget;
namespace drawview {
class DrawingPanel;
}

class TfrmTallimarkMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmTallimarkMain(QWidget *parent = nullptr);
    ~TfrmTallimarkMain() override;

    std::string VersionText;

    // Printing (print/): made on first use, kept for the next print.
    int SetUpPrinter();
    TPrinterSetupDialog *PrinterSetupDialog1 = nullptr;
    // Printer calibration (print/): the test sheet through the ruler's print
    // path, and the print dialog alone; see print::PrintTestSheet.
    bool PrintTestSheet(std::string &queue);
    bool ChooseCalibrationPrinter(std::string &queue);
    class TfrmCalibratePrinter *CalibrateDialog() const {
        return calibrate_;
    }

    // Wheel turns anywhere on the window go to the engine's window, without
    // the key state; Handled is set.
    void FormMouseWheel(Qt::KeyboardModifiers Shift, int WheelDelta, QPoint MousePos, bool &Handled);
    // The application's idle service: the engine's background work.
    void ZLNIdleHandler(bool &Done);
    // Ends the engine once, before the windows go: on Exit and when the
    // event loop ends because the window was closed.
    void ShutDownEngine();

    // Opens a drawing in the view panel's second tab; false (and said) when
    // the file cannot be opened, the tab shown before staying.
    bool OpenDrawing(const QString &path);
    QTabWidget *ViewTabs() const { return tabs_; }
    // The entry dialog filled in with a drawing's ruler, shown over the ruler's tab.
    void RulerForDrawing(const QString &dimension, const QString &actual, const QString &comment, int imperialItem);
    drawview::DrawingPanel *DrawingTab() const { return drawingPanel_; }

    Ui::TfrmTallimarkMain *ui;

public slots:
    void FormShow();
    void NewRulerClick();
    void PrintRulerClick();
    void ExitClick();
    void Options1Click();
    void ManualClick();
    void AboutClick();
    void CalibratePrinterClick();
    void ZLNPanelResize();
    void OpenDrawingClick();

protected:
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    TPrinterSetupDialog &PrinterSetup();
    void WatchWheels(QWidget *widget);
    // Hands a wheel turn to FormMouseWheel; true when it was handled.
    bool ForwardWheel(QWheelEvent *event);
    class TfrmCalibratePrinter *calibrate_ = nullptr;
    void SetUpViewTabs();
    QTabWidget *tabs_ = nullptr;
    drawview::DrawingPanel *drawingPanel_ = nullptr;

    bool shown_ = false;
    bool engineDown_ = false;
    bool forwarding_ = false;
};

extern TfrmTallimarkMain *frmTallimarkMain;

// Registers the program's pictures and icon (kept in a static library).
void InitTallimarkResources();
