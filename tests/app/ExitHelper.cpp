// A small program for the Exit test: builds the main window on the recording
// engine, then leaves by the Exit button ("exit") or by closing the window
// ("close"), and reports how often the engine was terminated as it ends.
// Built a second time on the real engine (TALLIMARK_REAL_ENGINE), where it
// reports nothing and only its exit code counts.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "platform/MessageBox.h"
#include "ui_TallimarkMain.h"

#if !defined(TALLIMARK_REAL_ENGINE)
#include "FakeZepline.h"
#endif

namespace {
void Report() {
#if !defined(TALLIMARK_REAL_ENGINE)
    std::printf("TERMINATE=%d IDLE_AFTER=%d\n", fakezln::Count("TERMINATE"), [] {
        // Idle calls recorded after the terminate call.
        int after = 0;
        bool seen = false;
        for (const fakezln::Call &c : fakezln::Calls()) {
            if (c.func == "TERMINATE")
                seen = true;
            else if (seen && c.func == "IDLE")
                ++after;
        }
        return after;
    }());
    std::fflush(stdout);
#endif
}
}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) return 2;
    const bool byExit = std::strcmp(argv[1], "exit") == 0;
    QApplication app(argc, argv);
    platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
#if !defined(TALLIMARK_REAL_ENGINE)
    fakezln::Reset();  // the recording outlives the report: made before it is registered
#endif
    std::atexit(Report);
    TfrmTallimarkMain *main = CreateTallimarkWindows();
    main->show();
    QTimer::singleShot(50, [main, byExit] {
        if (byExit)
            main->ui->Exit->click();
        else
            main->close();
    });
    QApplication::exec();
    QTimer::singleShot(0, [] {});
    QCoreApplication::processEvents();  // an idle turn after the loop must not reach the engine
    return byExit ? 3 : 0;              // Exit never comes back here
}
