// A settings (INI) file, read and written key by key. Section and key names
// match whatever their case; a missing file, section or key gives the default;
// a write changes only its key, keeps every other line, and creates the file.
// Each write reads the file afresh and changes it under flock's lock, so
// programs saving at the same time each keep their keys. Only a regular file
// is read or written: anything else (a pipe, a device) reads as missing, is
// named once on standard error, and refuses writes. A byte-order mark at the
// start is skipped and kept.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The most of a settings file that is read; a larger one is read up to
// there, named on standard error, and never written (the rest would be lost).
inline constexpr std::size_t kMaxIniBytes = std::size_t{16} << 20;

// Raised when the file cannot be written; the message names the file.
class IniWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
    // While path does not exist, reads come from defaults, and the first
    // write creates path from all of the defaults' lines; defaults itself is
    // never written.
    explicit IniFile(std::string path, std::string defaults = {});
    const std::string &FileName() const { return path_; }
    std::string ReadString(const std::string &section, const std::string &key, const std::string &defaultValue) const;
    // Straight to the file: through a temporary file and an atomic rename
    // that keeps the owner, group and mode; in place where a rename would lose
    // them or other links to the file, after the new content has been shown
    // to fit, and with the old put back if the write fails all the same. A
    // new file follows the umask. A failed write leaves the file as it was.
    void WriteString(const std::string &section, const std::string &key, const std::string &value);
    // Removes the key (every line of it in its section), written as
    // WriteString writes; a missing file or key is no error and leaves the
    // file untouched.
    void DeleteKey(const std::string &section, const std::string &key);
    // Whether the text can stand as a key name here: not empty, no blank at
    // either end, none of = [ ; # and no line break.
    static bool IsStorableKey(const std::string &key);

private:
    // The locked read-modify-write of every change; a missing file is
    // created only when createMissing.
    void Change(const std::function<std::string(const std::string &)> &change, bool createMissing);

    std::string path_;
    std::string defaults_;
};

// The text work behind IniFile, on a file's bytes: what ReadString finds in
// content, and what WriteString and DeleteKey make of it. Bad names throw
// std::invalid_argument as there.
namespace ini {
std::string FindValue(std::string_view content, const std::string &section, const std::string &key,
                      const std::string &defaultValue);
std::string WithValue(const std::string &content, const std::string &section, const std::string &key,
                      const std::string &value);
std::string WithoutKey(const std::string &content, const std::string &section, const std::string &key);
}  // namespace ini

}  // namespace platform
