/*
 * Times length parsing and formatting alone. Typed texts and one very long wide text go through
 * the parsers, and fixed values go through FormatLength into a stack buffer. Each benchmark builds
 * its unit before the loop, so only the conversion is timed.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "units/FormatLength.h"
#include "units/ParseLength.h"

namespace {

LengthUnit Unit(const char *name) {
    LengthUnit unit{};
    unit.SetName(name);
    return unit;
}

void ParseTypedTexts(benchmark::State &state) {
    const LengthUnit unit = Unit("MM");
    const char *texts[] = {"6000", "4.25cm", "19'-6 1/2\"", "1 1/2\"", "6.5mm extra"};
    for (auto _ : state) {
        for (const char *text : texts) benchmark::DoNotOptimize(ParseLengthText(unit, text, false));
    }
    // The factor 5 must match the number of entries in texts, or the reported items per second are
    // wrong.
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(ParseTypedTexts);

void ParseLongWideText(benchmark::State &state) {
    const LengthUnit unit = Unit("MM");
    const std::u16string text = std::u16string(200, u' ') + u"19' 6\"" + std::u16string(1000, u'9');
    for (auto _ : state) benchmark::DoNotOptimize(ParseLength(unit, text.c_str(), false));
}
BENCHMARK(ParseLongWideText);

void FormatImperialCaption(benchmark::State &state) {
    const LengthUnit unit = Unit("IMPERIAL");
    char out[64];
    for (auto _ : state) {
        // The last argument comes from Arg, so this one body is timed for 16, 64 and 2.
        FormatLength(unit, 38.1, out, sizeof out, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(FormatImperialCaption)->Arg(16)->Arg(64)->Arg(2);

void FormatMetric(benchmark::State &state) {
    const LengthUnit unit = Unit("METRE");
    char out[64];
    for (auto _ : state) {
        FormatLength(unit, 1234.4, out, sizeof out, 3);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(FormatMetric);

}  // namespace
