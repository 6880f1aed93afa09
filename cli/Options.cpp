/*
 * Turns the words of a command line into one Request, or into a one-line error. A table holds a
 * row for every long option, and the same rows serve the reader and the help text. ParseArguments
 * walks the words in order, Find resolves each name to its row, and the row's function writes the
 * value into the Request. Check runs once after the last word, because whether options fit
 * together depends on the whole set given. It also picks the action. The first failure ends the
 * reading.
 */
#include "cli/Options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <utility>

namespace cli {

namespace {

using Apply = bool (*)(Request &, std::string_view value, std::string &error);

// One row a long option: its name, the placeholder of its value (empty when
// it takes none), its line in --help and what it does to the request.
struct Option {
    std::string_view name;
    // Decides how ParseArguments reads the word: with an empty placeholder "=value" is refused,
    // otherwise a value must follow, either after "=" or as the next word.
    std::string_view value;
    std::string_view help;
    // Returns false only after filling the error, since ParseArguments hands that text back as it
    // stands.
    Apply apply;
};

// The size test comes first because std::equal with three iterators reads as many characters from
// b as a has. The casts are needed because tolower is undefined for a negative char, which a
// non-ASCII byte can be.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A value out of a fixed set of words; the error lists them.
template <typename T, std::size_t N>
bool Choose(std::string_view option, std::string_view value, const std::array<std::pair<std::string_view, T>, N> &words,
            T &out, std::string &error) {
    // On a match the table's meaning goes into out; without one, out keeps what the caller put
    // there.
    for (const auto &[word, meaning] : words) {
        if (EqualNoCase(word, value)) {
            out = meaning;
            return true;
        }
    }
    error = "invalid value \"" + std::string(value) + "\" for --" + std::string(option) + " (";
    // Joins the words as a phrase: four words give "16, 32, 64 or ratio", two give "ft-in or
    // decimal".
    for (std::size_t i = 0; i < N; ++i) {
        if (i) error += i + 1 == N ? " or " : ", ";
        error += words[i].first;
    }
    error += ")";
    return false;
}

// Shared by the three output options. A second output would overwrite the first here, so it is
// left to Check, which sees every name given, to refuse the pair. A target of "-" is stored like
// any other name.
bool SetOutput(Request &r, Output output, std::string_view option, std::string_view value, std::string &error) {
    if (value.empty()) {
        error = "option '--" + std::string(option) + "' needs a " + (output == Output::Print ? "printer" : "file") +
                " name";
        return false;
    }
    r.output = output;
    r.target = value;
    return true;
}

// "X1,Y1,X2,Y2[,...]": pairs of decimal numbers, at least two points.
bool ReadPoints(std::string_view option, std::string_view value, std::vector<double> &points, std::string &error) {
    // Each round cuts one field at the next comma, trims its spaces and must read it whole. "20,
    // 20,120,20" gives four values; "1,2,3,4," fails because an empty field follows the last
    // comma.
    points.clear();
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = value.find(',', from);
        std::string_view part =
            value.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        double v = 0;
        // from_chars takes "." as the decimal point in any locale and stops at the first character
        // it can't use. The end pointer must therefore be compared: "20mm" would otherwise pass as
        // 20. It also accepts "inf" and "nan", which is why isfinite is asked too.
        const auto done = std::from_chars(part.data(), part.data() + part.size(), v);
        if (part.empty() || done.ec != std::errc() || done.ptr != part.data() + part.size() || !std::isfinite(v)) {
            error = "invalid value \"" + std::string(value) + "\" for --" + std::string(option) +
                    " (millimetres from the page's bottom-left corner: X1,Y1,X2,Y2)";
            return false;
        }
        points.push_back(v);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    // Two points are four numbers, and an odd count means an X without its Y. Five numbers fail
    // here; six are three points, which pass for "measure" and are stopped by the next test for
    // "between".
    if (points.size() < 4 || points.size() % 2 != 0) {
        error = "--" + std::string(option) + " needs " + (option == "between" ? "two points" : "two points or more") +
                ", each X,Y in millimetres (X1,Y1,X2,Y2)";
        return false;
    }
    if (option == "between" && points.size() != 4) {
        error = "--between takes exactly two points (X1,Y1,X2,Y2)";
        return false;
    }
    return true;
}

// The numbers and flags in these tables are the codes that RulerChoices documents, so a change on
// one side needs the same change on the other.
constexpr std::array<std::pair<std::string_view, int>, 2> kImperial{{{"ft-in", 0}, {"decimal", 1}}};
constexpr std::array<std::pair<std::string_view, bool>, 2> kCrowded{{{"offset", true}, {"shrink", false}}};
constexpr std::array<std::pair<std::string_view, int>, 4> kWording{{{"16", 0}, {"32", 1}, {"64", 2}, {"ratio", 3}}};
constexpr std::array<std::pair<std::string_view, bool>, 2> kCalibration{{{"auto", true}, {"none", false}}};
// The second string is the canonical spelling. Matching ignores case, so "a4" is accepted but "A4"
// is what gets stored.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kPaper{
    {{"A4", "A4"}, {"Letter", "Letter"}, {"Legal", "Legal"}, {"A3", "A3"}}};

// Row order is the order in --help and in the list of an ambiguous prefix. A new name can make a
// prefix ambiguous that used to be unique, so adding a row may break abbreviations already in use.
const Option kOptions[] = {
    {"dimension", "LENGTH", "a dimension written on the drawing (6000, 6m, 60cm, 19' 6\")",
     [](Request &r, std::string_view v, std::string &) {
         // Lengths are kept as text and not parsed at this stage, so a malformed one passes the
         // reader. The copy matters because v only points into the caller's arguments.
         r.dimension = std::string(v);
         return true;
     }},
    {"actual", "LENGTH", "what that dimension measures on the paper (42.5, 4.25cm, 1.5\", 1 1/2\")",
     [](Request &r, std::string_view v, std::string &) {
         r.actual = std::string(v);
         return true;
     }},
    {"imperial", "ft-in|decimal", "feet-and-inches or decimal-feet ruler (entries with ' or \" only)",
     [](Request &r, std::string_view v, std::string &e) {
         // A local takes the result first, so the optional in choices is filled only by a valid
         // word and otherwise stays empty, which means "use the settings file". The starting value
         // is never stored.
         int item = 0;
         if (!Choose("imperial", v, kImperial, item, e)) return false;
         r.choices.imperialItem = item;
         return true;
     }},
    {"comment", "TEXT", "the ruler's name or comment",
     [](Request &r, std::string_view v, std::string &) {
         r.comment = std::string(v);
         return true;
     }},
    {"paper", "A4|Letter|Legal|A3", "the paper the sheet is laid on",
     [](Request &r, std::string_view v, std::string &e) {
         std::string_view paper;
         if (!Choose("paper", v, kPaper, paper, e)) return false;
         r.choices.paper = std::string(paper);
         return true;
     }},
    {"crowded", "offset|shrink", "numbers too close: offset them or make them smaller",
     [](Request &r, std::string_view v, std::string &e) {
         bool large = true;
         if (!Choose("crowded", v, kCrowded, large, e)) return false;
         r.choices.largeText = large;
         return true;
     }},
    {"wording", "16|32|64|ratio", "imperial scale caption: fractions of an inch, or the ratio",
     [](Request &r, std::string_view v, std::string &e) {
         int wording = 1;
         if (!Choose("wording", v, kWording, wording, e)) return false;
         r.choices.wording = wording;
         return true;
     }},
    {"pdf", "FILE", "write the ruler as a true-size PDF file (\"-\": standard output)",
     [](Request &r, std::string_view v, std::string &e) { return SetOutput(r, Output::Pdf, "pdf", v, e); }},
    {"svg", "FILE", "write the ruler as an SVG file in millimetres (\"-\": standard output)",
     [](Request &r, std::string_view v, std::string &e) { return SetOutput(r, Output::Svg, "svg", v, e); }},
    {"print", "QUEUE", "print the ruler at true size on a printer queue",
     [](Request &r, std::string_view v, std::string &e) { return SetOutput(r, Output::Print, "print", v, e); }},
    {"calibration", "auto|none", "with --print: the printer's stored calibration (auto) or none; files never",
     [](Request &r, std::string_view v, std::string &e) {
         // Choose can write straight into the request here: the field is a plain bool with a
         // default, and a refused word leaves it untouched.
         return Choose("calibration", v, kCalibration, r.calibration, e);
     }},
    {"force", "", "print even where the printable area cuts the ruler",
     [](Request &r, std::string_view, std::string &) {
         r.force = true;
         return true;
     }},
    {"quiet", "", "say nothing when all went well",
     [](Request &r, std::string_view, std::string &) {
         r.quiet = true;
         return true;
     }},
    {"drawing", "FILE", "a drawing (PDF, PNG, JPEG, TIFF) to measure on or make a ruler for",
     [](Request &r, std::string_view v, std::string &e) {
         if (v.empty()) {
             e = "option '--drawing' needs a file name";
             return false;
         }
         r.drawing = std::string(v);
         return true;
     }},
    {"page", "N", "with --drawing: the page (1 for the first; the default)",
     [](Request &r, std::string_view v, std::string &e) {
         int page = 0;
         const auto done = std::from_chars(v.data(), v.data() + v.size(), page);
         // The whole value must be a number of at least 1: "2x" stops before the end, "0" is too
         // small, and a number too big for int sets done.ec. Whether the drawing has that many
         // pages is not known here.
         if (v.empty() || done.ec != std::errc() || done.ptr != v.data() + v.size() || page < 1) {
             e = "invalid value \"" + std::string(v) + "\" for --page (a page number: 1, 2, ...)";
             return false;
         }
         r.page = page;
         return true;
     }},
    {"between", "X1,Y1,X2,Y2", "with --drawing and --dimension: the dimension's ends on the page, in mm",
     [](Request &r, std::string_view v, std::string &e) { return ReadPoints("between", v, r.between, e); }},
    {"fit", "A4|Letter|Legal|A3", "with --between: the drawing printed fit to this paper",
     [](Request &r, std::string_view v, std::string &e) {
         // Accepts the same four words as --paper but is stored apart from it: this is the paper
         // the drawing is printed on, the other the paper the ruler sheet is laid on.
         std::string_view paper;
         if (!Choose("fit", v, kPaper, paper, e)) return false;
         r.fit = std::string(paper);
         return true;
     }},
    {"measure", "X1,Y1,X2,Y2[,...]", "with --drawing: print the length along these points (mm on the page)",
     [](Request &r, std::string_view v, std::string &e) { return ReadPoints("measure", v, r.measure, e); }},
    {"scale", "SCALE", "with --measure: the drawing's scale (1:100, 1/4\"=1', 1\"=20')",
     [](Request &r, std::string_view v, std::string &) {
         r.scale = std::string(v);
         return true;
     }},
    {"batch", "FILE", "make one ruler a line of FILE (\"-\": standard input)",
     [](Request &r, std::string_view v, std::string &e) {
         if (v.empty()) {
             e = "option '--batch' needs a file name";
             return false;
         }
         r.batchFile = v;
         return true;
     }},
    {"list-printers", "", "list the printer queues, one a line",
     [](Request &, std::string_view, std::string &) { return true; }},
    {"help", "", "show this help and exit", [](Request &, std::string_view, std::string &) { return true; }},
    {"version", "", "show the version and exit", [](Request &, std::string_view, std::string &) { return true; }},
};

// The row for "--name" (exact, else the one option the prefix starts).
const Option *Find(std::string_view name, std::string &error) {
    // An exact name is tried before any prefix, so an option can be reached by its full name even
    // if a longer name begins with it.
    for (const Option &o : kOptions)
        if (o.name == name) return &o;
    // "--me" leaves only "measure" and is accepted; "--p" leaves paper, pdf, print and page and is
    // reported as ambiguous.
    std::vector<const Option *> candidates;
    for (const Option &o : kOptions)
        if (o.name.starts_with(name)) candidates.push_back(&o);
    // An empty name comes from a word such as "--=x". Every row starts with the empty prefix, so
    // it is reported as unrecognized instead of listing the whole table.
    if (candidates.size() == 1 && !name.empty()) return candidates.front();
    if (candidates.empty() || name.empty()) {
        error = "unrecognized option '--" + std::string(name) + "'";
    } else {
        error = "option '--" + std::string(name) + "' is ambiguous; possibilities:";
        for (const Option *o : candidates) error += " '--" + std::string(o->name) + "'";
    }
    return nullptr;
}

// Which options belong to which action: anything else given with it is a mistake.
bool Check(Request &r, const std::set<std::string_view> &given, std::string &error) {
    // Asks what was typed, not what the request holds. Only this tells an explicit "--page 1" from
    // the default page 1.
    auto has = [&](std::string_view name) { return given.count(name) != 0; };
    // Help, then version, win over everything below, so conflicting options beside them are not
    // reported. A bad value still is, because values are applied before this runs.
    if (has("help")) {
        r.action = Action::Help;
        return true;
    }
    if (has("version")) {
        r.action = Action::Version;
        return true;
    }
    static constexpr std::string_view kOutputs[] = {"pdf", "svg", "print"};
    // Filled in the order of kOutputs, not in the order typed. Past the next test it holds one
    // name at most, so outputs[0] is the output given.
    std::vector<std::string_view> outputs;
    for (std::string_view o : kOutputs)
        if (has(o)) outputs.push_back(o);
    if (outputs.size() > 1) {
        error = "--" + std::string(outputs[0]) + " and --" + std::string(outputs[1]) +
                " cannot be given together: one output a run";
        return false;
    }
    if (has("list-printers")) {
        // The set is sorted, so the option named in the error is the first in alphabetical order,
        // not the first typed.
        for (std::string_view name : given) {
            if (name != "list-printers" && name != "quiet") {
                error = "--list-printers cannot be given with --" + std::string(name);
                return false;
            }
        }
        r.action = Action::ListPrinters;
        return true;
    }
    if (!has("drawing")) {
        for (std::string_view name : {"page", "between", "measure", "scale", "fit"}) {
            if (has(name)) {
                error = "--" + std::string(name) + " needs --drawing FILE";
                return false;
            }
        }
    } else {
        // Refusing --batch here means that the batch branch further down is reached only without a
        // drawing.
        for (std::string_view name : {"batch", "actual"}) {
            if (has(name)) {
                error = "--" + std::string(name) + " cannot be given with --drawing" +
                        (name == "actual" ? ": the page distance between the points is the actual length" : "");
                return false;
            }
        }
        if (!has("between") && !has("measure")) {
            error = "--drawing needs --between (with --dimension) or --measure";
            return false;
        }
        // This test and the next make --between and --dimension a pair on a drawing: neither is
        // accepted without the other.
        if (has("between") && !has("dimension")) {
            error = "missing --dimension (the dimension written between the two points)";
            return false;
        }
        if (has("dimension") && !has("between")) {
            error = "--dimension with --drawing needs --between (the dimension's ends on the page)";
            return false;
        }
        // --measure may come with the pair --between and --dimension, which then supplies the
        // scale; that is why --scale is refused beside it. The branch returns before the output
        // test at the end, since a measurement writes no ruler.
        if (has("measure")) {
            if (has("fit")) {
                error = "--fit is for a ruler made with --between; --measure measures the page itself";
                return false;
            }
            if (has("scale") && has("between")) {
                error = "--scale and --between cannot be given together: one scale a measurement";
                return false;
            }
            if (!outputs.empty()) {
                error = "--measure prints a length; --" + std::string(outputs[0]) + " cannot be given with it";
                return false;
            }
            r.action = Action::Measure;
            return true;
        }
        if (has("scale")) {
            error = "--scale is for --measure; a ruler's scale comes from --between and --dimension";
            return false;
        }
    }
    if (has("batch")) {
        // Each line brings its own lengths, comment and output file.
        for (std::string_view name : {"dimension", "actual", "comment", "pdf", "svg", "print"}) {
            // Options that are not in this list, such as --paper or --imperial, apply to the whole
            // run. --imperial is the fallback for lines whose own imperial field is absent.
            if (has(name)) {
                error = "--" + std::string(name) + " cannot be given with --batch: each line of the file gives it";
                return false;
            }
        }
        r.action = Action::Batch;
        return true;
    }
    // Only a ruler without a drawing can fail here, as a drawing that got this far has its
    // dimension.
    if (!r.dimension) {
        error = "missing --dimension (the dimension written on the drawing)";
        return false;
    }
    // With a drawing --actual was refused above, and the distance between the two points takes its
    // place.
    if (!r.actual && !r.drawing) {
        error = "missing --actual (the length it measures on the paper)";
        return false;
    }
    if (r.output == Output::None) {
        error = "missing an output: --pdf FILE, --svg FILE or --print QUEUE";
        return false;
    }
    r.action = Action::Draw;
    return true;
}

}  // namespace

