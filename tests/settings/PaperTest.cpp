// The paper setting: the stored value, and the locale's paper when there is none.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/AppPath.h"
#include "settings/Config.h"
#include "settings/Paper.h"
#include "tests/support/Files.h"

namespace {

using settings::PaperSize;

// Runs with only LC_PAPER naming the locale, taken from the locales built
// with the tests; puts the environment back afterwards.
class LocalePaper : public ::testing::Test {
protected:
    // Variables are saved and cleared before LOCPATH is set, so saved_ holds the caller's values.
    // LC_ALL must go because it outranks LC_PAPER, and LANG because it would supply the paper
    // whenever LC_PAPER is unset.
    void SetUp() override {
        for (const char *name : kNames) {
            const char *value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to an empty string, so
            // TearDown can unset the first and restore the second.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LOCPATH", TALLIMARK_TEST_LOCPATH, 1);
        path_ = platform::SettingsFilePath();
        // A settings file left by an earlier run would supply a stored Paper and hide the
        // locale's.
        std::remove(path_.c_str());
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
        delete g_config;
        std::remove(path_.c_str());
    }
    void UseLocale(const std::string &name) {
        if (!std::filesystem::exists(std::string(TALLIMARK_TEST_LOCPATH) + "/" + name + "/LC_PAPER"))
            GTEST_SKIP() << name << " could not be built on this machine";
        setenv("LC_PAPER", name.c_str(), 1);
    }

    // saved_ is filled in this order and read back by the same index, so entry i of both belongs
    // to one variable.
    static constexpr const char *kNames[] = {"LC_ALL", "LC_PAPER", "LANG", "LOCPATH"};
    std::vector<std::optional<std::string>> saved_;
    std::string path_;
};

// Checks the locale lookup by itself, then that a TConfig built without a stored value ends up
// with the same paper.
TEST_F(LocalePaper, UnitedStatesLocaleGivesLetter) {
    UseLocale("en_US.UTF-8");
    EXPECT_EQ(settings::LocaleDefault(), PaperSize::Letter);
    delete g_config;
    g_config = new TConfig;  // no settings file
    EXPECT_EQ(g_config->Paper, PaperSize::Letter);
}

TEST_F(LocalePaper, GermanLocaleGivesA4) {
    UseLocale("de_DE.UTF-8");
    EXPECT_EQ(settings::LocaleDefault(), PaperSize::A4);
    delete g_config;
    g_config = new TConfig;
    EXPECT_EQ(g_config->Paper, PaperSize::A4);
}

TEST_F(LocalePaper, LocaleThatIsNotInstalledGivesA4) {
    // Set directly, because UseLocale accepts only names that have an LC_PAPER entry under the
    // test locales.
    setenv("LC_PAPER", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(settings::LocaleDefault(), PaperSize::A4);
}

TEST_F(LocalePaper, StoredPaperWinsOverTheLocale) {
    UseLocale("en_US.UTF-8");
    // Written before the TConfig is constructed, since the expectation reads Paper straight after
    // construction. A3 is neither this locale's Letter nor the A4 fallback, so it can only come
    // from the file.
    testsupport::WriteFile(path_, "[Options]\nPaper=A3\n");
    delete g_config;
    g_config = new TConfig;
    EXPECT_EQ(g_config->Paper, PaperSize::A3);
}

struct StoredCase {
    const char *file;  // settings file text
    PaperSize expected;
};

class StoredPaper : public LocalePaper, public ::testing::WithParamInterface<StoredCase> {};

// Under a Letter locale, so that an unknown value reading as A4 is told
// apart from a value that fell back to the locale.
TEST_P(StoredPaper, ReadsExactValuesAndUnknownAsA4) {
    UseLocale("en_US.UTF-8");
    testsupport::WriteFile(path_, GetParam().file);
    delete g_config;
    g_config = new TConfig;
    EXPECT_EQ(g_config->Paper, GetParam().expected) << GetParam().file;
}

// Matching is by exact case: "letter" is unknown and gives A4, not Letter. The last two rows have
// no Paper key under [Options], so they take Letter from the locale; a Paper key in another
// section does not count.
INSTANTIATE_TEST_SUITE_P(Table, StoredPaper,
                         ::testing::Values(StoredCase{"[Options]\nPaper=A4\n", PaperSize::A4},
                                           StoredCase{"[Options]\nPaper=Letter\n", PaperSize::Letter},
                                           StoredCase{"[Options]\nPaper=Legal\n", PaperSize::Legal},
                                           StoredCase{"[Options]\nPaper=A3\n", PaperSize::A3},
                                           StoredCase{"[Options]\nPaper=letter\n", PaperSize::A4},
                                           StoredCase{"[Options]\nPaper=A5\n", PaperSize::A4},
                                           StoredCase{"[Options]\nPaper=\n", PaperSize::A4},
                                           StoredCase{"[Options]\nLargeText=0\n", PaperSize::Letter},
                                           StoredCase{"[Other]\nPaper=A3\n", PaperSize::Letter}));

struct SizeCase {
    // Millimetres, as LC_PAPER gives them: 210 x 297 is A4.
    int width, height;
    PaperSize expected;
};

// Width and height are not interchangeable: 216 x 279 is Letter, but the same sheet turned, 279 x
// 216, gives A4. A3's own 297 x 420 also gives A4, so A3 comes from a stored value, not from a
// locale size.
TEST(PaperFromLocaleSize, OnlyTheTwoNorthAmericanSizesAreNotA4) {
    const SizeCase cases[] = {{216, 279, PaperSize::Letter}, {216, 356, PaperSize::Legal}, {210, 297, PaperSize::A4},
                              {297, 420, PaperSize::A4},     {279, 216, PaperSize::A4},    {0, 0, PaperSize::A4}};
    for (const SizeCase &c : cases)
        EXPECT_EQ(settings::FromLocaleSize(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

}  // namespace
