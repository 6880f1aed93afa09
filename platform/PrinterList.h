// The printer queues the print system offers, by the names a print takes.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Every queue ("queue" or "queue/instance" for the user's saved sets of
// options), sorted. False with a one-line error when the print system cannot
// be asked; no queues at all is not an error.
bool ListPrinters(std::vector<std::string> &names, std::string &error);

}  // namespace platform