// result.ok starts as false, so each early return reports a failure with the error already set;
// only Check can turn it true.
ParseResult ParseArguments(const std::vector<std::string> &args) {
    ParseResult result;
    Request &r = result.request;
    // Holds the names from the table, not the words typed. "--dim 5 --dimension 6" is therefore
    // caught as the same option given twice, and the views don't depend on args.
    std::set<std::string_view> given;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // No input is positional, so a bare word is an error, and so is a lone "-" unless it was
        // taken as an option's value. After "--" any further word fails here, so "--" can only
        // come last.
        if (optionsEnded || !arg.starts_with("-") || arg == "-") {
            result.error = "unexpected argument \"" + arg + "\" (every input is given by an option)";
            return result;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!arg.starts_with("--")) {
            result.error = "unrecognized option '" + arg + "' (options are long: --help lists them)";
            return result;
        }
        // Only the first "=" splits the word, so a value may contain more of them: --scale=1/4"=1'
        // gives the name "scale" and the value 1/4"=1'.
        const std::size_t equals = arg.find('=');
        const std::string_view name =
            std::string_view(arg).substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const Option *option = Find(name, result.error);
        if (!option) return result;
        if (!given.insert(option->name).second) {
            result.error = "option '--" + std::string(option->name) + "' given twice";
            return result;
        }
        // A view into args, valid only as long as they are. Taking the next word also advances i,
        // so that word isn't read again as an option: "--pdf --quiet" writes to a file named
        // "--quiet".
        std::string_view value;
        if (option->value.empty()) {
            if (equals != std::string::npos) {
                result.error = "option '--" + std::string(option->name) + "' doesn't allow an argument";
                return result;
            }
        } else if (equals != std::string::npos) {
            // "--pdf=" gives an empty value, which is not the same as a missing one: it goes on to
            // the row's function, and that decides whether to refuse it.
            value = std::string_view(arg).substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // "--opt value": the next word is the value, even when it starts with "-".
            value = args[++i];
        } else {
            result.error = "option '--" + std::string(option->name) + "' requires an argument";
            return result;
        }
        // Runs as each word is read, so the first bad value from the left is reported before any
        // conflict between options.
        if (!option->apply(r, value, result.error)) return result;
    }
    result.ok = Check(r, given, result.error);
    return result;
}

