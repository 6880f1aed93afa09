#include "app/Startup.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "app/TallimarkMain.h"

#include "engine/Zln.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"
#include "settings/Options.h"
#include "help/About.h"
#include "help/Manual.h"

namespace {

// The main window whose remaining windows are still to be made.
QPointer<TfrmTallimarkMain> g_waiting;

// The windows the last start made, for its main window: kept here rather
// than read back from the forms' globals (each its room's), and null once
// they are gone with their main window.
QPointer<TfrmScaleRuleEntry> g_entry;
QPointer<TAboutBox> g_about;
QPointer<TfrmManual> g_manual;
QPointer<TfrmOptions> g_options;

// Makes the remaining windows just after the main window's first frame: the
// Manual alone costs more than the whole first frame, and nobody can open it
// before the window is on screen.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QObject *parent, std::function<void()> then) : QObject(parent), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed()) {
                // Queued: the exposed frame is painted and flushed first.
                QTimer::singleShot(0, parent(), [then = then_] {
                    if (then) then();
                    CreateRemainingWindows();
                });
                window->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    std::function<void()> then_;
};

void CreateWindowsAfterMain(TfrmTallimarkMain *main) {
    if (g_entry) g_entry->MakeControls();
    g_about = AboutBox = new TAboutBox(main, main->VersionText);
    g_manual = frmManual = new TfrmManual(main);
    g_options = frmOptions = new TfrmOptions(g_config, main);
}

// The program's one settings object, read from its file. A start after an
// earlier one in the same process (tests) reads the file afresh and replaces
// the earlier object, whose windows are gone.
TConfig &NewSettings() {
    TConfig *earlier = g_config;
    g_config = new TConfig;
    delete earlier;
    return *g_config;
}

// The program's one engine connection, its window a child of the main
// window's drawing panel; it lives until the process ends.
HOLV::ZLN &ConnectEngine(ZLNHWND panel) {
    g_zln = new HOLV::ZLN(panel, 0, "");
    return *g_zln;
}

// The windows the first frame needs: the main window (after the settings, and
// with the engine connection) and the entry dialog, which draws the first
// ruler and whose Help button asks the main window for the Manual. The
// dialog's controls are made with it, or with the remaining windows.
TfrmTallimarkMain *CreateFirstWindows(TfrmScaleRuleEntry::Controls entryControls) {
    TfrmTallimarkMain *main = CreateMainWindow();
    g_entry = frmScaleRuleEntry = new TfrmScaleRuleEntry(g_zln, g_config, main, entryControls);
    QObject::connect(g_entry, &TfrmScaleRuleEntry::HelpRequested, main, &TfrmTallimarkMain::ManualClick);
    return main;
}

}  // namespace

TfrmTallimarkMain *CreateMainWindow() {
    // An earlier start's windows belong to its own main window.
    g_entry = nullptr;
    g_about = nullptr;
    g_manual = nullptr;
    g_options = nullptr;
    TConfig &settings = NewSettings();
    frmTallimarkMain = new TfrmTallimarkMain(settings, ConnectEngine);
    return frmTallimarkMain;
}

TfrmTallimarkMain *CreateTallimarkWindows() {
    TfrmTallimarkMain *main = CreateFirstWindows(TfrmScaleRuleEntry::Controls::Now);
    CreateWindowsAfterMain(main);
    return main;
}

TfrmTallimarkMain *StartTallimarkWindows(std::function<void()> afterFirstFrame) {
    TfrmTallimarkMain *main = CreateFirstWindows(TfrmScaleRuleEntry::Controls::Later);
    g_waiting = main;
    (void)main->winId();  // the native window exists now, so its first expose can be watched
    main->windowHandle()->installEventFilter(new AfterFirstFrame(main, std::move(afterFirstFrame)));
    return main;
}

void CreateRemainingWindows() {
    if (!g_waiting) return;
    TfrmTallimarkMain *main = g_waiting;
    g_waiting = nullptr;
    CreateWindowsAfterMain(main);
}

TfrmScaleRuleEntry *StartedEntryDialog() { return g_entry; }

TAboutBox *StartedAboutBox() {
    CreateRemainingWindows();
    return g_about;
}

TfrmManual *StartedManual() {
    CreateRemainingWindows();
    return g_manual;
}

TfrmOptions *StartedOptions() {
    CreateRemainingWindows();
    return g_options;
}
