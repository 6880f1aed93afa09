// Interpreter throughput on a whole 1:2500 metric ruler: about 6,600
// steps of three to eight commands and one "$py" read each. Target: the
// whole stream in under 5 ms.
#include <benchmark/benchmark.h>

#include <zepline/zepline.h>

#include "RulerStream.h"

#include <vector>
#include "zepline/core/Engine.h"

namespace {

const zbench::RulerStream &Stream() {
    static const zbench::RulerStream stream = zbench::MakeMetricRuler(2500.0);
    return stream;
}

void Counters(benchmark::State &state) {
    const auto &s = Stream();
    state.counters["steps"] = static_cast<double>(s.steps.size());
    state.counters["commands"] = static_cast<double>(s.CommandCount());
    state.counters["per_command"] =
        benchmark::Counter(static_cast<double>(s.CommandCount()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// As the program drives it: every command through ZLNEXECIMMEDIATE, the pen
// read through ZLNGETMACROFLOAT after every step.
void BM_WholeRulerThroughCInterface(benchmark::State &state) {
    ZLNRUNCHILD(0, 0);
    ZLNINITIALISE();
    const auto &s = Stream();
    for (auto _ : state) {
        for (const std::string &c : s.setup) ZLNEXECIMMEDIATE(c.c_str());
        for (const zbench::RulerStep &step : s.steps) {
            for (const std::string &c : step.commands) ZLNEXECIMMEDIATE(c.c_str());
            double py;
            ZLNGETMACROFLOAT("$py", &py);
            benchmark::DoNotOptimize(py);
        }
    }
    Counters(state);
    ZLNTERMINATE();
}
BENCHMARK(BM_WholeRulerThroughCInterface)->Unit(benchmark::kMillisecond);

// The interpreter alone, without the C interface around it.
void BM_WholeRulerOnTheCore(benchmark::State &state) {
    zepline::Engine engine;
    const auto &s = Stream();
    for (auto _ : state) {
        for (const std::string &c : s.setup) engine.Execute(c);
        for (const zbench::RulerStep &step : s.steps) {
            for (const std::string &c : step.commands) engine.Execute(c);
            double py;
            engine.GetVariable("$py", py);
            benchmark::DoNotOptimize(py);
        }
    }
    Counters(state);
}
BENCHMARK(BM_WholeRulerOnTheCore)->Unit(benchmark::kMillisecond);

// The same stream as one long text per step: the cost of reading alone,
// without a call per command.
void BM_WholeRulerOneTextPerStep(benchmark::State &state) {
    zepline::Engine engine;
    const auto &s = Stream();
    std::vector<std::string> joined;
    for (const zbench::RulerStep &step : s.steps) {
        std::string t;
        for (const std::string &c : step.commands) t += c;
        joined.push_back(std::move(t));
    }
    for (auto _ : state) {
        for (const std::string &c : s.setup) engine.Execute(c);
        for (const std::string &t : joined) engine.Execute(t);
    }
    Counters(state);
}
BENCHMARK(BM_WholeRulerOneTextPerStep)->Unit(benchmark::kMillisecond);

}  // namespace