std::string HelpText() {
    std::string text =
        "Usage: tallimark --dimension LENGTH --actual LENGTH [OPTION]... (--pdf FILE | --svg FILE | --print QUEUE)\n"
        "       tallimark --batch FILE [OPTION]...\n"
        "       tallimark --drawing FILE [--page N] --between X1,Y1,X2,Y2 --dimension LENGTH [OPTION]... (--pdf FILE | "
        "...)\n"
        "       tallimark --drawing FILE [--page N] --measure X1,Y1,X2,Y2[,...] [--scale SCALE]\n"
        "       tallimark --list-printers\n"
        "Make a true-to-scale ruler for a drawing without opening the window: the same\n"
        "ruler the New Ruler dialog makes. Without options the window opens.\n"
        "Options not given come from the settings file, as in the window.\n\n";
    // The widest "name value" pair sets the help column; the added 1 is the space between the two.
    std::size_t width = 0;
    for (const Option &o : kOptions)
        width = std::max(width, o.name.size() + (o.value.empty() ? 0 : o.value.size() + 1));
    for (const Option &o : kOptions) {
        std::string left = "--" + std::string(o.name);
        if (!o.value.empty()) left += " " + std::string(o.value);
        // left also holds the two dashes, so width + 4 leaves at least two spaces and the unsigned
        // subtraction can't wrap. The widest row, measure, has width 25 and left 27, which gives 2
        // spaces; "--pdf FILE" has 10 characters and gets 19.
        text += "  " + left + std::string(width + 4 - left.size(), ' ') + std::string(o.help) + "\n";
    }
    // The usage lines, limits and examples are fixed text. A new row shows up in the option list
    // by itself, but these paragraphs have to be kept in step by hand.
    text +=
        "\nA batch FILE has one ruler a line: dimension, actual length, output file, then\n"
        "optionally a comment and ft-in or decimal (this line's --imperial), separated by\n"
        "tabs. Output files ending in .svg are SVG, others PDF. Empty lines and lines\n"
        "starting with # are skipped; two lines may not write the same file.\n\n"
        "A LENGTH is read whole or refused: mm (6000), cm, m, feet ' and inches \"\n"
        "(19' 6\", 1 1/2\"). Scales run from 1:0.01 to 1:2500 (1:762 imperial).\n\n"
        "On a drawing, points are millimetres from the page's bottom-left corner, the\n"
        "page shown upright. --between makes the ruler the New Ruler dialog makes for\n"
        "the dimension and the page distance between the points; with --fit, the\n"
        "distance on the drawing printed fit to that paper (its printable area, 5 mm\n"
        "margins), as the window's \"Printed fit to\" makes it. --measure prints the\n"
        "length in the scale's units: --scale, else the scale the drawing carries there.\n\n"
        "Exit status: 0 done, 1 refused or failed (scale out of range, output not\n"
        "writable, printer refused, any batch line failed), 2 usage error.\n\n"
        "Examples:\n"
        "  tallimark --dimension 6000 --actual 42.5 --pdf ruler.pdf\n"
        "  tallimark --dimension \"19' 6\\\"\" --actual '1 1/2\"' --imperial ft-in --svg ruler.svg\n"
        "  tallimark --dimension 10\\' --actual 1\\\" --imperial decimal --comment \"Site plan\" --print office\n"
        "  tallimark --dimension 12000 --actual 40 --paper A3 --pdf long-ruler.pdf\n"
        "  tallimark --batch rulers.tsv --quiet\n"
        "  tallimark --drawing plan.pdf --page 1 --between 20,20,120,20 --dimension 5000 --pdf ruler.pdf\n"
        "  tallimark --drawing plan.pdf --measure 20,20,120,20,120,80 --scale 1:50\n";
    return text;
}

}  // namespace cli
