// Saves one key of a settings file the way the program does, for tests that
// run the save in a process of its own (under a preloaded full disk):
//   platform_ini_tool PATH SECTION KEY VALUE
// Prints "saved" or the error; exit 0 when saved.
#include <cstdio>
#include <exception>

#include "platform/IniFile.h"

int main(int argc, char **argv) {
    if (argc != 5) return 2;
    try {
        platform::IniFile(argv[1]).WriteString(argv[2], argv[3], argv[4]);
    } catch (const std::exception &error) {
        std::printf("%s\n", error.what());
        return 1;
    }
    std::printf("saved\n");
    return 0;
}
