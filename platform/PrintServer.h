// Requests to the print server, bounded in time, and the words for what went
// wrong with it: the requests are cupslib's, shared with the engine's print
// queues.
#pragma once

#include "cupslib/PrintServer.h"

namespace platform {

using cupslib::NoAnswerText;
using cupslib::PrintServerTimeout;
using cupslib::RunBounded;
using cupslib::UnreachableText;

// What went wrong with the print server, for the messages.
enum class ServerTrouble { None, NoSuchQueue, Unreachable, NoAnswer };

}  // namespace platform
