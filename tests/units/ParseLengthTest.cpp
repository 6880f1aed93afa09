#include <gtest/gtest.h>

#include <string>

#include "units/ParseLength.h"

namespace {

LengthUnit Unit(const char *name) {
    LengthUnit unit{};
    unit.SetName(name);
    return unit;
}

// expected is computed the way the parser computes it (feet * 12 * 25.4 +
// inches * 25.4, ...) and must match exactly; decimal is the length as a
// person writes it, which the result must match closely.
struct ParseCase {
    const char *unit;
    const char *text;
    bool snap;
    double expected;
    double decimal;
};

void PrintTo(const ParseCase &c, std::ostream *os) {
    *os << c.unit << " \"" << c.text << "\"" << (c.snap ? " snap" : "");
}

class ParseLengthTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLengthTextTest, ReadsMillimetres) {
    const ParseCase &c = GetParam();
    const double mm = ParseLengthText(Unit(c.unit), c.text, c.snap);
    EXPECT_EQ(mm, c.expected);
    EXPECT_NEAR(mm, c.decimal, 1e-9);
}

TEST_P(ParseLengthTextTest, WideTextReadsTheSame) {
    const ParseCase &c = GetParam();
    std::u16string wide;
    for (const char *p = c.text; *p; ++p) wide.push_back(static_cast<unsigned char>(*p));
    EXPECT_EQ(ParseLength(Unit(c.unit), wide.c_str(), c.snap), c.expected);
}

constexpr double kIn = 25.4;

// Worked examples as the ruler entry dialog reads them: "MM", no snapping.
INSTANTIATE_TEST_SUITE_P(
    DialogTexts, ParseLengthTextTest,
    ::testing::Values(
        ParseCase{"MM", "6000", false, 6000, 6000}, ParseCase{"MM", "6m", false, 6000, 6000},
        ParseCase{"MM", "6 M", false, 6000, 6000}, ParseCase{"MM", "60cm", false, 600, 600},
        ParseCase{"MM", "4.25cm", false, 4.25 * 10, 42.5}, ParseCase{"MM", "42.5", false, 42.5, 42.5},
        ParseCase{"MM", "6 mm", false, 6, 6}, ParseCase{"MM", "6.5mm extra", false, 6.5, 6.5},
        ParseCase{"MM", "1m 50cm", false, 1000, 1000},
        ParseCase{"MM", "19' 6\"", false, 19 * 12 * kIn + 6 * kIn, 5943.6},
        ParseCase{"MM", "19'-6 1/2\"", false, 19 * 12 * kIn + 6.5 * kIn, 5956.3},
        ParseCase{"MM", "5'", false, 5 * 12 * kIn, 1524}, ParseCase{"MM", "5'6", false, 5 * 12 * kIn + 6 * kIn, 1676.4},
        ParseCase{"MM", "1.5\"", false, 1.5 * kIn, 38.1}, ParseCase{"MM", "1 1/2\"", false, 1.5 * kIn, 38.1},
        ParseCase{"MM", "1-1/2\"", false, 1.5 * kIn, 38.1}, ParseCase{"MM", "3/4\"", false, 0.75 * kIn, 19.05},
        ParseCase{"MM", "-1' 6\"", false, -1 * 12 * kIn - 6 * kIn, -457.2},
        ParseCase{"MM", "-0' 6\"", false, -(6 * kIn), -152.4}, ParseCase{"MM", "", false, 0, 0},
        ParseCase{"MM", "    ", false, 0, 0}, ParseCase{"MM", "abc", false, 0, 0}));

INSTANTIATE_TEST_SUITE_P(
    OtherDescriptorsAndSnap, ParseLengthTextTest,
    ::testing::Values(
        ParseCase{"IMPERIAL", "12", false, 12 * 12 * kIn, 3657.6},
        ParseCase{"IMPERIAL", "1 1/2\"", true, 24.0 / 16.0 * kIn, 38.1}, ParseCase{"METRIC", "6", false, 6000, 6000},
        ParseCase{"CM", "6", false, 60, 60}, ParseCase{"MM", "6.6", true, 7, 7}, ParseCase{"MM", "6.6mm", true, 7, 7},
        // The detected unit differs from the descriptor, so no snapping.
        ParseCase{"MM", "0.66cm", true, 0.66 * 10, 6.6}, ParseCase{"MM", "6.6m", true, 6600, 6600},
        ParseCase{"MM", "0.3\"", true, 0.3 * kIn, 7.62}, ParseCase{"CM", "6.66", true, 67, 67},
        ParseCase{"CM", "66.6mm", true, 66.6, 66.6},
        // METRIC and METRE share factors but not codes: a metre marker is a different unit.
        ParseCase{"METRIC", "1.0004", true, 1000, 1000}, ParseCase{"METRIC", "1.0004m", true, 1.0004 * 1000, 1000.4},
        ParseCase{"METRE", "1.0004m", true, 1000, 1000},
        // Imperial descriptors: bare numbers are feet; FEET reads like IMPERIAL.
        ParseCase{"FEET", "2", false, 2 * 12 * kIn, 609.6}, ParseCase{"IMPERIAL", "0.26\"", true, 0.25 * kIn, 6.35},
        ParseCase{"FEET", "0.26\"", true, 0.26 * kIn, 6.604}, ParseCase{"IMPERIAL", "3cm", true, 30, 30}));

INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseLengthTextTest,
    ::testing::Values(ParseCase{"MM", "\t 6000", false, 6000, 6000}, ParseCase{"MM", "+6", false, 6, 6},
                      ParseCase{"MM", "6e3", false, 6000, 6000}, ParseCase{"MM", "1E3mm", false, 1000, 1000},
                      ParseCase{"MM", ".5", false, 0.5, 0.5}, ParseCase{"MM", "0.3048", false, 0.3048, 0.3048},
                      ParseCase{"MM", "6MM", false, 6, 6}, ParseCase{"MM", "60CM", false, 600, 600},
                      ParseCase{"MM", "mm6", false, 0, 0}, ParseCase{"MM", "6mmm", false, 6000, 6000},
                      // Both forms of a marker: the text is cut before the first of their last occurrences.
                      ParseCase{"MM", "2m 3M", false, 2000, 2000}, ParseCase{"MM", "2mm 3MM", false, 2, 2},
                      ParseCase{"MM", "6Mm", false, 6000, 6000},
                      // Numbers in other notations are not read.
                      ParseCase{"MM", "nan", false, 0, 0}, ParseCase{"MM", "inf", false, 0, 0},
                      ParseCase{"MM", "infinity", false, 0, 0}, ParseCase{"MM", "0x10", false, 0, 0},
                      ParseCase{"MM", "0x1A", false, 0, 0}, ParseCase{"MM", "1,5", false, 1, 1},
                      // Numbers beyond a double make the whole text unreadable.
                      ParseCase{"MM", "1e400", false, 0, 0}, ParseCase{"MM", "-1e400", false, 0, 0},
                      ParseCase{"MM", "1e400m", false, 0, 0}, ParseCase{"MM", "1e308m", false, 0, 0},
                      ParseCase{"MM", "1e400' 6\"", false, 0, 0}, ParseCase{"MM", "6' 1e400\"", false, 0, 0},
                      ParseCase{"MM", "1e400 1/2\"", false, 0, 0}, ParseCase{"MM", "1e-400", false, 0, 0},
                      ParseCase{"MM", "1e300 1e308/0.2\"", false, 0, 0},
                      // Imperial details: dashes after the foot mark separate, the inches take the feet's sign.
                      ParseCase{"MM", "  5' - 6\"", false, 5 * 12 * kIn + 6 * kIn, 1676.4},
                      ParseCase{"MM", "-5'-6\"", false, -5 * 12 * kIn - 6 * kIn, -1676.4},
                      ParseCase{"MM", "'6\"", false, 6 * kIn, 152.4},
                      ParseCase{"MM", "- 0' 6\"", false, -(6 * kIn), -152.4},
                      ParseCase{"MM", "6\" 5'", false, 6 * 12 * kIn, 1828.8},
                      ParseCase{"MM", "5' 6mm", false, 5 * 12 * kIn + 6 * kIn, 1676.4},
                      ParseCase{"MM", "\"", false, 0, 0}, ParseCase{"MM", "'", false, 0, 0},
                      ParseCase{"MM", "1/0\"", false, 0, 0}));

TEST(ParseLengthTextTest, NoTextReadsZero) {
    EXPECT_EQ(ParseLengthText(Unit("MM"), nullptr, false), 0.0);
    EXPECT_EQ(ParseLength(Unit("MM"), nullptr, false), 0.0);
}

TEST(ParseLengthTextTest, CallersTextIsNotChanged) {
    char text[] = "1m 50cm";
    ParseLengthText(Unit("MM"), text, false);
    EXPECT_STREQ(text, "1m 50cm");
}

