#include "app/TallimarkMain.h"

#include "app/RulerPicture.h"
#include "app/Startup.h"

#include <QApplication>
#include <QChildEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTabWidget>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QWheelEvent>

#include <cstdlib>

#include <zepline/zepline.h>

#include "drawing/Module.h"
#include "engine/StartSequence.h"
#include "engine/Zln.h"
#include "common/FitScreen.h"
#include "common/FormFont.h"
#include "platform/AppPath.h"
#include "platform/IdleHook.h"
#include "platform/MessageBox.h"
#include "platform/WheelMessage.h"
#include "print/CalibratePrinter.h"
#include "print/Print.h"
#include "print/PrinterSetupDialog.h"
#include "settings/Config.h"
#include "ui_TallimarkMain.h"

#include "ruler/ScaleMath.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Options.h"
#include "help/About.h"
#include "help/Manual.h"

TfrmTallimarkMain *frmTallimarkMain = nullptr;  // set by the start, as the other forms' are

// The pictures live in this static library: register them before first use.
void InitTallimarkResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    (void)done;
}

TfrmTallimarkMain::TfrmTallimarkMain(TConfig &settings, const EngineConnector &connectEngine, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TfrmTallimarkMain), settings_(settings) {
    InitTallimarkResources();
    // The forms' font, 14 pixels high, before the controls exist: each lays
    // its text out as it is made, and a font set afterwards would load the
    // toolkit's default font for that first layout only.
    setFont(common::FormFont(14));
    ui->setupUi(this);
    SetUpViewTabs();
    platform::SetMessageFont(font());
    // The designed client area is 834 x 535 below the menu bar, above the
    // status bar that says where a printed file went.
    statusBar()->setSizeGripEnabled(false);
    resize(834, 535 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    move(207, 131);  // the designed place on the screen; a window manager may still choose its own
    // Never smaller than the buttons' column beside a usable view.
    ui->Panel2->setMinimumHeight(ui->Exit->geometry().bottom() + 1 + 8);
    setMinimumSize(ui->Panel2->minimumWidth() + 240,
                   ui->Panel2->minimumHeight() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    ui->Image1->setPixmap(app::RulerPicture(devicePixelRatioF()));

    connect(ui->NewRuler, &QPushButton::clicked, this, &TfrmTallimarkMain::NewRulerClick);
    connect(ui->PrintRuler, &QPushButton::clicked, this, &TfrmTallimarkMain::PrintRulerClick);
    connect(ui->Exit, &QPushButton::clicked, this, &TfrmTallimarkMain::ExitClick);
    // The File menu holds what the buttons do, with their shortcuts shown.
    connect(ui->NewRuler1, &QAction::triggered, this, &TfrmTallimarkMain::NewRulerClick);
    connect(ui->PrintRuler1, &QAction::triggered, this, &TfrmTallimarkMain::PrintRulerClick);
    connect(ui->Exit1, &QAction::triggered, this, &TfrmTallimarkMain::ExitClick);
    auto *openDrawing = new QAction(tr("Open &Drawing..."), this);
    openDrawing->setObjectName(QStringLiteral("OpenDrawing1"));
    openDrawing->setShortcut(QKeySequence::Open);
    ui->File1->insertAction(ui->PrintRuler1, openDrawing);
    connect(openDrawing, &QAction::triggered, this, &TfrmTallimarkMain::OpenDrawingClick);
    setAcceptDrops(true);
    connect(ui->Options1, &QAction::triggered, this, &TfrmTallimarkMain::Options1Click);
    connect(ui->CalibratePrinter1, &QAction::triggered, this, &TfrmTallimarkMain::CalibratePrinterClick);
    connect(ui->Manual, &QAction::triggered, this, &TfrmTallimarkMain::ManualClick);
    connect(ui->About, &QAction::triggered, this, &TfrmTallimarkMain::AboutClick);
    ui->ZLNPanel->installEventFilter(this);
    WatchWheels(this);

    // The project's version, given once in the build.
    VersionText = TALLIMARK_VERSION;
    // The panel gets its native window here: the engine's window is its child.
    // Its ancestors stay without windows of their own: each native window
    // costs the first frame round trips and a paint of its own.
    ui->ZLNPanel->setAttribute(Qt::WA_DontCreateNativeAncestors);
    zln_ = &connectEngine(static_cast<ZLNHWND>(ui->ZLNPanel->winId()));
    engine::StartEngine(*zln_);
    // Mouse buttons do nothing of their own in the view.
    for (const char *macro : engine::kSilencedButtons) ZLNSETMACRODEF(macro, engine::kSilentMacro);
    // The engine's background work whenever the event queue runs empty.
    platform::SetIdleHook([this] {
        bool done = true;
        ZLNIdleHandler(done);
    });

    // Closing the window ends the event loop; the engine goes down first.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &TfrmTallimarkMain::ShutDownEngine);
}

TfrmTallimarkMain::~TfrmTallimarkMain() {
    platform::SetIdleHook({});  // it calls into this window
    if (frmTallimarkMain == this) frmTallimarkMain = nullptr;
    delete ui;
}

void TfrmTallimarkMain::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        common::PlaceOnScreen(this, size());
        FormShow();
    }
}

