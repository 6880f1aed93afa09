/*
 * Checks how measurements leave the program as CSV or tab text, and how a page's scales are kept
 * in an INI settings file. The first half runs a shared list of three measurements through both
 * text forms. The second half builds up in layers: a path and page number become a key and come
 * back, scales become a value and come back, and the last test joins the two in a real file. Only
 * that last test touches the disk; the others work on strings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "drawing/MeasureList.h"
#include "drawing/StoredScales.h"
#include "platform/IniFile.h"

using namespace drawing;

namespace {

// ---- CSV and clipboard text ----

struct FieldCase {
    const char *field;
    // The exact text expected in the CSV cell, with its enclosing quotes where there are any.
    const char *csv;
};

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, QuotesWhatASpreadsheetWouldSplitOrRun) { EXPECT_EQ(CsvField(GetParam().field), GetParam().csv); }

// A comma, quote, line feed or carriage return puts the field in quotes, and inner quotes are
// doubled. A leading =, +, - or @ also gets an apostrophe inside the quotes, so a spreadsheet
// takes it as text and not as a formula. Plain and empty fields stay bare.
INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldTest,
                         ::testing::Values(FieldCase{"Length", "Length"}, FieldCase{"5000 mm", "5000 mm"},
                                           FieldCase{"19' 6 1/2\"", "\"19' 6 1/2\"\"\""},
                                           FieldCase{"12,5 m", "\"12,5 m\""}, FieldCase{"a\nb", "\"a\nb\""},
                                           FieldCase{"a\rb", "\"a\rb\""}, FieldCase{"=1+1", "\"'=1+1\""},
                                           FieldCase{"+1", "\"'+1\""}, FieldCase{"-1", "\"'-1\""},
                                           FieldCase{"@SUM(A1)", "\"'@SUM(A1)\""}, FieldCase{"", ""}));

// The list functions are given no scale, so each entry carries its result already worked out: 100
// mm at 1:50 is 5000 mm, 123.825 mm at 1:48 is 5943.6 mm or 19' 6", and a 100 mm square at 1:50 is
// 5 m by 5 m, 25 m².
std::vector<Measurement> ThreeMeasurements() {
    const DrawingScale metric{50, UnitKind::Metric}, feet{48, UnitKind::FeetInches};
    std::vector<Measurement> list;
    list.push_back({MeasureKind::Length, 1, {{20, 20}, {120, 20}}, MeasurePolyline({{20, 20}, {120, 20}}, metric)});
    list.push_back({MeasureKind::Length, 2, {{0, 0}, {123.825, 0}}, MeasurePolyline({{0, 0}, {123.825, 0}}, feet)});
    const std::vector<PointMm> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    list.push_back({MeasureKind::Area, 1, square, MeasureArea(square, metric)});
    return list;
}

TEST(MeasureListTest, CsvHasAHeaderAndOneQuotedLineAMeasurement) {
    EXPECT_EQ(MeasurementsCsv(ThreeMeasurements()),
              "kind,value,page\r\n"
              "Length,5000 mm,1\r\n"
              "Length,\"19' 6\"\"\",2\r\n"
              "Area,25 m\u00b2,1\r\n");
}

// The inch mark stays single here, and lines end in a line feed alone where the CSV has carriage
// return and line feed.
TEST(MeasureListTest, TabTextHasNoHeaderAndNoQuotes) {
    EXPECT_EQ(MeasurementsTabText(ThreeMeasurements()),
              "Length\t5000 mm\t1\n"
              "Length\t19' 6\"\t2\n"
              "Area\t25 m\u00b2\t1\n");
}

// ---- Keys of the [Drawings] section ----

class StoredKeyTest : public ::testing::TestWithParam<const char *> {};

TEST_P(StoredKeyTest, AnyPathGivesAStorableKeyThatGivesThePathBack) {
    const std::string path = GetParam();
    const std::string key = StoredScaleKey(path, 7);
    EXPECT_TRUE(platform::IniFile::IsStorableKey(key)) << key;
    const auto back = PathOfStoredScaleKey(key);
    ASSERT_TRUE(back.has_value()) << key;
    EXPECT_EQ(back->first, path);
    EXPECT_EQ(back->second, 7);
    // Written and read back through the settings file's text, it finds its value.
    const std::string content = platform::ini::WithValue("", kDrawingsSection, key, "100 metric");
    EXPECT_EQ(platform::ini::FindValue(content, kDrawingsSection, key, ""), "100 metric") << content;
}

// These paths hold what an INI line or the key itself gives a meaning to: =, ;, #, brackets, line
// breaks, outer spaces, the percent sign and even "|p1". The empty path must come back too.
INSTANTIATE_TEST_SUITE_P(Paths, StoredKeyTest,
                         ::testing::Values("/home/ann/plan.pdf", "/a=b/c.pdf", "/a;b/#c.pdf", "/[Options]/x.pdf",
                                           "/line\nbreak.pdf", "/tab\there.pdf", " /lead and trail ", "/Plans/A.PDF",
                                           "/per%cent|p1.pdf", "/caf\xc3\xa9.pdf", "/\x01\x7f.pdf", ""));

TEST(StoredKeyTest, PathsDifferingOnlyInCaseKeepTheirOwnScales) {
    // The settings file matches keys whatever their case; file names do not.
    std::string content;
    content = platform::ini::WithValue(content, kDrawingsSection, StoredScaleKey("/p/Plan.pdf", 1), "100 metric");
    content = platform::ini::WithValue(content, kDrawingsSection, StoredScaleKey("/p/plan.pdf", 1), "50 metric");
    // Read only after both are written, so a second write that replaced the first would show here
    // as "50 metric".
    EXPECT_EQ(platform::ini::FindValue(content, kDrawingsSection, StoredScaleKey("/p/Plan.pdf", 1), ""), "100 metric");
    EXPECT_EQ(platform::ini::FindValue(content, kDrawingsSection, StoredScaleKey("/p/plan.pdf", 1), ""), "50 metric");
}

TEST(StoredKeyTest, TextsNoKeyLooksLikeAreNotRead) {
    // In turn: no page part, no page number, page 0, a page that is no number, two broken percent
    // escapes, and a bare space.
    for (const char *key : {"/a.pdf", "/a.pdf|p", "/a.pdf|p0", "/a.pdf|px", "/a%zz.pdf|p1", "/a%4|p1", "/a b|p1"})
        EXPECT_FALSE(PathOfStoredScaleKey(key).has_value()) << key;
}

// ---- Stored values ----

TEST(StoredValueTest, PageScalesRoundTripExactly) {
    PageScales scales;
    // 6000 / 42.5 is 141.176..., with no short decimal form, and the comparison below is exact, so
    // the stored text must keep enough digits to give back the same double.
    scales.page = DrawingScale{6000 / 42.5, UnitKind::Metric};
    scales.areas.push_back({{1.25, 2.5, 100.1, 200.2}, {48, UnitKind::FeetInches}, {}});
    scales.areas.push_back({{0, 0, 0.3, 0.7}, {240, UnitKind::DecimalFeet}, {}});
    const auto back = PageScalesFromStored(StoredScaleValue(scales));
    ASSERT_TRUE(back.has_value()) << StoredScaleValue(scales);
    EXPECT_EQ(*back, scales);

    // A page may have scales for areas and none of its own.
    PageScales areasOnly;
    areasOnly.areas.push_back({{1, 2, 3, 4}, {20, UnitKind::Metric}, {}});
    EXPECT_EQ(PageScalesFromStored(StoredScaleValue(areasOnly)), areasOnly);
}

TEST(StoredValueTest, DamagedValuesAreDroppedWhole) {
    // A good page scale does not rescue a bad area: "100 metric" followed by an area with three
    // numbers, or with edges running from 3 back to 1, gives nothing at all. 1e999 is beyond the
    // range of a double.
    for (const char *value : {"", "100", "100 metres", "abc metric", "0 metric", "-5 metric", "nan metric",
                              "inf metric", "100 metric |", "100 metric | 1 2 3 metric",
                              "100 metric | 3 2 1 4 20 metric", "100 metric | 1 2 3 4 20 metric extra", "1e999 metric"})
        EXPECT_FALSE(PageScalesFromStored(value).has_value()) << value;
}

TEST(StoredValueTest, ScalesAreKeptInTheSettingsFileAndForgotten) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tallimark-drawing-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string ini = (dir / "tallimark.INI").string();
    { std::ofstream(ini) << "[Options]\nLargeText=0\n"; }
    PageScales scales;
    scales.page = DrawingScale{100, UnitKind::Metric};
    SavePageScales(ini, "/plans/A=1;[x].pdf", 2, scales);
    EXPECT_EQ(LoadPageScales(ini, "/plans/A=1;[x].pdf", 2), scales);
    // Neither another page nor a path differing only in case finds the entry.
    EXPECT_FALSE(LoadPageScales(ini, "/plans/A=1;[x].pdf", 1).has_value());
    EXPECT_FALSE(LoadPageScales(ini, "/plans/a=1;[x].pdf", 2).has_value());
    // Saving scales leaves the settings already in the file as they were.
    EXPECT_EQ(platform::IniFile(ini).ReadString("Options", "LargeText", ""), "0");
    ForgetPageScales(ini, "/plans/A=1;[x].pdf", 2);
    EXPECT_FALSE(LoadPageScales(ini, "/plans/A=1;[x].pdf", 2).has_value());
    std::filesystem::remove_all(dir);
}

}  // namespace
