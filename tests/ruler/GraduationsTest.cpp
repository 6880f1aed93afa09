// The graduations of each kind of ruler, as one table over the sheet alone:
// which ticks each step draws, which numbers stand where and how large, the
// scale command, and whether the ruler counts as fine.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "FakeZepline.h"
#include "GraduationSteps.h"
#include "RecordingSink.h"
#include "ruler/RulerSheet.h"

namespace {

using Step = std::vector<std::string>;

const Step kTick3 = {"X3D", "X-3M"};
const Step kTick5 = {"X5D", "X-5M"};
const Step kTick25 = {"X2.5D", "X-2.5M"};
const Step kTick35 = {"X3.5D", "X-3.5M"};
const Step kNone = {};
const std::string kInchMove = "Y83.33333333333333333333M";
const std::string kSixteenths = "TPMLSS6;A90;`16ths`";

// A major graduation: the 8 mm tick, a number (raised when offset) or none.
Step Major(long number, bool numbered, bool offset, int size = 12) {
    Step out{"X8D", "X2M"};
    if (offset) out.push_back("X5M");
    if (numbered) out.push_back("TF`Arial`PTCSS" + std::to_string(size) + ";A90;`" + std::to_string(number) + "`");
    out.push_back("X-10M");
    if (offset) out.push_back("X-5M");
    return out;
}

// Steps first .. last are cycle[0], cycle[1], ... over and over.
struct StepRun {
    std::size_t first, last;
    std::vector<Step> cycle;
};

// numbers[i] is first + step * i for the first count numbers (0: all of
// them), at size (0: any size).
struct NumberRule {
    int size;
    long first, step;
    std::size_t count;
};

struct GraduationCase {
    const char *name;
    double ratio;
    ruler::RulerKind kind;
    bool largeText;
    const char *scaleCommand;  // the first "SC1=" command; "" not checked
    bool fine;
    std::vector<StepRun> steps = {};
    std::vector<std::pair<std::size_t, std::size_t>> stepSizes = {};  // step, how many commands
    std::vector<NumberRule> numbers = {};
    std::vector<std::pair<std::size_t, fakezln::SentCommand>> sentAt = {};  // command index, as sent
    std::vector<std::pair<std::string, std::string>> follows = {};          // the second right after the first
    std::vector<std::string> sends = {};
    std::vector<std::string> sendsNot = {};
};

std::ostream &operator<<(std::ostream &out, const GraduationCase &c) { return out << c.name; }

class Graduations : public ::testing::TestWithParam<GraduationCase> {
protected:
    void SetUp() override { fakezln::Reset(); }

