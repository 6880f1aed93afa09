// The command line as read: every option, its forms and its errors, as one
// table of argument lists and what they must give.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/Batch.h"
#include "cli/Options.h"
#include "cli/Text.h"
#include "settings/Paper.h"

using cli::Action;
using cli::Output;

namespace {

// The two lengths a plain ruler needs, with no output named. The table of refused lines passes it
// as it is for "no_output"; the other cases add to it through With.
const std::vector<std::string> kRuler = {"--dimension", "6000", "--actual", "42.5"};

// Puts extra after the two lengths, in the order given. The order counts: in With({"--", "--pdf",
// "r.pdf"}) the option must still follow the double dash, and With({"--dimension", "5"}) makes a
// second --dimension, which is how the "given twice" cases come about.
std::vector<std::string> With(std::vector<std::string> extra) {
    // Works on a copy, so one case's options cannot leak into the next.
    std::vector<std::string> args = kRuler;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Every paper, written in any case, reaches the paper setting's own key: the
// command line's names and the settings file's values must not drift apart.
struct PaperWord {
    // Also the end of the test's name, so it may hold letters, digits and underscores and must be
    // unique in the table; "letter" and "Letter" count as two names.
    const char *word;
    settings::PaperSize paper;
};

class PaperWords : public ::testing::TestWithParam<PaperWord> {};

// Goes the whole way round: the word typed becomes the string in choices.paper, and
// settings::FromKey turns that string back into a paper. Comparing the enum at the end means a
// name known to one side but not the other fails here. The --pdf option is there because a ruler
// without an output is refused.
TEST_P(PaperWords, ReadAsTheSettingsKey) {
    const cli::ParseResult r = cli::ParseArguments(With({"--paper", GetParam().word, "--pdf", "r.pdf"}));
    // Asserted rather than expected, as are the next two checks: each later line reads what the
    // one before has shown to be there, and an empty optional must not be dereferenced.
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(r.request.choices.paper);
    const std::optional<settings::PaperSize> paper = settings::FromKey(*r.request.choices.paper);
    ASSERT_TRUE(paper) << *r.request.choices.paper;
    EXPECT_EQ(*paper, GetParam().paper);
}

// The word itself names the test. "LEGAL" and "a3" differ in case from the names in the error
// messages (Legal, A3), so they show that case is ignored both up and down.
INSTANTIATE_TEST_SUITE_P(Options, PaperWords,
                         ::testing::Values(PaperWord{"A4", settings::PaperSize::A4},
                                           PaperWord{"letter", settings::PaperSize::Letter},
                                           PaperWord{"Letter", settings::PaperSize::Letter},
                                           PaperWord{"LEGAL", settings::PaperSize::Legal},
                                           PaperWord{"a3", settings::PaperSize::A3}),
                         [](const auto &info) { return std::string(info.param.word); });

// A command line that must be read without error, with its own check of the request. The arguments
// are already split, as main would receive them, so no shell quoting plays a part.
struct Accepted {
    const char *name;
    std::vector<std::string> args;
    // A plain function pointer, so the lambdas in the table must capture nothing; everything they
    // compare has to come from the request or be written in the lambda.
    void (*check)(const cli::Request &);
};

class AcceptedLines : public ::testing::TestWithParam<Accepted> {};

// The check runs only after the line has been accepted, so a refused line fails with the parser's
// message instead of with a string of wrong fields.
TEST_P(AcceptedLines, ReadAsMeant) {
    const cli::ParseResult r = cli::ParseArguments(GetParam().args);
    ASSERT_TRUE(r.ok) << r.error;
    GetParam().check(r.request);
}

// Each case lists the fields that matter to it, and the first also pins down what the request
// holds when nothing else is given. The case name becomes the end of the test's name, so it must
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, AcceptedLines,
    ::testing::Values(Accepted{"pdf_separate_value", With({"--pdf", "r.pdf"}),
                               [](const cli::Request &r) {
                                   // No option asks for drawing: it is the action left when none
                                   // of help, version, list, batch or measure is asked for.
                                   EXPECT_EQ(r.action, Action::Draw);
                                   // Lengths are kept as the text typed. The parser does not turn
                                   // them into numbers, which is why "-5" and "19' 6\"" get
                                   // through it unchanged in the cases below.
                                   EXPECT_EQ(*r.dimension, "6000");
                                   EXPECT_EQ(*r.actual, "42.5");
                                   EXPECT_EQ(r.output, Output::Pdf);
                                   // One field serves each kind of output: a file name for PDF and
                                   // SVG, a queue name for printing. Read it together with output.
                                   EXPECT_EQ(r.target, "r.pdf");
                                   // Not given differs from given but empty: "empty_comment" below
                                   // must yield a comment that is present and is the empty string.
                                   EXPECT_FALSE(r.comment);
                                   // Tests whether each choice is present, not what it is. A
                                   // choice of item 0 or of false would still count as given, so
                                   // these must be unset when the option is left out.
                                   EXPECT_FALSE(r.choices.imperialItem || r.choices.paper || r.choices.largeText ||
                                                r.choices.wording);
                                   EXPECT_FALSE(r.quiet || r.force);
                                   EXPECT_TRUE(r.calibration) << "a printer's calibration is used unless refused";
                               }},
                      Accepted{"equals_forms",
                               {"--dimension=19' 6\"", "--actual=1 1/2\"", "--svg=r.svg", "--comment=a=b"},
                               [](const cli::Request &r) {
                                   // The inner space and the inch mark belong to the value, as all
                                   // the text after the equals sign is taken.
                                   EXPECT_EQ(*r.dimension, "19' 6\"");
                                   EXPECT_EQ(*r.actual, "1 1/2\"");
                                   EXPECT_EQ(r.output, Output::Svg);
                                   EXPECT_EQ(*r.comment, "a=b");  // only the first '=' splits
                               }},
                      Accepted{"value_starting_with_dash",
                               {"--dimension", "-5", "--actual", "1", "--pdf", "-"},
                               [](const cli::Request &r) {
                                   // The argument after an option that takes a value is that
                                   // value, even when it begins with a dash; it is not looked up
                                   // as an option.
                                   EXPECT_EQ(*r.dimension, "-5");
                                   // Here the dash is the value of --pdf. Standing alone, the same
                                   // dash is refused as an unexpected argument ("lone_dash").
                                   EXPECT_EQ(r.target, "-");
                               }},
                      Accepted{"print_force_quiet", With({"--print", "office", "--force", "--quiet"}),
                               [](const cli::Request &r) {
                                   EXPECT_EQ(r.output, Output::Print);
                                   EXPECT_EQ(r.target, "office");
                                   EXPECT_TRUE(r.force);
                                   EXPECT_TRUE(r.quiet);
                               }},
                      Accepted{"print_uncalibrated", With({"--print", "office", "--calibration", "none"}),
                               [](const cli::Request &r) { EXPECT_FALSE(r.calibration); }},
                      Accepted{"print_calibrated", With({"--print", "office", "--calibration=AUTO"}),
                               [](const cli::Request &r) { EXPECT_TRUE(r.calibration); }},
                      Accepted{"choices",
                               With({"--imperial", "decimal", "--paper", "letter", "--crowded", "shrink", "--wording",
                                     "ratio", "--pdf", "r.pdf"}),
                               [](const cli::Request &r) {
                                   // An item number: ft-in is 0 and decimal is 1. The fifth field
                                   // of a batch line uses the same numbers.
                                   EXPECT_EQ(*r.choices.imperialItem, 1);
                                   EXPECT_EQ(*r.choices.paper, "Letter");  // any case in, the canonical name out
                                   // The two words become a yes or no: shrink gives false, offset
                                   // gives true.
                                   EXPECT_FALSE(*r.choices.largeText);
                                   // Counts along the list 16, 32, 64, ratio from 0, so 16 gives
                                   // 0, 64 gives 2 and ratio gives 3. Reordering that list would
                                   // change what these numbers mean.
                                   EXPECT_EQ(*r.choices.wording, 3);
                               }},
                      Accepted{
                          "other_choices",
                          With({"--imperial=ft-in", "--crowded=offset", "--wording=16", "--paper=A3", "--pdf=r.pdf"}),
                          [](const cli::Request &r) {
                              // Zero is a real choice here and must not be taken for "not given";
                              // the same holds for wording below.
                              EXPECT_EQ(*r.choices.imperialItem, 0);
                              EXPECT_TRUE(*r.choices.largeText);
                              EXPECT_EQ(*r.choices.wording, 0);
                              EXPECT_EQ(*r.choices.paper, "A3");
                          }},
                      Accepted{"wording_64", With({"--wording", "64", "--pdf", "r.pdf"}),
                               [](const cli::Request &r) { EXPECT_EQ(*r.choices.wording, 2); }},
                      Accepted{"unique_prefixes",
                               {"--dim", "6000", "--act", "42.5", "--pd", "r.pdf", "--q"},
                               [](const cli::Request &r) {
                                   // A shortened name works while just one option starts with it:
                                   // "--pd" fits --pdf alone, but "--p" also fits --paper, --print
                                   // and --page and is refused. A new option starting with
                                   // "--dim", "--act", "--pd" or "--q" would break this case.
                                   EXPECT_EQ(*r.dimension, "6000");
                                   EXPECT_EQ(r.output, Output::Pdf);
                                   EXPECT_TRUE(r.quiet);
                               }},
                      Accepted{"empty_comment", With({"--comment", "", "--pdf", "r.pdf"}),
                               [](const cli::Request &r) { EXPECT_EQ(*r.comment, ""); }},
                      Accepted{"double_dash_at_end", With({"--pdf", "r.pdf", "--"}),
                               [](const cli::Request &r) { EXPECT_EQ(r.action, Action::Draw); }},
                      Accepted{"help_wins",
                               {"--pdf", "r.pdf", "--help"},
                               [](const cli::Request &r) { EXPECT_EQ(r.action, Action::Help); }},
                      Accepted{"version",
                               {"--version"},
                               [](const cli::Request &r) { EXPECT_EQ(r.action, Action::Version); }},
                      Accepted{"list_printers",
                               {"--list-printers", "--quiet"},
                               [](const cli::Request &r) { EXPECT_EQ(r.action, Action::ListPrinters); }},
                      Accepted{"batch",
                               {"--batch", "rulers.tsv", "--imperial", "decimal", "--quiet"},
                               [](const cli::Request &r) {
                                   // Batch needs neither lengths nor an output on the command
                                   // line, since the lines of the file give them; --dimension and
                                   // --pdf beside it are refused. A choice such as --imperial is
                                   // still accepted.
                                   EXPECT_EQ(r.action, Action::Batch);
                                   EXPECT_EQ(r.batchFile, "rulers.tsv");
                                   EXPECT_EQ(*r.choices.imperialItem, 1);
                               }},
                      Accepted{"batch_from_standard_input",
                               {"--batch=-"},
                               [](const cli::Request &r) { EXPECT_EQ(r.batchFile, "-"); }},
                      Accepted{"ruler_for_a_drawing",
                               {"--drawing", "plan.pdf", "--page", "2", "--between", "10,20.5, 110,20.5", "--dimension",
                                "5000", "--pdf", "r.pdf"},
                               [](const cli::Request &r) {
                                   // Still a ruler, though --actual is missing: the two points
                                   // stand in for it. From 10,20.5 to 110,20.5 is 100 mm on the
                                   // page.
                                   EXPECT_EQ(r.action, Action::Draw);
                                   EXPECT_EQ(*r.drawing, "plan.pdf");
                                   EXPECT_EQ(r.page, 2);
                                   // A flat list of X and Y in turn, in the order typed. The blank
                                   // after the second comma is accepted. Exact comparison works
                                   // because 20.5 has an exact binary form.
                                   EXPECT_EQ(r.between, (std::vector<double>{10, 20.5, 110, 20.5}));
                                   // The parser leaves the length unset and does not work it out
                                   // from the points, so code that draws must look at between when
                                   // a drawing is given.
                                   EXPECT_FALSE(r.actual);
                               }},
                      Accepted{"measure_with_scale",
                               {"--drawing=plan.pdf", "--measure=0,0,3,4,3,10", "--scale=1/4\"=1'"},
                               [](const cli::Request &r) {
                                   EXPECT_EQ(r.action, Action::Measure);
                                   // The first page is used when --page is left out. Pages count
                                   // from 1, and 0 is refused.
                                   EXPECT_EQ(r.page, 1);
                                   // Three points are accepted here, where --between takes exactly
                                   // two. No length is computed yet.
                                   EXPECT_EQ(r.measure, (std::vector<double>{0, 0, 3, 4, 3, 10}));
                                   // The value has an equals sign of its own, kept because the
                                   // split is made at the first one, right after the option's
                                   // name.
                                   EXPECT_EQ(*r.scale, "1/4\"=1'");
                               }},
                      Accepted{
                          "measure_with_the_scale_of_two_points",
                          {"--drawing", "p.png", "--measure", "0,0,1,1", "--between", "0,0,10,0", "--dimension", "1m"},
                          [](const cli::Request &r) { EXPECT_EQ(r.action, Action::Measure); }}),
    [](const auto &info) { return std::string(info.param.name); });

// A command line that must be refused, with the message it must give.
struct Refused {
    const char *name;
    std::vector<std::string> args;
    const char *error;  // the whole one-line message
};

class RefusedLines : public ::testing::TestWithParam<Refused> {};

// The message is compared in full, so a change of wording in the parser needs the same change in
// the table.
TEST_P(RefusedLines, OneLineNamingCauseAndInput) {
    const cli::ParseResult r = cli::ParseArguments(GetParam().args);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, GetParam().error);
}

