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
#include <cmath>
#include <string>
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
                 const QProcessEnvironment &env = NoDisplay()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    QStringList list;
    for (const std::string &a : args) list << QString::fromStdString(a);
    p.start(QStringLiteral(TALLIMARK_EXE), list);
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
        Failure{"not_a_length", OntoOld("abc", "42.5"), 2,
                "tallimark: \"abc\" is not a length (try 42.5, 4.25cm, 1.5\" or 1 1/2\")\n"},
        Failure{"empty_length", OntoOld("6000", ""), 2,
                "tallimark: \"\" is not a length (try 42.5, 4.25cm, 1.5\" or 1 1/2\")\n"},
        Failure{"too_short", OntoOld("6000", "0.0009"), 2, "tallimark: \"0.0009\" is shorter than 0.001 mm\n"},
        Failure{"scale_too_large", OntoOld("100000", "10"), 1,
                "tallimark: scale 1:10000 is beyond the largest, 1:2500\n"},
        Failure{"imperial_too_large", OntoOld("763'", "1'"), 1,
                "tallimark: scale 1:763 is beyond the largest for imperial rulers, 1:762\n"},
        Failure{"imperial_on_metric", OntoOld("6000", "42.5", {"--imperial", "decimal"}), 2,
                "tallimark: --imperial needs imperial lengths, written with ' or \" (\"6000\", \"42.5\" are metric)\n"},
        Failure{"unknown_paper", OntoOld("6000", "42.5", {"--paper", "A5"}), 2,
                "tallimark: invalid value \"A5\" for --paper (A4, Letter, Legal or A3)\n"
                "Try 'tallimark --help' for more information.\n"},
        Failure{"unknown_option",
                {"--dimension", "6000", "--frobnicate"},
                2,
                "tallimark: unrecognized option '--frobnicate'\nTry 'tallimark --help' for more information.\n"},
        Failure{"missing_output",
                {"--dimension", "6000", "--actual", "42.5"},
                2,
                "tallimark: missing an output: --pdf FILE, --svg FILE or --print QUEUE\n"
                "Try 'tallimark --help' for more information.\n"}),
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
    EXPECT_EQ(r.err,
              "tallimark: rulers.tsv:3: \"abc\" is not a length (try 42.5, 4.25cm, 1.5\" or 1 1/2\")\n"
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
    EXPECT_EQ(r.err, "tallimark: cannot read the batch file \"none.tsv\"\n");
}

}  // namespace
