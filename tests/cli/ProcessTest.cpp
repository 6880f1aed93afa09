// The program itself from a shell's point of view: started with no display at
// all, its exit status, its one-line errors, the files it leaves, and the
// ruler measured in the PDF and SVG it writes.
#include <gtest/gtest.h>

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "PdfGeometry.h"
#include "output_SvgRead.h"

namespace {

struct Result {
    int status = -1;
    std::string out, err;
};

// No display of any kind, and a platform that would need one: the program
// must choose its own windowless platform before anything else.
QProcessEnvironment NoDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"}) env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

Result Tallimark(const std::vector<std::string> &args, const QString &folder, const QByteArray &input = {},
                 const QProcessEnvironment &env = NoDisplay(), const QString &program = QStringLiteral(TALLIMARK_EXE)) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    QStringList list;
    for (const std::string &a : args) list << QString::fromStdString(a);
    p.start(program, list);
    Result r;
    if (!p.waitForStarted(30000)) return r;
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

std::string Read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

void Write(const QString &path, const std::string &text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const std::string &name) const { return dir_.filePath(QString::fromStdString(name)); }
    Result Run(const std::vector<std::string> &args, const QByteArray &input = {},
               const QProcessEnvironment &env = NoDisplay()) {
        return Tallimark(args, dir_.path(), input, env);
    }
    QTemporaryDir dir_;
};

TEST_F(CommandLine, VersionAsTheAboutBoxShowsIt) {
    const Result r = Run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Tallimark " TALLIMARK_VERSION);
    EXPECT_EQ(r.err, "");
}

TEST_F(CommandLine, HelpGoesToStandardOutput) {
    const Result r = Run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Usage: tallimark"), std::string::npos);
    EXPECT_EQ(r.err, "");
}

// A ruler with no display: the file is there, and the one line says what it is.
TEST_F(CommandLine, MakesAPdfWithNoDisplay) {
    const Result r = Run({"--dimension", "6000", "--actual", "42.5", "--pdf", "ruler.pdf"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "tallimark: wrote ruler.pdf: metric ruler, scale 1:141.18\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Read(Path("ruler.pdf")).substr(0, 5), "%PDF-");

    const Result quiet =
        Run({"--dimension", "6000", "--actual", "42.5", "--pdf", "quiet.pdf", "--quiet", "--paper", "a4"});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "");
    EXPECT_TRUE(QFileInfo::exists(Path("quiet.pdf")));
}

// The print server's client library (and the Kerberos, TLS and discovery
// libraries it brings) is opened only by a run that asks a printer, and the
// drawing module (libqpdf, QtPdf and what they bring) only by a run on a
// drawing: the dynamic loader's own log of one run says which files it opened.
struct LoaderCase {
    std::vector<std::string> args;
    bool opensClientLibrary;
    bool opensDrawingModule = false;
    bool window = false;  // the window's start, ended once it shows the first ruler
};

// The dynamic loader logs what (LD_DEBUG) of a run; a window's start is
// offscreen and ends once it shows its first ruler.
class LoaderLogged : public CommandLine {
protected:
    QProcessEnvironment Logging(const char *what, bool window) const {
        QProcessEnvironment env = NoDisplay();
        env.insert(QStringLiteral("LD_DEBUG"), QString::fromLatin1(what));
        env.insert(QStringLiteral("LD_DEBUG_OUTPUT"), Path("loader"));
        if (window) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("TALLIMARK_EXIT_AFTER_FIRST_RULER"), QStringLiteral("1"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.path());
        }
        return env;
    }
    std::string Log() const {
        std::string log;
        for (const QString &name : QDir(dir_.path()).entryList({QStringLiteral("loader.*")}))
            log += Read(dir_.filePath(name));
        return log;
    }
};

class LoadedLibraries : public LoaderLogged, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(LoadedLibraries, OpenedOnlyWhenNeeded) {
    QProcessEnvironment env = Logging("files", GetParam().window);
    env.insert(QStringLiteral("CUPS_SERVER"), Path("no-server"));
    env.insert(QStringLiteral("TALLIMARK_PRINT_SERVER_TIMEOUT_MS"), QStringLiteral("3000"));
    const Result r = Run(GetParam().args, {}, env);
    ASSERT_NE(r.status, -1);
    if (GetParam().window) {
        EXPECT_EQ(r.status, 0) << r.err;
    }
    const std::string log = Log();
    ASSERT_NE(log.find("file=libQt6Core.so.6"), std::string::npos) << "the loader wrote no log";
    EXPECT_EQ(log.find("file=libcups.so.2") != std::string::npos, GetParam().opensClientLibrary) << r.err;
    const bool module = log.find("/libtallimark_drawing.so") != std::string::npos;
    EXPECT_EQ(module, GetParam().opensDrawingModule) << r.err;
    EXPECT_EQ(log.find("file=libQt6Pdf.so.6") != std::string::npos, GetParam().opensDrawingModule) << r.err;
    EXPECT_EQ(log.find("file=libqpdf.so") != std::string::npos, GetParam().opensDrawingModule) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LoadedLibraries,
    ::testing::Values(
        LoaderCase{{"--dimension", "6000", "--actual", "42.5", "--pdf", "r.pdf", "--quiet"}, false},
        LoaderCase{{"--dimension", "6000", "--actual", "42.5", "--svg", "r.svg", "--quiet"}, false},
        LoaderCase{{"--version"}, false}, LoaderCase{{"--list-printers"}, true},
        LoaderCase{{"--dimension", "6000", "--actual", "42.5", "--print", "nowhere"}, true},
        LoaderCase{{"--drawing", "none.pdf", "--measure", "0,0,10,0", "--scale", "1:100"}, false, true},
        LoaderCase{
            {"--drawing", "none.pdf", "--between", "0,0,10,0", "--dimension", "1m", "--pdf", "r.pdf"}, false, true},
        LoaderCase{{}, false, false, true}));

