#include "platform/IniFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>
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
std::string UnableToWrite(const std::string &path, const std::string &why) { return UnableToWrite(path) + ": " + why; }

constexpr char kBom[] = "\xEF\xBB\xBF";
constexpr size_t kBomSize = 3;

bool StartsWithBom(std::string_view content) { return content.substr(0, kBomSize) == std::string_view(kBom, kBomSize); }

struct Text {
    std::vector<std::string> lines;  // without '\n'; a '\r' stays with its line
    bool trailingNewline = false;
    bool bom = false;  // an editor's byte-order mark, kept for the next write
};

Text Split(const std::string &content) {
    Text text;
    size_t start = 0;
    if (StartsWithBom(content)) {
        text.bom = true;
        start = kBomSize;
    }
    while (start < content.size()) {
        size_t nl = content.find('\n', start);
        if (nl == std::string::npos) {
            text.lines.emplace_back(content, start);
            return text;
        }
        text.lines.emplace_back(content, start, nl - start);
        start = nl + 1;
    }
    text.trailingNewline = content.size() > (text.bom ? kBomSize : 0);
    return text;
}

std::string Join(const Text &text) {
    std::string out = text.bom ? kBom : "";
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

// The system's words for the last failure.
std::string Errno() { return std::strerror(errno); }

// Writes all of data at offset; errno says why not.
bool WriteAllAt(int fd, const std::string &data, off_t offset) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::pwrite(fd, data.data() + done, data.size() - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A file of the folder that no one else can see: it vanishes with the
// process, so a save cut short leaves nothing behind. -1 where the file system
// has no such files.
int AnonymousFile(const std::string &folder) { return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); }

std::string TempPrefix(const std::string &fileName) { return "." + fileName + "."; }

// ".tallimark.INI.Ab3xZ9": the names this program gives its temporary files.
bool IsOwnTempName(const std::string &name, const std::string &prefix) {
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

std::string RandomSuffix() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[6] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>((now >> (i * 5)) ^ ::getpid());
    }
    std::string out;
    for (unsigned char b : bytes) out += kLetters[b % (sizeof kLetters - 1)];
    return out;
}

// Temporary files of this file's name that a killed save left behind. Only
// called under the file's lock, when no save of it is under way.
void RemoveStaleTemps(const std::string &folder, const std::string &fileName) {
    DIR *dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string prefix = TempPrefix(fileName);
    const uid_t me = ::geteuid();
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsOwnTempName(name, prefix)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == me) ::unlinkat(::dirfd(dir), name.c_str(), 0);
    }
    ::closedir(dir);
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

// Proves the folder's file system has room for data, by writing it into an
// anonymous file there, before anything of the real file is touched. False,
// with why, only when it plainly has not; a folder where no such file can be
// made proves nothing either way.
bool RoomFor(const std::string &folder, const std::string &data, std::string &why) {
    const int fd = AnonymousFile(folder);
    if (fd < 0) return true;
    const bool ok = WriteAllAt(fd, data, 0) && ::fsync(fd) == 0;
    if (!ok) why = Errno();
    ::close(fd);
    return ok;
}

// Overwrites the file itself: every link to it sees the change and its
// owner, group and mode stay. A write cut short (a full disk) puts the old
// content back, so the file is the old one or the new one, never a mix.
bool WriteInPlace(const std::string &path, const std::string &old, const std::string &data, std::string &why) {
    namespace fs = std::filesystem;
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    if (!RoomFor(folder, data, why)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        why = Errno();
        return false;
    }
    bool ok = WriteAllAt(fd, data, 0) && ::ftruncate(fd, static_cast<off_t>(data.size())) == 0 && ::fsync(fd) == 0;
    if (!ok) {
        why = Errno();
        // The old bytes go back where they were: no new room is needed for them.
        (void)(WriteAllAt(fd, old, 0) && ::ftruncate(fd, static_cast<off_t>(old.size())) == 0 && ::fsync(fd) == 0);
    }
    if (::close(fd) != 0 && ok) {
        why = Errno();
        ok = false;
    }
    return ok;
}

