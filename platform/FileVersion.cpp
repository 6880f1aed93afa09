#include "platform/FileVersion.h"

#include <algorithm>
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
    info.record.assign(data.data(), pos);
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

std::optional<FileVersionInfo> ReadFileVersion(const std::string &path) {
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