// Qt's PDF writer asks FreeType's character lookup through the engine's own
// definition (its tables, zepline/view/CharIndexCache), which holds only while
// the engine comes before FreeType in the program's lookup order: the
// loader's log of its bindings says where Qt's calls went.
struct LookupCase {
    const char *name;
    std::vector<std::string> args;
    bool window;
};

class FreeTypeLookups : public LoaderLogged, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(FreeTypeLookups, ReachTheEngine) {
    const Result r = Run(GetParam().args, {}, Logging("bindings", GetParam().window));
    ASSERT_EQ(r.status, 0) << r.err;
    int fromQt = 0;
    std::istringstream lines(Log());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("/libQt6Gui.so.6 [0] to ") == std::string::npos ||
            line.find(": normal symbol `FT_Get_Char_Index'") == std::string::npos)
            continue;
        ++fromQt;
        EXPECT_NE(line.find("/libzepline.so [0]"), std::string::npos) << line;
    }
    EXPECT_GT(fromQt, 0) << "the loader logged no binding of Qt's FT_Get_Char_Index";
}

INSTANTIATE_TEST_SUITE_P(Runs, FreeTypeLookups,
                         ::testing::Values(LookupCase{"ruler_to_pdf",
                                                      {"--dimension", "6000", "--actual", "42.5", "--pdf", "r.pdf",
                                                       "--quiet"},
                                                      false},
                                           LookupCase{"window", {}, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A program whose drawing module is missing or broken says so for a drawing
// and makes its rulers as before: the program and its engine copied into a
// folder of their own, with no module or with a file that is none.
class WithoutDrawingModule : public CommandLine, public ::testing::WithParamInterface<const char *> {};

TEST_P(WithoutDrawingModule, SaysSoAndStillMakesRulers) {
    const QString bin = QFileInfo(QStringLiteral(TALLIMARK_EXE)).absolutePath();
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("program")));
    const QString program = Path("program/tallimark");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALLIMARK_EXE), program));
    ASSERT_TRUE(QFile::copy(bin + QStringLiteral("/libzepline.so"), Path("program/libzepline.so")));
    if (*GetParam()) Write(Path("program/libtallimark_drawing.so"), GetParam());
    auto run = [&](const QStringList &args) {
        QProcess p;
        p.setProcessEnvironment(NoDisplay());
        p.setWorkingDirectory(dir_.path());
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return std::make_pair(p.exitCode(), p.readAllStandardError().toStdString());
    };
    const auto [status, err] =
        run({QStringLiteral("--drawing"), QStringLiteral("plan.pdf"), QStringLiteral("--measure"),
             QStringLiteral("0,0,10,0"), QStringLiteral("--scale"), QStringLiteral("1:100")});
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.rfind("tallimark: cannot load the drawing module (", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    const auto [made, said] =
        run({QStringLiteral("--dimension"), QStringLiteral("6000"), QStringLiteral("--actual"), QStringLiteral("42.5"),
             QStringLiteral("--pdf"), QStringLiteral("r.pdf"), QStringLiteral("--quiet")});
    EXPECT_EQ(made, 0) << said;
    EXPECT_EQ(Read(Path("r.pdf")).substr(0, 5), "%PDF-");
}

// No module at all; a file in its place that is no library.
INSTANTIATE_TEST_SUITE_P(Modules, WithoutDrawingModule, ::testing::Values("", "not a library"));

// The end of every refused length: the forms a length takes.
#define FORMS ": write mm, cm, m, ' and \" as in 6000, 6m, 19' 6\", 1 1/2\"\n"

// The file each failing run is pointed at: it is there before the run and
// must be left as it was.
const char kOld[] = "old.pdf";

// A ruler line onto the old file, with any other options before the output.
std::vector<std::string> OntoOld(const char *dimension, const char *actual, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--dimension", dimension, "--actual", actual};
    args.insert(args.end(), more.begin(), more.end());
    args.insert(args.end(), {"--pdf", kOld});
    return args;
}

struct Failure {
    const char *name;
    std::vector<std::string> args;
    int status;
    const char *err;  // the whole standard error
};

class CommandLineFailures : public CommandLine, public ::testing::WithParamInterface<Failure> {};

// Each failure: its status, its one line, and the target left as it was.
TEST_P(CommandLineFailures, OneLineAndTheTargetUntouched) {
    const Failure &f = GetParam();
    Write(Path(kOld), "the old file");
    const Result r = Run(f.args);
    EXPECT_EQ(r.status, f.status);
    EXPECT_EQ(r.err, f.err);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Read(Path(kOld)), "the old file");
    const QStringList left = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QString::fromLatin1(kOld)});
}