// A complete copy of data, named in the folder and ready to be renamed over
// the file; fd is the copy, already given its owner, group and mode. Empty
// name on failure (why says why) or, with takeOverFailed, when the old file's
// owner or group cannot be kept.
std::string WriteCopy(const std::string &folder, const std::string &fileName, const std::string &data,
                      const struct stat *old, std::string &why, bool &takeOverFailed) {
    takeOverFailed = false;
    const auto prepare = [&](int fd) {
        if (old && !TakeOver(fd, *old)) {
            takeOverFailed = true;
            return false;
        }
        if (!old && ::fchmod(fd, 0666 & ~CurrentUmask()) != 0) return false;  // as a plain create would
        return WriteAllAt(fd, data, 0) && ::fsync(fd) == 0;
    };
    const std::string prefix = folder + "/" + TempPrefix(fileName);

    // Anonymous until complete, then given a name to rename from: a save
    // killed while writing leaves nothing.
    const int anon = AnonymousFile(folder);
    if (anon >= 0) {
        if (!prepare(anon)) {
            why = takeOverFailed ? std::string() : Errno();
            ::close(anon);
            return {};
        }
        const std::string proc = "/proc/self/fd/" + std::to_string(anon);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = prefix + RandomSuffix();
            if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                ::close(anon);
                return name;
            }
            if (errno != EEXIST) break;
        }
        ::close(anon);  // no /proc: a named temporary file instead
    }

    std::string pattern = prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        why = Errno();
        return {};
    }
    const bool ok = prepare(fd);
    if (!ok && !takeOverFailed) why = Errno();
    if (::close(fd) != 0 || !ok) {
        if (why.empty() && !takeOverFailed) why = Errno();
        ::unlink(name.data());
        return {};
    }
    return name.data();
}

// Puts data in place of the file at path (old: its status and oldContent its
// bytes, or null when it does not exist yet). A new copy replaces it in one
// rename, so a reader sees the old content or the new, never half of it. A
// file with other names, or one whose owner or group this user cannot give
// the copy, is written in place instead, so the others who share it keep it.
bool ReplaceFile(const std::string &path, const std::string &data, const struct stat *old,
                 const std::string &oldContent, std::string &why) {
    namespace fs = std::filesystem;
    if (old && old->st_nlink > 1) return WriteInPlace(path, oldContent, data, why);

    fs::path folderPath = fs::path(path).parent_path();
    if (folderPath.empty()) folderPath = ".";
    const std::string folder = folderPath.string();
    bool takeOverFailed = false;
    const std::string temp = WriteCopy(folder, fs::path(path).filename().string(), data, old, why, takeOverFailed);
    if (takeOverFailed) return WriteInPlace(path, oldContent, data, why);
    if (temp.empty()) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        why = Errno();
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::string Escaped(const std::string &text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Each odd file is named once per run, however often it is read.
void WarnOnce(const std::string &path, const std::string &what) {
    static std::mutex mutex;
    static std::set<std::string> told;
    const std::lock_guard<std::mutex> hold(mutex);
    if (!told.insert(what + '\n' + path).second) return;
    std::fprintf(stderr, "tallimark: the settings file %s %s\n", Escaped(path).c_str(), what.c_str());
    std::fflush(stderr);
}

const char *KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISDIR(mode)) return "a folder";
    return "not a plain file";
}

std::string NotRegular(mode_t mode) { return std::string("is ") + KindOf(mode) + ", not a regular file"; }

std::string TooLarge() { return "is larger than " + std::to_string(kMaxIniBytes >> 20) + " MB"; }

// Takes flock's lock on fd, waiting at most wait. True also where the file
// system has no such locks: the save then goes on as it always could.
bool LockWithin(int fd, int operation, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(20)) pause *= 2;
    }
}

// Reads what fd holds from its start, at most kMaxIniBytes; false with errno
// on a read error, truncated when there was more.
bool ReadFd(int fd, std::string &out, bool &truncated) {
    out.clear();
    truncated = false;
    char buffer[65536];
    off_t at = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        const size_t room = kMaxIniBytes - out.size();
        if (static_cast<size_t>(n) > room) {
            out.append(buffer, room);
            truncated = true;
            return true;
        }
        out.append(buffer, static_cast<size_t>(n));
        at += n;
    }
}

