// Requests to the print server, bounded in time: a server that is stopped or
// hung never holds the program longer than the bound, and a window keeps
// painting while it waits. Also the words for what went wrong.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform {

// How long one exchange with the print server may take: 10 s, or the
// milliseconds in TALLIMARK_PRINT_SERVER_TIMEOUT_MS (tests shorten it).
std::chrono::milliseconds PrintServerTimeout();

// Runs request on a thread of its own and waits at most PrintServerTimeout()
// for it; on the thread of Qt's event loop the loop keeps running (painting,
// timers; no user input) meanwhile. False when it did not end in time: it
// then goes on alone and must own everything it touches.
bool RunBounded(const std::function<void()> &request);

// What went wrong with the print server, for the messages.
enum class ServerTrouble { None, NoSuchQueue, Unreachable, NoAnswer };

// "the print server did not answer within 10 s"
std::string NoAnswerText();
// Tries to connect: "cannot reach the print server (No such file or
// directory)" when that fails, empty when the server takes the connection.
std::string UnreachableText();

}  // namespace platform
