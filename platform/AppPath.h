// Where the program lives and where its settings file is.
#pragma once

#include <string>

#include "platform/IniFile.h"

namespace platform {

std::string ExecutablePath();  // full path of the executable, as it was at start-up
std::string ExecutableDir();   // its folder, with a trailing '/'
// Whether this user may create files in folder.
bool FolderWritable(const std::string &folder);

// The settings file, the one place every reader and writer opens it from:
// the executable's path with its extension replaced by ".INI". When the
// executable's folder cannot be written, the user's file of that name in
// $XDG_CONFIG_HOME/Tallimark/ (else ~/.config/Tallimark/), which reads the
// file beside the program until the first write creates it from that file's
// lines. With neither variable set, the file beside the program.
IniFile SettingsFile();
// The same for a given executable path.
IniFile SettingsFileFor(const std::string &executablePath);
// The name of the file that SettingsFile() writes.
std::string SettingsFilePath();
std::string SettingsFilePathFor(const std::string &executablePath);

}  // namespace platform
