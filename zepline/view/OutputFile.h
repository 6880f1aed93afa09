// Putting a finished output file (PDF, SVG) where its name points, without
// ever turning a device, a pipe or a socket into a regular file.
#pragma once

#include <string>
#include <string_view>

namespace zepline::view {

// Writes data to path (the name's bytes as the system takes them):
// - a regular file, or none yet: written beside it and renamed over it when
//   complete, so the file named is either the whole new one or as it was;
//   a symbolic link to one is written through to its target;
// - a character device, a FIFO or a socket (/dev/stdout, a pipe): written
//   into directly;
// - anything else (a folder, a block device) is refused.
// False with a one-line message naming the file and the system's reason.
bool WriteOutputFile(const std::string &path, std::string_view data, std::string &message);

}  // namespace zepline::view