INSTANTIATE_TEST_SUITE_P(
    Status, CommandLineFailures,
    ::testing::Values(
        Failure{"not_a_length", OntoOld("abc", "42.5"), 2, "tallimark: --dimension \"abc\" is not a length" FORMS},
        Failure{"empty_length", OntoOld("6000", ""), 2, "tallimark: --actual \"\" is not a length" FORMS},
        Failure{"too_short", OntoOld("6000", "0.0009"), 2, "tallimark: --actual \"0.0009\" is shorter than 0.001 mm\n"},
        // A length whose characters are not all read is refused, never read in part.
        Failure{"unknown_unit", OntoOld("6 furlongs", "42.5"), 2,
                "tallimark: --dimension \"6 furlongs\" is not a length" FORMS},
        Failure{"feet_as_ft", OntoOld("6ft", "42.5"), 2, "tallimark: --dimension \"6ft\" is not a length" FORMS},
        Failure{"feet_and_inches_as_words", OntoOld("6 ft 6 in", "42.5"), 2,
                "tallimark: --dimension \"6 ft 6 in\" is not a length" FORMS},
        Failure{"kilometres", OntoOld("1 km", "42.5"), 2, "tallimark: --dimension \"1 km\" is not a length" FORMS},
        Failure{"decimal_comma", OntoOld("6,5m", "42.5"), 2, "tallimark: --dimension \"6,5m\" is not a length" FORMS},
        Failure{"decimal_comma_actual", OntoOld("6000", "4,25"), 2,
                "tallimark: --actual \"4,25\" is not a length" FORMS},
        Failure{"letters_after", OntoOld("6000", "42.5abc"), 2,
                "tallimark: --actual \"42.5abc\" is not a length" FORMS},
        Failure{"two_numbers", OntoOld("6000 42", "42.5"), 2,
                "tallimark: --dimension \"6000 42\" is not a length" FORMS},
        Failure{"zero_denominator", OntoOld("6000", "1 1/0\""), 2,
                "tallimark: --actual \"1 1/0\"\" is not a length" FORMS},
        Failure{"low_byte_alias", OntoOld("6\xC5\xAD", "42.5"), 2,
                "tallimark: --dimension \"6\xC5\xAD\" is not a length" FORMS},
        Failure{"control_character", OntoOld("6000\x1B[2J", "42.5"), 2,
                "tallimark: --dimension \"6000\\x1B[2J\" is not a length" FORMS},
        // Scales outside what the program draws, said in digits that are true.
        Failure{"scale_too_small", OntoOld("1", "400"), 1,
                "tallimark: scale 1:0.0025 is below the smallest ruler this program draws, 1:0.01\n"},
        Failure{"scale_far_too_small", OntoOld("6000", "1e308"), 1,
                "tallimark: scale 1:6e-305 is below the smallest ruler this program draws, 1:0.01\n"},
        Failure{"scale_huge", OntoOld("2.35e101", "100"), 1,
                "tallimark: scale 1:2.35e+99 is beyond the largest, 1:2500\n"},
        Failure{"scale_beyond_a_double", OntoOld("1e308", "0.001"), 1,
                "tallimark: the scale is beyond the largest, 1:2500\n"},
        Failure{"scale_too_large", OntoOld("100000", "10"), 1,
                "tallimark: scale 1:10000 is beyond the largest, 1:2500\n"},
        Failure{"imperial_too_large", OntoOld("763'", "1'"), 1,
                "tallimark: scale 1:763 is beyond the largest for imperial rulers, 1:762\n"},
        Failure{"imperial_on_metric", OntoOld("6000", "42.5", {"--imperial", "decimal"}), 2,
                "tallimark: --imperial needs imperial lengths, written with ' or \" (\"6000\", \"42.5\" are metric)\n"},
        Failure{"unknown_paper", OntoOld("6000", "42.5", {"--paper", "A5"}), 2,
                "tallimark: invalid value \"A5\" for --paper (A4, Letter, Legal or A3) (tallimark --help lists the "
                "options)\n"},
        Failure{"unknown_option",
                {"--dimension", "6000", "--frobnicate"},
                2,
                "tallimark: unrecognized option '--frobnicate' (tallimark --help lists the options)\n"},
        Failure{"option_with_control_characters",
                {"--dimension", "6000", "--\x1B]0;owned\x07"},
                2,
                "tallimark: unrecognized option '--\\x1B]0;owned\\x07' (tallimark --help lists the options)\n"},
        Failure{"missing_output",
                {"--dimension", "6000", "--actual", "42.5"},
                2,
                "tallimark: missing an output: --pdf FILE, --svg FILE or --print QUEUE (tallimark --help lists the "
                "options)\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// The unwritable target's message names the file and the reason (the path is
// the test's own temporary folder, so it is checked apart from the table).
// The scale in what the program says is a number for scripts: a point and
// no trailing zeros, whatever the user's locale writes numbers with.
TEST_F(CommandLine, ScaleIsWrittenTheSameUnderACommaLocale) {
    if (!QFileInfo::exists(QStringLiteral(TALLIMARK_TEST_LOCPATH "/de_DE.UTF-8/LC_NUMERIC")))
        GTEST_SKIP() << "no locale with a decimal comma was built here";
    QProcessEnvironment env = NoDisplay();
    env.insert(QStringLiteral("LOCPATH"), QStringLiteral(TALLIMARK_TEST_LOCPATH));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    Result r = Run({"--dimension", "6000", "--actual", "42.5", "--pdf", "ruler.pdf"}, {}, env);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "tallimark: wrote ruler.pdf: metric ruler, scale 1:141.18\n");
    r = Run({"--dimension", "6000", "--actual", "60", "--pdf", "ruler.pdf"}, {}, env);
    EXPECT_EQ(r.out, "tallimark: wrote ruler.pdf: metric ruler, scale 1:100\n");
    r = Run({"--dimension", "100000", "--actual", "10", "--pdf", "ruler.pdf"}, {}, env);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tallimark: scale 1:10000 is beyond the largest, 1:2500\n");
}

TEST_F(CommandLine, UnwritableOutputNamesTheFile) {
    const Result r = Run({"--dimension", "6000", "--actual", "42.5", "--svg", "no/such/ruler.svg"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tallimark: Cannot write \"" + Path("no/such/ruler.svg").toStdString() +
                         "\": No such file or directory\n");
}

// Metric, feet and inches, decimal feet, on each paper: graduations where the
// scale puts them, measured in the PDF (within 0.01 mm) and in the SVG of the
// same ruler (within 0.001 mm of the PDF's), on a page that is the paper.
struct Measured {
    const char *name;
    const char *dimension, *actual;
    const char *imperial;         // nullptr: not given
    double majorMm;               // paper distance of two major graduations
    const char *paper = nullptr;  // nullptr: not given (the settings' A4)
    double heightMm = 297;
    double boxWidthPt = 595.276, boxHeightPt = 841.89;  // the PDF page box: the exact paper, to 0.01 pt
    const char *svgWidth = "210mm", *svgViewBox = "0 0 210 297";
};

class TrueSize : public CommandLine, public ::testing::WithParamInterface<Measured> {};

std::vector<double> FromBottom(const std::vector<double> &fromTop, double heightMm) {
    std::vector<double> out;
    for (double y : fromTop) out.push_back(heightMm - y);
    std::sort(out.begin(), out.end());
    return out;
}

TEST_P(TrueSize, GraduationsInThePdfAndTheSvg) {
    const Measured &m = GetParam();
    std::vector<std::string> args = {"--dimension", m.dimension, "--actual", m.actual, "--quiet"};
    if (m.imperial) args.insert(args.end(), {"--imperial", m.imperial});
    if (m.paper) args.insert(args.end(), {"--paper", m.paper});
    std::vector<std::string> pdfArgs = args, svgArgs = args;
    pdfArgs.insert(pdfArgs.end(), {"--pdf", "r.pdf"});
    svgArgs.insert(svgArgs.end(), {"--svg", "r.svg"});
    const Result pdfRun = Run(pdfArgs), svgRun = Run(svgArgs);
    ASSERT_EQ(pdfRun.status, 0) << pdfRun.err;
    ASSERT_EQ(svgRun.status, 0) << svgRun.err;

    printtest::PdfPage page;
    std::string error;
    ASSERT_TRUE(printtest::ReadPdfLines(Path("r.pdf").toStdString(), page, error)) << error;
    EXPECT_NEAR(page.widthMm * 72.0 / 25.4, m.boxWidthPt, 0.005);
    EXPECT_NEAR(page.heightMm * 72.0 / 25.4, m.boxHeightPt, 0.005);
    const std::vector<double> pdf = FromBottom(printtest::TickPositions(page, 8.0), page.heightMm);
    ASSERT_GE(pdf.size(), 3u);
    EXPECT_NEAR(pdf.front(), 20.0, 0.01);
    for (std::size_t i = 0; i < pdf.size(); ++i)
        EXPECT_NEAR(pdf[i], 20.0 + static_cast<double>(i) * m.majorMm, 0.01) << "graduation " << i;
    // The ruler runs as far as this paper allows: past 32 mm below its top edge,
    // never within 12 mm of it.
    EXPECT_GT(pdf.back(), m.heightMm - 32.0);
    EXPECT_LE(pdf.back(), m.heightMm - 12.0);

    const output_test::SvgDoc svg = output_test::ReadSvg(Path("r.svg").toStdString());
    ASSERT_TRUE(svg.ok) << svg.error;
    EXPECT_EQ(svg.width, m.svgWidth);
    EXPECT_EQ(svg.viewBox, m.svgViewBox);
    std::vector<double> ticks;
    for (const output_test::SvgLine &l : svg.lines)
        if (l.y1 == l.y2 && std::fabs(std::fabs(l.x2 - l.x1) - 8.0) < 0.05) ticks.push_back(m.heightMm - l.y1);
    std::sort(ticks.begin(), ticks.end());
    ASSERT_EQ(ticks.size(), pdf.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], pdf[i], 0.001) << "graduation " << i;
}

INSTANTIATE_TEST_SUITE_P(Rulers, TrueSize,
                         ::testing::Values(Measured{"metric_100", "100", "1", nullptr, 10.0},
                                           Measured{"metric_141", "6000", "42.5", nullptr, 1000.0 / (6000 / 42.5)},
                                           Measured{"feet_inches_48", "1'", "1/4\"", "ft-in", 6.35},
                                           Measured{"decimal_feet_120", "10'", "1\"", "decimal", 25.4 / 10},
                                           Measured{"metric_100_letter", "100", "1", nullptr, 10.0, "Letter", 279.4,
                                                    612, 792, "215.9mm", "0 0 215.9 279.4"},
                                           Measured{"feet_inches_48_legal", "1'", "1/4\"", "ft-in", 6.35, "legal",
                                                    355.6, 612, 1008, "215.9mm", "0 0 215.9 355.6"},
                                           Measured{"decimal_feet_120_a3", "10'", "1\"", "decimal", 25.4 / 10, "A3",
                                                    420, 841.89, 1190.551, "297mm", "0 0 297 420"},
                                           Measured{"metric_100_a4_given", "100", "1", nullptr, 10.0, "A4"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Good and bad lines: every good ruler made, every bad line reported by its
// number with its cause, status 1.
TEST_F(CommandLine, BatchReportsBadLinesAndGoesOn) {
    Write(Path("rulers.tsv"),
          "# dimension\tactual\toutput\tcomment\n"
          "6000\t42.5\tgood1.pdf\tSite plan\n"
          "abc\t42.5\tbad2.pdf\n"
          "\n"
          "100000\t10\tbad4.pdf\n"
          "19' 6\"\t1 1/2\"\tgood5.svg\r\n"
          "6000\t42.5\n"
          "6000\t42.5\tno/such/bad7.pdf\n"
          "10'\t1\"\tgood8.pdf\n");
    const Result r = Run({"--batch", "rulers.tsv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tallimark: rulers.tsv:3: the dimension \"abc\" is not a length" FORMS
                     "tallimark: rulers.tsv:5: scale 1:10000 is beyond the largest, 1:2500\n"
                     "tallimark: rulers.tsv:7: expected dimension, actual length, output file, then optionally a "
                     "comment and ft-in or decimal, separated by tabs; found 2 fields\n"
                     "tallimark: rulers.tsv:8: Cannot write \"" +
                         Path("no/such/bad7.pdf").toStdString() + "\": No such file or directory\n");
    EXPECT_EQ(r.out,
              "tallimark: rulers.tsv:2: wrote good1.pdf: metric ruler, scale 1:141.18\n"
              "tallimark: rulers.tsv:6: wrote good5.svg: feet-and-inches ruler, scale 1:156\n"
              "tallimark: rulers.tsv:9: wrote good8.pdf: feet-and-inches ruler, scale 1:120\n");
    EXPECT_EQ(Read(Path("good1.pdf")).substr(0, 5), "%PDF-");
    EXPECT_NE(Read(Path("good5.svg")).find("<svg "), std::string::npos);
    EXPECT_EQ(Read(Path("good8.pdf")).substr(0, 5), "%PDF-");
    for (const char *bad : {"bad2.pdf", "bad4.pdf"}) EXPECT_FALSE(QFileInfo::exists(Path(bad))) << bad;

    // All good, from standard input, with the choices of the command line.
    const Result all = Run({"--batch", "-", "--imperial", "decimal", "--quiet"}, "10'\t1\"\tdecimal.pdf\n");
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, "");
    EXPECT_TRUE(QFileInfo::exists(Path("decimal.pdf")));
}

TEST_F(CommandLine, BatchFileMissing) {
    const Result r = Run({"--batch", "none.tsv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tallimark: cannot read the batch file \"none.tsv\": No such file or directory\n");
}

// Pasted typographic marks read as the marks they stand for, through the
// command line as through the dialog.
struct Typed {
    const char *name;
    const char *dimension, *actual;
    const char *summary;
};

class TypedLengths : public CommandLine, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedLengths, ReadAsTheirMarks) {
    const Typed &t = GetParam();
    const Result r = Run({"--dimension", t.dimension, "--actual", t.actual, "--pdf", "r.pdf"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string("tallimark: wrote r.pdf: ") + t.summary + "\n");
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Marks, TypedLengths,
    ::testing::Values(Typed{"primes", "6\xE2\x80\xB2", "1/4\xE2\x80\xB3", "feet-and-inches ruler, scale 1:288"},
                      Typed{"curly_quotes", "19\xE2\x80\x99 6\xE2\x80\x9D", "1 1/2\"",
                            "feet-and-inches ruler, scale 1:156"},
                      Typed{"vulgar_fraction", "1'", "1\xC2\xBD\"", "feet-and-inches ruler, scale 1:8"},
                      Typed{"no_break_space", "6000\xC2\xA0mm", "42.5", "metric ruler, scale 1:141.18"},
                      Typed{"two_apostrophes", "12'", "1''", "feet-and-inches ruler, scale 1:144"},
                      Typed{"smallest_scale", "1", "100", "metric ruler, scale 1:0.01"}),
    [](const auto &info) { return std::string(info.param.name); });

// Where a file goes, by what its name points at; and what the file system
// holds afterwards. Devices and mounts are private ones made in the test's
// own folder, never the machine's.
enum class Target {
    NewFile,
    Regular,
    Symlink,
    DanglingSymlink,
    CharDevice,
    Fifo,
    Socket,
    Stdout,
    Full,
    FullDisk,
    ReadOnly,
    Folder
};

struct TargetCase {
    const char *name;
    Target target;
    const char *option;  // --pdf or --svg
    int status;
    const char *reason;  // the end of the one error line; nullptr when it worked
};

void PrintTo(const TargetCase &c, std::ostream *os) { *os << c.name; }

class OutputTargets : public CommandLine, public ::testing::WithParamInterface<TargetCase> {
protected:
    void TearDown() override {
        if (!mounted_.empty()) ::umount2(mounted_.c_str(), MNT_DETACH);
    }
    // A small tmpfs of our own under the test's folder; false when not permitted.
    bool Mount(const std::string &where, const char *options, unsigned long flags) {
        if (::mkdir(where.c_str(), 0755) != 0) return false;
        if (::mount("tmpfs", where.c_str(), "tmpfs", flags, options) != 0) return false;
        mounted_ = where;
        return true;
    }
    std::string mounted_;
};

bool IsKind(const std::string &path, mode_t kind) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// The first n bytes of a file named by its bytes.
std::string Head(const std::string &path, std::size_t n) {
    std::string text(n, '\0');
    const int fd = ::open(path.c_str(), O_RDONLY);
    const ssize_t got = fd < 0 ? 0 : ::read(fd, text.data(), n);
    if (fd >= 0) ::close(fd);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

TEST_P(OutputTargets, WrittenAsWhatTheNamePointsAt) {
    const TargetCase &c = GetParam();
    const std::string dir = dir_.path().toStdString();
    const bool svg = std::string_view(c.option) == "--svg";
    const std::string magic = svg ? "<?xml" : "%PDF-";
    const std::string last = svg ? "</svg>\n" : "%%EOF\n";  // what a whole file ends with
    // What arrived is the whole file: its first bytes and its last line.
    auto whole = [&](const std::string &content) {
        EXPECT_EQ(content.substr(0, magic.size()), magic);
        EXPECT_TRUE(content.ends_with(last)) << "the whole file, up to its last line";
    };
    std::string name = std::string("out") + (svg ? ".svg" : ".pdf");
    std::string path = dir + "/" + name;
    std::thread reader;
    std::string received;
    switch (c.target) {
    case Target::NewFile: break;
    case Target::Regular:
        Write(Path(name), "old");
        ::chmod(path.c_str(), 0640);
        break;
    case Target::Symlink:
        Write(Path("real.pdf"), "old");
        ASSERT_EQ(::symlink("real.pdf", path.c_str()), 0);
        break;
    case Target::DanglingSymlink: ASSERT_EQ(::symlink("made.pdf", path.c_str()), 0); break;
    case Target::CharDevice:
    case Target::Full:
        // Private copies of the null and full devices.
        if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, c.target == Target::Full ? 7 : 3)) != 0)
            GTEST_SKIP() << "cannot make a device here: " << std::strerror(errno);
        break;
    case Target::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        reader = std::thread([&] {
            const int fd = ::open(path.c_str(), O_RDONLY);
            char buffer[4096];
            for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) received.append(buffer, n);
            if (fd >= 0) ::close(fd);
        });
        break;
    case Target::Socket: {
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listener, 1), 0);
        reader = std::thread([&, listener] {
            const int fd = ::accept(listener, nullptr, nullptr);
            char buffer[4096];
            for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) received.append(buffer, n);
            if (fd >= 0) ::close(fd);
            ::close(listener);
        });
        break;
    }
    case Target::Stdout: name = "-"; break;
    case Target::FullDisk:
        if (!Mount(dir + "/small", "size=8k", 0)) GTEST_SKIP() << "cannot mount a small tmpfs here";
        name = "small/" + name;
        path = dir + "/" + name;
        Write(Path(name), "old");
        break;
    case Target::ReadOnly:
        if (!Mount(dir + "/ro", "size=64k", MS_RDONLY)) GTEST_SKIP() << "cannot mount a read-only tmpfs here";
        name = "ro/" + name;
        path = dir + "/" + name;
        break;
    case Target::Folder: ASSERT_EQ(::mkdir(path.c_str(), 0755), 0); break;
    }

    const Result r = Run({"--dimension", "6000", "--actual", "42.5", c.option, name});
    if (reader.joinable()) {
        // A run that failed before opening the FIFO or socket must not leave the reader waiting.
        if (c.target == Target::Fifo) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        } else {
            // A connection after the program's: the reader takes the program's first.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strcpy(address.sun_path, path.c_str());
            ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
            ::close(fd);
        }
        reader.join();
    }
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.reason) {
        EXPECT_EQ(r.err, "tallimark: Cannot write \"" + path + "\": " + c.reason + "\n");
        EXPECT_EQ(r.out, "");
    } else if (c.target == Target::Stdout) {
        whole(r.out);
        EXPECT_EQ(r.err, "tallimark: wrote standard output: metric ruler, scale 1:141.18\n");
    } else {
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, "tallimark: wrote " + name + ": metric ruler, scale 1:141.18\n");
    }

    // What the file system holds afterwards.
    switch (c.target) {
    case Target::NewFile:
    case Target::Regular: {
        EXPECT_TRUE(IsKind(path, S_IFREG));
        whole(Read(QString::fromStdString(path)));
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        if (c.target == Target::Regular) {
            EXPECT_EQ(st.st_mode & 07777, 0640u) << "the file keeps its mode";
        }
        break;
    }
    case Target::Symlink:
        EXPECT_TRUE(IsKind(path, S_IFLNK));
        EXPECT_EQ(Head(dir + "/real.pdf", 5), "%PDF-");
        break;
    case Target::DanglingSymlink:
        EXPECT_TRUE(IsKind(path, S_IFLNK));
        EXPECT_EQ(Head(dir + "/made.pdf", 5), "%PDF-");
        break;
    case Target::CharDevice:
    case Target::Full: EXPECT_TRUE(IsKind(path, S_IFCHR)); break;
    case Target::Fifo:
        EXPECT_TRUE(IsKind(path, S_IFIFO));
        whole(received);
        break;
    case Target::Socket:
        EXPECT_TRUE(IsKind(path, S_IFSOCK));
        whole(received);
        break;
    case Target::Stdout: EXPECT_FALSE(QFileInfo::exists(Path("-"))); break;
    case Target::FullDisk:
        EXPECT_EQ(Read(Path(name)), "old") << "a full disk leaves the old file whole";
        EXPECT_EQ(QDir(QString::fromStdString(dir + "/small")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QString::fromStdString(std::string("out") + (svg ? ".svg" : ".pdf"))});
        break;
    case Target::ReadOnly: EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path))); break;
    case Target::Folder: EXPECT_TRUE(IsKind(path, S_IFDIR)); break;
    }
    // Nothing of the program's own is left beside the target.
    for (const QString &left : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
        EXPECT_FALSE(left.startsWith(QLatin1Char('.'))) << left.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OutputTargets,
    ::testing::Values(TargetCase{"new_file", Target::NewFile, "--pdf", 0, nullptr},
                      TargetCase{"regular", Target::Regular, "--pdf", 0, nullptr},
                      TargetCase{"regular_svg", Target::Regular, "--svg", 0, nullptr},
                      TargetCase{"symlink", Target::Symlink, "--pdf", 0, nullptr},
                      TargetCase{"dangling_symlink", Target::DanglingSymlink, "--pdf", 0, nullptr},
                      TargetCase{"char_device", Target::CharDevice, "--pdf", 0, nullptr},
                      TargetCase{"fifo", Target::Fifo, "--pdf", 0, nullptr},
                      TargetCase{"fifo_svg", Target::Fifo, "--svg", 0, nullptr},
                      TargetCase{"socket", Target::Socket, "--pdf", 0, nullptr},
                      TargetCase{"stdout", Target::Stdout, "--pdf", 0, nullptr},
                      TargetCase{"stdout_svg", Target::Stdout, "--svg", 0, nullptr},
                      TargetCase{"full_device", Target::Full, "--pdf", 1, "No space left on device"},
                      TargetCase{"full_disk", Target::FullDisk, "--pdf", 1, "No space left on device"},
                      TargetCase{"read_only", Target::ReadOnly, "--pdf", 1, "Read-only file system"},
                      TargetCase{"folder", Target::Folder, "--pdf", 1, "Is a directory"}),
    [](const auto &info) { return std::string(info.param.name); });

