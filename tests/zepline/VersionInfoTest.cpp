// The version record must be in the library file, findable both by its
// marker and as its own ELF section.
#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "zepline/api/VersionInfo.h"

namespace {

// Gives an empty vector when the file cannot be opened, so callers check the size before using the
// bytes.
std::vector<char> ReadLibrary() {
    std::ifstream in(ZEPLINE_LIBRARY_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fields after the marker up to the empty field.
std::map<std::string, std::string> ParseRecord(const char *p, const char *end) {
    std::map<std::string, std::string> fields;
    // p must point at the start of the marker; the extra one steps over its NUL to the first
    // field.
    p += std::strlen(ZEPLINE_VERSION_MARKER) + 1;
    while (p < end && *p) {
        // strnlen keeps the read inside the buffer even when the last field has no NUL before end.
        std::string field(p, strnlen(p, end - p));
        p += field.size() + 1;
        // Only the first '=' splits, so "A=b=c" gives A the value "b=c"; a field without one is
        // skipped.
        const size_t eq = field.find('=');
        if (eq != std::string::npos) fields[field.substr(0, eq)] = field.substr(eq + 1);
    }
    return fields;
}

TEST(VersionInfo, FoundByScanningForTheMarker) {
    const std::vector<char> file = ReadLibrary();
    ASSERT_FALSE(file.empty());
    // The NUL is part of the search, so a longer string that merely begins with the marker does
    // not match.
    const std::string marker = std::string(ZEPLINE_VERSION_MARKER) + '\0';
    auto it = std::search(file.begin(), file.end(), marker.begin(), marker.end());
    ASSERT_NE(it, file.end());
    const auto fields = ParseRecord(&*it, file.data() + file.size());
    EXPECT_EQ(fields.at("FileVersion"), "1.0.0.0");
    EXPECT_EQ(fields.at("ProductName"), "Zepline");
    EXPECT_EQ(fields.at("ProductVersion"), "1.0");
    EXPECT_EQ(fields.at("FixedFileVersion"), "1.0.0.0");
    // Exactly one record, so a reader cannot pick a wrong one.
    EXPECT_EQ(std::search(it + 1, file.end(), marker.begin(), marker.end()), file.end());
}

TEST(VersionInfo, LivesInItsOwnSection) {
    const std::vector<char> file = ReadLibrary();
    ASSERT_GE(file.size(), sizeof(Elf64_Ehdr));
    Elf64_Ehdr eh;
    std::memcpy(&eh, file.data(), sizeof eh);
    ASSERT_EQ(std::memcmp(eh.e_ident, ELFMAG, SELFMAG), 0);
    ASSERT_EQ(eh.e_ident[EI_CLASS], ELFCLASS64);
    // Headers are copied out because the byte buffer promises no alignment for the struct. The
    // step between them is e_shentsize, taken from the file.
    auto section = [&](size_t i) {
        Elf64_Shdr sh;
        std::memcpy(&sh, file.data() + eh.e_shoff + i * eh.e_shentsize, sizeof sh);
        return sh;
    };
    // This section holds the section names; each sh_name is an offset into it.
    const Elf64_Shdr names = section(eh.e_shstrndx);
    bool found = false;
    for (size_t i = 0; i < eh.e_shnum; ++i) {
        const Elf64_Shdr sh = section(i);
        if (std::strcmp(file.data() + names.sh_offset + sh.sh_name, ".zepline_version") != 0) continue;
        found = true;
        const char *start = file.data() + sh.sh_offset;
        ASSERT_EQ(std::string(start), ZEPLINE_VERSION_MARKER);
        // Parsing is bounded by the section size, so the field must lie inside the section itself.
        EXPECT_EQ(ParseRecord(start, start + sh.sh_size).at("FixedFileVersion"), "1.0.0.0");
        // One NUL ends the last field and the other is the empty field at which ParseRecord stops.
        EXPECT_EQ(start[sh.sh_size - 1], '\0');
        EXPECT_EQ(start[sh.sh_size - 2], '\0');
    }
    EXPECT_TRUE(found);
}

}  // namespace
