// A locale with a decimal comma for the tests that prove numbers keep their
// point whatever the process's locale says.
#pragma once

#include <clocale>
#include <cstdlib>

namespace testsupport {

// Switches category (LC_NUMERIC, LC_ALL) of this process to a locale with a
// decimal comma: an installed one, else the one the build made. Its name, or
// null when none can be had on this machine (the caller then skips).
inline const char *SwitchToCommaLocale(int category) {
    static const char *const kNames[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const char *name : kNames)
            if (std::setlocale(category, name)) return name;
        setenv("LOCPATH", TALLIMARK_TEST_LOCPATH, 1);
    }
    return nullptr;
}

}  // namespace testsupport
