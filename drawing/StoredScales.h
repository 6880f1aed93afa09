// The scales a user set on a drawing, kept per file and page in the settings
// file's section [Drawings] so that they are there again when it is reopened.
// Written through platform::IniFile (locked read-modify-write).
#pragma once

#include <optional>
#include <string>

#include "drawing/Scale.h"

namespace drawing {

inline constexpr const char *kDrawingsSection = "Drawings";

// The key of a file's page: the path's bytes with every byte that a key may
// not hold, or that would change its meaning, written as %XX (lower-case hex):
// '%', '=', ';', '#', '[', ']', blanks, control bytes, bytes above 127, and
// capital letters (the file matches keys whatever their case, paths do not);
// then "|p" and the page number. Always a storable key.
std::string StoredScaleKey(const std::string &path, int page);
// The path a key was made from and its page; none for a text no key looks like.
std::optional<std::pair<std::string, int>> PathOfStoredScaleKey(const std::string &key);

// The stored value of a page's scales: "ratio kind" for the page's scale
// ("-" when none), then for each area " | left bottom right top ratio kind"
// (kind: metric, ft-in, decimal-ft; numbers to round-trip exactly). Names of
// areas are not kept.
std::string StoredScaleValue(const PageScales &scales);
// The scales a stored value holds; none for a text it cannot wholly read
// (a hand-edited or damaged line is dropped, never half read).
std::optional<PageScales> PageScalesFromStored(const std::string &value);

// Reading and writing them in a settings file. The path is taken as given:
// callers pass the file's absolute path (QFileInfo::absoluteFilePath) so
// that the same file finds its scales from any folder.
std::optional<PageScales> LoadPageScales(const std::string &iniPath, const std::string &drawingPath, int page);
// Throws platform::IniWriteError when the settings file cannot be written.
void SavePageScales(const std::string &iniPath, const std::string &drawingPath, int page, const PageScales &scales);
// Forgets a page's scales (nothing stored afterwards).
void ForgetPageScales(const std::string &iniPath, const std::string &drawingPath, int page);

}  // namespace drawing
