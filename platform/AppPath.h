// Where the program lives and where its settings file is.
#pragma once

#include <string>

namespace platform {

std::string ExecutablePath();  // full path of the running executable
std::string ExecutableDir();   // its folder, with a trailing '/'
// The settings file: the executable's path with its extension replaced by
// ".INI"; in the user's configuration folder when that folder is not writable.
// The one place every reader and writer takes the path from.
std::string SettingsFilePath();
// The same for a given executable path (what SettingsFilePath uses).
std::string SettingsFilePathFor(const std::string &executablePath);

}  // namespace platform
