// The engine library's version report, read from the library file that lies
// beside the executable.
#pragma once

#include <cstdint>
#include <string>

// The engine library's file name in the executable's folder.
inline constexpr const char *kZeplineLibraryName = "libzepline.so";

class ZLNGenFileInfo {
public:
    ZLNGenFileInfo();  // reads the library beside the executable
    explicit ZLNGenFileInfo(const std::string &libraryPath);
    ZLNGenFileInfo(const ZLNGenFileInfo &) = delete;
    ZLNGenFileInfo &operator=(const ZLNGenFileInfo &) = delete;

    // The four parts of the library's binary file version, 0 when unreadable:
    // all the connection keeps (the record's texts are read by nobody).
    uint32_t MajorVersion = 0;
    uint32_t MinorVersion = 0;
    uint32_t BuildNumber = 0;
    uint32_t RevisionNumber = 0;

private:
    bool Read(const std::string &libraryPath);  // false: no record there
};
