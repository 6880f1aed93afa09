#include "platform/AppPath.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

std::string ExecutablePath() {
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
        if (buffer.size() >= (1u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string ExecutableDir() {
    std::string path = ExecutablePath();
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "./";
    return path.substr(0, slash + 1);
}

namespace {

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

std::string SettingsFilePath() { return SettingsFilePathFor(ExecutablePath()); }

std::string SettingsFilePathFor(const std::string &path) {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    const std::string name = IniName(slash == std::string::npos ? path : path.substr(slash + 1));
    // A system-wide install cannot keep user settings beside the program.
    if (::access(dir.c_str(), W_OK) == 0) return dir + name;
    std::string config = ConfigHome();
    if (config.empty()) return dir + name;
    return config + "/Tallimark/" + name;
}

}  // namespace platform
