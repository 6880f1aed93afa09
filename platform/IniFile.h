// A settings (INI) file, read and written key by key. Section and key names
// match whatever their case; a missing file, section or key gives the default;
// a write changes only its key, keeps every other line, and creates the file.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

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
    // them or other links to the file. A new file follows the umask.
    void WriteString(const std::string &section, const std::string &key, const std::string &value);
    // Removes the key (every line of it in its section), written as
    // WriteString writes; a missing file or key is no error and leaves the
    // file untouched.
    void DeleteKey(const std::string &section, const std::string &key);
    // Whether the text can stand as a key name here: not empty, no blank at
    // either end, none of = [ ; # and no line break.
    static bool IsStorableKey(const std::string &key);

private:
    std::string path_;
    std::string defaults_;
};

}  // namespace platform