    fakezln::RecordingSink sink;
};

struct NumberMark {
    int size;
    long number;
};

TEST_P(Graduations, OfEachRuler) {
    const GraduationCase &c = GetParam();
    ruler::SheetOptions options;
    options.largeText = c.largeText;
    ruler::RulerSheet sheet(sink, options);
    ASSERT_TRUE(sheet.Draw(1.0, c.ratio, c.kind, ""));
    const std::vector<std::string> texts = sink.Texts();
    const std::vector<Step> steps = rulertest::GraduationSteps(texts);

    EXPECT_EQ(sheet.FineGraduation(), c.fine);
    if (*c.scaleCommand) {
        const auto scale =
            std::find_if(texts.begin(), texts.end(), [](const std::string &t) { return t.rfind("SC1=", 0) == 0; });
        EXPECT_EQ(scale == texts.end() ? std::string() : *scale, c.scaleCommand);
    }
    for (const StepRun &run : c.steps) {
        ASSERT_LT(run.last, steps.size());
        for (std::size_t i = run.first; i <= run.last; ++i)
            EXPECT_EQ(steps[i], run.cycle[(i - run.first) % run.cycle.size()]) << "step " << i;
    }
    for (const auto &[step, size] : c.stepSizes) {
        ASSERT_LT(step, steps.size());
        EXPECT_EQ(steps[step].size(), size) << "step " << step;
    }
    static const std::regex number(R"(TF`Arial`PTCSS(\d+);A90;`(-?\d+)`)");
    std::vector<NumberMark> numbers;
    std::smatch m;
    for (const std::string &t : texts)
        if (std::regex_match(t, m, number)) numbers.push_back({std::stoi(m[1]), std::stol(m[2])});
    for (const NumberRule &rule : c.numbers) {
        const std::size_t count = rule.count ? rule.count : numbers.size();
        ASSERT_GE(numbers.size(), std::max<std::size_t>(count, 3));
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(numbers[i].number, rule.first + rule.step * static_cast<long>(i)) << "number " << i;
            if (rule.size) {
                EXPECT_EQ(numbers[i].size, rule.size) << "number " << i;
            }
        }
    }
    for (const auto &[index, sent] : c.sentAt) {
        ASSERT_LT(index, sink.sent.size());
        EXPECT_EQ(sink.sent[index], sent) << "command " << index;
    }
    for (const auto &[first, second] : c.follows) {
        const auto at = std::find(texts.begin(), texts.end(), first);
        ASSERT_NE(at, texts.end()) << first;
        ASSERT_NE(at + 1, texts.end()) << first;
        EXPECT_EQ(*(at + 1), second) << "after " << first;
    }
    for (const std::string &text : c.sends) EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    for (const std::string &text : c.sendsNot)
        EXPECT_EQ(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

using ruler::kDecimalFeetRuler;
using ruler::kFeetInchRuler;
using ruler::kMetricRuler;

INSTANTIATE_TEST_SUITE_P(
    Table, Graduations,
    ::testing::Values(
        // Metric: a tick every fifth of a metre and none half-way; every
        // metre numbered, 0, 2, 4 ... crowded and offset.
        GraduationCase{"Metric250",
                       250,
                       kMetricRuler,
                       true,
                       "",
                       false,
                       {{1, 9, {kNone, kTick3}},
                        {0, 0, {{"X8D", "X2M", "X5M", "TF`Arial`PTCSS12;A90;`0`", "X-10M", "X-5M"}}},
                        {10, 10, {{"X8D", "X2M", "TF`Arial`PTCSS12;A90;`1`", "X-10M"}}}}},
        // The ruler reaches 122 m: three digits at size 8 are wider than 2 m
        // at 1:500 (4 mm), so the small numbers stand on every fifth metre.
        GraduationCase{"Metric500Reduced",
                       500,
                       kMetricRuler,
                       false,
                       "",
                       false,
                       {{1, 4, {kNone}}, {5, 5, {kTick3}}, {6, 9, {kNone}}},
                       {},
                       {{8, 0, 5, 0}},
                       {},
                       {},
                       {},
                       {"X5M"}},
        GraduationCase{"Metric500Offset",
                       500,
                       kMetricRuler,
                       true,
                       "",
                       false,
                       {{0, 0, {Major(0, true, true)}},
                        {10, 10, {Major(1, false, false)}},
                        {20, 20, {Major(2, true, false)}},
                        {30, 30, {Major(3, false, false)}},
                        {40, 40, {Major(4, true, true)}},
                        {50, 50, {Major(5, false, false)}},
                        {60, 60, {Major(6, true, false)}},
                        {70, 70, {Major(7, false, false)}},
                        {80, 80, {Major(8, true, true)}}}},
        // Coarse metric: numbers every 5 m, crowded every 10 m.
        GraduationCase{
            "Metric1000", 1000, kMetricRuler, true, "", false, {}, {{100, 6}, {50, 4}, {10, 3}}, {{12, 0, 5, 3}}},
        GraduationCase{"DecimalFeet120",
                       120,
                       kDecimalFeetRuler,
                       true,
                       "SC1=393.700787;",
                       false,
                       {{5, 5, {kTick3}}},
                       {{0, 6}, {20, 4}, {40, 6}},
                       {{0, 0, 2, 0}}},
        // Fine rulers: numbered in millimetres (decimal feet: in inches), a
        // tick at every step or, thinned, at the half only; only
        // feet-and-inches rulers get the "16ths" label.
        GraduationCase{"Metric1Fine",
                       1,
                       kMetricRuler,
                       true,
                       "SC1=100.000000;",
                       true,
                       {{1, 4, {kTick3}}, {5, 5, {kTick5}}, {6, 9, {kTick3}}},
                       {},
                       {{0, 0, 10, 3}},
                       {},
                       {},
                       {},
                       {kSixteenths}},
        GraduationCase{"DecimalFeet1Point5InInches",
                       1.5,
                       kDecimalFeetRuler,
                       true,
                       "SC1=59.055118;",
                       true,
                       {{1, 4, {kTick3}}, {5, 5, {kTick5}}, {6, 9, {kTick3}}},
                       {},
                       {{0, 0, 1, 3}},
                       {},
                       {},
                       {},
                       {kSixteenths}},
        // 5 itself counts as fine, thinned like 1:500; four-digit millimetres
        // every 2 cm would overlap, so every fifth centimetre is numbered.
        GraduationCase{"Metric5ThinnedLike500",
                       5,
                       kMetricRuler,
                       true,
                       "SC1=500.000000;",
                       true,
                       {{1, 4, {kNone}}, {5, 5, {kTick3}}, {6, 9, {kNone}}},
                       {},
                       {{0, 0, 50, 3}},
                       {},
                       {},
                       {},
                       {kSixteenths}},
        GraduationCase{
            "FeetInch72Reduced", 72, kFeetInchRuler, false, "", false, {}, {}, {{8, 0, 1, 0}}, {}, {}, {}, {"X5M"}},
        // Feet and inches: the inch move is probed; inch ticks alternate,
        // the half-foot one longer.
        GraduationCase{"FeetInch48",
                       48,
                       kFeetInchRuler,
                       true,
                       "SC1=157.480315;",
                       false,
                       {{1, 11, {kTick25, kTick35, kTick25, kTick35, kTick25, kTick5}},
                        {12, 12, {{"X8D", "X2M", "TF`Arial`PTCSS12;A90;`1`", "X-10M"}}}},
                       {},
                       {},
                       {{8, {'P', kInchMove}}}},
        GraduationCase{"FeetInch72",
                       72,
                       kFeetInchRuler,
                       true,
                       "",
                       false,
                       {{1, 5, {kNone, kTick35}}, {6, 6, {kTick5}}, {7, 11, {kNone, kTick35}}},
                       {{0, 6}, {12, 4}, {24, 6}}},
        GraduationCase{"FeetInch96",
                       96,
                       kFeetInchRuler,
                       true,
                       "",
                       false,
                       {{1, 5, {kNone}}, {6, 6, {kTick3}}, {7, 11, {kNone}}},
                       {{12, 3}, {24, 4}, {48, 6}},
                       {{0, 0, 2, 2}}},
        // Fine feet and inches, in sixteenths of an inch, up to 1:1.524,
        // labelled "16ths" after the caption.
        GraduationCase{"FeetInch1Point5InSixteenths",
                       1.5,
                       kFeetInchRuler,
                       true,
                       "SC1=59.055118;",
                       true,
                       {{1, 7, {kTick25, kTick35}}, {8, 8, {kTick5}}, {9, 15, {kTick25, kTick35}}},
                       {},
                       {{0, 0, 1, 2}},
                       {},
                       {{"LC26;21;M", kSixteenths},
                        {"LC45;145;M", "TPTCSS12;A90;`Scale 8\"=1'`"},
                        {"TPTCSS12;A90;`Scale 8\"=1'`", "LC26;21;M"}},
                       {"Y62.5M"},
                       {kInchMove}},
        GraduationCase{"FeetInch1Point524StillFine", 1.524, kFeetInchRuler, true, "", true},
        GraduationCase{"FeetInch1Point53InInches",
                       1.53,
                       kFeetInchRuler,
                       true,
                       "",
                       false,
                       {},
                       {},
                       {},
                       {},
                       {},
                       {kInchMove},
                       {kSixteenths}}),
    [](const ::testing::TestParamInfo<GraduationCase> &info) { return std::string(info.param.name); });

}  // namespace
