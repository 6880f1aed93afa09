// Start-up of the program: from the application object to the main window
// shown with its first ruler, on the real engine.
//
//   app_startup_bench [--screenshot=FILE.png] [--shown-time] [benchmark flags]
//
// --shown-time prints the wall-clock time (ns since the epoch) at which the
// main window was shown, so a script can time the whole process start
// (bench/app/startup.sh). --screenshot saves the shown window as a picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "engine/Zln.h"

namespace {

TfrmTallimarkMain *StartAndShow() {
    TfrmTallimarkMain *main = CreateTallimarkWindows();
    main->show();
    if (!QTest::qWaitForWindowExposed(main)) std::fprintf(stderr, "main window not exposed\n");
    QCoreApplication::processEvents();
    return main;
}

void BM_MainWindowStartup(benchmark::State &state) {
    for (auto _ : state) {
        TfrmTallimarkMain *main = StartAndShow();
        state.PauseTiming();
        main->ShutDownEngine();
        delete main;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowStartup)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char **argv) {
    const auto start = std::chrono::steady_clock::now();
    std::string screenshot;
    bool shownTime = false;
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--screenshot=", 13) == 0)
            screenshot = argv[i] + 13;
        else if (std::strcmp(argv[i], "--shown-time") == 0)
            shownTime = true;
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    rest.push_back(nullptr);

    QApplication app(restCount, rest.data());
    QApplication::setApplicationName(QStringLiteral("Tallimark"));
    InitTallimarkResources();
    TfrmTallimarkMain *main = StartAndShow();
    const auto shown = std::chrono::steady_clock::now();
    if (shownTime) {
        const auto epoch = std::chrono::system_clock::now().time_since_epoch();
        std::printf("shown-at-ns %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(epoch).count()));
    }
    std::printf("first start (main() to main window shown, first ruler drawn): %.1f ms\n",
                std::chrono::duration<double, std::milli>(shown - start).count());
    if (!screenshot.empty()) {
        QTest::qWait(300);  // let the engine's view finish its first paint
        const bool saved = main->grab().save(QString::fromStdString(screenshot));
        std::printf("screenshot %s: %s\n", screenshot.c_str(), saved ? "saved" : "FAILED");
        return saved ? 0 : 1;
    }
    if (shownTime) return 0;
    main->ShutDownEngine();
    delete main;

    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
