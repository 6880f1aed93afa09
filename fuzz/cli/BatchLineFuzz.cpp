// Drives the batch file's line reader with arbitrary lines (the input up to
// its first line feed, as the file reader splits them): it takes a line,
// skips it or refuses it with a message, and a ruler's fields hold no tab or
// line break.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/Batch.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool OneField(const std::string &field) { return field.find_first_of("\t\n") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A line as the file reader hands it over: never with its line feed.
    std::string_view text(reinterpret_cast<const char *>(data), size);
    text = text.substr(0, text.find('\n'));
    cli::BatchLine line;
    std::string error;
    const cli::LineKind kind = cli::ParseBatchLine(text, line, error);
    if (kind == cli::LineKind::Bad) Check(!error.empty());
    if (kind == cli::LineKind::Ruler) {
        Check(OneField(line.dimension) && OneField(line.actual) && OneField(line.output) && OneField(line.comment));
        Check(line.imperialItem >= -1 && line.imperialItem <= 1);
    }
    return 0;
}