TEST(ParseLengthTextTest, ReadsOnlyTheFirst255Characters) {
    // Read in full, this would be 1233...cm; cut at 255 it is 12 mm.
    const std::string text = std::string(253, ' ') + "12" + std::string(43, '3') + "cm";
    ASSERT_EQ(text.size(), 300u);
    EXPECT_EQ(ParseLengthText(Unit("MM"), text.c_str(), false), 12.0);
    const std::u16string wide(text.begin(), text.end());
    EXPECT_EQ(ParseLength(Unit("MM"), wide.c_str(), false), 12.0);

    // A marker within the first 255 still counts.
    const std::string marked = std::string(250, ' ') + "6cm" + std::string(47, '9');
    EXPECT_EQ(ParseLengthText(Unit("MM"), marked.c_str(), false), 60.0);
}

// Typed texts as people paste them from drawings, PDFs and word processors,
// and texts the reader does not use wholly. mm is what the entry dialog takes
// (0 for a character with no reading, never a low-byte alias); whole is what
// the command line accepts; unread is what a message names.
struct TypedCase {
    const char16_t *text;
    double mm;
    bool whole;
    const char *unread;
};

void PrintTo(const TypedCase &c, std::ostream *os) {
    *os << '"';
    for (const char16_t *p = c.text; *p; ++p) {
        if (*p < 0x80)
            *os << static_cast<char>(*p);
        else
            *os << "\\u" << std::hex << static_cast<unsigned>(*p) << std::dec;
    }
    *os << '"';
}

class ReadTypedLengthTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(ReadTypedLengthTest, ReadsOrNamesWhatIsNotRead) {
    const TypedCase &c = GetParam();
    const TypedLengthReading r = ReadTypedLength(c.text);
    EXPECT_EQ(r.mm, c.mm);
    EXPECT_EQ(r.whole, c.whole);
    EXPECT_EQ(r.unread, c.unread);
    EXPECT_EQ(r.imperial,
              std::u16string_view(c.text).find_first_of(
                  u"'\"`\u2032\u2033\u2019\u2018\u201C\u201D\u02B9\u02BA\u00B4\u02DD") != std::u16string_view::npos);
    EXPECT_EQ(ParseTypedLength(c.text), c.mm);
    EXPECT_EQ(ParseLength(Unit("MM"), c.text, false), c.mm);
}

INSTANTIATE_TEST_SUITE_P(
    TypographicMarks, ReadTypedLengthTest,
    ::testing::Values(TypedCase{u"6\u2032", 6 * 12 * kIn, true, ""},                      // prime
                      TypedCase{u"19\u2032 6\u2033", 19 * 12 * kIn + 6 * kIn, true, ""},  // prime, double prime
                      TypedCase{u"19\u2019 6\u201D", 19 * 12 * kIn + 6 * kIn, true, ""},  // right quotes
                      TypedCase{u"19\u2018 6\u201C", 19 * 12 * kIn + 6 * kIn, true, ""},  // left quotes
                      TypedCase{u"19\u02B9 6\u02BA", 19 * 12 * kIn + 6 * kIn, true, ""},  // modifier primes
                      TypedCase{u"19\u00B4 6\u02DD", 19 * 12 * kIn + 6 * kIn, true, ""},  // acute, double acute
                      TypedCase{u"19` 6\"", 19 * 12 * kIn + 6 * kIn, true, ""},           // grave accent
                      TypedCase{u"6''", 6 * kIn, true, ""},                               // two apostrophes
                      TypedCase{u"19' 6''", 19 * 12 * kIn + 6 * kIn, true, ""},
                      TypedCase{u"6\u2032\u2032", 6 * kIn, true, ""},  // two primes
                      TypedCase{u"6\u00A0000", 6, false, "000"},       // no-break space separates
                      TypedCase{u"6000\u00A0mm", 6000, true, ""},      // no-break space
                      TypedCase{u"6000\u2009mm", 6000, true, ""},      // thin space
                      TypedCase{u"6000\u202Fmm", 6000, true, ""},      // narrow no-break space
                      TypedCase{u"1\u00BD\"", 1.5 * kIn, true, ""},    // vulgar half
                      TypedCase{u"\u00BE\"", 0.75 * kIn, true, ""},
                      TypedCase{u"19\u2032 6\u00BD\u2033", 19 * 12 * kIn + 6.5 * kIn, true, ""},
                      TypedCase{u"3\u215D\"", (3 + 5.0 / 8) * kIn, true, ""},  // five eighths
                      TypedCase{u"2\u2153\"", (2 + 1.0 / 3) * kIn, true, ""},  // one third
                      TypedCase{u"1 1\u20442\"", 1.5 * kIn, true, ""},         // fraction slash
                      TypedCase{u"1\u20131\u20442\"", 1.5 * kIn, true, ""},    // en dash, fraction slash
                      TypedCase{u"19\u2032\u20136\u2033", 19 * 12 * kIn + 6 * kIn, true, ""},  // en dash separator
                      // Characters with no reading: nothing is read, never the low byte.
                      TypedCase{u"6\u016D", 0, false, "\u016D"},  // low byte of "m"
                      TypedCase{u"4.25\u0163\u016D", 0, false, "\u0163\u016D"},
                      TypedCase{u"\u01312", 0, false, "\u01312"},           // low byte of "1"
                      TypedCase{u"6\u0100000", 0, false, "\u0100000"},      // zero low byte
                      TypedCase{u"6 \u00B5m", 0, false, "\u00B5m"},         // micro sign
                      TypedCase{u"\uFF16m", 0, false, "\uFF16m"},           // full-width digit
                      TypedCase{u"6\u200Bm", 0, false, "\u200Bm"},          // zero-width space
                      TypedCase{u"6\xD83D\xDE00", 0, false, "\U0001F600"},  // an emoji
                      TypedCase{u"6\xD800m", 0, false, "\uFFFDm"}));        // a lone surrogate

