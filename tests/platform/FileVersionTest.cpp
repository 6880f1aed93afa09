// The version record found in a library file's bytes.
#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <string>

#include "TempDir.h"
#include "platform/FileVersion.h"

namespace {

using namespace std::string_literals;
using platform::ParseFileVersion;
using platform::ReadFileVersion;

// The marker, then key=value texts, each ended by a zero byte, and an empty text that ends the
// record. The s suffix keeps the zero bytes; a plain C string would stop after the marker.
const std::string kRecord =
    "ZEPLINE-VERSION-INFO\0FileVersion=1.2.3.4\0ProductName=Zepline\0ProductVersion=1.2\0"
    "FixedFileVersion=1.2.3.4\0\0"s;

// One input for the parser. When found is false, the fields after it are not looked at.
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
    // The check above has stopped the test if the two disagree, so past this line info holds a
    // record.
    if (!c.found) return;
    EXPECT_EQ(info->major, c.major);
    EXPECT_EQ(info->minor, c.minor);
    EXPECT_EQ(info->build, c.build);
    EXPECT_EQ(info->revision, c.revision);
    EXPECT_EQ(info->productName, c.productName);
}

// The four numbers come from FixedFileVersion and must each fit 16 bits: 65535 is taken, while
// 65536 or a missing fourth number makes all four 0 and leaves the other keys readable. A marker
// not followed by a zero byte is passed over and the search goes on. A record without its closing
// empty text counts as none. "\x7f" stands apart from "ELF" because the E would otherwise be read
// as another hex digit.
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
    // Linux lets a folder be opened for reading and fails at the read, so this is a different
    // failure from the missing file.
    EXPECT_FALSE(ReadFileVersion(dir.Root()).has_value());
}

TEST(VersionFile, RecordAcrossReadChunks) {
    // Place the record around every 64 KiB edge the reader might use.
    for (size_t offset : {65536u - 5u, 65536u - 30u, 65536u + 3u, 3u * 65536u - 11u}) {
        // The marker is 20 bytes long. The edge falls 5 bytes into it for the first offset, inside
        // the FileVersion key for the second, and 11 bytes into the marker at the third edge for
        // the last; 65536 + 3 puts the whole record just behind an edge.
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

// A small 64-bit ELF file of this machine: a decoy record in its body (what a
// scan of the bytes meets first), the real one in ".zepline_version".
std::string ElfWithSection(const std::string &sectionRecord, void (*spoil)(Elf64_Ehdr &, Elf64_Shdr *) = nullptr) {
    const std::string decoy =
        "ZEPLINE-VERSION-INFO\0FileVersion=9.9.9.9\0FixedFileVersion=9.9.9.9\0\0"s + std::string(64, '\0');
    // Section names are given as offsets into this table: .shstrtab starts at 1, after the empty
    // name, and .zepline_version at 11. Changing a name shifts the sh_name values below.
    const std::string names = "\0.shstrtab\0.zepline_version\0"s;
    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    const uint16_t one = 1;
    // The first byte of a 16-bit 1 is 1 on a little-endian machine. The header must name this
    // machine's byte order because the structures are written as they lie in memory.
    header.e_ident[EI_DATA] = *reinterpret_cast<const unsigned char *>(&one) == 1 ? ELFDATA2LSB : ELFDATA2MSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_ehsize = sizeof(Elf64_Ehdr);
    header.e_shentsize = sizeof(Elf64_Shdr);
    // The count includes the empty entry 0 that ELF reserves, then the name table and the version
    // section.
    header.e_shnum = 3;
    header.e_shstrndx = 1;
    // The file's order is header, decoy, names, record, section headers. The appends at the end
    // must keep this order or the offsets point to the wrong bytes.
    const size_t decoyAt = sizeof(Elf64_Ehdr), namesAt = decoyAt + decoy.size(), recordAt = namesAt + names.size();
    header.e_shoff = recordAt + sectionRecord.size();
    Elf64_Shdr sections[3]{};
    sections[1].sh_name = 1;
    sections[1].sh_type = SHT_STRTAB;
    sections[1].sh_offset = namesAt;
    sections[1].sh_size = names.size();
    sections[2].sh_name = 11;
    sections[2].sh_type = SHT_PROGBITS;
    sections[2].sh_offset = recordAt;
    sections[2].sh_size = sectionRecord.size();
    // The headers are complete and valid here and not yet copied into the file, so a case breaks
    // exactly what it changes.
    if (spoil) spoil(header, sections);
    std::string bytes(reinterpret_cast<const char *>(&header), sizeof header);
    bytes += decoy + names + sectionRecord;
    bytes.append(reinterpret_cast<const char *>(sections), sizeof sections);
    return bytes;
}

struct ElfCase {
    const char *name;
    // Damages the finished headers; null leaves them valid.
    void (*spoil)(Elf64_Ehdr &, Elf64_Shdr *);
    const char *fileVersion;  // what is read: the section's, or the decoy's when the headers cannot be used
};

class VersionSection : public ::testing::TestWithParam<ElfCase> {};

TEST_P(VersionSection, ReadFromTheSectionWhenTheHeadersAllowIt) {
    TempDir dir;
    auto info = ReadFileVersion(dir.Write("lib.so", ElfWithSection(kRecord, GetParam().spoil)));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->fileVersion, GetParam().fileVersion);
}

// Headers that cannot be followed send the reader back to scanning, which meets the decoy: an
// offset of 1 << 30 lies far past this small file, index 7 exceeds its 3 sections, and name 4000
// exceeds a 28-byte table. A huge size alone is no reason to give up, since the section still
// starts inside the file and the record is found in what is there.
INSTANTIATE_TEST_SUITE_P(
    Table, VersionSection,
    ::testing::Values(
        ElfCase{"sound", nullptr, "1.2.3.4"},
        ElfCase{"section_headers_past_the_end", [](Elf64_Ehdr &h, Elf64_Shdr *) { h.e_shoff = 1u << 30; }, "9.9.9.9"},
        ElfCase{"name_table_index_out_of_range", [](Elf64_Ehdr &h, Elf64_Shdr *) { h.e_shstrndx = 7; }, "9.9.9.9"},
        ElfCase{"name_past_the_table", [](Elf64_Ehdr &, Elf64_Shdr *s) { s[2].sh_name = 4000; }, "9.9.9.9"},
        ElfCase{"section_past_the_end", [](Elf64_Ehdr &, Elf64_Shdr *s) { s[2].sh_offset = 1u << 30; }, "9.9.9.9"},
        ElfCase{"huge_section_size_is_capped", [](Elf64_Ehdr &, Elf64_Shdr *s) { s[2].sh_size = ~0ull; }, "1.2.3.4"},
        ElfCase{"other_class", [](Elf64_Ehdr &h, Elf64_Shdr *) { h.e_ident[EI_CLASS] = ELFCLASS32; }, "9.9.9.9"}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
