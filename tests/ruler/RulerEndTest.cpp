// Where a ruler ends, for every ratio in quarter steps up to the scale limit,
// against exact arithmetic. The pen is kept as the engine keeps it (a move of
// n units adds n / s to a double), so its reading drifts from the exact
// position by rounding; the ruler must still end where exact positions say.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/CommandSink.h"
#include "ruler/RulerSheet.h"
#include "ruler/ScaleMath.h"

namespace {

using ruler::RulerKind;

// Keeps only what decides the end: the pen's Y, the scale, the moves and the
// major ticks. Command texts are cached by address: within one run of the
// graduations the scale command and the move are each one unchanging text.
class PenSink final : public engine::CommandSink {
public:
    int Run(const char *command) override { return Apply(command); }
    int Probe(const char *command) override { return Apply(command); }
    bool ReadNumber(const char *, double &value) override {
        value = y_;
        return true;
    }

    long moves = 0;
    long majors = 0;
    std::string scaleText;  // the scale command, as sent

private:
    int Apply(const char *c) {
        if (c[0] == 'Y') {
            if (c != moveText_) {
                moveText_ = c;
                moveUnits_ = std::strtod(c + 1, nullptr);
            }
            y_ += moveUnits_ / scale_;
            ++moves;
        } else if (c[0] == 'S') {
            if (std::strcmp(c, "SC1;") == 0) {
                scale_ = 1.0;
            } else {
                if (c != scaleCommand_) {
                    scaleCommand_ = c;
                    scaleText = c;
                    sentScale_ = std::strtod(c + 4, nullptr);  // "SC1=<s>;"
                }
                scale_ = sentScale_;
            }
        } else if (c[0] == 'X' && std::strcmp(c, "X8D") == 0) {
            ++majors;
        }
        return 1;
    }

    double y_ = 20.0;  // the ruler's start
    double scale_ = 1.0;
    const char *moveText_ = nullptr;
    double moveUnits_ = 0;
    const char *scaleCommand_ = nullptr;
    double sentScale_ = 1.0;
};

// Sheet limits in tenths of a millimetre above the ruler's start (Y 20).
struct Limits {
    const char *paper;
    settings::PaperSize size;
    int64_t lastMajorTenths;  // past this, a major graduation ends the ruler
    int64_t endTenths;        // no graduation past this
};

// The exact place of graduation k above the start is k * num / den mm.
struct ExactStep {
    int64_t num, den;
    int majorEvery;
};

// "SC1=393.700787;" as millionths: 393700787.
int64_t SentScaleMillionths(const std::string &text) {
    const std::size_t eq = text.find('='), dot = text.find('.'), end = text.find(';');
    int64_t n = std::stoll(text.substr(eq + 1, dot - eq - 1));
    const std::string fraction = text.substr(dot + 1, end - dot - 1);
    for (int i = 0; i < 6; ++i) n = n * 10 + (i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0);
    return n;
}

ExactStep StepFor(RulerKind kind, bool fine, int64_t scaleMillionths) {
    // Above engine scale 1000 half a unit is under 0.5 mm: the major
    // graduations stand ten units apart.
    const int units = scaleMillionths > 1'000'000'000 ? 10 : 1;
    if (kind == ruler::kFeetInchRuler) {
        // An inch is 1000/12 units, a sixteenth 62.5 units; s = N / 1e6.
        if (fine) return {125'000'000, 2 * scaleMillionths, 16 * units};
        return {1'000'000'000, 12 * scaleMillionths, 12 * units};
    }
    return {100'000'000, scaleMillionths, 10 * units};  // 100 units a step
}

// The index of the last graduation drawn, in exact arithmetic.
int64_t ExactLastGraduation(const ExactStep &step, const Limits &limits) {
    auto beyond = [&](int64_t k, int64_t tenths) { return k * step.num * 10 > tenths * step.den; };
    for (int64_t k = 0;; ++k) {
        if (k % step.majorEvery == 0 && beyond(k, limits.lastMajorTenths)) return k;
        if (beyond(k + 1, limits.endTenths)) return k;
    }
}

struct Mismatch {
    double ratio;
    long drawn, exact;
};

class RulerEnd : public ::testing::TestWithParam<Limits> {};

TEST_P(RulerEnd, EveryQuarterRatioEndsWhereExactPositionsSay) {
    const Limits &limits = GetParam();
    const ruler::SheetLayout layout = ruler::LayoutForPaper(limits.size);
    // The test's limits are the layout's, written exactly.
    ASSERT_NEAR(layout.lastMajorY - 20.0, limits.lastMajorTenths / 10.0, 1e-12);
    ASSERT_NEAR(layout.rulerEndY - 20.0, limits.endTenths / 10.0, 1e-12);

    for (RulerKind kind : {ruler::kMetricRuler, ruler::kFeetInchRuler, ruler::kDecimalFeetRuler}) {
        std::vector<Mismatch> wrong;
        int rulers = 0;
        for (int quarters = 1;; ++quarters) {
            const double ratio = quarters / 4.0;
            const ruler::RulerScale scale = ruler::ComputeRulerScale(1.0, ratio, kind);
            if (!ruler::ScaleWithinLimit(scale.engineScale)) break;
            PenSink sink;
            ruler::RulerSheet sheet(sink, {}, layout);
            if (kind == ruler::kFeetInchRuler)
                sheet.DrawFeetInchGraduations(scale.engineScale);
            else
                sheet.DrawDecimalGraduations(scale.engineScale, kind);
            ++rulers;
            const ExactStep step = StepFor(kind, sheet.FineGraduation(), SentScaleMillionths(sink.scaleText));
            const int64_t last = ExactLastGraduation(step, limits);
            // One move after each graduation drawn; one major tick at each major one.
            const long drawn = sink.moves - 1;
            if (drawn != last || sink.majors != last / step.majorEvery + 1)
                wrong.push_back({ratio, drawn, static_cast<long>(last)});
        }
        std::ostringstream list;
        for (std::size_t i = 0; i < wrong.size() && i < 10; ++i)
            list << " 1:" << wrong[i].ratio << " (graduation " << wrong[i].drawn << ", exact " << wrong[i].exact << ")";
        EXPECT_TRUE(wrong.empty()) << limits.paper << ", ruler kind " << kind << ": " << wrong.size() << " of "
                                   << rulers << " rulers end elsewhere:" << list.str();
        EXPECT_GT(rulers, kind == ruler::kMetricRuler ? 9999 : 3000);
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, RulerEnd,
                         ::testing::Values(Limits{"A4", settings::PaperSize::A4, 2450, 2650},
                                           Limits{"Letter", settings::PaperSize::Letter, 2274, 2474}),
                         [](const auto &info) { return std::string(info.param.paper); });

}  // namespace