constexpr std::chrono::milliseconds kReadLockWait{2000};
constexpr std::chrono::milliseconds kWriteLockWait{10000};

enum class ReadResult { Read, Missing, Refused };

// The settings file's bytes, read only when it is a regular file and under
// a shared lock, so that a save written in place is never seen half done.
// Anything else is named once on standard error and reads as missing.
ReadResult ReadSettingsFile(const std::string &path, std::string &out) {
    out.clear();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return ReadResult::Missing;
    // Never opened: a pipe would wait for a writer, a device gives no end.
    if (!S_ISREG(st.st_mode)) {
        WarnOnce(path, NotRegular(st.st_mode) + "; it is ignored and the defaults are used");
        return ReadResult::Refused;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return ReadResult::Missing;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {  // swapped since the look
        ::close(fd);
        WarnOnce(path, NotRegular(opened.st_mode) + "; it is ignored and the defaults are used");
        return ReadResult::Refused;
    }
    // A save that holds the lock too long is not waited for forever.
    const bool locked = LockWithin(fd, LOCK_SH, kReadLockWait);
    bool truncated = false;
    const bool ok = ReadFd(fd, out, truncated);
    if (locked) ::flock(fd, LOCK_UN);
    ::close(fd);
    if (!ok) {
        out.clear();
        return ReadResult::Missing;
    }
    if (truncated)
        WarnOnce(path, TooLarge() + "; only its first " + std::to_string(kMaxIniBytes >> 20) + " MB are read");
    return ReadResult::Read;
}

// Holds the lock of one save: on the file itself while it exists (checked to
// still be the file at its path once locked, since a save before may have
// renamed a new one in), else on its folder until the first save creates it.
class SaveLock {
public:
    SaveLock(const std::string &target, const std::string &shownName) {
        namespace fs = std::filesystem;
        std::string folder = fs::path(target).parent_path().string();
        if (folder.empty()) folder = ".";
        const auto until = std::chrono::steady_clock::now() + kWriteLockWait;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) throw IniWriteError(UnableToWrite(shownName, "another program keeps it locked"));
            struct stat st {};
            if (::stat(target.c_str(), &st) == 0) {
                if (!S_ISREG(st.st_mode)) throw IniWriteError(UnableToWrite(shownName, NotRegular(st.st_mode)));
                fd_ = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
                if (fd_ < 0) {
                    if (errno == ENOENT) continue;  // renamed away meanwhile
                    throw IniWriteError(UnableToWrite(shownName, Errno()));
                }
                if (!LockWithin(fd_, LOCK_EX, left)) {
                    Release();
                    continue;
                }
                struct stat locked {
                }, now{};
                if (::fstat(fd_, &locked) == 0 && ::stat(target.c_str(), &now) == 0 && locked.st_dev == now.st_dev &&
                    locked.st_ino == now.st_ino) {
                    if (!S_ISREG(locked.st_mode)) {
                        Release();
                        throw IniWriteError(UnableToWrite(shownName, NotRegular(locked.st_mode)));
                    }
                    exists_ = true;
                    status_ = locked;
                    return;
                }
                Release();
                continue;
            }
            if (errno != ENOENT) throw IniWriteError(UnableToWrite(shownName, Errno()));
            std::error_code ec;
            if (!fs::exists(folder, ec)) {
                fs::create_directories(folder, ec);
                if (ec) throw IniWriteError(UnableToWrite(shownName, ec.message()));
            }
            fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd_ < 0) throw IniWriteError(UnableToWrite(shownName, Errno()));
            if (!LockWithin(fd_, LOCK_EX, left)) {
                Release();
                continue;
            }
            if (::stat(target.c_str(), &st) != 0 && errno == ENOENT) {
                exists_ = false;
                return;
            }
            Release();  // created meanwhile: lock the file instead
        }
    }
    ~SaveLock() { Release(); }
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

    bool Exists() const { return exists_; }
    const struct stat &Status() const { return status_; }
    int Fd() const { return fd_; }

