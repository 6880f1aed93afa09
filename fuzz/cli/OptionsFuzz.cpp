// Drives the command-line option reader with arbitrary arguments: the input
// split at zero bytes, one argument each. A refused command line always says
// why; an accepted one asks for something the program does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/Options.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (size) args.push_back(current);
    if (args.size() > 64) return 0;

    const cli::ParseResult result = cli::ParseArguments(args);
    if (!result.ok) {
        Check(!result.error.empty());
        return 0;
    }
    const cli::Request &r = result.request;
    if (r.action == cli::Action::Batch) Check(!r.batchFile.empty());
    if (r.action == cli::Action::Draw && r.output != cli::Output::None)
        Check(!r.target.empty() || r.output != cli::Output::Print);
    return 0;
}
