// The settings object: defaults, each key's readings, replacement.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <zepline/zepline.h>

#include "platform/AppPath.h"
#include "platform/IniFile.h"
#include "settings/Config.h"
#include "tests/support/Files.h"

namespace {

// Checks how a settings object fills itself from the settings file and how its saves reach that
// file. A test first puts text into the file and then constructs a TConfig, which finds the file
// by itself, so the order of these two steps decides what the object holds. The tests share the
// global g_config and one file path with the rest of the process; the fixture removes the file
// before and after a test and deletes the global object at the end. Table rows drive the readings,
// the saves and the refused saves, and a last test checks the option table without any file.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = platform::SettingsFilePath();
        std::remove(path.c_str());
    }
    // Deleting works even after a test that has already cleared g_config, since delete on a null
    // pointer does nothing. The destructor sets the global to null, so the next test starts
    // without an object.
    void TearDown() override {
        delete g_config;
        std::remove(path.c_str());
    }
    void WriteIni(const std::string &text) { testsupport::WriteFile(path, text); }

    std::string path;
};

// The imperial wording defaults to 1, not 0, so a reading that fell back to zero would show here.
TEST_F(ConfigTest, NoFileGivesDefaults) {
    delete g_config;
    g_config = new TConfig;
    ASSERT_NE(g_config, nullptr);
    EXPECT_TRUE(g_config->PrinterWarning);
    EXPECT_TRUE(g_config->LargeText);
    EXPECT_EQ(g_config->ImperialRulerOutput, 1);
    EXPECT_STREQ(g_config->PrintCommand, ZLN_PRINT_COMMAND);
    EXPECT_EQ(g_config->IniFileName, platform::ExecutablePath() + ".INI");
}

struct BoolCase {
    // Holds just the text after the equals sign, which the test puts behind both keys.
    const char *line;  // "<none>": key missing
    bool expected;
};

class ReadsBool : public ConfigTest, public ::testing::WithParamInterface<BoolCase> {};

// An empty value and a missing key are different cases: "PrinterWarning=" reads as off, while a
// file with the section but no such key leaves the option on.
TEST_P(ReadsBool, PrinterWarningAndLargeText) {
    const BoolCase &c = GetParam();
    std::string value = c.line;
    WriteIni(value == "<none>" ? "[Options]\n" : "[Options]\nPrinterWarning=" + value + "\nLargeText=" + value + "\n");
    delete g_config;
    g_config = new TConfig;
    EXPECT_EQ(g_config->PrinterWarning, c.expected) << c.line;
    EXPECT_EQ(g_config->LargeText, c.expected) << c.line;
}

// Of the values written here, just the exact text "1" turns an option on. "01", "2" and "true"
// read as off, so the value is compared as text and not converted to a number.
INSTANTIATE_TEST_SUITE_P(Table, ReadsBool,
                         ::testing::Values(BoolCase{"1", true}, BoolCase{"<none>", true}, BoolCase{"0", false},
                                           BoolCase{"", false}, BoolCase{"yes", false}, BoolCase{"true", false},
                                           BoolCase{"01", false}, BoolCase{"2", false}, BoolCase{"1 1", false}));

struct IntCase {
    const char *value;
    int32_t expected;
};

class ReadsImperial : public ConfigTest, public ::testing::WithParamInterface<IntCase> {};

// Section and key are written in lower case on purpose: a lookup that minded case would miss them
// and give 1, and the rows for 0, 2 and 3 would fail.
TEST_P(ReadsImperial, ImperialRulerOutput) {
    const IntCase &c = GetParam();
    std::string value = c.value;
    WriteIni(value == "<none>" ? "[options]\n" : "[options]\nimperialruleroutput=" + value + "\n");
    delete g_config;
    g_config = new TConfig;
    EXPECT_EQ(g_config->ImperialRulerOutput, c.expected) << c.value;
}