private:
    void Release() {
        if (fd_ >= 0) ::close(fd_);  // closing drops the lock
        fd_ = -1;
    }

    int fd_ = -1;
    bool exists_ = false;
    struct stat status_ {};
};

}  // namespace

IniFile::IniFile(std::string path, std::string defaults) : path_(std::move(path)), defaults_(std::move(defaults)) {}

std::string IniFile::ReadString(const std::string &section, const std::string &key,
                                const std::string &defaultValue) const {
    std::error_code ec;
    const bool useDefaults = !defaults_.empty() && !std::filesystem::exists(path_, ec) && !ec;
    std::string content;
    if (ReadSettingsFile(useDefaults ? defaults_ : path_, content) != ReadResult::Read) return defaultValue;
    return ini::FindValue(content, section, key, defaultValue);
}

namespace ini {

std::string FindValue(std::string_view content, const std::string &section, const std::string &key,
                      const std::string &defaultValue) {
    if (StartsWithBom(content)) content.remove_prefix(kBomSize);
    bool inSection = false;
    bool seen = false;
    while (!content.empty()) {
        const size_t nl = content.find('\n');
        const std::string_view raw = content.substr(0, nl);
        content.remove_prefix(nl == std::string_view::npos ? content.size() : nl + 1);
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

std::string WithValue(const std::string &content, const std::string &section, const std::string &key,
                      const std::string &value) {
    CheckNames(section, key);
    std::string clean;
    for (char c : value)
        if (c != '\r' && c != '\n') clean += c;  // one key, one line
    return Update(content, section, key, clean);
}

std::string WithoutKey(const std::string &content, const std::string &section, const std::string &key) {
    CheckNames(section, key);
    return RemoveKey(content, section, key);
}

}  // namespace ini

bool IniFile::IsStorableKey(const std::string &key) { return !BadName(key, kKeyForbidden); }

void IniFile::Change(const std::function<std::string(const std::string &)> &change, bool createMissing) {
    const std::string target = FileBehindLinks(path_);
    const SaveLock lock(target, path_);
    std::string content;
    if (lock.Exists()) {
        const struct stat &st = lock.Status();
        // A read-only file stays as it is, even for a user who could replace it.
        if (::access(target.c_str(), W_OK) != 0) throw IniWriteError(UnableToWrite(path_, Errno()));
        if ((st.st_mode & 0222) == 0) throw IniWriteError(UnableToWrite(path_, "it is read-only"));
        bool truncated = false;
        if (!ReadFd(lock.Fd(), content, truncated)) throw IniWriteError(UnableToWrite(path_, Errno()));
        // Rewritten from its first part, the rest would be lost.
        if (truncated) throw IniWriteError(UnableToWrite(path_, TooLarge()));
    } else {
        if (!createMissing) return;  // no file: nothing to change
        // A first write starts from the defaults' lines; an unreadable
        // defaults file leaves only the new key.
        if (!defaults_.empty() && ReadSettingsFile(defaults_, content) != ReadResult::Read) content.clear();
    }
    const std::string updated = change(content);
    if (lock.Exists() && updated == content) return;  // never rewrite a file for nothing
    namespace fs = std::filesystem;
    std::string folder = fs::path(target).parent_path().string();
    RemoveStaleTemps(folder.empty() ? "." : folder, fs::path(target).filename().string());
    std::string why;
    if (!ReplaceFile(target, updated, lock.Exists() ? &lock.Status() : nullptr, content, why))
        throw IniWriteError(why.empty() ? UnableToWrite(path_) : UnableToWrite(path_, why));
}

void IniFile::DeleteKey(const std::string &section, const std::string &key) {
    CheckNames(section, key);
    Change([&](const std::string &content) { return ini::WithoutKey(content, section, key); }, false);
}

void IniFile::WriteString(const std::string &section, const std::string &key, const std::string &value) {
    CheckNames(section, key);
    Change([&](const std::string &content) { return ini::WithValue(content, section, key, value); }, true);
}

}  // namespace platform
