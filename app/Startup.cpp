#include "app/Startup.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "app/TallimarkMain.h"

#include "ruler/ScaleRuleEntry.h"
#include "settings/Options.h"
#include "help/About.h"
#include "help/Manual.h"

namespace {

// The main window whose remaining windows are still to be made.
QPointer<TfrmTallimarkMain> g_waiting;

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
    AboutBox = new TAboutBox(main, main->VersionText);
    frmManual = new TfrmManual(main);
    frmOptions = new TfrmOptions(main);
}

// The entry dialog, whose Help button asks the main window for the Manual.
void CreateEntryDialog(TfrmTallimarkMain *main) {
    frmScaleRuleEntry = new TfrmScaleRuleEntry(main);
    QObject::connect(frmScaleRuleEntry, &TfrmScaleRuleEntry::HelpRequested, main, &TfrmTallimarkMain::ManualClick);
}

}  // namespace

TfrmTallimarkMain *CreateTallimarkWindows() {
    auto *main = new TfrmTallimarkMain;
    CreateEntryDialog(main);
    CreateWindowsAfterMain(main);
    return main;
}

TfrmTallimarkMain *StartTallimarkWindows(std::function<void()> afterFirstFrame) {
    auto *main = new TfrmTallimarkMain;
    CreateEntryDialog(main);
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
