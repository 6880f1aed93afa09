/*
 * Checks how LengthUnit turns names and numeric codes into factors, copies itself and snaps
 * lengths, and how LengthSign and LengthEquals treat tiny values. Most checks are table-driven: a
 * struct holds one row, a TEST_P body reads it through GetParam, and the instantiation below it
 * lists the rows, so a new case is usually one more row. Each test builds its own LengthUnit, and
 * the tests share only constants, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "units/LengthUnit.h"

namespace {

// One name and the fields it must set. For the imperial names the factors count per inch, 25.4 mm
// and 16 divisions, even for FEET.
struct NameCase {
    const char *name;
    uint32_t code;
    double mmPerUnit;
    double divisions;
};

class SetNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SetNameTest, GivesCodeAndFactors) {
    const NameCase &c = GetParam();
    // 99 and -1 occur in no row, so a field that SetName leaves untouched fails the test.
    LengthUnit unit{99, -1.0, -1.0};
    LengthUnit &same = unit.SetName(c.name);
    // Comparing addresses shows that SetName returns the object itself and not a copy, which
    // chained calls rely on.
    EXPECT_EQ(&same, &unit);
    EXPECT_EQ(unit.Code, c.code);
    EXPECT_EQ(unit.MmPerUnit, c.mmPerUnit);
    EXPECT_EQ(unit.DivisionsPerUnit, c.divisions);
}

// Kept at namespace scope because the row below stores only the c_str() pointer, which must stay
// valid until the tests run.
const std::string kLongName(300, 'M');

// Case is ignored but the whole name must match. METER lands on 16 while METRE gives 17; their
// factors are equal, so only the code tells them apart.
INSTANTIATE_TEST_SUITE_P(Names, SetNameTest,
                         ::testing::Values(NameCase{"IMPERIAL", 32, 25.4, 16}, NameCase{"imperial", 32, 25.4, 16},
                                           NameCase{"FT_IN", 32, 25.4, 16}, NameCase{"ft_in", 32, 25.4, 16},
                                           NameCase{"FEET", 33, 25.4, 16}, NameCase{"Feet", 33, 25.4, 16},
                                           NameCase{"METRIC", 16, 1000, 1000}, NameCase{"METRE", 17, 1000, 1000},
                                           NameCase{"metre", 17, 1000, 1000}, NameCase{"MM", 18, 1, 1},
                                           NameCase{"mm", 18, 1, 1}, NameCase{"Mm", 18, 1, 1},
                                           NameCase{"CM", 19, 10, 10}, NameCase{"cm", 19, 10, 10},
                                           // Anything else, blanks included, falls back to METRIC.
                                           NameCase{" MM", 16, 1000, 1000}, NameCase{"MM ", 16, 1000, 1000},
                                           NameCase{"", 16, 1000, 1000}, NameCase{nullptr, 16, 1000, 1000},
                                           NameCase{"METER", 16, 1000, 1000}, NameCase{"INCH", 16, 1000, 1000},
                                           NameCase{"IMPERIALX", 16, 1000, 1000},
                                           NameCase{kLongName.c_str(), 16, 1000, 1000}));

// The imperial flag is listed apart from the factors because the two can disagree: code 48 is
// imperial yet has factors 1000 and 1000.
struct CodeCase {
    uint32_t code;
    double mmPerUnit;
    double divisions;
    bool imperial;
};

class SetCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(SetCodeTest, KeepsCodeAndSetsFactors) {
    const CodeCase &c = GetParam();
    LengthUnit unit{0, 0.0, 0.0};
    EXPECT_EQ(&unit.SetCode(c.code), &unit);
    EXPECT_EQ(unit.Code, c.code);
    EXPECT_EQ(unit.MmPerUnit, c.mmPerUnit);
    EXPECT_EQ(unit.DivisionsPerUnit, c.divisions);
    EXPECT_EQ(unit.IsImperial(), c.imperial);
}

// In these rows each code from 32 up is imperial and each lower one is not, whether or not the
// code has factors of its own.
INSTANTIATE_TEST_SUITE_P(Codes, SetCodeTest,
                         ::testing::Values(CodeCase{16, 1000, 1000, false}, CodeCase{17, 1000, 1000, false},
                                           CodeCase{18, 1, 1, false}, CodeCase{19, 10, 10, false},
                                           CodeCase{32, 25.4, 16, true}, CodeCase{33, 25.4, 16, true},
                                           // Codes outside the table keep their number.
                                           CodeCase{20, 1000, 1000, false}, CodeCase{48, 1000, 1000, true},
                                           CodeCase{0, 1000, 1000, false}, CodeCase{34, 1000, 1000, true},
                                           CodeCase{0xFFFFFFFFu, 1000, 1000, true}));

TEST(LengthUnitTest, FtInIsImperial) {
    LengthUnit unit{};
    unit.SetName("ft_in");
    EXPECT_TRUE(unit.IsImperial());
}

// Code 77 with 3.5 and 7.25 matches no table entry, so Assign must copy the fields as they are;
// deriving the factors from the code would fail. The target first holds the values of code 18,
// which must all be replaced.
TEST(LengthUnitTest, AssignCopiesEveryField) {
    LengthUnit from{77, 3.5, 7.25};
    LengthUnit to{};
    to.SetCode(18);
    EXPECT_EQ(&to.Assign(from), &to);
    EXPECT_EQ(to.Code, 77u);
    EXPECT_EQ(to.MmPerUnit, 3.5);
    EXPECT_EQ(to.DivisionsPerUnit, 7.25);
}

// Both lengths are in millimetres, whatever unit the code selects.
struct SnapCase {
    uint32_t code;
    double length;
    double expected;
};

class SnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, RoundsToGraduation) {
    const SnapCase &c = GetParam();
    LengthUnit unit{};
    unit.SetCode(c.code);
    EXPECT_DOUBLE_EQ(unit.Snap(c.length), c.expected) << "length " << c.length;
}

// A graduation is MmPerUnit / DivisionsPerUnit. For code 32 that is 25.4 / 16 = 1.5875 mm: 38.0 is
// 23.94 graduations, which rounds to 24 and gives 38.1. For codes 16 to 19 it is 1 mm.
INSTANTIATE_TEST_SUITE_P(Cases, SnapTest,
                         ::testing::Values(SnapCase{32, 38.0, 24.0 / 16.0 * 25.4},  // 24/16 inch
                                           SnapCase{33, 38.0, 24.0 / 16.0 * 25.4}, SnapCase{32, 1.5875 * 0.49, 0.0},
                                           SnapCase{18, 6.6, 7.0}, SnapCase{18, 6.5, 7.0}, SnapCase{18, 6.49, 6.0},
                                           // Half-way goes up, also below zero.
                                           SnapCase{18, -0.5, 0.0}, SnapCase{18, -1.5, -1.0}, SnapCase{18, -0.51, -1.0},
                                           SnapCase{19, 6.6, 7.0}, SnapCase{16, 1234.4, 1234.0},
                                           SnapCase{17, 1234.6, 1235.0}));

// The near comparison is needed because multiplying and dividing by 25.4 and 16 may miss the
// double closest to 38.1 by a last bit.
TEST(LengthUnitTest, SnapOfImperialLandsNearSixteenths) {
    LengthUnit unit{};
    unit.SetName("IMPERIAL");
    EXPECT_NEAR(unit.Snap(38.0), 38.1, 1e-12);
}

// This is 2^-23, which a double holds exactly, so the boundary rows below test the limit itself
// and not a rounded neighbour.
const double kTol = 1.1920928955078125e-7;

struct SignCase {
    double x;
    double sign;
};

class LengthSignTest : public ::testing::TestWithParam<SignCase> {};

TEST_P(LengthSignTest, UsesAbsoluteTolerance) { EXPECT_EQ(LengthSign(GetParam().x), GetParam().sign) << GetParam().x; }

// NaN gives 0 here, so a zero sign does not prove that the length is a number.
INSTANTIATE_TEST_SUITE_P(Values, LengthSignTest,
                         ::testing::Values(SignCase{1e-7, 0.0}, SignCase{2e-7, 1.0}, SignCase{-1e-7, 0.0},
                                           SignCase{-2e-7, -1.0}, SignCase{0.0, 0.0}, SignCase{-0.0, 0.0},
                                           // Exactly the tolerance counts as zero; the next double does not.
                                           SignCase{kTol, 0.0}, SignCase{-kTol, 0.0},
                                           SignCase{std::nextafter(kTol, 1.0), 1.0},
                                           SignCase{std::nextafter(-kTol, -1.0), -1.0},
                                           SignCase{std::numeric_limits<double>::infinity(), 1.0},
                                           SignCase{-std::numeric_limits<double>::infinity(), -1.0},
                                           SignCase{std::numeric_limits<double>::quiet_NaN(), 0.0},
                                           SignCase{-5943.6, -1.0}));

struct EqualsCase {
    double a;
    double b;
    bool equal;
};

class LengthEqualsTest : public ::testing::TestWithParam<EqualsCase> {};

// Both argument orders are tried, since equality must not depend on which length comes first.
TEST_P(LengthEqualsTest, UsesAbsoluteTolerance) {
    const EqualsCase &c = GetParam();
    EXPECT_EQ(LengthEquals(c.a, c.b), c.equal) << c.a << " " << c.b;
    EXPECT_EQ(LengthEquals(c.b, c.a), c.equal) << c.b << " " << c.a;
}

// The tolerance does not grow with the lengths: at 12 a difference of 1e-7 is equal and 2e-7 is
// not. NaN equals nothing here, although LengthSign gives 0 for it.
INSTANTIATE_TEST_SUITE_P(Values, LengthEqualsTest,
                         ::testing::Values(EqualsCase{12.0, 12.0000001, true}, EqualsCase{12.0, 12.0000002, false},
                                           EqualsCase{0.0, kTol, true},
                                           EqualsCase{0.0, std::nextafter(kTol, 1.0), false},
                                           // 1 + 2^-23 is exact, so the difference is exactly the tolerance.
                                           EqualsCase{1.0, 1.0 + kTol, true},
                                           EqualsCase{1.0, std::nextafter(1.0 + kTol, 2.0), false},
                                           EqualsCase{-kTol, 0.0, true}, EqualsCase{5.0, 5.0, true},
                                           EqualsCase{std::numeric_limits<double>::quiet_NaN(), 0.0, false}));

}  // namespace
