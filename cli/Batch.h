// Several rulers at once: one ruler a line of a tab-separated file.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace cli {

struct BatchLine {
    std::string dimension;
    std::string actual;
    std::string output;
    std::string comment;    // may be empty
    int imperialItem = -1;  // a fifth field: 0 "ft-in", 1 "decimal"; -1 none (the command line's choice)
};

enum class LineKind { Ruler, Skip, Bad };

// One line (without its line feed; a trailing carriage return is dropped):
// dimension, actual, output file, an optional comment and an optional
// imperial choice ("ft-in" or "decimal", as --imperial, for this line),
// separated by tabs. Empty lines and lines starting with '#' are skipped.
LineKind ParseBatchLine(std::string_view text, BatchLine &line, std::string &error);

// Makes one ruler; false with a one-line error when it failed.
using MakeRuler = std::function<bool(const BatchLine &, std::string &summary, std::string &error)>;

// Reads file ("-": standard input) and makes every ruler in it, reporting
// each failure as "FILE:LINE: error" on err and going on. Returns 0 when all
// were made, 1 when any failed or the file cannot be read.
int RunBatch(const std::string &file, const MakeRuler &make, bool quiet, std::ostream &out, std::ostream &err);

// Lines longer than this are refused whole rather than read into memory.
inline constexpr std::size_t kMaxBatchLineBytes = 64 * 1024;

}  // namespace cli
