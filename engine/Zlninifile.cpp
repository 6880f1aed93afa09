/*
 * Finds the engine library's version record and keeps it as one block of "Key=Value" texts, each
 * ended by a zero byte. The three text members point into that block, so it must not change once
 * they are set. The version numbers come separately from the record's fixed part.
 */
#include "engine/Zlninifile.h"

#include <cstring>
#include <string_view>

#include "platform/AppPath.h"
#include "platform/FileVersion.h"

ZLNGenFileInfo::ZLNGenFileInfo() {
    // Beside the executable in the build folder; an installed program keeps
    // its engine in its own library folder.
    const std::string dir = platform::ExecutableDir();
    Read(dir + kZeplineLibraryName);
    // VersionData is still empty only if the first read found no version information.
    if (VersionData.empty()) Read(dir + "../lib/tallimark/" + kZeplineLibraryName);
}

ZLNGenFileInfo::ZLNGenFileInfo(const std::string &libraryPath) { Read(libraryPath); }

void ZLNGenFileInfo::Read(const std::string &libraryPath) {
    MajorVersion = MinorVersion = BuildNumber = RevisionNumber = 0;
    std::optional<platform::FileVersionInfo> info = platform::ReadFileVersion(libraryPath);
    if (!info) return;

    VersionData.assign(info->record.begin(), info->record.end());
    // The extra zero byte ends the last text even if the record does not.
    VersionData.push_back('\0');
    // Point at each text's value inside the record ("Key=Value\0").
    auto find = [this](const char *key) -> const char * {
        const std::string_view all(VersionData.data(), VersionData.size());
        const std::string prefix = std::string(key) + "=";
        for (size_t pos = 0; pos < all.size();) {
            size_t end = all.find('\0', pos);
            if (end == std::string_view::npos) break;
            // A key counts only at the start of an entry: "FileVersion=1.2" yields a pointer to
            // "1.2".
            if (all.compare(pos, prefix.size(), prefix) == 0 && end - pos >= prefix.size())
                return VersionData.data() + pos + prefix.size();
            pos = end + 1;
        }
        return nullptr;
    };
    FileVersion = find("FileVersion");
    ProductName = find("ProductName");
    ProductVersion = find("ProductVersion");

    if (info->hasFixedVersion) {
        MajorVersion = info->major;
        MinorVersion = info->minor;
        BuildNumber = info->build;
        RevisionNumber = info->revision;
    }
}
