/*
 * Puts a time bound on calls that have none of their own, and finds words for a server that stays
 * silent or away. RunBounded hands the request to a detached thread and waits on a Pending that
 * both sides share. UnreachableText works apart from it: it connects to the server itself, with
 * the same timeout set on its network sockets.
 */
#include "cupslib/PrintServer.h"

#include "cupslib/CupsLibrary.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace cupslib {

std::chrono::milliseconds PrintServerTimeout() {
    if (const char *text = std::getenv("TALLIMARK_PRINT_SERVER_TIMEOUT_MS")) {
        char *end = nullptr;
        const long ms = std::strtol(text, &end, 10);
        // The whole text must be a number from 1 to 600000: "500" gives half a second, while "5s",
        // "0" and "700000" leave the default.
        if (end != text && *end == '\0' && ms > 0 && ms <= 600000) return std::chrono::milliseconds(ms);
    }
    return std::chrono::seconds(10);
}

namespace {

// Held by shared_ptr from both threads, so it lives until the later one lets go; done is read and
// written under mutex.
struct Pending {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

}  // namespace

bool RunBounded(const std::function<void()> &request) {
    auto pending = std::make_shared<Pending>();
    // Both captures are copies, because the request may still run after RunBounded has returned.
    // The request must not throw: an exception leaving a thread ends the process.
    std::thread([pending, request] {
        request();
        const std::lock_guard<std::mutex> hold(pending->mutex);
        pending->done = true;
        pending->ended.notify_all();
    }).detach();

    const auto until = std::chrono::steady_clock::now() + PrintServerTimeout();
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        // Each turn waits a few milliseconds for the request, then lets the
        // window paint; clicks and keys wait until the request is over.
        for (;;) {
            {
                // The lock ends with this block, before events are processed, so the request's
                // thread can report its end meanwhile.
                std::unique_lock<std::mutex> hold(pending->mutex);
                if (pending->ended.wait_for(hold, std::chrono::milliseconds(10), [&] { return pending->done; }))
                    return true;
            }
            // Tested after the wait, so a request that ended while events were processed still
            // counts as done, even past the deadline.
            if (std::chrono::steady_clock::now() >= until) return false;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    std::unique_lock<std::mutex> hold(pending->mutex);
    return pending->ended.wait_until(hold, until, [&] { return pending->done; });
}

std::string NoAnswerText() {
    const auto ms = PrintServerTimeout().count();
    // 10000 gives "10 s", 1500 gives "1500 ms".
    const std::string amount = ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
    return "the print server did not answer within " + amount;
}

std::string UnreachableText() {
    std::string missing;
    const Functions *cups = Load(&missing);
    if (!cups) return missing;
    // The system's reason, which the client library's own connect loses on
    // its way out: asked of the server's socket or addresses directly.
    const char *server = cups->cupsServer();
    const int timeout = static_cast<int>(PrintServerTimeout().count());
    int why = 0;
    // A server name that starts with a slash is the path of a local socket; anything else is a
    // host name.
    if (server && server[0] == '/') {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, server, sizeof address.sun_path - 1);
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) why = errno;
        if (fd >= 0) ::close(fd);
    } else {
        char port[16];
        std::snprintf(port, sizeof port, "%d", cups->ippPort());
        http_addrlist_t *addresses = cups->httpAddrGetList(server, AF_UNSPEC, port);
        // Stands as the reason when the name gives no address, since the loop then does not run.
        why = addresses ? 0 : EHOSTUNREACH;
        for (http_addrlist_t *a = addresses; a; a = a->next) {
            const int fd = ::socket(a->addr.addr.sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0) {
                why = errno;
                continue;
            }
            // 1500 ms becomes 1 s and 500000 microseconds. On Linux the send timeout bounds
            // connect too, for each address separately.
            const timeval bound{timeout / 1000, (timeout % 1000) * 1000};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
            const bool connected =
                ::connect(fd, &a->addr.addr, static_cast<socklen_t>(cups->httpAddrLength(&a->addr))) == 0;
            // Taken before close, which may change errno. The last address's failure is the one
            // told, and a success clears the earlier ones.
            why = connected ? 0 : errno;
            ::close(fd);
            if (connected) break;
        }
        cups->httpAddrFreeList(addresses);
    }
    if (why == 0) return {};
    return std::string("cannot reach the print server (") + std::strerror(why) + ")";
}

}  // namespace cupslib
