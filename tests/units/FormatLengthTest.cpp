/*
 * Checks the text FormatLength writes into a caller's buffer for a length in millimetres. Most
 * cases go through Format, which makes the unit from its name with Unit and hands the buffer back
 * as a string; tables supply the lengths, precisions and expected texts. The tests of bounds,
 * return value and unknown codes call FormatLength directly, because they need the pointer or the
 * bytes behind the text. The decimal separator is shared by the whole process, so tests that
 * change it run in a fixture that puts the point back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "units/FormatLength.h"
#include "units/NumberFormat.h"

namespace {

// SetName takes an unknown name as METRIC, so a misspelt name in a table gives metre texts instead
// of an error.
LengthUnit Unit(const char *name) {
    LengthUnit unit{};
    unit.SetName(name);
    return unit;
}

// The buffer starts out full of x, so bytes that FormatLength leaves unwritten show up in the
// result instead of passing for an early end of the text.
std::string Format(const char *name, double mm, int precision) {
    char out[64];
    std::memset(out, 'x', sizeof out);
    FormatLength(Unit(name), mm, out, sizeof out, precision);
    return out;
}

// Fraction forms of the feet-and-inches unit, precisions 16, 32 and 64.
struct FractionCase {
    double mm;
    const char *p16;
    const char *p32;
    const char *p64;
};

class ImperialFractionTest : public ::testing::TestWithParam<FractionCase> {};

// One length is tried at three precisions, which shows where a coarser fraction rounds
// differently.
TEST_P(ImperialFractionTest, WritesFeetInchesAndFraction) {
    const FractionCase &c = GetParam();
    EXPECT_EQ(Format("IMPERIAL", c.mm, 16), c.p16) << c.mm;
    EXPECT_EQ(Format("IMPERIAL", c.mm, 32), c.p32) << c.mm;
    EXPECT_EQ(Format("IMPERIAL", c.mm, 64), c.p64) << c.mm;
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ImperialFractionTest,
    ::testing::Values(
        FractionCase{0, "0\"", "0\"", "0\""}, FractionCase{3.96875, " [3/16]\"", " [5/32]\"", " [5/32]\""},
        FractionCase{4.7625, " [3/16]\"", " [3/16]\"", " [3/16]\""},
        FractionCase{12.7, " [1/2]\"", " [1/2]\"", " [1/2]\""}, FractionCase{19.05, " [3/4]\"", " [3/4]\"", " [3/4]\""},
        FractionCase{38.1, "1 [1/2]\"", "1 [1/2]\"", "1 [1/2]\""},
        FractionCase{39.6875, "1 [9/16]\"", "1 [9/16]\"", "1 [9/16]\""},
        FractionCase{294.64, "11 [5/8]\"", "11 [19/32]\"", "11 [19/32]\""},
        FractionCase{304.546, "1'-0\"", "1'-0\"", "11 [63/64]\""}, FractionCase{304.8, "1'-0\"", "1'-0\"", "1'-0\""},
        FractionCase{1943.1, "6'-4 [1/2]\"", "6'-4 [1/2]\"", "6'-4 [1/2]\""},
        FractionCase{5943.6, "19'-6\"", "19'-6\"", "19'-6\""},
        // More of the ladder: quarters, eighths, 64ths, a fraction after whole feet.
        FractionCase{25.4 / 64, "0\"", " [1/32]\"", " [1/64]\""},
        FractionCase{25.4 * 7 / 8, " [7/8]\"", " [7/8]\"", " [7/8]\""},
        FractionCase{304.8 + 25.4 / 4, "1'-0 [1/4]\"", "1'-0 [1/4]\"", "1'-0 [1/4]\""},
        // Tiny lengths are zero, without a sign.
        FractionCase{-1e-8, "0\"", "0\"", "0\""}, FractionCase{-0.5, "0\"", "-0'-0 [1/32]\"", "-0'-0 [1/64]\""},
        // Negative lengths carry the sign on the feet, also when they are 0.
        FractionCase{-1943.1, "-6'-4 [1/2]\"", "-6'-4 [1/2]\"", "-6'-4 [1/2]\""},
        FractionCase{-12.7, "-0'-0 [1/2]\"", "-0'-0 [1/2]\"", "-0'-0 [1/2]\""},
        FractionCase{-304.8, "-1'-0\"", "-1'-0\"", "-1'-0\""}));

TEST(ImperialFractionTest, CaptionForOneAndAHalfInchesToTheFoot) {
    char text[64];
    FormatLength(Unit("IMPERIAL"), 38.1, text, sizeof text, 16);
    char caption[128];
    std::snprintf(caption, sizeof caption, "Scale %s=1'", text);
    EXPECT_STREQ(caption, "Scale 1 [1/2]\"=1'");
}

// What precision means depends on the unit: it sets the decimals for METRE, but makes no
// difference in the MM and FEET cases.
struct OtherCase {
    const char *unit;
    double mm;
    int precision;
    const char *text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OtherCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const OtherCase &c, std::ostream *os) { *os << c.unit << " " << c.mm << " precision " << c.precision; }

class FormatLengthTest : public ::testing::TestWithParam<OtherCase> {};

TEST_P(FormatLengthTest, WritesText) {
    const OtherCase &c = GetParam();
    EXPECT_EQ(Format(c.unit, c.mm, c.precision), c.text);
}

// Precision -1 gives whole inches and carries into the feet: 294.64 mm is 11.6 inches, rounds to
// 12 and becomes 1'. Zero inches are left out together with their dash, so 304.8 mm is 1' at each
// decimal precision tried. With three decimals 11.6 inches first becomes 186/16, hence 11.625.
INSTANTIATE_TEST_SUITE_P(
    ImperialOtherPrecisions, FormatLengthTest,
    ::testing::Values(OtherCase{"IMPERIAL", 38.1, -1, "0'-2\""}, OtherCase{"IMPERIAL", 38.1, 2, "0'-1.5\""},
                      OtherCase{"IMPERIAL", 1943.1, -1, "6'-5\""}, OtherCase{"IMPERIAL", 1943.1, 2, "6'-4.5\""},
                      OtherCase{"IMPERIAL", 294.64, -1, "1'"}, OtherCase{"IMPERIAL", 304.8, -1, "1'"},
                      OtherCase{"IMPERIAL", 304.8, 0, "1'"}, OtherCase{"IMPERIAL", 304.8, 2, "1'"},
                      OtherCase{"IMPERIAL", 304.8, 3, "1'"}, OtherCase{"IMPERIAL", 304.8, -7, "1'"},
                      OtherCase{"IMPERIAL", 0, -1, "0'"}, OtherCase{"IMPERIAL", 0, 2, "0'"},
                      // Decimal inches are rounded to sixteenths first.
                      OtherCase{"IMPERIAL", 294.64, 3, "0'-11.625\""}, OtherCase{"IMPERIAL", 294.64, 0, "0'-12\""},
                      OtherCase{"IMPERIAL", 3657.6 + 25.4 * 11.25, -1, "12'-11\""},
                      OtherCase{"IMPERIAL", -1943.1, 2, "-6'-4.5\""}, OtherCase{"IMPERIAL", -38.1, 2, "-0'-1.5\""},
                      OtherCase{"FT_IN", 1943.1, 2, "6'-4.5\""}));

// 457.2 / 304.8 is 1.5 feet. Below one foot the zero before the separator is dropped, as in .5',
// but a length that rounds away still shows a digit: 1 mm is about 0.003 feet and gives 0'.
INSTANTIATE_TEST_SUITE_P(DecimalFeet, FormatLengthTest,
                         ::testing::Values(OtherCase{"FEET", 457.2, 0, "1.5'"}, OtherCase{"FEET", 152.4, 16, ".5'"},
                                           OtherCase{"FEET", 3048, 2, "10'"}, OtherCase{"FEET", -457.2, -1, "1.5'"},
                                           OtherCase{"FEET", 0, 0, "0'"}, OtherCase{"FEET", 1, 0, "0'"}));

// METRE stops at three decimals: 1.2344 m at precision 4 is still 1.234. The fraction precisions
// 16, 32 and 64 count as no decimals here. The 124 for 1234.6 mm takes two roundings, 123.46 cm to
// 123.5 and then to 124; a single one would give 123. Halves go away from zero, and a value that
// rounds to zero loses its minus.
INSTANTIATE_TEST_SUITE_P(Metric, FormatLengthTest,
                         ::testing::Values(OtherCase{"METRE", 1234.4, 0, "1"}, OtherCase{"METRE", 1234.4, 1, "1.2"},
                                           OtherCase{"METRE", 1234.4, 2, "1.23"},
                                           OtherCase{"METRE", 1234.4, 3, "1.234"}, OtherCase{"METRE", 1234.4, 16, "1"},
                                           OtherCase{"METRE", 1234.4, 32, "1"}, OtherCase{"METRE", 1234.4, 64, "1"},
                                           OtherCase{"METRE", 1234.4, -1, "1"}, OtherCase{"METRE", 1234.4, 4, "1.234"},
                                           OtherCase{"METRIC", 1234.4, 2, "1.23"}, OtherCase{"MM", 1234.4, 0, "1234"},
                                           OtherCase{"MM", 1234.4, 1, "1234"}, OtherCase{"MM", 1234.4, 2, "1234"},
                                           OtherCase{"MM", 1234.4, 3, "1234"}, OtherCase{"MM", 1234.4, 16, "1234"},
                                           OtherCase{"CM", 1234.4, 0, "123"}, OtherCase{"CM", 1234.4, 1, "123.4"},
                                           OtherCase{"CM", 1234.6, 0, "124"}, OtherCase{"MM", -1234.4, 0, "-1234"},
                                           OtherCase{"MM", -0.4, 0, "0"}, OtherCase{"METRE", 500, 0, "1"},
                                           OtherCase{"METRE", -500, 0, "-1"},
                                           OtherCase{"MM", 1e20, 0, "100000000000000000000"}));

// Code 48 counts as imperial for IsImperial, as LengthUnitTest.cpp expects, yet it gets metre text
// here. The choice of form therefore cannot rest on IsImperial alone.
TEST(FormatLengthTest, UnknownCodesUseTheMetricForm) {
    LengthUnit unit{};
    unit.SetCode(20);
    char out[64];
    EXPECT_STREQ(FormatLength(unit, 1234.4, out, sizeof out, 2), "1.23");
    unit.SetCode(48);
    EXPECT_STREQ(FormatLength(unit, 1234.4, out, sizeof out, 1), "1.2");
}

// Compares addresses, not text: callers may use the call itself as the string.
TEST(FormatLengthTest, ReturnsTheOutputBuffer) {
    char out[64];
    EXPECT_EQ(FormatLength(Unit("MM"), 1.0, out, sizeof out, 0), out);
}

class SeparatorFormatTest : public ::testing::Test {
protected:
    // GoogleTest runs this after a failed assertion too, so a comma cannot leak into later tests.
    void TearDown() override { units::SetDecimalSeparator("."); }
};

// The last case has a fraction and no decimals, so the separator leaves it alone.
TEST_F(SeparatorFormatTest, NumbersUseTheCurrentSeparator) {
    units::SetDecimalSeparator(",");
    EXPECT_EQ(Format("CM", 1234.4, 1), "123,4");
    EXPECT_EQ(Format("FEET", 457.2, 0), "1,5'");
    EXPECT_EQ(Format("FEET", 152.4, 0), ",5'");
    EXPECT_EQ(Format("IMPERIAL", 1943.1, 2), "6'-4,5\"");
    EXPECT_EQ(Format("IMPERIAL", 1943.1, 16), "6'-4 [1/2]\"");
}

struct NonFiniteCase {
    const char *unit;
    double mm;
    int precision;
    const char *text;
};

class NonFiniteTest : public ::testing::TestWithParam<NonFiniteCase> {};

TEST_P(NonFiniteTest, GivesAPlainWord) {
    const NonFiniteCase &c = GetParam();
    EXPECT_EQ(Format(c.unit, c.mm, c.precision), c.text);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The word replaces the whole text, with no foot or inch mark, whatever the unit and precision.
// Infinity keeps its minus.
INSTANTIATE_TEST_SUITE_P(
    Values, NonFiniteTest,
    ::testing::Values(NonFiniteCase{"MM", kNaN, 2, "NAN"}, NonFiniteCase{"MM", kInf, 2, "INF"},
                      NonFiniteCase{"METRE", -kInf, 0, "-INF"}, NonFiniteCase{"IMPERIAL", kNaN, 16, "NAN"},
                      NonFiniteCase{"IMPERIAL", -kInf, 64, "-INF"}, NonFiniteCase{"IMPERIAL", kInf, -1, "INF"},
                      NonFiniteCase{"FEET", kNaN, 0, "NAN"}, NonFiniteCase{"FEET", -kInf, 0, "-INF"}));

// The largest double has 309 digits before the point, so each form has to be cut at 63 characters
// plus the terminator. Feet and inches of this size do not fit an integer type either.
TEST(FormatLengthTest, HugeLengthsStayInsideTheBuffer) {
    for (int precision : {-1, 0, 2, 16, 32, 64, 1000}) {
        for (const char *name : {"MM", "METRE", "IMPERIAL", "FEET"}) {
            char out[64 + 8];
            std::memset(out, 'x', sizeof out);
            FormatLength(Unit(name), -std::numeric_limits<double>::max(), out, 64, precision);
            EXPECT_EQ(std::strlen(out), 63u) << name << " " << precision;
            // The eight bytes behind the stated size act as a guard and must still hold their x.
            for (std::size_t i = 64; i < sizeof out; ++i) EXPECT_EQ(out[i], 'x');
        }
    }
}

// The size is what FormatLength is told; the real array is larger, so an overrun can be seen
// without damaging the stack.
struct BoundsCase {
    std::size_t size;
    const char *text;
};

class BufferBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(BufferBoundsTest, NeverWritesPastTheSizeAndTerminates) {
    const BoundsCase &c = GetParam();
    char out[80];
    std::memset(out, 'x', sizeof out);
    FormatLength(Unit("IMPERIAL"), 1943.1, out, c.size, 16);
    // With size 0 not even a terminator may be written, so out is no string to compare. The loop
    // below then starts at byte 0 and demands an untouched array.
    if (c.size > 0) {
        EXPECT_STREQ(out, c.text);
    }
    for (std::size_t i = c.size; i < sizeof out; ++i) ASSERT_EQ(out[i], 'x') << "byte " << i;
}

// The full text has 11 characters and needs 12 bytes. Size 11 loses the inch mark, size 5 keeps
// four characters, and size 1 holds just the terminator.
INSTANTIATE_TEST_SUITE_P(Sizes, BufferBoundsTest,
                         ::testing::Values(BoundsCase{0, ""}, BoundsCase{1, ""}, BoundsCase{5, "6'-4"},
                                           BoundsCase{11, "6'-4 [1/2]"}, BoundsCase{12, "6'-4 [1/2]\""},
                                           BoundsCase{64, "6'-4 [1/2]\""}));

// The null pointer counts even though the size claims 64 bytes.
TEST(BufferBoundsTest, NoBufferIsHarmless) { EXPECT_EQ(FormatLength(Unit("MM"), 1.0, nullptr, 64, 0), nullptr); }

// The full text takes 6 bytes: three digits, two for the dot and one digit. Size 5 leaves room for
// four, which would end on the first half of the dot, so the cut moves back to 123.
TEST_F(SeparatorFormatTest, CutDoesNotSplitAMultiByteSeparator) {
    units::SetDecimalSeparator("\xC2\xB7");  // middle dot in UTF-8
    char out[16];
    std::memset(out, 'x', sizeof out);
    FormatLength(Unit("CM"), 1234.4, out, 5, 1);
    EXPECT_STREQ(out, "123");
    FormatLength(Unit("CM"), 1234.4, out, sizeof out, 1);
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the 4 would become part of \xB7.
    EXPECT_STREQ(out,
                 "123\xC2\xB7"
                 "4");
}

}  // namespace
