// What the command line says about names and texts the user gave: shown so
// that a terminal only ever prints them, never obeys them.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// text with every control character (ESC, bell, C1 controls ...) and every
// byte that is not part of valid UTF-8 written as \xNN; a backslash stays.
std::string Printable(std::string_view text);

// The cause of a failed system call, from its errno ("No space left on device").
std::string SystemReason(int error);

}  // namespace cli
