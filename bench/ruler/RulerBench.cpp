// Timings of whole rulers (not a test; run by hand): DrawRuler plus DrawFooter
// through the real engine without a window, beside the same command stream
// sent straight to the engine, so the program's own share shows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Zln.h"
#include "platform/MessageBox.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"
#include "ui_ScaleRuleEntry.h"

namespace {

TfrmScaleRuleEntry *g_dialog = nullptr;

struct RulerCase {
    const char *name;
    double ratio;
    int mode;
};
const RulerCase kCases[] = {{"metric_1_100", 100, 0}, {"metric_1_2500", 2500, 0}, {"feet_inch_1_762", 762, 1}};

void Draw(const RulerCase &c) {
    g_dialog->ui->Edit_Dimension->setText(c.mode == 0 ? QString() : QStringLiteral("1'"));
    if (c.mode > 0) g_dialog->SetImperialItemIndex(c.mode - 1);
    g_dialog->DrawRuler(1.0, c.ratio);
    g_dialog->DrawFooter();
}

// One engine call as the ruler made it: a command, or a pen reading.
struct Call {
    std::string command;  // empty: read "$py"
};

// Records the stream through the connection's log (its lines: "cmd" reporting,
// "(cmd)" probing; a text with a line feed spans lines until its backticks close).
std::vector<Call> Record(const RulerCase &c) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "tallimark-ruler-bench.log";
    g_zln->LogFile = std::fopen(path.c_str(), "w");
    Draw(c);
    std::fclose(g_zln->LogFile);
    g_zln->LogFile = nullptr;

    std::ifstream in(path);
    std::vector<Call> calls;
    std::string line, pending;
    bool lastWasMove = false;
    while (std::getline(in, line)) {
        pending += line;
        if (std::count(pending.begin(), pending.end(), '`') % 2 != 0) {
            pending += '\n';
            continue;
        }
        const bool probe = pending.size() >= 2 && pending.front() == '(' && pending.back() == ')';
        const std::string command = probe ? pending.substr(1, pending.size() - 2) : pending;
        pending.clear();
        calls.push_back({command});
        if (command == "SC1;" && lastWasMove) calls.push_back({});
        lastWasMove = probe && command.front() == 'Y' && command.back() == 'M';
    }
    return calls;
}

void BM_DrawRuler(benchmark::State &state, RulerCase c) {
    for (auto _ : state) Draw(c);
}

void BM_EngineOnly(benchmark::State &state, RulerCase c) {
    const std::vector<Call> calls = Record(c);
    state.counters["commands"] = static_cast<double>(calls.size());
    for (auto _ : state) {
        for (const Call &call : calls) {
            if (call.command.empty()) {
                double y = 0;
                ZLNGETMACROFLOAT("$py", &y);
                benchmark::DoNotOptimize(y);
            } else {
                benchmark::DoNotOptimize(ZLNEXECIMMEDIATE(call.command.c_str()));
            }
        }
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_config = new TConfig();
    g_zln = new HOLV::ZLN(0, 0, "");
    g_dialog = new TfrmScaleRuleEntry(g_zln, g_config);
    platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
    for (const RulerCase &c : kCases) {
        benchmark::RegisterBenchmark((std::string("DrawRuler/") + c.name).c_str(), BM_DrawRuler, c)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("EngineOnly/") + c.name).c_str(), BM_EngineOnly, c)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
