#include "platform/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

enum class LineKind { Other, Section, Key };

struct Line {
    LineKind kind = LineKind::Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key value, trimmed
};

Line Classify(std::string_view raw) {
    Line line;
    std::string_view t = Trim(raw);
    if (t.empty() || t.front() == ';' || t.front() == '#') return line;
    if (t.front() == '[') {
        std::string_view inner = t.substr(1);
        size_t close = inner.find(']');
        if (close != std::string_view::npos) inner = inner.substr(0, close);
        line.kind = LineKind::Section;
        line.name = Trim(inner);
        return line;
    }
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return line;
    line.name = Trim(t.substr(0, eq));
    if (line.name.empty()) return line;
    line.kind = LineKind::Key;
    line.value = Trim(t.substr(eq + 1));
    return line;
}

// A value in matching quotes is read without them, as private profiles do.
std::string Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::string UnableToWrite(const std::string &path) { return "Unable to write to " + path; }

struct Text {
    std::vector<std::string> lines;  // without '\n'; a '\r' stays with its line
    bool trailingNewline = false;
};

Text Split(const std::string &content) {
    Text text;
    size_t start = 0;
    while (start < content.size()) {
        size_t nl = content.find('\n', start);
        if (nl == std::string::npos) {
            text.lines.emplace_back(content, start);
            return text;
        }
        text.lines.emplace_back(content, start, nl - start);
        start = nl + 1;
    }
    text.trailingNewline = !content.empty();
    return text;
}

std::string Join(const Text &text) {
    std::string out;
    for (size_t i = 0; i < text.lines.size(); ++i) {
        if (i) out += '\n';
        out += text.lines[i];
    }
    if (text.trailingNewline && !text.lines.empty()) out += '\n';
    return out;
}

// A line added after the last one needs the last one ended first, with a
// carriage return when the file's lines carry them.
void EndLastLine(Text &text, bool useCr) {
    if (useCr && !text.lines.empty() && (text.lines.back().empty() || text.lines.back().back() != '\r'))
        text.lines.back() += '\r';
    text.trailingNewline = true;
}

// Changes or adds one key and leaves every other line as it was.
std::string Update(const std::string &content, const std::string &section, const std::string &key,
                   const std::string &value) {
    Text text = Split(content);
    size_t crlf = 0;
    for (const std::string &l : text.lines) crlf += !l.empty() && l.back() == '\r';
    const bool useCr = crlf * 2 > text.lines.size();
    const std::string cr = useCr ? "\r" : "";

    size_t sectionAt = text.lines.size();
    for (size_t i = 0; i < text.lines.size(); ++i) {
        Line l = Classify(text.lines[i]);
        if (l.kind == LineKind::Section && SameName(l.name, section)) {
            sectionAt = i;
            break;
        }
    }
    if (sectionAt < text.lines.size()) {
        size_t lastContent = sectionAt;
        for (size_t i = sectionAt + 1; i < text.lines.size(); ++i) {
            Line l = Classify(text.lines[i]);
            if (l.kind == LineKind::Section) break;
            if (l.kind == LineKind::Key && SameName(l.name, key)) {
                std::string &raw = text.lines[i];
                bool hadCr = !raw.empty() && raw.back() == '\r';
                size_t indent = 0;
                while (indent < raw.size() && IsBlank(raw[indent])) ++indent;
                raw = raw.substr(0, indent) + std::string(l.name) + "=" + value + (hadCr ? "\r" : "");
                return Join(text);
            }
            if (!Trim(text.lines[i]).empty()) lastContent = i;
        }
        size_t at = lastContent + 1;
        if (at == text.lines.size()) EndLastLine(text, useCr);
        text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(at), key + "=" + value + cr);
        return Join(text);
    }
    EndLastLine(text, useCr);
    text.lines.push_back("[" + section + "]" + cr);
    text.lines.push_back(key + "=" + value + cr);
    return Join(text);
}