// A file name is used byte for byte, and shown with its odd bytes escaped.
TEST_F(CommandLine, OutputNameIsUsedByteForByte) {
    const std::string name = "r\xFF\xFE\x1B.pdf";
    // Arguments reach the program through a shell: a process's argument list
    // here is text, and these bytes are not.
    QProcess p;
    p.setProcessEnvironment(NoDisplay());
    p.setWorkingDirectory(dir_.path());
    p.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("exec \"$0\" --dimension 6000 --actual 42.5 --pdf \"$(printf 'r\\377\\376\\033.pdf')\""),
             QStringLiteral(TALLIMARK_EXE)});
    ASSERT_TRUE(p.waitForFinished(120000));
    Result r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "tallimark: wrote r\\xFF\\xFE\\x1B.pdf: metric ruler, scale 1:141.18\n");
    const std::string path = dir_.path().toStdString() + "/" + name;
    EXPECT_TRUE(IsKind(path, S_IFREG));
    EXPECT_EQ(Head(path, 5), "%PDF-");
    ::unlink(path.c_str());  // a name the temporary folder's removal cannot spell
}

// Standard output named as a file holds only the file: the report goes to
// standard error, as for "-".
TEST_F(CommandLine, StandardOutputByNameHoldsOnlyTheFile) {
    const Result r = Run({"--dimension", "6000", "--actual", "42.5", "--svg", "/dev/stdout"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 5), "<?xml");
    EXPECT_EQ(r.out.find("tallimark:"), std::string::npos);
    EXPECT_EQ(r.err, "tallimark: wrote /dev/stdout: metric ruler, scale 1:141.18\n");
}