void TfrmTallimarkMain::FormShow() {
    // The first ruler: metric at 1:100.
    if (TfrmScaleRuleEntry *entry = StartedEntryDialog()) {
        entry->DrawRuler(ruler::kFirstRuler.actualMm, ruler::kFirstRuler.dimensionMm);
        entry->DrawFooter();
    }
}

void TfrmTallimarkMain::NewRulerClick() {
    if (TfrmScaleRuleEntry *entry = StartedEntryDialog()) entry->exec();
}

TPrinterSetupDialog &TfrmTallimarkMain::PrinterSetup() {
    if (!PrinterSetupDialog1) PrinterSetupDialog1 = new TPrinterSetupDialog(this);
    return *PrinterSetupDialog1;
}

void TfrmTallimarkMain::PrintRulerClick() {
    // The sheet on screen is the entry dialog's: its marks tell what a printer would cut.
    const TfrmScaleRuleEntry *entry = StartedEntryDialog();
    const std::string file = print::PrintRuler(PrinterSetup(), entry ? entry->ShownMarks() : engine::SheetMarks{});
    // A file shows nothing of itself: say where it went.
    if (!file.empty()) statusBar()->showMessage(tr("The ruler was written to %1").arg(QString::fromStdString(file)));
}

int TfrmTallimarkMain::SetUpPrinter() { return print::SetUpPrinter(PrinterSetup()); }

bool TfrmTallimarkMain::PrintTestSheet(std::string &queue) { return print::PrintTestSheet(PrinterSetup(), queue); }

bool TfrmTallimarkMain::ChooseCalibrationPrinter(std::string &queue) {
    return print::ChoosePrinter(PrinterSetup(), queue);
}

void TfrmTallimarkMain::CalibratePrinterClick() {
    if (!calibrate_) {
        TfrmCalibratePrinter::PrintPath path;
        path.printTestSheet = [this](std::string &queue) { return PrintTestSheet(queue); };
        path.choosePrinter = [this](std::string &queue) { return ChooseCalibrationPrinter(queue); };
        calibrate_ = new TfrmCalibratePrinter(std::move(path), platform::SettingsFilePath(), this);
    }
    // The test sheet goes out on the paper rulers do, which Options may have changed.
    calibrate_->SetPaper(settings_.Paper);
    calibrate_->exec();
}

void TfrmTallimarkMain::ExitClick() {
    ShutDownEngine();
    std::exit(0);
}

void TfrmTallimarkMain::ShutDownEngine() {
    if (engineDown_) return;
    engineDown_ = true;
    platform::SetIdleHook({});
    ZLNTERMINATE();
}

void TfrmTallimarkMain::Options1Click() {
    TfrmOptions *options = StartedOptions();
    if (!options) return;
    const settings::PaperSize paper = settings_.Paper;
    options->exec();
    // The ruler on screen is laid on the paper it was drawn for; a new paper
    // would leave it wrong until the next ruler, so it is drawn again now.
    TfrmScaleRuleEntry *entry = StartedEntryDialog();
    if (settings_.Paper != paper && entry) entry->RedrawLastRuler();
}

void TfrmTallimarkMain::ManualClick() {
    if (TfrmManual *manual = StartedManual()) manual->exec();
}

void TfrmTallimarkMain::AboutClick() {
    if (TAboutBox *about = StartedAboutBox()) about->exec();
}

void TfrmTallimarkMain::ZLNPanelResize() {
    if (!zln_ || zln_->ChildWindow == 0 || engineDown_) return;  // no engine window yet, or no more
    QWidget *child = QWidget::find(static_cast<WId>(zln_->ChildWindow));
    if (!child) return;
    QWidget *panel = ui->ZLNPanel;
    QPoint origin(0, 0);
    if (child->parentWidget() && child->parentWidget() != panel)
        origin = child->parentWidget()->mapFrom(panel, QPoint(0, 0));
    child->setGeometry(QRect(origin, panel->size()));
}

void TfrmTallimarkMain::FormMouseWheel(Qt::KeyboardModifiers, int WheelDelta, QPoint MousePos, bool &Handled) {
    // The engine's window may hand an unwanted turn back to us: never loop.
    if (!forwarding_ && zln_ && zln_->ChildWindow != 0 && !engineDown_) {
        forwarding_ = true;
        platform::SendWheelMessage(static_cast<WId>(zln_->ChildWindow), WheelDelta, MousePos);
        forwarding_ = false;
    }
    Handled = true;
}

void TfrmTallimarkMain::ZLNIdleHandler(bool &Done) {
    uint32_t unused = 0;
    ZLNIDLEACTION(unused);
    Done = true;
}