// Some cases also fix which complaint comes first. "calibration_word" and "fit_unknown_paper" name
// no output, yet the bad value is reported; "between_three_points" also lacks --dimension, yet the
// count of points is. Shortened options are reported by their full name: "--dim" given again is
// called '--dimension'. The possibilities for "--p" come in a fixed order that is not
// alphabetical. A "nan" is refused like any text that is not a number, and "1,2,3" gets the same
// message as a single point.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedLines,
    ::testing::Values(
        Refused{"unknown_option", With({"--colour", "red"}), "unrecognized option '--colour'"},
        Refused{"calibration_word", With({"--calibration", "off"}),
                "invalid value \"off\" for --calibration (auto or none)"},
        Refused{"short_option", {"-d", "6000"}, "unrecognized option '-d' (options are long: --help lists them)"},
        Refused{"ambiguous_prefix",
                {"--p", "x"},
                "option '--p' is ambiguous; possibilities: '--paper' '--pdf' '--print' '--page'"},
        Refused{"positional", With({"ruler.pdf"}),
                "unexpected argument \"ruler.pdf\" (every input is given by an option)"},
        Refused{"after_double_dash", With({"--", "--pdf", "r.pdf"}),
                "unexpected argument \"--pdf\" (every input is given by an option)"},
        Refused{"lone_dash", {"-"}, "unexpected argument \"-\" (every input is given by an option)"},
        Refused{"missing_value", {"--dimension"}, "option '--dimension' requires an argument"},
        Refused{"value_on_flag", With({"--quiet=yes"}), "option '--quiet' doesn't allow an argument"},
        Refused{"given_twice", With({"--dimension", "5"}), "option '--dimension' given twice"},
        Refused{"prefix_given_twice", With({"--dim", "5"}), "option '--dimension' given twice"},
        Refused{"bad_imperial", With({"--imperial", "feet", "--pdf", "r.pdf"}),
                "invalid value \"feet\" for --imperial (ft-in or decimal)"},
        Refused{"bad_paper", With({"--paper", "A5", "--pdf", "r.pdf"}),
                "invalid value \"A5\" for --paper (A4, Letter, Legal or A3)"},
        Refused{"bad_crowded", With({"--crowded", "hide"}), "invalid value \"hide\" for --crowded (offset or shrink)"},
        Refused{"bad_wording", With({"--wording", "8"}), "invalid value \"8\" for --wording (16, 32, 64 or ratio)"},
        Refused{"empty_pdf", With({"--pdf="}), "option '--pdf' needs a file name"},
        Refused{"empty_svg", With({"--svg", ""}), "option '--svg' needs a file name"},
        Refused{"empty_queue", With({"--print="}), "option '--print' needs a printer name"},
        Refused{"empty_batch", {"--batch="}, "option '--batch' needs a file name"},
        Refused{"two_outputs", With({"--pdf", "r.pdf", "--svg", "r.svg"}),
                "--pdf and --svg cannot be given together: one output a run"},
        Refused{"no_dimension",
                {"--actual", "42.5", "--pdf", "r.pdf"},
                "missing --dimension (the dimension written on the drawing)"},
        Refused{"no_actual",
                {"--dimension", "6000", "--pdf", "r.pdf"},
                "missing --actual (the length it measures on the paper)"},
        Refused{"no_output", kRuler, "missing an output: --pdf FILE, --svg FILE or --print QUEUE"},
        Refused{"list_printers_with_more",
                {"--list-printers", "--pdf", "r.pdf"},
                "--list-printers cannot be given with --pdf"},
        Refused{"batch_with_dimension",
                {"--batch", "b.tsv", "--dimension", "6000"},
                "--dimension cannot be given with --batch: each line of the file gives it"},
        Refused{"page_without_drawing", With({"--page", "2", "--pdf", "r.pdf"}), "--page needs --drawing FILE"},
        Refused{
            "drawing_alone", {"--drawing", "plan.pdf"}, "--drawing needs --between (with --dimension) or --measure"},
        Refused{"drawing_with_actual",
                {"--drawing", "plan.pdf", "--between", "0,0,1,1", "--dimension", "5", "--actual", "5"},
                "--actual cannot be given with --drawing: the page distance between the points is the actual length"},
        Refused{"between_without_dimension",
                {"--drawing", "plan.pdf", "--between", "0,0,1,1", "--pdf", "r.pdf"},
                "missing --dimension (the dimension written between the two points)"},
        Refused{"between_three_points",
                {"--drawing", "plan.pdf", "--between", "0,0,1,1,2,2"},
                "--between takes exactly two points (X1,Y1,X2,Y2)"},
        Refused{"measure_one_point",
                {"--drawing", "plan.pdf", "--measure", "1,2"},
                "--measure needs two points or more, each X,Y in millimetres (X1,Y1,X2,Y2)"},
        Refused{"measure_odd_numbers",
                {"--drawing", "plan.pdf", "--measure", "1,2,3"},
                "--measure needs two points or more, each X,Y in millimetres (X1,Y1,X2,Y2)"},
        Refused{
            "measure_not_numbers",
            {"--drawing", "plan.pdf", "--measure", "1,2,3,4mm"},
            "invalid value \"1,2,3,4mm\" for --measure (millimetres from the page's bottom-left corner: X1,Y1,X2,Y2)"},
        Refused{
            "measure_nan",
            {"--drawing", "plan.pdf", "--measure", "1,2,nan,4"},
            "invalid value \"1,2,nan,4\" for --measure (millimetres from the page's bottom-left corner: X1,Y1,X2,Y2)"},
        Refused{"measure_empty_part",
                {"--drawing", "plan.pdf", "--measure", "1,,3,4"},
                "invalid value \"1,,3,4\" for --measure (millimetres from the page's bottom-left corner: X1,Y1,X2,Y2)"},
        Refused{"measure_with_output",
                {"--drawing", "plan.pdf", "--measure", "1,2,3,4", "--pdf", "r.pdf"},
                "--measure prints a length; --pdf cannot be given with it"},
        Refused{"fit_without_drawing", With({"--fit", "A3", "--pdf", "r.pdf"}), "--fit needs --drawing FILE"},
        Refused{"fit_unknown_paper",
                {"--drawing", "plan.pdf", "--between", "1,1,2,2", "--dimension", "100", "--fit", "A0"},
                "invalid value \"A0\" for --fit (A4, Letter, Legal or A3)"},
        Refused{"fit_with_measure",
                {"--drawing", "plan.pdf", "--measure", "1,2,3,4", "--fit", "A3"},
                "--fit is for a ruler made with --between; --measure measures the page itself"},
        Refused{"bad_page",
                {"--drawing", "plan.pdf", "--page", "0", "--measure", "1,2,3,4"},
                "invalid value \"0\" for --page (a page number: 1, 2, ...)"},
        Refused{
            "scale_for_a_ruler",
            {"--drawing", "plan.pdf", "--between", "0,0,1,1", "--dimension", "5", "--scale", "1:5", "--pdf", "r.pdf"},
            "--scale is for --measure; a ruler's scale comes from --between and --dimension"},
        Refused{"batch_with_output",
                {"--batch", "b.tsv", "--pdf", "r.pdf"},
                "--pdf cannot be given with --batch: each line of the file gives it"}),
    [](const auto &info) { return std::string(info.param.name); });

