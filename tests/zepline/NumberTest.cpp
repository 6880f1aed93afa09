/*
 * Checks ReadNumber, which reads a decimal number from a text at a given position and moves that
 * position past the number on success. A table of short texts fixes the accepted grammar and the
 * stopping point. The later tests compare results by exact equality, first with compiler literals
 * and then with std::from_chars on random texts. The last one reads under a locale whose decimal
 * separator is a comma.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <random>
#include <cmath>
#include <string>

#include "tests/support/CommaLocale.h"
#include "zepline/core/Number.h"

namespace {

struct NumberCase {
    const char *text;
    bool ok;
    double value;
    size_t end;  // where reading stopped (on success)
};

class NumberRead : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberRead, ReadsTheGrammar) {
    const NumberCase &c = GetParam();
    size_t pos = 0;
    // No row expects this value, so a read that reports success without storing a result fails the
    // comparison below.
    double v = -12345;
    const bool ok = zepline::ReadNumber(c.text, pos, v);
    ASSERT_EQ(ok, c.ok) << c.text;
    if (ok) {
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(pos, c.end) << c.text;
    } else {
        EXPECT_EQ(pos, 0u) << "a failed read must not move";
    }
}

// The end column is the index of the first unread character: "-3.5M" stops at 4, on the 'M'. A
// second point fails the whole read, so "1..5" does not yield 1.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberRead,
    ::testing::Values(NumberCase{"100", true, 100, 3}, NumberCase{"-3.5M", true, -3.5, 4},
                      NumberCase{"+5;", true, 5, 2}, NumberCase{".5D", true, 0.5, 2}, NumberCase{"5.M", true, 5, 2},
                      NumberCase{"100.000000;", true, 100, 10}, NumberCase{"0", true, 0, 1},
                      NumberCase{"-0.0", true, -0.0, 4},
                      NumberCase{"83.33333333333333333333M", true, 83.33333333333333333333, 23},
                      NumberCase{"1e5", true, 1, 1},  // no exponents: the 'e' is the next command's
                      NumberCase{"", false, 0, 0}, NumberCase{"-", false, 0, 0}, NumberCase{"+.", false, 0, 0},
                      NumberCase{".", false, 0, 0}, NumberCase{"1..5", false, 0, 0}, NumberCase{"1.2.3", false, 0, 0},
                      NumberCase{"--1", false, 0, 0}, NumberCase{"abc", false, 0, 0}, NumberCase{" 1", false, 0, 0}));

TEST(NumberRead, HugeIsRefusedTinyIsZero) {
    // This is 10^400, beyond the largest double of about 1.8e308.
    std::string huge = "1" + std::string(400, '0');
    size_t pos = 0;
    double v;
    EXPECT_FALSE(zepline::ReadNumber(huge, pos, v));
    // This is 10^-401, far below the smallest subnormal double, so it rounds to zero, yet all its
    // digits must still be consumed.
    std::string tiny = "0." + std::string(400, '0') + "1";
    pos = 0;
    ASSERT_TRUE(zepline::ReadNumber(tiny, pos, v));
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(pos, tiny.size());
}

TEST(NumberRead, IsCorrectlyRoundedLikeTheCompiler) {
    // Each literal must read to the same double the compiler makes of it.
    const char *texts[] = {"0.1",         "157.480315", "0.3048", "3.2808398950131231941",
                           "2500.000000", "62.5",       "1.524",  "83.333333333333333333333333333333333333"};
    // Paired with texts by index, so both arrays must keep the same order and length.
    const double values[] = {0.1,    157.480315, 0.3048, 3.2808398950131231941,
                             2500.0, 62.5,       1.524,  83.333333333333333333333333333333333333};
    for (size_t i = 0; i < std::size(texts); ++i) {
        size_t pos = 0;
        double v;
        ASSERT_TRUE(zepline::ReadNumber(texts[i], pos, v));
        EXPECT_EQ(v, values[i]) << texts[i];
    }
}

TEST(NumberRead, AgreesWithTheFullConversionOnManyNumbers) {
    // Short numbers take a quicker road; both roads must give the same double.
    std::mt19937_64 random(20151216);
    // The fixed seed gives the same texts on every run. Up to 17 integer and 25 fraction digits go
    // well past what a double can hold.
    for (int i = 0; i < 200000; ++i) {
        const int intDigits = static_cast<int>(random() % 18);
        const int fracDigits = static_cast<int>(random() % 26);
        std::string text;
        for (int k = 0; k < intDigits; ++k) text += static_cast<char>('0' + random() % 10);
        // With no digits on either side the text would be empty, so a point and one digit are
        // forced, as in ".7".
        if (fracDigits > 0 || intDigits == 0) {
            text += '.';
            for (int k = 0; k < std::max(fracDigits, 1); ++k) text += static_cast<char>('0' + random() % 10);
        }
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
        size_t pos = 0;
        double v = -1;
        ASSERT_TRUE(zepline::ReadNumber(text, pos, v)) << text;
        ASSERT_EQ(v, expected) << text;
    }
}

TEST(NumberRead, LocaleDoesNotChangeThePoint) {
    const char *old = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string behind the returned pointer.
    std::string saved = old ? old : "C";
    if (!testsupport::SwitchToCommaLocale(LC_ALL)) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    size_t pos = 0;
    double v;
    const bool ok = zepline::ReadNumber("3.25", pos, v);
    // Restored before the assertions, since a failing ASSERT_TRUE returns at once and would leave
    // the comma locale to later tests.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(ok);
    EXPECT_EQ(v, 3.25);
}

}  // namespace