void TfrmTallimarkMain::wheelEvent(QWheelEvent *event) { ForwardWheel(event); }

bool TfrmTallimarkMain::ForwardWheel(QWheelEvent *event) {
    // Qt reports a turn made with Alt held on the horizontal axis; it is still
    // the one wheel, so the turn goes on whichever axis carries it.
    const QPoint angle = event->angleDelta();
    bool handled = false;
    FormMouseWheel(event->modifiers(), angle.y() != 0 ? angle.y() : angle.x(), event->globalPosition().toPoint(),
                   handled);
    event->setAccepted(handled);
    return handled;
}

// Every control of the window except the drawing panel passes its wheel turns
// here, whatever has the focus and however the turn was delivered.
void TfrmTallimarkMain::WatchWheels(QWidget *widget) {
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        // Menus and dialogs are windows of their own and keep their wheels.
        if (child->isWindow() || child == ui->ZLNPanel || ui->ZLNPanel->isAncestorOf(child)) continue;
        child->installEventFilter(this);
    }
}

bool TfrmTallimarkMain::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->ZLNPanel) {
        if (event->type() == QEvent::Resize) ZLNPanelResize();
        return false;
    }
    if (event->type() == QEvent::Wheel) return ForwardWheel(static_cast<QWheelEvent *>(event));
    return false;
}

// The view panel: the ruler sheet's tab, and a drawing's beside it once one
// is opened (the tab bar shows only then).
void TfrmTallimarkMain::SetUpViewTabs() {
    const int at = ui->centralLayout->indexOf(ui->ZLNPanel);
    tabs_ = new QTabWidget(ui->ZLNPanel->parentWidget());
    tabs_->setObjectName(QStringLiteral("ViewTabs"));
    tabs_->setDocumentMode(true);
    tabs_->setTabBarAutoHide(true);
    // Tab goes on to the view itself (and to the tab bar while it shows),
    // never stops at the tabs' hidden bar.
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->setSizePolicy(ui->ZLNPanel->sizePolicy());
    ui->centralLayout->removeWidget(ui->ZLNPanel);
    tabs_->addTab(ui->ZLNPanel, tr("Ruler"));
    ui->centralLayout->insertWidget(at, tabs_, 1);
}

bool TfrmTallimarkMain::OpenDrawing(const QString &path) {
    if (!drawingModule_) {
        std::string error;
        drawingModule_ = drawing::module::Load(error);
        if (!drawingModule_) {
            platform::ShowMessage(
                {"Tallimark", platform::InUserLanguage(error), platform::MsgIcon::Warning, platform::MsgButtons::Ok});
            return false;
        }
    }
    if (!drawingPanel_) {
        drawing::module::PanelHooks hooks;
        hooks.titleChanged = [this](const QString &title) {
            const int index = tabs_->indexOf(drawingPanel_);
            if (index >= 0) tabs_->setTabText(index, title);
        };
        hooks.statusMessage = [this](const QString &text) { statusBar()->showMessage(text, 8000); };
        hooks.rulerRequested = [this](const QString &dimension, const QString &actual, const QString &comment,
                                      int imperialItem) { RulerForDrawing(dimension, actual, comment, imperialItem); };
        drawingPanel_ = drawingModule_->makePanel(tabs_, hooks);
        drawingPanel_->setObjectName(QStringLiteral("DrawingPanel"));
        drawingPanel_->hide();
    }
    if (!drawingModule_->open(drawingPanel_, path)) return false;
    const QString title = drawingModule_->title(drawingPanel_);
    if (tabs_->indexOf(drawingPanel_) < 0) tabs_->addTab(drawingPanel_, title);
    tabs_->setTabText(tabs_->indexOf(drawingPanel_), title);
    tabs_->setCurrentWidget(drawingPanel_);
    if (QWidget *view = drawingModule_->view(drawingPanel_)) view->setFocus();
    return true;
}

void TfrmTallimarkMain::RulerForDrawing(const QString &dimension, const QString &actual, const QString &comment,
                                        int imperialItem) {
    CreateRemainingWindows();
    TfrmScaleRuleEntry *entry = StartedEntryDialog();
    if (!entry) return;
    entry->FillIn(dimension, actual, comment, imperialItem);
    tabs_->setCurrentIndex(0);  // the new sheet shows where it is drawn
    entry->exec();
}

void TfrmTallimarkMain::OpenDrawingClick() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open Drawing"), QString(), tr("Drawings (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;All files (*)"));
    if (!path.isEmpty()) OpenDrawing(path);
}

namespace {

// The one local file a drag brings, or nothing.
QString DroppedFile(const QMimeData *data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
    const QString path = data->urls().front().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

void TfrmTallimarkMain::dragEnterEvent(QDragEnterEvent *event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TfrmTallimarkMain::dropEvent(QDropEvent *event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    OpenDrawing(path);
}
