#include "platform/AppPath.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

std::string ReadExecutableLink() {
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
        if (buffer.size() >= (1u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
}

const std::string &StartPath() {
    static const std::string path = ReadExecutableLink();
    return path;
}

// Read while the program is loaded: once its file is replaced (a package
// upgrade, a rebuild) the link names the old file with " (deleted)" added.
[[maybe_unused]] const bool g_pathTaken = !StartPath().empty();

// The executable's file name with its extension replaced by ".INI" (appended
// when it has none).
std::string IniName(const std::string &exeName) {
    size_t dot = exeName.rfind('.');
    if (dot == std::string::npos || dot == 0) return exeName + ".INI";
    return exeName.substr(0, dot) + ".INI";
}

std::string ConfigHome() {
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char *home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config";
    return {};
}

}  // namespace

std::string ExecutablePath() { return StartPath(); }

std::string ExecutableDir() {
    const std::string &path = StartPath();
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "./";
    return path.substr(0, slash + 1);
}

bool FolderWritable(const std::string &folder) { return ::access(folder.c_str(), W_OK) == 0; }

IniFile SettingsFile() { return SettingsFileFor(StartPath()); }

IniFile SettingsFileFor(const std::string &path) {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    const std::string name = IniName(slash == std::string::npos ? path : path.substr(slash + 1));
    if (FolderWritable(dir)) return IniFile(dir + name);
    // A system-wide install cannot keep user settings beside the program; a
    // file there holds the administrator's defaults and is never written.
    const std::string config = ConfigHome();
    if (config.empty()) return IniFile(dir + name);
    return IniFile(config + "/Tallimark/" + name, dir + name);
}

std::string SettingsFilePath() { return SettingsFile().FileName(); }

std::string SettingsFilePathFor(const std::string &path) { return SettingsFileFor(path).FileName(); }

}  // namespace platform
