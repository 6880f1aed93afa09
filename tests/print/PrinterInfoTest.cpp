// Media names as the print system writes them, to the paper the engine gets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "print/PrinterRecord.h"

namespace {

// Runs media names through DevModePaperFromMedia into a zeroed ZLNDEVMODE and compares the paper
// name and millimetre size that end up in it. The case table at the foot of the suite feeds the
// parameterised test, which takes a short way out for names that must be refused. A separate test
// checks that ReadPrinterDefaults refuses unusable printer names.
struct MediaCase {
    const char *media;
    bool known;
    const char *paperName;
    double widthMm, heightMm;
};

class MediaNames : public ::testing::TestWithParam<MediaCase> {};

TEST_P(MediaNames, GiveThePaperSize) {
    const MediaCase &c = GetParam();
    ZLNDEVMODE dm{};
    // A marker text: a refused name must leave it standing, and an accepted one must overwrite it.
    std::strcpy(dm.paperName, "before");
    EXPECT_EQ(print::DevModePaperFromMedia(c.media, dm), c.known);
    if (!c.known) {
        EXPECT_STREQ(dm.paperName, "before") << "an unknown name leaves the record as it was";
        EXPECT_EQ(dm.paperWidthMm, 0.0);
        return;
    }
    EXPECT_STREQ(dm.paperName, c.paperName);
    // Sizes given in inches come out in millimetres: 8.5 x 25.4 = 215.9 and 11 x 25.4 = 279.4.
    EXPECT_NEAR(dm.paperWidthMm, c.widthMm, 0.01);
    EXPECT_NEAR(dm.paperHeightMm, c.heightMm, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Printing, MediaNames,
                         ::testing::Values(MediaCase{"iso_a4_210x297mm", true, "A4", 210, 297},
                                           MediaCase{"A4", true, "A4", 210, 297},
                                           MediaCase{"na_letter_8.5x11in", true, "Letter", 215.9, 279.4},
                                           MediaCase{"Letter", true, "Letter", 215.9, 279.4},
                                           MediaCase{"na_letter_8.5x11in_borderless", true, "Letter", 215.9, 279.4},
                                           MediaCase{"A3.Borderless", true, "A3", 297, 420},
                                           MediaCase{"iso_a0_841x1189mm", true, "A0", 841, 1189},
                                           MediaCase{"", false, "", 0, 0},
                                           MediaCase{"no-such-paper", false, "", 0, 0}));

TEST(PrinterDefaults, UnnamedPrinterIsRefused) {
    print::PrinterDefaults out;
    std::string error;
    EXPECT_FALSE(print::ReadPrinterDefaults("", out, &error));
    EXPECT_FALSE(error.empty());
    // The explicit length 3 keeps the zero byte and the "b" after it; built from the bare literal
    // the string would end at "a".
    EXPECT_FALSE(print::ReadPrinterDefaults(std::string("a\0b", 3), out, &error));
}

}  // namespace