// Looks for each text anywhere in the help, so the layout and the descriptions may change freely,
// but not the spelling of an option together with its value.
TEST(Help, ListsEveryOptionWithExamples) {
    const std::string help = cli::HelpText();
    // Written out by hand: an option added to the parser is checked here only once it is added to
    // this list.
    for (const char *option :
         {"--dimension LENGTH", "--actual LENGTH", "--imperial ft-in|decimal", "--comment TEXT",
          "--paper A4|Letter|Legal|A3", "--crowded offset|shrink", "--wording 16|32|64|ratio", "--pdf FILE",
          "--svg FILE", "--print QUEUE", "--calibration auto|none", "--force", "--quiet", "--batch FILE",
          "--list-printers", "--help", "--version", "Examples:", "Exit status"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

// One line of a batch file and what it must split into. The four texts and the item number are
// compared only for a Ruler line; Skip and Bad cases leave them empty.
struct BatchCase {
    const char *name;
    // Ends at its first NUL, as C strings do, so a line with a NUL inside cannot be a case in this
    // table and has its own test below.
    const char *line;
    cli::LineKind kind;
    const char *dimension, *actual, *output, *comment;
    // Empty for Ruler and Skip lines, and compared for those too: a line that is read or passed
    // over must leave no message.
    const char *error;
    // The line made no choice between ft-in and decimal. Cases without a fifth field leave this
    // out and get the default.
    int imperialItem = -1;
};

class BatchLines : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchLines, SplitAtTabs) {
    const BatchCase &c = GetParam();
    cli::BatchLine line;
    std::string error;
    // Asserted, because the fields mean nothing if the line was taken for another kind.
    ASSERT_EQ(cli::ParseBatchLine(c.line, line, error), c.kind) << error;
    if (c.kind == cli::LineKind::Ruler) {
        EXPECT_EQ(line.imperialItem, c.imperialItem);
        EXPECT_EQ(line.dimension, c.dimension);
        EXPECT_EQ(line.actual, c.actual);
        EXPECT_EQ(line.output, c.output);
        EXPECT_EQ(line.comment, c.comment);
    }
    EXPECT_EQ(error, c.error);
}

// Empty or blank fields past the third are dropped from the end before counting: "note" followed
// by three tabs and a carriage return is accepted, while a sixth field holding "6" is not. An
// empty third field is kept, so "6000", "42.5" and a last tab give "no output file", not "found 2
// fields". Blanks inside a field stay, as in "42.5 ". The '#' line would otherwise split into
// three good fields. An imperial choice without a comment needs an empty fourth field to hold its
// place.
INSTANTIATE_TEST_SUITE_P(
    Batch, BatchLines,
    ::testing::Values(
        BatchCase{"three_fields", "6000\t42.5\tr.pdf", cli::LineKind::Ruler, "6000", "42.5", "r.pdf", "", ""},
        BatchCase{"with_comment", "19' 6\"\t1 1/2\"\thouse.svg\tA house", cli::LineKind::Ruler, "19' 6\"", "1 1/2\"",
                  "house.svg", "A house", ""},
        BatchCase{"carriage_return", "6000\t42.5\tr.pdf\tnote\r", cli::LineKind::Ruler, "6000", "42.5", "r.pdf", "note",
                  ""},
        BatchCase{"blanks_in_fields_kept", "6 m\t42.5 \tmy ruler.pdf", cli::LineKind::Ruler, "6 m", "42.5 ",
                  "my ruler.pdf", "", ""},
        BatchCase{"imperial_field", "10'\t1\"\tr.pdf\t\tdecimal", cli::LineKind::Ruler, "10'", "1\"", "r.pdf", "", "",
                  1},
        BatchCase{"empty", "", cli::LineKind::Skip, "", "", "", "", ""},
        BatchCase{"blank", " \t ", cli::LineKind::Skip, "", "", "", "", ""},
        BatchCase{"comment_line", "# dimension\tactual\toutput", cli::LineKind::Skip, "", "", "", "", ""},
        BatchCase{"two_fields", "6000\t42.5", cli::LineKind::Bad, "", "", "", "",
                  "expected dimension, actual length, output file, then optionally a comment and ft-in or decimal, "
                  "separated by tabs; found 2 fields"},
        BatchCase{"spaces_not_tabs", "6000 42.5 r.pdf", cli::LineKind::Bad, "", "", "", "",
                  "expected dimension, actual length, output file, then optionally a comment and ft-in or decimal, "
                  "separated by tabs; found 1 field"},
        BatchCase{"six_fields", "1\t2\t3\t4\tdecimal\t6", cli::LineKind::Bad, "", "", "", "",
                  "expected dimension, actual length, output file, then optionally a comment and ft-in or decimal, "
                  "separated by tabs; found 6 fields"},
        BatchCase{"bad_imperial_field", "10'\t1\"\tr.pdf\t\tfeet", cli::LineKind::Bad, "", "", "", "",
                  "invalid imperial choice \"feet\" (ft-in or decimal)"},
        BatchCase{"no_output", "6000\t42.5\t", cli::LineKind::Bad, "", "", "", "", "no output file"},
        // Empty fields at the end, as spreadsheets write them, say nothing.
        BatchCase{"trailing_empty_fields", "6000\t42.5\tr.pdf\t\t", cli::LineKind::Ruler, "6000", "42.5", "r.pdf", "",
                  ""},
        BatchCase{"trailing_tabs_after_comment", "6000\t42.5\tr.pdf\tnote\t\t\t\r", cli::LineKind::Ruler, "6000",
                  "42.5", "r.pdf", "note", ""},
        BatchCase{"trailing_tab_after_imperial", "10'\t1\"\tr.pdf\t\tdecimal\t ", cli::LineKind::Ruler, "10'", "1\"",
                  "r.pdf", "", "", 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BatchLine, NulByteIsRefused) {
    cli::BatchLine line;
    std::string error;
    // The length is given because a view made from the bare literal would stop at the NUL, after
    // "6000", a tab and "4". All 15 bytes are 4 + 1 + 4 + 1 + 5: "6000", a tab, "4", NUL, blank
    // and "2", a tab, "r.pdf". The blank also ends the octal escape; with the 2 right behind it,
    // the two would be read as one byte.
    EXPECT_EQ(cli::ParseBatchLine(std::string_view("6000\t4\0 2\tr.pdf", 15), line, error), cli::LineKind::Bad);
    EXPECT_EQ(error, "a NUL byte in the line");
}

// Names and texts the user gave, as the command line shows them: a terminal
// prints them and never obeys them.
struct PrintableCase {
    const char *name;
    // A std::string, unlike the expected text, since the "nul" case has a zero byte in the middle.
    // The expected text can be a C string because that byte is shown there as four visible
    // characters.
    std::string text;
    const char *shown;
};

class PrintableTexts : public ::testing::TestWithParam<PrintableCase> {};

// Each byte that may not pass is written on its own as \x and two capital hex digits, so one
// refused character of two bytes becomes two escapes.
TEST_P(PrintableTexts, ControlsAndBadBytesEscaped) { EXPECT_EQ(cli::Printable(GetParam().text), GetParam().shown); }

// Valid UTF-8 of two, three and four bytes passes unchanged. Being valid is not enough, though: C2
// 9B is the well-formed control U+009B, which some terminals obey like ESC [, and it is escaped.
// C0 AF is '/' in a forbidden longer form, ED A0 80 is half of a surrogate pair, and E2 80 lacks
// its third byte. The "c1_control" literal is cut in two because a hex escape takes in all hex
// digits after it, and would swallow the 31.
INSTANTIATE_TEST_SUITE_P(Texts, PrintableTexts,
                         ::testing::Values(PrintableCase{"plain", "ruler 1.pdf", "ruler 1.pdf"},
                                           PrintableCase{"utf8_kept", "caf\xC3\xA9 \xE2\x80\xB2 \xF0\x9F\x98\x80",
                                                         "caf\xC3\xA9 \xE2\x80\xB2 \xF0\x9F\x98\x80"},
                                           PrintableCase{"escape_sequence", "a\x1B[2Jb.pdf", "a\\x1B[2Jb.pdf"},
                                           PrintableCase{"bell_tab_newline", "\a\t\n\r", "\\x07\\x09\\x0A\\x0D"},
                                           PrintableCase{"delete", "a\x7F", "a\\x7F"},
                                           PrintableCase{"c1_control",
                                                         "a\xC2\x9B"
                                                         "31m",
                                                         "a\\xC2\\x9B31m"},
                                           PrintableCase{"not_utf8", "r\xFF\xFE.pdf", "r\\xFF\\xFE.pdf"},
                                           PrintableCase{"cut_sequence", "r\xE2\x80", "r\\xE2\\x80"},
                                           PrintableCase{"overlong", "\xC0\xAF", "\\xC0\\xAF"},
                                           PrintableCase{"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                                           PrintableCase{"nul", std::string("a\0b", 3), "a\\x00b"}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
