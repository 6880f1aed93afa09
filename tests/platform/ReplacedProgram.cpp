// Stands in for the program while a package upgrade replaces its file: the
// file given as the argument (this program's own) is removed and written
// anew, then the settings file's name is printed.
#include <cstdio>
#include <fstream>

#include <unistd.h>

#include "platform/AppPath.h"

int main(int argc, char **argv) {
    if (argc != 2 || ::unlink(argv[1]) != 0) return 2;
    std::ofstream(argv[1]) << "the new version\n";
    std::printf("%s", platform::SettingsFilePath().c_str());
    return 0;
}
