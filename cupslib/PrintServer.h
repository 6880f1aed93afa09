// Requests to the print server, bounded in time: a server that is stopped or
// hung never holds the caller longer than the bound, and a window keeps
// painting while it waits. Also the words for a server that did not answer
// or cannot be reached. Shared by the program's printer facts (platform/)
// and the engine's print queues.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace cupslib {

// How long one exchange with the print server may take: 10 s, or the
// milliseconds in TALLIMARK_PRINT_SERVER_TIMEOUT_MS (tests shorten it).
std::chrono::milliseconds PrintServerTimeout();

// Runs request on a thread of its own and waits at most PrintServerTimeout()
// for it; on the thread of Qt's event loop the loop keeps running (painting,
// timers; no user input) meanwhile. False when it did not end in time: it
// then goes on alone and must own everything it touches.
bool RunBounded(const std::function<void()> &request);

// "the print server did not answer within 10 s"
std::string NoAnswerText();
// Tries to connect: "cannot reach the print server (No such file or
// directory)" when that fails, the reason when the client library cannot be
// opened, empty when the server takes the connection.
std::string UnreachableText();

}  // namespace cupslib
