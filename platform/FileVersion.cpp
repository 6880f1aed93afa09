#include "platform/FileVersion.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kMarker("ZEPLINE-VERSION-INFO\0", 21);
// A record is a few short fields; anything longer is not one.
constexpr size_t kMaxRecord = 4096;
constexpr std::streamsize kChunk = 1 << 16;

bool ParseNumbers(std::string_view text, uint16_t (&out)[4]) {
    size_t part = 0;
    uint32_t value = 0;
    bool digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + static_cast<uint32_t>(c - '0');
            if (value > 65535) return false;
            digits = true;
        } else if (c == '.' && digits && part < 3) {
            out[part++] = static_cast<uint16_t>(value);
            value = 0;
            digits = false;
        } else {
            return false;
        }
    }
    if (!digits || part != 3) return false;
    out[3] = static_cast<uint16_t>(value);
    return true;
}

// Reads the fields after the marker at data[0]; false when they never end.
bool ParseRecord(std::string_view data, FileVersionInfo &info) {
    size_t pos = kMarker.size();
    for (;;) {
        if (pos >= data.size() || pos > kMaxRecord) return false;
        size_t end = data.find('\0', pos);
        if (end == std::string_view::npos) return false;
        std::string_view field = data.substr(pos, end - pos);
        pos = end + 1;
        if (field.empty()) break;
        size_t eq = field.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view key = field.substr(0, eq), value = field.substr(eq + 1);
        if (key == "FileVersion")
            info.fileVersion = value;
        else if (key == "ProductName")
            info.productName = value;
        else if (key == "ProductVersion")
            info.productVersion = value;
        else if (key == "FixedFileVersion") {
            uint16_t n[4] = {};
            if (ParseNumbers(value, n)) {
                info.hasFixedVersion = true;
                info.major = n[0];
                info.minor = n[1];
                info.build = n[2];
                info.revision = n[3];
            }
        }
    }
    return true;
}

}  // namespace

std::optional<FileVersionInfo> ParseFileVersion(const char *data, size_t size) {
    if (!data) return std::nullopt;
    std::string_view all(data, size);
    for (size_t at = all.find(kMarker); at != std::string_view::npos; at = all.find(kMarker, at + 1)) {
        FileVersionInfo info;
        if (ParseRecord(all.substr(at), info)) return info;
    }
    return std::nullopt;
}

namespace {

// Reads exactly size bytes at offset; false on a short or failed read.
bool ReadAt(int fd, uint64_t offset, void *into, size_t size) {
    auto *out = static_cast<char *>(into);
    while (size > 0) {
        const ssize_t got = pread(fd, out, size, static_cast<off_t>(offset));
        if (got <= 0) return false;
        out += got;
        offset += static_cast<uint64_t>(got);
        size -= static_cast<size_t>(got);
    }
    return true;
}

// The record from the library's own section, reading only the ELF headers and
// that section instead of the whole file. Nothing when the file is not a
// 64-bit ELF file of this machine's byte order or has no such section: the
// caller then scans the file.
std::optional<FileVersionInfo> ReadVersionSection(const std::string &path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const uint64_t fileSize = static_cast<uint64_t>(st.st_size);

    Elf64_Ehdr header{};
    if (!ReadAt(fd, 0, &header, sizeof header)) return std::nullopt;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return std::nullopt;
    const unsigned char ownOrder = [] {
        const uint16_t one = 1;
        unsigned char first = 0;
        std::memcpy(&first, &one, 1);
        return first == 1 ? ELFDATA2LSB : ELFDATA2MSB;
    }();
    if (header.e_ident[EI_DATA] != ownOrder || header.e_shentsize != sizeof(Elf64_Shdr)) return std::nullopt;
    const size_t count = header.e_shnum;
    if (count == 0 || header.e_shstrndx >= count || header.e_shoff > fileSize ||
        count * sizeof(Elf64_Shdr) > fileSize - header.e_shoff)
        return std::nullopt;

    std::vector<Elf64_Shdr> sections(count);
    if (!ReadAt(fd, header.e_shoff, sections.data(), count * sizeof(Elf64_Shdr))) return std::nullopt;
    const Elf64_Shdr &names = sections[header.e_shstrndx];
    // A section name table is a few hundred bytes; a huge one is not one.
    constexpr uint64_t kMaxNames = 1 << 20;
    if (names.sh_size == 0 || names.sh_size > kMaxNames || names.sh_offset > fileSize ||
        names.sh_size > fileSize - names.sh_offset)
        return std::nullopt;
    std::string nameTable(static_cast<size_t>(names.sh_size), '\0');
    if (!ReadAt(fd, names.sh_offset, nameTable.data(), nameTable.size())) return std::nullopt;

    constexpr std::string_view kSection(".zepline_version");
    for (const Elf64_Shdr &section : sections) {
        if (section.sh_name >= nameTable.size()) continue;
        if (std::string_view(nameTable.c_str() + section.sh_name) != kSection) continue;
        if (section.sh_type == SHT_NOBITS || section.sh_offset > fileSize) return std::nullopt;
        const uint64_t size =
            std::min<uint64_t>({section.sh_size, fileSize - section.sh_offset, kMaxRecord + kMarker.size()});
        std::string bytes(static_cast<size_t>(size), '\0');
        if (!ReadAt(fd, section.sh_offset, bytes.data(), bytes.size())) return std::nullopt;
        return ParseFileVersion(bytes.data(), bytes.size());
    }
    return std::nullopt;
}

}  // namespace

std::optional<FileVersionInfo> ReadFileVersion(const std::string &path) {
    // The program reads this at every start: the section alone is a few
    // kilobytes, the whole library some megabytes.
    if (std::optional<FileVersionInfo> fromSection = ReadVersionSection(path)) return fromSection;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in chunks, keeping a tail so a record across a chunk edge is found.
    std::string window;
    std::vector<char> chunk(static_cast<size_t>(kChunk));
    while (in) {
        in.read(chunk.data(), kChunk);
        std::streamsize got = in.gcount();
        if (got <= 0) break;
        window.append(chunk.data(), static_cast<size_t>(got));
        size_t at = window.find(kMarker);
        while (at != std::string::npos) {
            FileVersionInfo info;
            std::string_view rest(window.data() + at, window.size() - at);
            if (ParseRecord(rest, info)) return info;
            if (rest.size() <= kMaxRecord + kMarker.size()) break;  // may end in the next chunk
            at = window.find(kMarker, at + 1);
        }
        // Keep what a record starting near the end could still need.
        size_t keep = kMaxRecord + kMarker.size();
        if (at != std::string::npos) keep = std::max(keep, window.size() - at);
        if (window.size() > keep) window.erase(0, window.size() - keep);
    }
    return std::nullopt;
}

}  // namespace platform