// Texts other than the four single digits 0 to 3 fall back to 1. That includes "01" and "2.0",
// whose numeric value would be in range.
INSTANTIATE_TEST_SUITE_P(Table, ReadsImperial,
                         ::testing::Values(IntCase{"0", 0}, IntCase{"1", 1}, IntCase{"2", 2}, IntCase{"3", 3},
                                           IntCase{"<none>", 1}, IntCase{"7", 1}, IntCase{"-1", 1}, IntCase{"01", 1},
                                           IntCase{"", 1}, IntCase{"2.0", 1}, IntCase{"x", 1}));

TEST_F(ConfigTest, DeclinedReminderReadsOffNextStart) {
    WriteIni("[Options]\nPrinterWarning=0\n");
    delete g_config;
    g_config = new TConfig;
    EXPECT_FALSE(g_config->PrinterWarning);
    EXPECT_TRUE(g_config->LargeText);
}

// Whoever starts the program points g_config at its settings: another
// object, read later, neither replaces them nor clears the pointer.
TEST_F(ConfigTest, AnotherObjectLeavesTheProgramsSettings) {
    // The pointer is overwritten without a delete, which relies on the previous test having left
    // it null.
    TConfig *program = g_config = new TConfig;
    // Written after the program's object was built, so the object made next is the one that sees
    // LargeText=0.
    WriteIni("[Options]\nLargeText=0\n");
    {
        // The inner scope makes the destructor of this object run before the pointer is compared
        // again below.
        TConfig other;
        EXPECT_FALSE(other.LargeText);
        EXPECT_EQ(g_config, program);
    }
    EXPECT_EQ(g_config, program);
    EXPECT_TRUE(program->LargeText);
}

TEST_F(ConfigTest, DestructorClearsTheGlobal) {
    delete g_config;
    g_config = new TConfig;
    delete g_config;
    EXPECT_EQ(g_config, nullptr);
}

// Strictly less leaves room for the terminating zero; sizeof gives the capacity because the field
// is an array.
TEST_F(ConfigTest, PrintCommandFitsItsField) {
    delete g_config;
    g_config = new TConfig;
    EXPECT_LT(std::strlen(g_config->PrintCommand), sizeof(g_config->PrintCommand));
}

// Every option saved away from its default is what the next start reads,
// and the file holds it in its written form under its own key.
struct SaveCase {
    settings::Option option;
    // The number passed to Save; the text below is how the file spells it, for example 1 and
    // "Letter" for the paper.
    int32_t value;
    const char *key;
    const char *text;
};

class SavesOption : public ConfigTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavesOption, ForTheNextStart) {
    const SaveCase &c = GetParam();
    delete g_config;
    g_config = new TConfig;
    g_config->Save(c.option, c.value);
    // Looks into the file itself before a new object is made, so a wrong spelling can't hide
    // behind a reader that accepts it.
    EXPECT_EQ(platform::IniFile(path).ReadString("Options", c.key, "<missing>"), c.text);
    delete g_config;
    g_config = new TConfig;
    // The order must be that of the enumerators of settings::Option, because the option's number
    // picks the element below.
    const int32_t read[] = {g_config->PrinterWarning, g_config->LargeText, g_config->ImperialRulerOutput,
                            static_cast<int32_t>(g_config->Paper)};
    EXPECT_EQ(read[static_cast<int>(c.option)], c.value);
}

// No value here is its option's default, so a save that did nothing would be noticed.
INSTANTIATE_TEST_SUITE_P(
    Table, SavesOption,
    ::testing::Values(SaveCase{settings::Option::PrinterWarning, 0, "PrinterWarning", "0"},
                      SaveCase{settings::Option::LargeText, 0, "LargeText", "0"},
                      SaveCase{settings::Option::ImperialRulerOutput, 3, "ImperialRulerOutput", "3"},
                      SaveCase{settings::Option::ImperialRulerOutput, 0, "ImperialRulerOutput", "0"},
                      SaveCase{settings::Option::Paper, 1, "Paper", "Letter"},
                      SaveCase{settings::Option::Paper, 2, "Paper", "Legal"},
                      SaveCase{settings::Option::Paper, 3, "Paper", "A3"}));

}  // namespace

