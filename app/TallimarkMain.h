// The main window: buttons, menu and the drawing panel that holds the engine's view.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <functional>
#include <string>

#include <zepline/zepline.h>

namespace Ui {
class TfrmTallimarkMain;
}
class TPrinterSetupDialog;
class QTabWidget;
namespace drawing::module {
struct Api;
}
class TConfig;
namespace HOLV {
class ZLN;
}

class TfrmTallimarkMain : public QMainWindow {
    Q_OBJECT
public:
    // Makes the engine connection whose window is a child of the drawing
    // panel (given the panel's native window); its owner keeps it.
    using EngineConnector = std::function<HOLV::ZLN &(ZLNHWND panel)>;

    // The settings (the paper the calibration and Options work on) and the
    // way to the engine: the window connects it as soon as its drawing panel
    // exists, then sends the engine's start.
    TfrmTallimarkMain(TConfig &settings, const EngineConnector &connectEngine, QWidget *parent = nullptr);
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
    // The drawing tab (made by the drawing module), none before the first drawing.
    QWidget *DrawingTab() const { return drawingPanel_; }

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
    const drawing::module::Api *drawingModule_ = nullptr;
    QWidget *drawingPanel_ = nullptr;
    TConfig &settings_;
    HOLV::ZLN *zln_ = nullptr;  // connected by the constructor once the drawing panel exists

    bool shown_ = false;
    bool engineDown_ = false;
    bool forwarding_ = false;
};

extern TfrmTallimarkMain *frmTallimarkMain;

// Registers the program's pictures and icon (kept in a static library).
void InitTallimarkResources();
