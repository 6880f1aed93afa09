// The version record found in a library file's bytes.
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "platform/FileVersion.h"

namespace {

using namespace std::string_literals;
using platform::ParseFileVersion;
using platform::ReadFileVersion;

const std::string kRecord =
    "ZEPLINE-VERSION-INFO\0FileVersion=1.2.3.4\0ProductName=Zepline\0ProductVersion=1.2\0"
    "FixedFileVersion=1.2.3.4\0\0"s;

struct Case {
    const char *name;
    std::string bytes;
    bool found;
    uint16_t major, minor, build, revision;
    const char *productName;
};

class VersionScan : public ::testing::TestWithParam<Case> {};

TEST_P(VersionScan, FindsTheRecord) {
    const Case &c = GetParam();
    auto info = ParseFileVersion(c.bytes.data(), c.bytes.size());
    ASSERT_EQ(info.has_value(), c.found);
    if (!c.found) return;
    EXPECT_EQ(info->major, c.major);
    EXPECT_EQ(info->minor, c.minor);
    EXPECT_EQ(info->build, c.build);
    EXPECT_EQ(info->revision, c.revision);
    EXPECT_EQ(info->productName, c.productName);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionScan,
    ::testing::Values(Case{"whole", kRecord, true, 1, 2, 3, 4, "Zepline"},
                      Case{"inside_garbage",
                           "\x7f"
                           "ELF\0\0junk"s +
                               kRecord + "\xff\xfe tail"s,
                           true, 1, 2, 3, 4, "Zepline"},
                      Case{"marker_as_plain_text_first", "ZEPLINE-VERSION-INFO is a string"s + kRecord, true, 1, 2, 3,
                           4, "Zepline"},
                      Case{"unknown_keys_skipped", "ZEPLINE-VERSION-INFO\0Other=x\0FixedFileVersion=7.0.65535.1\0\0"s,
                           true, 7, 0, 65535, 1, ""},
                      Case{"number_too_big", "ZEPLINE-VERSION-INFO\0FixedFileVersion=1.65536.0.0\0ProductName=Z\0\0"s,
                           true, 0, 0, 0, 0, "Z"},
                      Case{"three_numbers", "ZEPLINE-VERSION-INFO\0FixedFileVersion=1.2.3\0\0"s, true, 0, 0, 0, 0, ""},
                      Case{"cut_short", "ZEPLINE-VERSION-INFO\0FileVersion=1.2"s, false, 0, 0, 0, 0, ""},
                      Case{"no_end", "ZEPLINE-VERSION-INFO\0"s + std::string(10000, 'x'), false, 0, 0, 0, 0, ""},
                      Case{"none", "just bytes"s, false, 0, 0, 0, 0, ""}, Case{"empty", ""s, false, 0, 0, 0, 0, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VersionFile, MissingFileGivesNothing) {
    TempDir dir;
    EXPECT_FALSE(ReadFileVersion(dir.Path("libnone.so")).has_value());
}

TEST(VersionFile, FolderGivesNothing) {
    TempDir dir;
    EXPECT_FALSE(ReadFileVersion(dir.Root()).has_value());
}

TEST(VersionFile, RecordAcrossReadChunks) {
    // Place the record around every 64 KiB edge the reader might use.
    for (size_t offset : {65536u - 5u, 65536u - 30u, 65536u + 3u, 3u * 65536u - 11u}) {
        TempDir dir;
        std::string bytes(offset, '\0');
        bytes += kRecord;
        bytes += std::string(100, '\x01');
        auto info = ReadFileVersion(dir.Write("lib.so", bytes));
        ASSERT_TRUE(info.has_value()) << offset;
        EXPECT_EQ(info->fileVersion, "1.2.3.4");
        EXPECT_EQ(info->revision, 4);
    }
}

}  // namespace