INSTANTIATE_TEST_SUITE_P(
    NotReadWholly, ReadTypedLengthTest,
    ::testing::Values(TypedCase{u"6 furlongs", 6, false, "furlongs"}, TypedCase{u"6ft", 6, false, "ft"},
                      TypedCase{u"6 ft 6 in", 6, false, "ft 6 in"}, TypedCase{u"1 km", 1000, false, "km"},
                      TypedCase{u"6,5m", 6000, false, ",5m"}, TypedCase{u"4,25", 4, false, ",25"},
                      TypedCase{u"42.5abc", 42.5, false, "abc"}, TypedCase{u"6000 42", 6000, false, "42"},
                      TypedCase{u"1 1/0\"", kIn, false, "1/0\""}, TypedCase{u"1/0\"", 0, false, "1/0\""},
                      TypedCase{u"0/4\"", 0, false, "0/4\""}, TypedCase{u"6.5mm extra", 6.5, false, "extra"},
                      TypedCase{u"1m 50cm", 1000, false, "50cm"}, TypedCase{u"6Mm", 6000, false, "m"},
                      TypedCase{u"6mmm", 6000, false, "m"}, TypedCase{u"mm6", 0, false, "mm6"},
                      TypedCase{u"abc", 0, false, "abc"}, TypedCase{u"", 0, false, ""}, TypedCase{u"   ", 0, false, ""},
                      TypedCase{u"2 3\"", 2 * kIn, false, "3\""}, TypedCase{u"1 -1/2\"", kIn, false, "-1/2\""},
                      TypedCase{u"6\" 5'", 6 * 12 * kIn, false, "5'"},
                      TypedCase{u"5' 6mm", 5 * 12 * kIn + 6 * kIn, false, "mm"},
                      TypedCase{u"6' 6'", 6 * 12 * kIn + 6 * kIn, false, "'"},
                      TypedCase{u"6'\"", 6 * 12 * kIn, false, "\""}, TypedCase{u"1.5\" x", 1.5 * kIn, false, "x"},
                      TypedCase{u"1 1/2", 1, false, "1/2"}, TypedCase{u"1e400", 0, false, "1e400"},
                      TypedCase{u"1e308m", 0, false, "1e308m"}, TypedCase{u"0x10", 0, false, "x10"},
                      TypedCase{u"nan", 0, false, "nan"}, TypedCase{u"6\u00A0 furlongs\u00A0", 6, false, "furlongs"},
                      // The exponent's dash is taken for the reader's gap, so the text does not say what it reads as.
                      TypedCase{u"1e-5 3/4\"", 2.25 * kIn, false, "1e-5 3/4\""}));

