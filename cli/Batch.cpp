/*
 * Runs a batch of rulers from a tab-separated text file or standard input, one ruler a line. Each
 * line is read with a length limit, parsed into a BatchLine, checked against the outputs already
 * written, and only then handed to the caller's make function. A line that fails is reported with
 * its number and the batch goes on; the exit code tells at the end whether anything failed. The
 * register of outputs keeps one line from overwriting the batch file or an earlier line's ruler.
 */
#include "cli/Batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <vector>

#include "cli/Text.h"

namespace cli {

LineKind ParseBatchLine(std::string_view text, BatchLine &line, std::string &error) {
    // Lines are split at the line feed only, so a file with CR LF endings leaves the CR here; it
    // would otherwise end up in the last field.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    // A "#" marks a comment only as the very first character; after a leading space the line is
    // parsed as a ruler.
    if (text.find_first_not_of(" \t") == std::string_view::npos || text.front() == '#') return LineKind::Skip;
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = text.find('\t', start);
        // Neighbouring tabs give an empty field, so positions hold: "6000", "2400", "a.pdf", "",
        // "decimal" is five fields with an empty comment and imperialItem 1.
        fields.push_back(text.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    // Paths later go to system calls as C strings, which would end at the NUL and name another
    // file.
    if (text.find('\0') != std::string_view::npos) {
        error = "a NUL byte in the line";
        return LineKind::Bad;
    }
    // Empty fields at the end (a spreadsheet's trailing tabs) say nothing.
    auto blank = [](std::string_view f) { return f.find_first_not_of(' ') == std::string_view::npos; };
    while (fields.size() > 3 && blank(fields.back())) fields.pop_back();
    if (fields.size() < 3 || fields.size() > 5) {
        error =
            "expected dimension, actual length, output file, then optionally a comment and ft-in or decimal, separated "
            "by tabs; found " +
            std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields");
        return LineKind::Bad;
    }
    // -1 means the line makes no imperial choice. It is set here so that a reused BatchLine keeps
    // nothing from an earlier line.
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
    // An overlong line is still read to its line feed, so memory stays bounded and the next call
    // starts on a true line with the right number.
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
    // True for a last line without a line feed; a file that ends in a line feed yields no extra
    // empty line.
    return any;
}

}  // namespace

namespace {

// A path as one text for comparing: absolute, without "." and ".." steps or
// doubled slashes. Links are not followed; OutputRegister also compares files.
std::string CleanAbsolute(const std::string &path) {
    std::string full = path;
    if (full.empty() || full.front() != '/') {
        std::string folder(4096, '\0');
        if (::getcwd(folder.data(), folder.size())) {
            folder.resize(std::strlen(folder.c_str()));
            full = folder + "/" + path;
        }
    }
    // The steps are views into full, so full must not change from here on.
    std::vector<std::string_view> steps;
    const std::string_view view(full);
    for (std::size_t start = 0; start <= view.size();) {
        std::size_t slash = view.find('/', start);
        if (slash == std::string_view::npos) slash = view.size();
        const std::string_view step = view.substr(start, slash - start);
        if (step == "..") {
            // A ".." at the root is dropped, as the system does. For example, "/a/./b//../c" keeps
            // a, adds b, removes it again and gives "/a/c".
            if (!steps.empty()) steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        start = slash + 1;
    }
    std::string clean;
    for (std::string_view step : steps) clean += "/" + std::string(step);
    return clean.empty() ? std::string("/") : clean;
}

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    // Orders by device first, because an inode number is unique only within one device.
    bool operator<(const FileId &o) const { return device != o.device ? device < o.device : inode < o.inode; }
};

bool IdOf(const std::string &path, FileId &id) {
    struct stat st {};
    // stat follows links, so a link and its target get the same id. A file that does not exist yet
    // has none, and then only the name can be compared.
    if (::stat(path.c_str(), &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

// The outputs of the lines read so far, by name and by the file they are.
class OutputRegister {
public:
    explicit OutputRegister(const std::string &batchFile) {
        if (batchFile != "-") {
            // With standard input the path stays empty, which matches no output because
            // CleanAbsolute returns at least "/".
            batchPath_ = CleanAbsolute(batchFile);
            haveBatchId_ = IdOf(batchFile, batchId_);
        }
    }

    // Whether a line may write output; else error says why.
    bool Allows(const std::string &output, std::string &error) const {
        if (output == "-") {
            error = "standard output (\"-\") is not an output for a batch line: name a file";
            return false;
        }
        const std::string path = CleanAbsolute(output);
        FileId id;
        const bool haveId = IdOf(output, id);
        // FileId has only an ordering, so two ids are equal when neither is less than the other.
        if (path == batchPath_ || (haveId && haveBatchId_ && !(id < batchId_) && !(batchId_ < id))) {
            error = "the output file \"" + output + "\" is the batch file itself";
            return false;
        }
        // 0 stands for "no earlier line", which works because RunBatch counts lines from 1.
        long earlier = 0;
        if (const auto found = byPath_.find(path); found != byPath_.end()) earlier = found->second;
        if (haveId) {
            if (const auto found = byId_.find(id); found != byId_.end() && !earlier) earlier = found->second;
        }
        if (earlier) {
            error = "the output file \"" + output + "\" is also written by line " + std::to_string(earlier) +
                    ": one ruler a file";
            return false;
        }
        return true;
    }

    // A file made by a line, by its name and by what it is (a later line may
    // name it through a link).
    void Made(const std::string &output, long number) {
        byPath_.emplace(CleanAbsolute(output), number);
        FileId id;
        // The id can be taken only once the file exists, so Made has to be called after the ruler
        // is written.
        if (IdOf(output, id)) byId_.emplace(id, number);
    }

private:
    std::string batchPath_;
    FileId batchId_;
    bool haveBatchId_ = false;
    std::map<std::string, long> byPath_;
    std::map<FileId, long> byId_;
};

}  // namespace

// Returns 0 when no line failed and 1 when the batch file could not be read or at least one line
// failed. Skipped lines count as neither; quiet silences only the success messages.
int RunBatch(const std::string &file, const MakeRuler &make, bool quiet, std::ostream &out, std::ostream &err) {
    std::ifstream opened;
    std::istream *in = &std::cin;
    const std::string shown = Printable(file == "-" ? std::string("(standard input)") : file);
    if (file != "-") {
        struct stat st {};
        int error = 0;
        // Directories are refused up front, since opening one for reading can succeed on Linux and
        // fail only at the first read.
        if (::stat(file.c_str(), &st) != 0)
            error = errno;
        else if (S_ISDIR(st.st_mode))
            error = EISDIR;
        if (!error) {
            opened.open(file, std::ios::binary);
            if (!opened) {
                // The stream does not keep the cause: ask the system once more.
                const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
                // If this second open succeeds, the cause is no longer to be had and a general I/O
                // error stands in. O_NONBLOCK keeps the open from waiting on a pipe without a
                // writer.
                error = fd < 0 ? errno : EIO;
                if (fd >= 0) ::close(fd);
            }
        }
        if (error) {
            err << "tallimark: cannot read the batch file \"" << shown << "\": " << SystemReason(error) << '\n';
            return 1;
        }
        in = &opened;
    }
    OutputRegister outputs(file);
    int failed = 0;
    std::string text;
    bool tooLong = false;
    // The number also advances over blank, comment and bad lines, so messages give the line as an
    // editor shows it.
    for (long number = 1; NextLine(*in, text, tooLong); ++number) {
        std::string error, summary;
        BatchLine line;
        LineKind kind = LineKind::Bad;
        if (tooLong)
            error = "line longer than " + std::to_string(kMaxBatchLineBytes) + " bytes";
        else
            kind = ParseBatchLine(text, line, error);
        if (kind == LineKind::Skip) continue;
        // The order matters: Allows must pass before make writes anything. Only a made ruler is
        // registered, so a later line may still use the output name of a line that failed.
        if (kind == LineKind::Ruler && outputs.Allows(line.output, error) && make(line, summary, error)) {
            outputs.Made(line.output, number);
            if (!quiet) out << "tallimark: " << shown << ':' << number << ": " << Printable(summary) << '\n';
            continue;
        }
        ++failed;
        err << "tallimark: " << shown << ':' << number << ": " << Printable(error) << '\n';
    }
    // A normal end of input does not set bad(); a read error does, and then the lines already made
    // stay but the batch counts as failed.
    if (in->bad()) {
        err << "tallimark: cannot read the batch file \"" << shown << "\" to its end\n";
        return 1;
    }
    return failed ? 1 : 0;
}

}  // namespace cli
