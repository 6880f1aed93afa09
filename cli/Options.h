// The command line of the windowless mode: what the user asked for, read
// with GNU conventions (long options, "--opt=value" and "--opt value", unique
// prefixes, "--" ends the options). Reading only: nothing here touches the
// engine, the settings or a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class Action {
    Draw,          // one ruler into --pdf, --svg or --print
    Batch,         // --batch FILE
    ListPrinters,  // --list-printers
    Help,          // --help
    Version,       // --version
    Measure,       // --drawing FILE --measure POINTS: a length printed
};

enum class Output { None, Pdf, Svg, Print };

// The ruler's own choices. Options not given stay empty and come from the
// settings file, as in the window.
struct RulerChoices {
    std::optional<int> imperialItem;   // 0 = feet and inches, 1 = decimal feet
    std::optional<std::string> paper;  // canonical name: "A4", "Letter", "Legal", "A3"
    std::optional<bool> largeText;     // crowded numbers: true = offset, false = shrink
    std::optional<int> wording;        // imperial caption: 0 = 16ths, 1 = 32nds, 2 = 64ths, 3 = ratio
};

struct Request {
    Action action = Action::Draw;
    std::optional<std::string> dimension;
    std::optional<std::string> actual;
    std::optional<std::string> comment;
    RulerChoices choices;
    Output output = Output::None;
    std::string target;  // the file or the printer queue
    std::string batchFile;
    bool quiet = false;
    bool force = false;
    // --calibration auto (the default): a printer's stored calibration for
    // --print; none: the queue uncorrected. Files are never corrected.
    bool calibration = true;
    // On a drawing: --drawing FILE --page N, points in millimetres from the
    // page's bottom-left corner (x, y pairs), --scale TEXT.
    std::optional<std::string> drawing;
    int page = 1;
    std::vector<double> between;  // two points: their distance on the page is the actual length
    std::vector<double> measure;  // two points or more: the length along them
    std::optional<std::string> scale;
    // --fit PAPER with --between: the drawing printed fit to that paper
    // (canonical name: "A4", "Letter", "Legal", "A3"); none for 100 %.
    std::optional<std::string> fit;
};

struct ParseResult {
    bool ok = false;
    Request request;
    std::string error;  // one line, without the program name
};

// args excludes the program name.
ParseResult ParseArguments(const std::vector<std::string> &args);

// The --help text, from the same table the reader uses.
std::string HelpText();

}  // namespace cli