// The reader's worked examples, each read wholly and to the same millimetres as before.
INSTANTIATE_TEST_SUITE_P(
    ReadWholly, ReadTypedLengthTest,
    ::testing::Values(
        TypedCase{u"6000", 6000, true, ""}, TypedCase{u"6m", 6000, true, ""}, TypedCase{u"6 M", 6000, true, ""},
        TypedCase{u"60cm", 600, true, ""}, TypedCase{u"4.25cm", 4.25 * 10, true, ""},
        TypedCase{u"42.5", 42.5, true, ""}, TypedCase{u"6 mm", 6, true, ""}, TypedCase{u" 6000 ", 6000, true, ""},
        TypedCase{u"6e3", 6000, true, ""}, TypedCase{u"1E3mm", 1000, true, ""}, TypedCase{u".5", 0.5, true, ""},
        TypedCase{u"19' 6\"", 19 * 12 * kIn + 6 * kIn, true, ""},
        TypedCase{u"19'-6 1/2\"", 19 * 12 * kIn + 6.5 * kIn, true, ""}, TypedCase{u"5'", 5 * 12 * kIn, true, ""},
        TypedCase{u"5'6", 5 * 12 * kIn + 6 * kIn, true, ""}, TypedCase{u"1.5\"", 1.5 * kIn, true, ""},
        TypedCase{u"1 1/2\"", 1.5 * kIn, true, ""}, TypedCase{u"1-1/2\"", 1.5 * kIn, true, ""},
        TypedCase{u"3/4\"", 0.75 * kIn, true, ""}, TypedCase{u"-1' 6\"", -1 * 12 * kIn - 6 * kIn, true, ""},
        TypedCase{u"-0' 6\"", -(6 * kIn), true, ""}, TypedCase{u"  5' - 6\"", 5 * 12 * kIn + 6 * kIn, true, ""},
        TypedCase{u"-3/4\"", -0.75 * kIn, true, ""}, TypedCase{u"19 ' 6 \"", 19 * 12 * kIn + 6 * kIn, true, ""},
        TypedCase{u"1e-400", 0, true, ""}));

TEST(ReadTypedLengthTest, ReadsOnlyTheFirst255Characters) {
    const std::u16string shortText = std::u16string(250, u' ') + u"12";
    EXPECT_TRUE(ReadTypedLength(shortText).whole);
    // Beyond the 255 characters read nothing counts as read.
    const std::u16string text = std::u16string(253, u' ') + u"12" + std::u16string(45, u'3');
    const TypedLengthReading r = ReadTypedLength(text);
    EXPECT_EQ(r.mm, 12.0);
    EXPECT_FALSE(r.whole);
    EXPECT_EQ(r.unread, std::string(45, '3'));
    // A fraction's expansion counts towards the 255: here the cut leaves "1 1".
    const std::u16string expanded = std::u16string(252, u' ') + u"1\u00BD\"";
    EXPECT_EQ(ParseLength(Unit("MM"), expanded.c_str(), false), 1.0);
    EXPECT_FALSE(ReadTypedLength(expanded).whole);
}

TEST(ReadTypedLengthTest, AZeroCharacterEndsTheReading) {
    const std::u16string text(u"6000\0 42", 8);
    const TypedLengthReading r = ReadTypedLength(text);
    EXPECT_EQ(r.mm, 6000.0);
    EXPECT_FALSE(r.whole);
}

struct InchCase {
    const char *text;
    double inches;
};

class ParseInchNumberTest : public ::testing::TestWithParam<InchCase> {};

TEST_P(ParseInchNumberTest, ReadsInches) {
    EXPECT_EQ(ParseInchNumber(GetParam().text), GetParam().inches) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseInchNumberTest,
    ::testing::Values(InchCase{"1 1/2", 1.5}, InchCase{"1-1/2", 1.5}, InchCase{"3/4", 0.75}, InchCase{"-3/4", -0.75},
                      InchCase{"6", 6}, InchCase{"  -6\"", -6}, InchCase{"1.5\"", 1.5}, InchCase{"-1.5", -1.5},
                      InchCase{"", 0}, InchCase{"   ", 0}, InchCase{"abc", 0}, InchCase{"2 3", 2},
                      // Parts of 0.1 or less are no fraction; no division by zero.
                      InchCase{"1/0", 0}, InchCase{"3 1/0", 3}, InchCase{"0.1/2", 0}, InchCase{"2/0.1", 0},
                      InchCase{"0.11/2", 0.055}, InchCase{"1 -1/2", 1}, InchCase{"2 x/4", 2}, InchCase{"1 1/2/3", 1.5},
                      InchCase{"--3/4", -0.75}, InchCase{"1 3", 1},
                      // The whole part ends at the first blank or dash.
                      InchCase{"1e-5 3/4", 2.25}, InchCase{"-1.5 1/4", -1.75}, InchCase{"5/", 0}, InchCase{"1e400", 0},
                      InchCase{"1e300 1e308/0.2", 0}, InchCase{"nan", 0}, InchCase{"inf", 0}));

TEST(ParseInchNumberTest, NoTextAndLongText) {
    EXPECT_EQ(ParseInchNumber(nullptr), 0.0);
    const std::string text = std::string(250, ' ') + "1 1/2" + std::string(45, '5');
    ASSERT_EQ(text.size(), 300u);
    EXPECT_EQ(ParseInchNumber(text.c_str()), 1.5);
}

}  // namespace