// After a save, failed or not, the settings object holds what the file holds:
// the option saved (or not), and what another instance saved meanwhile.
struct AfterSaveCase {
    // Becomes part of the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    const char *name;
    bool readOnly;            // the save fails
    settings::Option option;  // saved here
    int32_t value;
    const char *otherKey;  // saved by another instance after this one started
    const char *otherValue;
    int32_t expected[4];  // PrinterWarning, LargeText, ImperialRulerOutput, Paper
};

class AfterSave : public ConfigTest, public ::testing::WithParamInterface<AfterSaveCase> {};

TEST_P(AfterSave, ObjectHoldsWhatTheFileHolds) {
    const AfterSaveCase &c = GetParam();
    WriteIni("[Options]\nPrinterWarning=1\nLargeText=1\nImperialRulerOutput=1\nPaper=A4\n");
    delete g_config;
    g_config = new TConfig;
    // Comes after the object was built, which therefore holds an outdated value until Save runs.
    platform::IniFile(path).WriteString("Options", c.otherKey, c.otherValue);
    if (c.readOnly) {
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    }
    bool failed = false;
    try {
        g_config->Save(c.option, c.value);
    } catch (const platform::IniWriteError &) {
        failed = true;
    }
    ::chmod(path.c_str(), 0644);
    // A read-only file is refused even to root, who could write it.
    EXPECT_EQ(failed, c.readOnly);
    const int32_t held[] = {g_config->PrinterWarning, g_config->LargeText, g_config->ImperialRulerOutput,
                            static_cast<int32_t>(g_config->Paper)};
    // Vectors compare element by element and print all four values on failure; plain arrays would
    // compare as addresses.
    EXPECT_EQ(std::vector<int32_t>(held, held + 4), std::vector<int32_t>(c.expected, c.expected + 4));
}

// In the third row the wording 3 is refused and stays 1, yet LargeText becomes 0 because the other
// instance had written that: {1, 0, 1, 0}. So a failed save still takes in the file's values.
INSTANTIATE_TEST_SUITE_P(
    Table, AfterSave,
    ::testing::Values(
        AfterSaveCase{
            "saved_takes_the_others_paper", false, settings::Option::LargeText, 0, "Paper", "Letter", {1, 0, 1, 1}},
        AfterSaveCase{
            "saved_takes_the_others_reminder", false, settings::Option::Paper, 3, "PrinterWarning", "0", {0, 1, 1, 3}},
        AfterSaveCase{"failed_wording_stays_as_in_the_file",
                      true,
                      settings::Option::ImperialRulerOutput,
                      3,
                      "LargeText",
                      "0",
                      {1, 0, 1, 0}},
        AfterSaveCase{
            "failed_paper_stays_as_in_the_file", true, settings::Option::Paper, 2, "Paper", "A3", {1, 1, 1, 3}}),
    [](const auto &info) { return std::string(info.param.name); });

// Each value of each option is written so that it reads back as itself, and
// the dialog's item for it stands for it again.
TEST(OptionKeys, EveryValueReadsBackAsWrittenAndThroughItsItem) {
    for (const settings::OptionKey &key : settings::kOptionKeys) {
        for (int32_t value = 0; value < key.choices; ++value) {
            EXPECT_EQ(settings::ReadOption(key, settings::OptionText(key, value)), value) << key.key << " " << value;
            // Goes from value to radio item and back, so the two conversions must stay inverse to
            // each other.
            EXPECT_EQ(settings::ValueOfItem(key, settings::ItemOf(key, value)), value) << key.key << " " << value;
        }
        // Out of range saves what a missing key reads as (a paper's, A4).
        EXPECT_EQ(settings::OptionText(key, key.choices), settings::OptionText(key, settings::InRange(key, -1)))
            << key.key;
    }
}
