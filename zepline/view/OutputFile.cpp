#include "zepline/view/OutputFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

namespace zepline::view {

namespace {

std::string Failed(const std::string &path, const std::string &reason) {
    return "Cannot write \"" + path + "\": " + reason;
}

std::string Reason(int error) { return std::strerror(error); }

// A reader that goes away must not end the program: a write into a pipe
// without one fails with EPIPE instead of raising SIGPIPE in this thread.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
    }
    ~PipeSignalHeld() {
        if (!wasPending_) {
            // Take back a SIGPIPE our own write raised before unblocking.
            const timespec now{};
            while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {}
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld &) = delete;
    PipeSignalHeld &operator=(const PipeSignalHeld &) = delete;

private:
    sigset_t pipe_{};
    sigset_t old_{};
    bool wasPending_ = false;
};

// Every byte to fd; 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view data) {
    const PipeSignalHeld held;
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

std::string Folder(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The file a chain of symbolic links ends at (which need not exist yet).
// False with errno set when the chain is too long or cannot be read.
bool FinalPath(const std::string &path, std::string &final) {
    final = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(final.c_str(), &st) != 0) return errno == ENOENT;
        if (!S_ISLNK(st.st_mode)) return true;
        std::string target(4096, '\0');
        const ssize_t n = ::readlink(final.c_str(), target.data(), target.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) == target.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        target.resize(static_cast<std::size_t>(n));
        final = target.front() == '/' ? target : Folder(final) + "/" + target;
    }
    errno = ELOOP;
    return false;
}

// A new file beside target, named so that nobody else picks it; -1 with errno set.
int OpenBeside(const std::string &target, std::string &temporary) {
    std::random_device seed;
    std::mt19937_64 random(seed() ^ static_cast<std::uint64_t>(::getpid()) ^
                           static_cast<std::uint64_t>(std::time(nullptr)));
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = Folder(target) + "/.zepline-output-" + std::to_string(random() % 1000000000000ULL);
        // The mode a new file gets from the umask, as any program's output.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Written beside the file and renamed over it when complete: the file named
// is either the whole new one or as it was.
bool Replace(const std::string &shown, const std::string &target, const struct stat *existing, std::string_view data,
             std::string &message) {
    std::string temporary;
    const int fd = OpenBeside(target, temporary);
    if (fd < 0) {
        message = Failed(shown, Reason(errno));
        return false;
    }
    int error = 0;
    if (existing && ::fchmod(fd, existing->st_mode & 07777) != 0) error = errno;
    if (!error) error = WriteAll(fd, data);
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        message = Failed(shown, Reason(error));
        return false;
    }
    return true;
}

// A device or a FIFO: written into as it is, never replaced.
bool WriteInto(const std::string &path, std::string_view data, bool truncate, std::string &message) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (truncate ? O_TRUNC : 0));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        message = Failed(path, Reason(errno));
        return false;
    }
    int error = WriteAll(fd, data);
    if (::close(fd) != 0 && !error && errno != EINTR) error = errno;
    if (error) {
        message = Failed(path, Reason(error));
        return false;
    }
    return true;
}

// A socket takes the file as a stream through a connection.
bool WriteToSocket(const std::string &path, std::string_view data, std::string &message) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        message = Failed(path, Reason(ENAMETOOLONG));
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        message = Failed(path, Reason(errno));
        return false;
    }
    int error = 0;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) error = errno;
    if (!error) error = WriteAll(fd, data);
    ::close(fd);
    if (error) {
        message = Failed(path, Reason(error));
        return false;
    }
    return true;
}

}  // namespace

bool WriteOutputFile(const std::string &path, std::string_view data, std::string &message) {
    if (path.empty()) {
        message = Failed(path, Reason(ENOENT));
        return false;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            message = Failed(path, Reason(errno));
            return false;
        }
        // Nothing there yet, or a link to nothing: a new file where the links end.
        std::string final;
        if (!FinalPath(path, final)) {
            message = Failed(path, Reason(errno));
            return false;
        }
        return Replace(path, final, nullptr, data, message);
    }
    if (S_ISREG(st.st_mode)) {
        std::string final;
        struct stat at {};
        if (!FinalPath(path, final) || ::lstat(final.c_str(), &at) != 0 || at.st_dev != st.st_dev ||
            at.st_ino != st.st_ino) {
            // Reached through a link that names no path (an open file
            // descriptor's): written in place, as a shell's redirection would.
            return WriteInto(path, data, true, message);
        }
        return Replace(path, final, &st, data, message);
    }
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return WriteInto(path, data, false, message);
    if (S_ISSOCK(st.st_mode)) return WriteToSocket(path, data, message);
    if (S_ISDIR(st.st_mode)) {
        message = Failed(path, Reason(EISDIR));
        return false;
    }
    // A block device is a disk: a sheet is never written over one.
    message = Failed(path, "it is a block device, not a file");
    return false;
}

}  // namespace zepline::view
