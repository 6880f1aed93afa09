#include "engine/Zlninifile.h"

#include <optional>

#include "platform/AppPath.h"
#include "platform/FileVersion.h"

ZLNGenFileInfo::ZLNGenFileInfo() {
    // Beside the executable in the build folder; an installed program keeps
    // its engine in its own library folder.
    const std::string dir = platform::ExecutableDir();
    if (!Read(dir + kZeplineLibraryName)) Read(dir + "../lib/tallimark/" + kZeplineLibraryName);
}

ZLNGenFileInfo::ZLNGenFileInfo(const std::string &libraryPath) { Read(libraryPath); }

bool ZLNGenFileInfo::Read(const std::string &libraryPath) {
    MajorVersion = MinorVersion = BuildNumber = RevisionNumber = 0;
    const std::optional<platform::FileVersionInfo> info = platform::ReadFileVersion(libraryPath);
    if (!info) return false;
    if (info->hasFixedVersion) {
        MajorVersion = info->major;
        MinorVersion = info->minor;
        BuildNumber = info->build;
        RevisionNumber = info->revision;
    }
    return true;
}
