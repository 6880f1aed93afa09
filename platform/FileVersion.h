// The version record a library file carries: its text fields and the four
// parts of its binary file version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct FileVersionInfo {
    std::string fileVersion;
    std::string productName;
    std::string productVersion;
    bool hasFixedVersion = false;  // the four numbers below were present and valid
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t build = 0;
    uint16_t revision = 0;
};

// Scans the file for the record "ZEPLINE-VERSION-INFO\0Key=Value\0...\0\0".
// Nothing when the file is missing, unreadable or carries no record.
std::optional<FileVersionInfo> ReadFileVersion(const std::string &path);

// The same, over bytes already read.
std::optional<FileVersionInfo> ParseFileVersion(const char *data, size_t size);

}  // namespace platform
