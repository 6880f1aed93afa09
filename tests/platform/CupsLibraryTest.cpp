// The print server's client library, opened at the first request: what a
// missing or foreign library gives, and the real one whole.
#include <gtest/gtest.h>

#include <string>

#include "cupslib/CupsLibrary.h"

namespace {

struct Opening {
    const char *file;
    const char *said;  // empty: opened
};

class CupsLibraryOpening : public ::testing::TestWithParam<Opening> {};

TEST_P(CupsLibraryOpening, SaysWhyItCannot) {
    cupslib::Functions functions;
    std::string why;
    // On success the result is the address of the caller's own table, on failure null with the
    // reason in why.
    const cupslib::Functions *opened = cupslib::LoadFrom(GetParam().file, functions, why);
    const std::string said = GetParam().said;
    if (said.empty()) {
        ASSERT_EQ(opened, &functions) << why;
        EXPECT_NE(functions.cupsGetNamedDest, nullptr);
        EXPECT_NE(functions.pwgMediaForSize, nullptr);
        return;
    }
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(functions.cupsAddOption, nullptr) << "nothing is half filled in";
    // rfind from position 0 can match only at the very start, so this checks the prefix; the
    // case's own text may stand anywhere after it.
    EXPECT_EQ(why.rfind("cannot load the print server's client library (", 0), 0u) << why;
    EXPECT_NE(why.find(said), std::string::npos) << why;
}

// Three outcomes: a library that opens whole, a name the dynamic loader cannot find, and the C
// maths library, which is there to be opened but lacks the print functions, so the lookup of
// cupsAddOption fails.
INSTANTIATE_TEST_SUITE_P(Files, CupsLibraryOpening,
                         ::testing::Values(Opening{"libcups.so.2", ""},
                                           Opening{"libtallimark-no-such-library.so.9",
                                                   "cannot open shared object file"},
                                           Opening{"libm.so.6", "libm.so.6 has no cupsAddOption"}));

TEST(CupsLibrary, OpenedOnceForTheRun) {
    const cupslib::Functions *first = cupslib::Load();
    ASSERT_NE(first, nullptr);
    // Compares addresses: a second call must give back the same table, not an equal copy.
    EXPECT_EQ(cupslib::Load(), first);
}

}  // namespace
