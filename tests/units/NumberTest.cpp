/*
 * Checks reading numbers from text and writing them back. ReadNumber reports a value, the
 * characters used and an overflow flag; FormatPicture, FixedTrimmed and FormatInt return finished
 * strings. The display separator is shared by the process: FormatPicture follows it, while
 * FixedTrimmed must keep the point. Tests that change the separator therefore run in
 * SeparatorTest, which restores it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "units/NumberFormat.h"
#include "units/ReadNumber.h"

namespace {

struct ReadCase {
    const char *text;
    double value;
    // Counts from the start of the text, leading blanks included: six blanks and -12 make 9. Zero
    // means that no number was found, which sets "abc" apart from a real 0.
    std::size_t length;
    // The value is 0 when this is set, so a caller has to look at the flag to notice the overflow.
    bool tooLarge;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

// All three results are compared exactly, since value 0 alone could mean zero, no number or
// overflow.
TEST_P(ReadNumberTest, FollowsTheGrammarOnly) {
    const ReadCase &c = GetParam();
    const units::NumberReading r = units::ReadNumber(c.text);
    EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(r.length, c.length) << '"' << c.text << '"';
    EXPECT_EQ(r.tooLarge, c.tooLarge) << '"' << c.text << '"';
}

// The length tells where the caller goes on reading. In 6E+2x it is 4 and the x is left over; in
// 6e- the exponent has no digit, so the length falls back to 1. 0x10 is a plain 0 followed by x10.
// An overflowing number still counts as used in full: 1e400 has length 5. A huge exponent on a
// zero mantissa is no overflow.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    ::testing::Values(
        ReadCase{"42.5", 42.5, 4, false}, ReadCase{"0.3048", 0.3048, 6, false}, ReadCase{"6000", 6000, 4, false},
        ReadCase{" \t\n\v\f\r-12", -12, 9, false}, ReadCase{"+7", 7, 2, false}, ReadCase{".5", 0.5, 2, false},
        ReadCase{"5.", 5, 2, false}, ReadCase{"6e3", 6000, 3, false}, ReadCase{"6E+2x", 600, 4, false},
        ReadCase{"25e-1", 2.5, 5, false},
        // An "e" that does not start an exponent is not part of the number.
        ReadCase{"6e", 6, 1, false}, ReadCase{"6e-", 6, 1, false}, ReadCase{"6e+x", 6, 1, false},
        ReadCase{"1.5\"", 1.5, 3, false}, ReadCase{"19'", 19, 2, false}, ReadCase{"1,5", 1, 1, false},
        // Not numbers here, whatever the C library would make of them.
        ReadCase{"nan", 0, 0, false}, ReadCase{"inf", 0, 0, false}, ReadCase{"-infinity", 0, 0, false},
        ReadCase{"0x10", 0, 1, false}, ReadCase{"0x1A", 0, 1, false}, ReadCase{"abc", 0, 0, false},
        ReadCase{"", 0, 0, false}, ReadCase{"   ", 0, 0, false}, ReadCase{".", 0, 0, false}, ReadCase{"-", 0, 0, false},
        ReadCase{"- 5", 0, 0, false}, ReadCase{"+-5", 0, 0, false}, ReadCase{"e5", 0, 0, false},
        // Out of range: too large is flagged, too small is zero.
        ReadCase{"1e400", 0, 5, true}, ReadCase{"-1e400", 0, 6, true}, ReadCase{"1e999999999999999999999", 0, 23, true},
        ReadCase{"1e-400", 0, 6, false}, ReadCase{"0e999999", 0, 8, false},
        ReadCase{"1.7976931348623157e308", 1.7976931348623157e308, 22, false},
        ReadCase{"12345678901234567890", 12345678901234567890.0, 20, false}));

// The array holds more digits right behind the span, so reading on to the terminator would give
// 12345. An empty span and a null text both count as no number.
TEST(ReadNumberTest, StopsAtTheEndOfTheSpan) {
    const char text[] = "12345";
    const units::NumberReading r = units::ReadNumber(text, text + 2);
    EXPECT_EQ(r.value, 12.0);
    EXPECT_EQ(r.length, 2u);
    EXPECT_EQ(units::ReadNumber(text, text).length, 0u);
    EXPECT_EQ(units::ReadNumber(nullptr).value, 0.0);
}

// The text is 306 characters long and its digits come last, so a reader that copies a shorter
// piece would get 0. The expected literal is the correctly rounded double.
TEST(ReadNumberTest, LongMantissaIsCorrectlyRounded) {
    const std::string digits = "0." + std::string(300, '0') + "3048";
    EXPECT_EQ(units::ReadNumber(digits.c_str()).value, 0.3048e-300);
}

struct PictureCase {
    const char *pattern;
    double value;
    const char *text;
};

class FormatPictureTest : public ::testing::TestWithParam<PictureCase> {};

// Rounding works on the number's shortest decimal form, not its exact binary value: 1.005 is
// stored slightly below 1.005 and must still give 1.01.
TEST_P(FormatPictureTest, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    const PictureCase &c = GetParam();
    EXPECT_EQ(units::FormatPicture(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
}

// Two cases rule out adding 0.5 and cutting off: 0.49999999999999994 would become 1, and
// 4503599627370497 would become ...498, as doubles of that size have no halves. Zeros at the end
// go along with the separator, so 9.96 gives 10. The picture .## drops the zero before the
// separator, but a value that rounds to nothing is still written as 0, without a minus.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatPictureTest,
    ::testing::Values(
        PictureCase{"0", 0.0, "0"}, PictureCase{"0", -0.0, "0"}, PictureCase{"0", 0.5, "1"},
        PictureCase{"0", -0.5, "-1"}, PictureCase{"0", 1.5, "2"}, PictureCase{"0", 2.5, "3"},
        PictureCase{"0", -0.4, "0"}, PictureCase{"0", 123.5, "124"}, PictureCase{"0", 1234.0, "1234"},
        PictureCase{"0", 1e20, "100000000000000000000"}, PictureCase{"0", 4503599627370497.0, "4503599627370497"},
        PictureCase{"0", 0.49999999999999994, "0"}, PictureCase{"0.#", 123.4, "123.4"}, PictureCase{"0.#", 1.25, "1.3"},
        PictureCase{"0.#", 9.96, "10"}, PictureCase{"0.##", 0.125, "0.13"}, PictureCase{"0.##", 1.005, "1.01"},
        PictureCase{"0.##", 1.1, "1.1"}, PictureCase{"0.##", 2.0, "2"}, PictureCase{"0.##", 9.996, "10"},
        PictureCase{"0.##", -0.125, "-0.13"}, PictureCase{"0.##", -0.004, "0"}, PictureCase{"0.##", 0.05, "0.05"},
        PictureCase{"0.###", 1.234, "1.234"}, PictureCase{"0.###", 1e-7, "0"},
        PictureCase{"0.####", -0.00005, "-0.0001"}, PictureCase{"0.##", 1e-320, "0"}, PictureCase{".##", 0.5, ".5"},
        PictureCase{".##", 1.5, "1.5"}, PictureCase{".##", 10.0, "10"}, PictureCase{".##", 0.005, ".01"},
        PictureCase{".##", 0.004, "0"}, PictureCase{".##", 0.0, "0"}, PictureCase{".##", 0.999, "1"},
        PictureCase{"0", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        PictureCase{"0.##", std::numeric_limits<double>::infinity(), "INF"},
        PictureCase{"0", -std::numeric_limits<double>::infinity(), "-INF"},
        // Unknown patterns count as "0".
        PictureCase{"#.0", 1.5, "2"}, PictureCase{"", 1.5, "2"}));

// 1e300 is a 1 and 300 zeros: the shortest digits are padded, not the exact binary value written
// out. The largest double has 309 digits, and the minus makes 310.
TEST(FormatPictureTest, HugeValuesAreWrittenInFull) {
    const std::string text = units::FormatPicture("0.##", 1e300);
    EXPECT_EQ(text.size(), 301u);
    EXPECT_EQ(text.front(), '1');
    EXPECT_EQ(text.find_first_not_of('0', 1), std::string::npos);
    EXPECT_EQ(units::FormatPicture("0", -std::numeric_limits<double>::max()).size(), 310u);
}

// The number of decimals is an upper limit, not a width to fill, so the largest int must neither
// overflow nor pad. The smallest double, 5e-324, needs 324 decimals after "0.".
TEST(FormatPictureTest, ManyDecimalsKeepOnlyTheNumbersDigits) {
    units::NumberPicture picture;
    picture.decimals = std::numeric_limits<int>::max();
    EXPECT_EQ(units::FormatPicture(picture, 0.1), "0.1");
    EXPECT_EQ(units::FormatPicture(picture, 5e-324).size(), 2u + 324u);
}

class SeparatorTest : public ::testing::Test {
protected:
    // Runs after a failed assertion as well, so later tests find the point again.
    void TearDown() override { units::SetDecimalSeparator("."); }
};

// The first check relies on the point being set when the test starts. With no decimals left, as
// for 2.0, no separator is written.
TEST_F(SeparatorTest, ComesFromOnePlace) {
    EXPECT_EQ(units::DecimalSeparator(), ".");
    units::SetDecimalSeparator(",");
    EXPECT_EQ(units::FormatPicture("0.##", 1.5), "1,5");
    EXPECT_EQ(units::FormatPicture(".##", 0.25), ",25");
    EXPECT_EQ(units::FormatPicture("0.##", 2.0), "2");
}

// Stored values and command texts: "." whatever the display's separator,
// trailing zeros dropped, rounded as printf rounds.
TEST_F(SeparatorTest, FixedTrimmedKeepsThePoint) {
    // The comma is set first so that the test fails if FixedTrimmed uses the display's separator.
    units::SetDecimalSeparator(",");
    // Trimming stops at the point: 100.0 with two decimals loses its .00 but keeps the zeros of
    // 100, and 250 with no decimals is not cut to 25.
    const struct {
        double value;
        int decimals;
        const char *text;
    } cases[] = {{1.0024, 6, "1.0024"},    {1.0, 6, "1"},     {23.5, 3, "23.5"},
                 {141.17647, 2, "141.18"}, {100.0, 2, "100"}, {0.001, 2, "0"},
                 {-2.5, 1, "-2.5"},        {250.0, 0, "250"}, {1e300, 2, "0"}};
    for (const auto &c : cases) EXPECT_EQ(units::FixedTrimmed(c.value, c.decimals), c.text) << c.value;
}

struct IntCase {
    const char *format;
    int value;
    const char *text;
};

class FormatIntTest : public ::testing::TestWithParam<IntCase> {};

// The format is ordinary data to FormatInt, so it can come from a table; printf would need it to
// match its arguments.
TEST_P(FormatIntTest, WritesDecimalIntegers) {
    EXPECT_EQ(units::FormatInt(GetParam().format, GetParam().value), GetParam().text);
}

// Just %d and %% are replaced. Another conversion such as %s is copied as it stands, where printf
// would take the int for a pointer, and so is a lone % at the end. The smallest int has no
// positive counterpart, so its digits cannot come from negating it as an int.
INSTANTIATE_TEST_SUITE_P(Formats, FormatIntTest,
                         ::testing::Values(IntCase{" [%d/16]\"", 3, " [3/16]\""}, IntCase{"%d", -12, "-12"},
                                           IntCase{"%d", std::numeric_limits<int>::min(), "-2147483648"},
                                           IntCase{"100%%", 1, "100%"}, IntCase{"%s", 1, "%s"}, IntCase{"%", 1, "%"},
                                           IntCase{"", 5, ""}));

}  // namespace
