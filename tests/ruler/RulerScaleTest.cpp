// The scale at extended precision and the bounded, locale-free command texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "ruler/CommandText.h"
#include "ruler/ScaleMath.h"

namespace {

using ruler::ComputeRulerScale;

// The digits pin both constants to a long double with a 64-bit mantissa: a value rounded to double
// prints other digits well before the last place. Where long double is no wider than double, these
// strings cannot match.
TEST(RulerScale, FeetPerMetreAtExtendedPrecision) {
    char text[40];
    std::snprintf(text, sizeof text, "%.19Lf", ruler::kFeetPerMetre);
    EXPECT_STREQ(text, "3.2808398950131231941");
    std::snprintf(text, sizeof text, "%.21Lf", ruler::kOneTwelfth);
    EXPECT_STREQ(text, "0.083333333333333333336");
}

// One scale to compute and whether it may be drawn. Mode 0 divides dimension by actual, as in 6000
// / 42.5; modes 1 and 2 also multiply by the feet in a metre, so 5943.6 / 38.1 = 156 becomes
// 511.811.
struct ScaleCase {
    const char *name;
    double dimension;
    double actual;
    int mode;
    double engineScale;  // exact where it matters
    bool drawn;
};

class RulerScaleLimit : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RulerScaleLimit, EngineScale) {
    const ScaleCase &c = GetParam();
    // The call takes the actual length first, the reverse of the order in ScaleCase.
    const ruler::RulerScale s = ComputeRulerScale(c.actual, c.dimension, c.mode);
    // NaN equals nothing, itself included, so an expected NaN needs its own check. The other
    // values may differ by a few units in the last place.
    if (std::isnan(c.engineScale))
        EXPECT_TRUE(std::isnan(s.engineScale));
    else
        EXPECT_DOUBLE_EQ(s.engineScale, c.engineScale);
    // 2500 itself is still drawn. NaN must be refused as well, which a test written as "greater
    // than the limit" would let through.
    EXPECT_EQ(ruler::ScaleWithinLimit(s.engineScale), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(Scales, RulerScaleLimit,
                         ::testing::Values(ScaleCase{"Metric6000", 6000, 42.5, 0, 6000 / 42.5, true},
                                           ScaleCase{"Metric2500", 2500, 1, 0, 2500, true},
                                           ScaleCase{"Metric2500_01", 2500.01, 1, 0, 2500.01, false},
                                           ScaleCase{"Metric10000", 100000, 10, 0, 10000, false},
                                           ScaleCase{"FeetInch156", 5943.6, 38.1, 1, 511.81102362204729, true},
                                           ScaleCase{"DecimalFeet120", 3048, 25.4, 2, 393.70078740157476, true},
                                           ScaleCase{"FeetInch763", 763, 1, 1, 2503.2808398950128, false},
                                           ScaleCase{"NaNFromTwoInfinities", INFINITY, INFINITY, 0, NAN, false}),
                         [](const ::testing::TestParamInfo<ScaleCase> &info) { return std::string(info.param.name); });

TEST(RulerScale, Ratio762IsExactly2500AtExtendedPrecisionOnly) {
    // Exact equality is needed here: the tolerance of EXPECT_DOUBLE_EQ would also accept the
    // neighbour just below 2500.
    EXPECT_EQ(ComputeRulerScale(1, 762, 1).engineScale, 2500.0);
    EXPECT_EQ(ComputeRulerScale(1, 762, 2).engineScale, 2500.0);
    // The same product in double precision falls short of 2500, which is why
    // the factor is kept at extended precision.
    volatile double feetPerMetre = 1.0 / 0.3048;
    EXPECT_NE(762.0 * feetPerMetre, 2500.0);
}

TEST(RulerScale, CaptionValues) {
    // Decimal feet are captioned as feet to the inch, 120 / 12 = 10, feet and inches as the
    // inverse ratio, 1 / 64, and metric as the ratio itself.
    EXPECT_EQ(ComputeRulerScale(1, 120, 2).captionValue, 10.0);
    EXPECT_EQ(ComputeRulerScale(1, 64, 1).captionValue, 1.0 / 64);
    EXPECT_EQ(ComputeRulerScale(42.5, 6000, 0).captionValue, 6000 / 42.5);
}

TEST(RulerCommandText, FormatsLikePrintfInTheCLocale) {
    struct Row {
        double value;
        int decimals;
        const char *text;
    } rows[] = {{100, 6, "100.000000"},
                {393.70078740157476, 6, "393.700787"},
                {141.17647058823529, 2, "141.18"},
                {100, 0, "100"},
                {8.3333333333333339, 2, "8.33"},
                {119.99999999999999, 2, "120.00"},
                {0.125, 2, "0.12"},
                {2.5, 0, "2"},
                {59.055118110236222, 6, "59.055118"}};
    // Exact ties go to the even digit: 0.125 gives 0.12 and 2.5 gives 2. The comparison with
    // snprintf holds while the process's numeric locale writes a point.
    for (const Row &r : rows) {
        ruler::CommandText t;
        t.Fixed(r.value, r.decimals);
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.*f", r.decimals, r.value);
        EXPECT_EQ(std::string(t.c_str()), r.text) << r.value;
        EXPECT_EQ(std::string(t.c_str()), std::string(printed)) << r.value;
    }
}

// An empty suffix (a default string view, with no pointer) adds nothing; the
// sanitizer build catches a copy from its null pointer.
TEST(RulerCommandText, EmptyTextAddsNothing) {
    ruler::CommandText t("Scale 1=");
    t.Add(std::string_view{}).Add("").Add("`");
    EXPECT_TRUE(t.Fits());
    EXPECT_EQ(std::string(t.c_str()), "Scale 1=`");
}

// The prefix is 14 bytes, so 14 + 240 + 1 reaches the 255 that fit. Text that does not fit is
// dropped whole and leaves the size unchanged; 1e300 needs over 300 digits, so nothing of it is
// written.
TEST(RulerCommandText, NeverWritesPastItsBuffer) {
    ruler::CommandText t("TPTCSS12;A90;`");
    t.Add(std::string(240, 'a')).Add("`");
    EXPECT_TRUE(t.Fits());
    EXPECT_EQ(t.size(), 255u);
    t.Add("x");
    EXPECT_FALSE(t.Fits());
    EXPECT_EQ(t.size(), 255u);
    ruler::CommandText big;
    big.Fixed(1e300, 6);
    EXPECT_FALSE(big.Fits());
    EXPECT_EQ(big.size(), 0u);
}

}  // namespace
