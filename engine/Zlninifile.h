// The engine library's version report, read from the library file that lies
// beside the executable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The engine library's file name in the executable's folder.
inline constexpr const char *kZeplineLibraryName = "libzepline.so";

class ZLNGenFileInfo {
public:
    ZLNGenFileInfo();  // reads the library beside the executable
    explicit ZLNGenFileInfo(const std::string &libraryPath);
    ZLNGenFileInfo(const ZLNGenFileInfo &) = delete;
    ZLNGenFileInfo &operator=(const ZLNGenFileInfo &) = delete;

    std::vector<char> VersionData;      // the whole version record; owned, freed with the report
    const char *FileVersion = nullptr;  // into VersionData; null when absent
    const char *ProductName = nullptr;
    const char *ProductVersion = nullptr;
    uint32_t MajorVersion = 0;
    uint32_t MinorVersion = 0;
    uint32_t BuildNumber = 0;
    uint32_t RevisionNumber = 0;

private:
    void Read(const std::string &libraryPath);
};
