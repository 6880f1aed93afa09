// Opens a web or e-mail address with the desktop's handler.
#pragma once

#include <functional>
#include <string>

namespace platform {

bool ShellOpen(const std::string &address);
// Tests replace the opener; an empty hook restores the real one.
void SetShellOpenHook(std::function<bool(const std::string &)> hook);

}  // namespace platform
