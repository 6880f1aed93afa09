#include "platform/FontStart.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace platform {

namespace {

// Joined at exit too: a program that ends before its first text must not
// leave the reading running while the process tears down.
struct Reader {
    std::once_flag begun;
    std::thread thread;
    ~Reader() {
        if (thread.joinable()) thread.join();
    }
};

Reader &TheReader() {
    static Reader reader;
    return reader;
}

}  // namespace

void BeginReadingFonts() {
    Reader &reader = TheReader();
    // FcInit publishes its configuration atomically, so the toolkit's own
    // call later finds it made.
    std::call_once(reader.begun, [&reader] { reader.thread = std::thread([] { (void)FcInit(); }); });
}

void AwaitFonts() {
    Reader &reader = TheReader();
    if (reader.thread.joinable()) reader.thread.join();
}

}  // namespace platform
