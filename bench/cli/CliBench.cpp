// Timings of the command line (not a test; run by hand): the batch of the 27
// standard rulers into PDF files, in process on the real engine, per ruler,
// beside the engine's own PDF output of the same rulers (drawn beforehand),
// so the share of reading, drawing and the program shows.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Batch.h"
#include "cli/Run.h"
#include "engine/StartSequence.h"
#include "engine/Zln.h"
#include "settings/Config.h"

namespace {

const char *const kRulers = STANDARD_RULERS;

std::vector<cli::BatchLine> StandardRulers() {
    std::vector<cli::BatchLine> rulers;
    std::ifstream in(kRulers);
    for (std::string text; std::getline(in, text);) {
        cli::BatchLine line;
        std::string error;
        if (cli::ParseBatchLine(text, line, error) == cli::LineKind::Ruler) rulers.push_back(line);
    }
    return rulers;
}

void BM_Batch_StandardRulers(benchmark::State &state) {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const std::size_t count = StandardRulers().size();
    for (auto _ : state) {
        std::ostringstream out, err;
        if (cli::Run({"--batch", kRulers, "--quiet"}, out, err) != 0) state.SkipWithError(err.str().c_str());
    }
    QDir::setCurrent(before);
    state.counters["rulers"] = static_cast<double>(count);
    state.counters["per_ruler"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Batch_StandardRulers)->Unit(benchmark::kMillisecond);

// The engine alone: each ruler is drawn first (untimed), then only the print
// command writes its PDF.
void BM_EnginePdf_StandardRulers(benchmark::State &state) {
    QTemporaryDir dir;
    const std::vector<cli::BatchLine> rulers = StandardRulers();
    TConfig config;
    g_config = &config;
    g_zln = new HOLV::ZLN(0, 0, "");
    engine::StartEngine(*g_zln);
    ZLNDEVMODE devmode{};
    devmode.size = sizeof devmode;
    const std::string pdf = dir.filePath(QStringLiteral("engine.pdf")).toStdString();
    std::strncpy(devmode.outputFile, pdf.c_str(), sizeof devmode.outputFile - 1);
    const std::string drawn = dir.filePath(QStringLiteral("drawn.svg")).toStdString();
    for (auto _ : state) {
        for (const cli::BatchLine &r : rulers) {
            state.PauseTiming();
            std::vector<std::string> args = {"--dimension", r.dimension, "--actual", r.actual, "--comment",
                                             r.comment,     "--svg",     drawn,      "--quiet"};
            if (r.imperialItem >= 0) args.insert(args.end(), {"--imperial", r.imperialItem ? "decimal" : "ft-in"});
            std::ostringstream out, err;
            if (cli::Run(args, out, err) != 0) state.SkipWithError(err.str().c_str());
            ZLNSETPRINTER("PDF", "Print to File (PDF)", "FILE:", &devmode);
            state.ResumeTiming();
            if (!ZLNEXECIMMEDIATE(ZLN_PRINT_COMMAND)) state.SkipWithError("the engine's PDF failed");
        }
    }
    delete g_zln;
    g_zln = nullptr;
    state.counters["rulers"] = static_cast<double>(rulers.size());
    state.counters["per_ruler"] =
        benchmark::Counter(static_cast<double>(rulers.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnginePdf_StandardRulers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    // As the program's command line: a GUI application on the offscreen platform.
    int qtArgc = 3;
    char arg0[] = "bench_cli", arg1[] = "-platform", arg2[] = "offscreen";
    char *qtArgv[] = {arg0, arg1, arg2, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
