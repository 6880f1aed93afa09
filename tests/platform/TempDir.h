// A scratch folder for file tests, removed afterwards.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Files.h"

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallimark-test-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        root_ = ::mkdtemp(name.data()) ? name.data() : "";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root_, ec);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &Root() const { return root_; }
    std::string Path(const std::string &name) const { return root_ + "/" + name; }
    std::string Write(const std::string &name, const std::string &content) const {
        testsupport::WriteFile(Path(name), content);
        return Path(name);
    }
    size_t Count() const {
        size_t n = 0;
        for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(root_)) ++n;
        return n;
    }
    // Lets another user reach and write the folder (tests that drop root).
    void OpenToAll() const { ::chmod(root_.c_str(), 0777); }

private:
    std::string root_;
};

using testsupport::ReadFile;

// Reads what a forked child writes into fd until it ends, then waits for it;
// true when it exited with status 0.
inline bool CollectChild(pid_t pid, int fd, std::string &out) {
    char buf[512];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    ::close(fd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs fn as an ordinary user when the tests run as root, who could write
// anything; returns the text fn returns ("child failed" when it could not run).
inline std::string AsUnprivileged(const std::function<std::string()> &fn) {
    if (::geteuid() != 0) return fn();
    int pipefd[2];
    if (::pipe(pipefd) != 0) return "pipe failed";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipefd[0]);
        // Root's supplementary groups go too: the child is an ordinary user.
        const gid_t nobody = 65534;
        if (::setgroups(1, &nobody) != 0 || ::setgid(nobody) != 0 || ::setuid(65534) != 0) std::_Exit(2);
        std::string out = fn();
        if (!out.empty() && ::write(pipefd[1], out.data(), out.size()) < 0) std::_Exit(3);
        std::_Exit(0);
    }
    ::close(pipefd[1]);
    std::string out;
    if (!CollectChild(pid, pipefd[0], out)) return "child failed";
    return out;
}