// A standard output that cannot take the program's words (here a private
// copy of the full device) fails the run and says why, as a file that cannot
// be written does; the ruler's own file is still whole.
struct FullOutputCase {
    const char *name;
    std::vector<std::string> args;
};

class FullStandardOutput : public CommandLine, public ::testing::WithParamInterface<FullOutputCase> {};

TEST_P(FullStandardOutput, FailsAndSaysWhy) {
    if (::mknod(Path("full").toStdString().c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make a device here: " << std::strerror(errno);
    std::vector<std::string> args{"-c", "exec \"$0\" \"$@\" > full", TALLIMARK_EXE};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const Result r = Tallimark(args, dir_.path(), {}, NoDisplay(), QStringLiteral("/bin/sh"));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "tallimark: cannot write to standard output: No space left on device\n");
    if (GetParam().args.back() == "out.pdf") {
        EXPECT_TRUE(Read(Path("out.pdf")).ends_with("%%EOF\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Status, FullStandardOutput,
    ::testing::Values(FullOutputCase{"version", {"--version"}}, FullOutputCase{"help", {"--help"}},
                      FullOutputCase{"ruler_summary", {"--dimension", "6000", "--actual", "42.5", "--pdf", "out.pdf"}}),
    [](const ::testing::TestParamInfo<FullOutputCase> &info) { return std::string(info.param.name); });

// No arguments and no display: one line, status 1, and no abort.
TEST_F(CommandLine, NoDisplayForTheWindow) {
    const Result r = Run({});
    EXPECT_EQ(r.status, 1) << "-2 is a crash";
    EXPECT_EQ(r.err, "tallimark: no display to open the window on; to make rulers without one see tallimark --help\n");
    EXPECT_EQ(r.out, "");
}

// The batch file's own traps: lines that would overwrite each other or the
// batch file itself, lengths not read wholly, names with control characters.
TEST_F(CommandLine, BatchRefusesOutputsWrittenTwice) {
    Write(Path("rulers.tsv"),
          "6000\t42.5\tsame.pdf\n"
          "6000\t42.5\t./same.pdf\n"
          "6000\t42.5\trulers.tsv\n"
          "6 furlongs\t42.5\tother.pdf\t\t\n"
          "6000\t42.5\tesc\x1B[2J.pdf\t\t\n"
          "6000\t42.5\t-\n");
    const Result r = Run({"--batch", "rulers.tsv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "tallimark: rulers.tsv:2: the output file \"./same.pdf\" is also written by line 1: one ruler a file\n"
              "tallimark: rulers.tsv:3: the output file \"rulers.tsv\" is the batch file itself\n"
              "tallimark: rulers.tsv:4: the dimension \"6 furlongs\" is not a length" FORMS
              "tallimark: rulers.tsv:6: standard output (\"-\") is not an output for a batch line: name a file\n");
    EXPECT_EQ(r.out,
              "tallimark: rulers.tsv:1: wrote same.pdf: metric ruler, scale 1:141.18\n"
              "tallimark: rulers.tsv:5: wrote esc\\x1B[2J.pdf: metric ruler, scale 1:141.18\n");
    EXPECT_EQ(Read(Path("rulers.tsv")).substr(0, 4), "6000");
    EXPECT_FALSE(QFileInfo::exists(Path("other.pdf")));
}

TEST_F(CommandLine, BatchFileThatCannotBeReadSaysWhy) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.tsv")));
    const Result r = Run({"--batch", "folder.tsv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tallimark: cannot read the batch file \"folder.tsv\": Is a directory\n");
}

// The program with a settings file of the test's own: the program and its
// engine linked into the test's folder, where it keeps its settings.
class OwnSettings : public CommandLine {
protected:
    void SetUp() override {
        CommandLine::SetUp();
        const QString bin = QFileInfo(QStringLiteral(TALLIMARK_EXE)).absolutePath();
        for (const QString &name :
             QDir(bin).entryList({QStringLiteral("tallimark"), QStringLiteral("libzepline.so*")}, QDir::Files)) {
            if (::link(QFile::encodeName(bin + "/" + name).constData(),
                       QFile::encodeName(Path(name.toStdString())).constData()) != 0)
                GTEST_SKIP() << "cannot link the program into the test's folder: " << std::strerror(errno);
        }
    }
    Result RunOwn(const std::vector<std::string> &args, const QProcessEnvironment &env = NoDisplay()) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir_.path());
        QStringList list;
        for (const std::string &a : args) list << QString::fromStdString(a);
        p.start(Path("tallimark"), list);
        Result r;
        if (!p.waitForFinished(120000)) return r;
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }
};

struct StoredCase {
    const char *name;
    const char *stored;
};

class UnreadableCalibration : public OwnSettings, public ::testing::WithParamInterface<StoredCase> {};

// A stored calibration that cannot be read is named and not applied: the
// user learns before trusting the print.
TEST_P(UnreadableCalibration, IsNamedOnStandardError) {
    Write(Path("tallimark.INI"), std::string("[Calibration]\noffice=") + GetParam().stored + "\n");
    const Result r = RunOwn({"--dimension", "6000", "--actual", "42.5", "--print", "office"});
    const std::string said = std::string("tallimark: the stored calibration of printer office (\"") +
                             GetParam().stored + "\") cannot be read and is not applied (calibrate it again)\n";
    EXPECT_EQ(r.err.substr(0, said.size()), said) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Stored, UnreadableCalibration,
                         ::testing::Values(StoredCase{"not_a_number", "abc"},
                                           StoredCase{"beyond_five_percent", "1.2 1"},
                                           StoredCase{"one_factor", "1.001"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A settings file that is there but cannot be read is said, and the ruler is
// made with the defaults. Run as an ordinary user: root reads any file.
TEST_F(OwnSettings, SettingsFileThatCannotBeReadIsSaid) {
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/setpriv")) || ::geteuid() != 0)
        GTEST_SKIP() << "needs root and setpriv to run as an ordinary user";
    const std::string config = Path("config").toStdString();
    ASSERT_EQ(::mkdir(config.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((config + "/Tallimark").c_str(), 0777), 0);
    const std::string ini = config + "/Tallimark/tallimark.INI";
    Write(QString::fromStdString(ini), "[Options]\nPaper=Letter\n");
    ASSERT_EQ(::chmod(ini.c_str(), 0), 0);
    ASSERT_EQ(::chmod(dir_.path().toLocal8Bit().constData(), 0777), 0);
    // The user's own runtime folder: the build's belongs to root, and Qt says
    // so on standard error when it cannot make or use it.
    const std::string runtime = Path("run").toStdString();
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    ASSERT_EQ(::chown(runtime.c_str(), 65534, 65534), 0);
    QProcessEnvironment env = NoDisplay();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config));
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir_.path());
    p.start(QStringLiteral("/usr/bin/setpriv"),
            {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
             QStringLiteral(TALLIMARK_EXE), QStringLiteral("--dimension"), QStringLiteral("6000"),
             QStringLiteral("--actual"), QStringLiteral("42.5"), QStringLiteral("--pdf"), QStringLiteral("r.pdf")});
    ASSERT_TRUE(p.waitForFinished(120000));
    const std::string err = p.readAllStandardError().toStdString();
    if (err.find("setpriv:") != std::string::npos) GTEST_SKIP() << err;
    // The folder beside the program is the build's; as that user it is not writable, so the file above is the one.
    EXPECT_EQ(err,
              "tallimark: cannot read the settings file \"" + ini + "\" (Permission denied); the defaults are used\n");
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QFileInfo::exists(Path("r.pdf")));
}

}  // namespace