bool ReadAll(const std::string &path, std::string &out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteAllFd(int fd, const std::string &data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

constexpr const char *kKeyForbidden = "=[;#\r\n";

bool BadName(const std::string &s, const char *forbidden) {
    return Trim(s).empty() || s.find_first_of(forbidden) != std::string::npos || Trim(s).size() != s.size();
}

void CheckNames(const std::string &section, const std::string &key) {
    if (BadName(section, "[]\r\n") || BadName(key, kKeyForbidden))
        throw std::invalid_argument("Invalid settings section or key name");
}

// Drops every line of the key in the first section of that name, as readers
// see only that section; everything else stays byte for byte.
std::string RemoveKey(const std::string &content, const std::string &section, const std::string &key) {
    Text text = Split(content);
    bool inSection = false;
    bool seen = false;
    for (size_t i = 0; i < text.lines.size();) {
        Line l = Classify(text.lines[i]);
        if (l.kind == LineKind::Section) {
            if (seen) break;
            inSection = SameName(l.name, section);
            seen = inSection;
        } else if (inSection && l.kind == LineKind::Key && SameName(l.name, key)) {
            text.lines.erase(text.lines.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    if (text.lines.empty()) text.trailingNewline = false;
    return Join(text);
}

// A link is followed: the file it points to changes, the link stays.
std::string FileBehindLinks(const std::string &path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    fs::path real = fs::weakly_canonical(path, ec);
    if (ec) throw IniWriteError(UnableToWrite(path));
    return real.string();
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Overwrites the file itself: every link to it sees the change, and its
// owner, group and mode stay, at the price of not being atomic.
bool WriteInPlace(const std::string &path, const std::string &data) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = WriteAllFd(fd, data) && ::ftruncate(fd, static_cast<off_t>(data.size())) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Gives the new file the old one's owner, group and mode; false when the
// system does not let this user set the owner or the group.
bool TakeOver(int fd, const struct stat &old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        // An owner may still hand the file to one of their own groups.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        if (::fstat(fd, &now) != 0 || now.st_uid != old.st_uid || now.st_gid != old.st_gid) return false;
    }
    // After the change of owner, which clears the set-id bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Puts data in place of the file at path (old: its status, or null when it
// does not exist yet). A new copy replaces it in one rename, so a reader sees
// the old content or the new, never half of it. A file with other names, or
// one whose owner or group this user cannot give the copy, is written in
// place instead, so the others who share it keep it.
bool ReplaceFile(const std::string &path, const std::string &data, const struct stat *old) {
    namespace fs = std::filesystem;
    if (old && old->st_nlink > 1) return WriteInPlace(path, data);

    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!old && !fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return false;
    }
    std::string pattern = (folder / ("." + fs::path(path).filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    const std::string temp(name.data());
    if (old && !TakeOver(fd, *old)) {
        ::close(fd);
        ::unlink(temp.c_str());
        return WriteInPlace(path, data);
    }
    bool ok = old || ::fchmod(fd, 0666 & ~CurrentUmask()) == 0;  // as a plain create would
    ok = ok && WriteAllFd(fd, data) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

IniFile::IniFile(std::string path, std::string defaults) : path_(std::move(path)), defaults_(std::move(defaults)) {}

std::string IniFile::ReadString(const std::string &section, const std::string &key,
                                const std::string &defaultValue) const {
    std::error_code ec;
    const bool useDefaults = !defaults_.empty() && !std::filesystem::exists(path_, ec) && !ec;
    std::ifstream in(useDefaults ? defaults_ : path_, std::ios::binary);
    if (!in) return defaultValue;
    std::string raw;
    bool inSection = false;
    bool seen = false;
    while (std::getline(in, raw)) {
        Line l = Classify(raw);
        if (l.kind == LineKind::Section) {
            if (seen) break;  // only the first section of that name counts
            inSection = SameName(l.name, section);
            seen = inSection;
        } else if (inSection && l.kind == LineKind::Key && SameName(l.name, key)) {
            return Unquote(l.value);
        }
    }
    return defaultValue;
}

bool IniFile::IsStorableKey(const std::string &key) { return !BadName(key, kKeyForbidden); }

void IniFile::DeleteKey(const std::string &section, const std::string &key) {
    CheckNames(section, key);
    const std::string target = FileBehindLinks(path_);
    std::string content;
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0 || !ReadAll(target, content)) return;  // no file: nothing to delete
    const std::string updated = RemoveKey(content, section, key);
    if (updated == content) return;  // never rewrite a file for nothing
    if (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0 ||
        !ReplaceFile(target, updated, &st))
        throw IniWriteError(UnableToWrite(path_));
}

void IniFile::WriteString(const std::string &section, const std::string &key, const std::string &value) {
    CheckNames(section, key);
    std::string clean;
    for (char c : value)
        if (c != '\r' && c != '\n') clean += c;  // one key, one line

    const std::string target = FileBehindLinks(path_);
    std::string content;
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        // A read-only file stays as it is, even for a user who could replace it.
        if (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0)
            throw IniWriteError(UnableToWrite(path_));
        if (!ReadAll(target, content)) throw IniWriteError(UnableToWrite(path_));
    } else if (!defaults_.empty()) {
        // A first write starts from the defaults' lines; an unreadable
        // defaults file leaves only the new key.
        if (!ReadAll(defaults_, content)) content.clear();
    }
    if (!ReplaceFile(target, Update(content, section, key, clean), exists ? &st : nullptr))
        throw IniWriteError(UnableToWrite(path_));
}

}  // namespace platform
