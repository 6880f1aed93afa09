#include "cli/Batch.h"

#include <fstream>
#include <iostream>
#include <vector>

namespace cli {

LineKind ParseBatchLine(std::string_view text, BatchLine &line, std::string &error) {
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.find_first_not_of(" \t") == std::string_view::npos || text.front() == '#') return LineKind::Skip;
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = text.find('\t', start);
        fields.push_back(text.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (text.find('\0') != std::string_view::npos) {
        error = "a NUL byte in the line";
        return LineKind::Bad;
    }
    if (fields.size() < 3 || fields.size() > 5) {
        error =
            "expected dimension, actual length, output file, then optionally a comment and ft-in or decimal, separated "
            "by tabs; found " +
            std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields");
        return LineKind::Bad;
    }
    line.imperialItem = -1;
    if (fields.size() == 5) {
        if (fields[4] == "ft-in") {
            line.imperialItem = 0;
        } else if (fields[4] == "decimal") {
            line.imperialItem = 1;
        } else {
            error = "invalid imperial choice \"" + std::string(fields[4]) + "\" (ft-in or decimal)";
            return LineKind::Bad;
        }
    }
    if (fields[2].empty()) {
        error = "no output file";
        return LineKind::Bad;
    }
    line.dimension = fields[0];
    line.actual = fields[1];
    line.output = fields[2];
    line.comment = fields.size() >= 4 ? std::string(fields[3]) : std::string();
    return LineKind::Ruler;
}

namespace {

// The next line, at most kMaxBatchLineBytes of it; too long: the rest of it
// is skipped and tooLong set. False at the end of the input.
bool NextLine(std::istream &in, std::string &line, bool &tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') return true;
        if (line.size() < kMaxBatchLineBytes)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    return any;
}

}  // namespace

int RunBatch(const std::string &file, const MakeRuler &make, bool quiet, std::ostream &out, std::ostream &err) {
    std::ifstream opened;
    std::istream *in = &std::cin;
    const std::string shown = file == "-" ? std::string("(standard input)") : file;
    if (file != "-") {
        opened.open(file, std::ios::binary);
        if (!opened) {
            err << "tallimark: cannot read the batch file \"" << file << "\"\n";
            return 1;
        }
        in = &opened;
    }
    int failed = 0;
    std::string text;
    bool tooLong = false;
    for (long number = 1; NextLine(*in, text, tooLong); ++number) {
        std::string error, summary;
        BatchLine line;
        LineKind kind = LineKind::Bad;
        if (tooLong)
            error = "line longer than " + std::to_string(kMaxBatchLineBytes) + " bytes";
        else
            kind = ParseBatchLine(text, line, error);
        if (kind == LineKind::Skip) continue;
        if (kind == LineKind::Ruler && make(line, summary, error)) {
            if (!quiet) out << "tallimark: " << shown << ':' << number << ": " << summary << '\n';
            continue;
        }
        ++failed;
        err << "tallimark: " << shown << ':' << number << ": " << error << '\n';
    }
    if (in->bad()) {
        err << "tallimark: cannot read the batch file \"" << shown << "\" to its end\n";
        return 1;
    }
    return failed ? 1 : 0;
}

}  // namespace cli
