#include "cli/Run.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "cli/Batch.h"
#include "cli/Options.h"
#include "cli/Text.h"
#include "common/ProductInfo.h"
#include "drawing/Module.h"
#include "engine/StartSequence.h"
#include "engine/Zln.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/PrinterList.h"
#include "print/Calibration.h"
#include "print/Print.h"
#include "ruler/RulerSheet.h"
#include "ruler/ScaleMath.h"
#include "settings/Config.h"
#include "units/NumberFormat.h"
#include "units/ParseLength.h"

#if defined(__SANITIZE_ADDRESS__)
#define TALLIMARK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define TALLIMARK_SANITIZED 1
#endif
#endif
#ifndef TALLIMARK_SANITIZED
#define TALLIMARK_SANITIZED 0
#endif

namespace cli {

namespace {

// What a refused length is told, with the forms a length takes.
constexpr char kLengthForms[] = ": write mm, cm, m, ' and \" as in 6000, 6m, 19' 6\", 1 1/2\"";

std::string Quoted(const QString &text) { return "\"" + text.toStdString() + "\""; }

// A typed length in millimetres, as the entry dialog reads it, but only when
// every character of it was read: "6 furlongs" is not 6 mm here, as no one
// can see what was dropped. what names the entry ("--dimension").
bool ReadLength(const char *what, const QString &text, double &mm, std::string &error) {
    const TypedLengthReading reading = ReadTypedLength(text.toStdU16String());
    mm = reading.mm;
    if (!reading.whole || mm == 0 || !std::isfinite(mm)) {
        error = std::string(what) + " " + Quoted(text) + " is not a length" + kLengthForms;
        return false;
    }
    if (mm >= 0.001) return true;
    error = std::string(what) + " " + Quoted(text) + " is shorter than 0.001 mm";
    return false;
}

// As the entry dialog decides: a foot or inch mark in either entry, typed or
// pasted (a prime reads as the foot mark).
bool LooksImperial(const QString &dimension, const QString &actual) {
    return ReadTypedLength(dimension.toStdU16String()).imperial || ReadTypedLength(actual.toStdU16String()).imperial;
}

// 141.18, 100, 762.5: two decimals at most, none when whole, and a point
// whatever the locale (the toolkit sets the user's, which printf follows).
// Scales that two decimals would not tell truly go in significant digits:
// 0.0025, 2.35e+99.
std::string Ratio(double ratio) {
    if (ratio >= 1.0 && ratio < 1e9) return units::FixedTrimmed(ratio, 2);
    char text[64] = {};
    const auto written =
        std::to_chars(text, text + sizeof text - 1, ratio, std::chars_format::general, ratio < 1.0 ? 4 : 3);
    return std::string(text, written.ptr);
}

// The smallest scale drawn: 1 mm on the drawing is 100 mm on paper, and the
// sheet still holds its zero and a graduation or two. Below it the sheet
// would be a few lines captioned with zeros (1=0.00).
constexpr double kSmallestRatio = 0.01;

// A message of several lines as one line of standard error: line breaks as
// blanks, none left at its end.
std::string OneLine(const std::string &text) {
    std::string line;
    for (char c : text) line += (c == '\n' || c == '\r') ? ' ' : c;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Whether a file target is standard output: "-", or a name for what it is
// (/dev/stdout, /proc/self/fd/1, the file it is redirected to).
bool IsStandardOutput(const std::string &target) {
    if (target == "-") return true;
    struct stat named {
    }, standard{};
    return ::stat(target.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &standard) == 0 &&
           named.st_dev == standard.st_dev && named.st_ino == standard.st_ino;
}

bool EndsWithSvg(const std::string &name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char &c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".svg";
}

const char *KindName(ruler::RulerKind kind) {
    switch (kind) {
    case ruler::kFeetInchRuler: return "feet-and-inches ruler";
    case ruler::kDecimalFeetRuler: return "decimal-feet ruler";
    default: return "metric ruler";
    }
}

// The message boxes the ruler code would show, and the commands the engine
// refused, as one line each on standard error; either makes the ruler fail.
class MessagesToErrors {
public:
    MessagesToErrors() {
        platform::SetMessageHook([this](const platform::MessageRequest &box) {
            messages_.push_back(OneLine(box.text));
            return platform::MsgResult::Ok;
        });
    }
    ~MessagesToErrors() { platform::SetMessageHook({}); }
    MessagesToErrors(const MessagesToErrors &) = delete;
    MessagesToErrors &operator=(const MessagesToErrors &) = delete;

    void Refused(const engine::RefusedCommand &refused) {
        messages_.push_back("the drawing engine refused \"" + refused.ShownCommand() + "\": " + refused.EngineText());
    }
    void Clear() { messages_.clear(); }
    bool Any() const { return !messages_.empty(); }
    const std::string &First() const { return messages_.front(); }

private:
    std::vector<std::string> messages_;
};

// The engine's last error, without the column that only a command text has.
std::string EngineError() {
    char text[512] = {};
    ZLNGETERRORMESSAGE(text, 511);
    std::string message = text;
    const std::size_t column = message.rfind(" at column ");
    if (column != std::string::npos) message.erase(column);
    return message.empty() ? std::string("the drawing engine failed without saying why") : message;
}

int StatusOf(drawing::module::Status status) {
    switch (status) {
    case drawing::module::Status::Done: return kDone;
    case drawing::module::Status::Usage: return kUsage;
    case drawing::module::Status::Failed: break;
    }
    return kFailed;
}

// --measure: the length along the points in the scale's units.
int MeasureOnDrawing(const Request &r, std::ostream &out, std::string &error) {
    const drawing::module::Api *module = drawing::module::Load(error);
    if (!module) return kFailed;
    drawing::module::MeasureQuery query;
    query.along = {*r.drawing, r.page, r.measure};
    query.scale = r.scale;
    query.between = r.between;
    query.dimension = r.dimension;
    query.imperialItem = r.choices.imperialItem.value_or(0);
    // The wording asked for, else the settings' (the program's, or this run's own).
    std::unique_ptr<TConfig> config;
    if (!g_config && !r.choices.wording) config = std::make_unique<TConfig>();
    const TConfig *options = config ? config.get() : g_config;
    query.wording = r.choices.wording ? *r.choices.wording : options->ImperialRulerOutput;
    std::string line;
    const int status = StatusOf(module->measure(query, line, error));
    if (status == kDone) out << Printable(line) << '\n';
    return status;
}

}  // namespace

// One ruler to make: its entries and where it goes.
struct Job {
    QString dimension;
    QString actual;
    QString comment;
    Output output = Output::Pdf;
    std::string target;               // the file name's bytes as given ("-": standard output), or the queue
    std::optional<int> imperialItem;  // 0 feet and inches, 1 decimal feet
    bool imperialAsked = false;       // given for this ruler: an error on metric lengths
    const char *imperialFrom = "--imperial";
    const char *dimensionFrom = "--dimension";
    const char *actualFrom = "--actual";
};

// The engine, the settings and the choices for one run; several rulers may
// be made in turn (a batch), each on a new page of the same engine.
class Session {
public:
    Session(const RulerChoices &choices, bool force, bool quiet, bool calibration, std::ostream &err)
        : choices_(choices), force_(force), quiet_(quiet), calibration_(calibration), err_(err) {
        if (!g_config) {
            // Run alone: the settings are this run's, as a start's are the program's.
            ownConfig_ = std::make_unique<TConfig>();
            g_config = ownConfig_.get();
            WarnOfUnreadableSettings();
        }
        options_.largeText = choices_.largeText.value_or(g_config->LargeText);
        options_.wording = choices_.wording ? settings::CaptionWordingFrom(*choices_.wording)
                                            : settings::CaptionWordingFrom(g_config->ImperialRulerOutput);
        const std::optional<settings::PaperSize> asked =
            choices_.paper ? settings::FromKey(*choices_.paper) : std::nullopt;
        paper_ = asked.value_or(g_config->Paper);
        layout_ = ruler::LayoutForPaper(*paper_);
        if (!g_zln) {
            // No parent: the engine has no window, but draws and writes files.
            ownEngine_.reset(new HOLV::ZLN(0, 0, ""));
            g_zln = ownEngine_.get();
        }
        // No one to show the engine error box to: a refusal fails the ruler.
        refusalsBefore_ = std::exchange(g_zln->OnRefused,
                                        [this](const engine::RefusedCommand &refused) { messages_.Refused(refused); });
        if (ownEngine_) StartAsTheWindow();
    }
    ~Session() {
        g_zln->OnRefused = std::move(refusalsBefore_);
        if (ownEngine_) {
            g_zln = nullptr;
            ownEngine_.reset();
        }
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Makes one ruler. On failure returns kFailed or kUsage with a one-line
    // error; nothing is written then. summary says what was made.
    int Make(const Job &job, std::string &summary, std::string &error) {
        double dimension = 0, actual = 0;
        if (!ReadLength(job.dimensionFrom, job.dimension, dimension, error) ||
            !ReadLength(job.actualFrom, job.actual, actual, error))
            return kUsage;
        ruler::RulerKind kind = ruler::kMetricRuler;
        if (LooksImperial(job.dimension, job.actual)) {
            kind = job.imperialItem.value_or(0) == 1 ? ruler::kDecimalFeetRuler : ruler::kFeetInchRuler;
        } else if (job.imperialAsked) {
            error = std::string(job.imperialFrom) + " needs imperial lengths, written with ' or \" (" +
                    Quoted(job.dimension) + ", " + Quoted(job.actual) + " are metric)";
            return kUsage;
        }
        const ruler::RulerScale scale = ruler::ComputeRulerScale(actual, dimension, kind);
        if (scale.ratio < kSmallestRatio) {
            error = "scale 1:" + Ratio(scale.ratio) + " is below the smallest ruler this program draws, 1:0.01";
            return kFailed;
        }
        if (!std::isfinite(scale.ratio)) {
            error =
                std::string("the scale is beyond the largest, ") + (kind == ruler::kMetricRuler ? "1:2500" : "1:762");
            return kFailed;
        }
        if (!ruler::ScaleWithinLimit(scale.engineScale)) {
            if (kind == ruler::kMetricRuler)
                error = "scale 1:" + Ratio(scale.ratio) + " is beyond the largest, 1:2500";
            else
                error = "scale 1:" + Ratio(scale.ratio) + " is beyond the largest for imperial rulers, 1:762";
            return kFailed;
        }

        messages_.Clear();
        ruler::RulerSheet sheet(*g_zln, options_, layout_);
        const QByteArray comment = job.comment.toUtf8();
        sheet.Draw(scale, kind, std::string_view(comment.constData(), static_cast<std::size_t>(comment.size())));
        sheet.DrawFooter();
        // The engine now shows this sheet: the print checks ask about its marks.
        shown_ = sheet.Marks();
        if (messages_.Any()) {
            error = messages_.First();
            return kFailed;
        }
        const std::string what = std::string(KindName(kind)) + ", scale 1:" + Ratio(scale.ratio);
        if (job.output == Output::Print) {
            std::string corrected;
            if (!Print(job.target, corrected, error)) return kFailed;
            summary = "printed on " + job.target + ": " + what + corrected;
        } else {
            if (!WriteFile(job, error)) return kFailed;
            summary = "wrote " + (job.target == "-" ? std::string("standard output") : job.target) + ": " + what;
        }
        return kDone;
    }

private:
    // A settings file that is there but cannot be read leaves every option
    // at its default: said, so that a ruler unlike the window's is explained.
    void WarnOfUnreadableSettings() const {
        const std::string &path = g_config->IniFileName;
        struct stat st {};
        if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
            return;
        }
        err_ << "tallimark: "
             << Printable("cannot read the settings file \"" + path + "\" (" + SystemReason(errno) +
                          "); the defaults are used")
             << '\n';
    }

    // The engine as the main window leaves it before the user's first ruler:
    // its start commands, then the first ruler it shows (metric 1:100). A
    // sheet leaves its pen and text settings to the next one, so only from
    // this state are the user's rulers the window's, to the byte. The window
    // lays that first ruler on its paper setting; the chosen paper stands in
    // for it, as a window set to that paper would.
    void StartAsTheWindow() {
        engine::StartEngine(*g_zln);
        ruler::SheetOptions options;
        options.largeText = g_config->LargeText;
        options.wording = settings::CaptionWordingFrom(g_config->ImperialRulerOutput);
        ruler::RulerSheet first(*g_zln, options, layout_);
        first.Draw(ruler::kFirstRuler.actualMm, ruler::kFirstRuler.dimensionMm, ruler::kFirstRuler.kind, "");
        first.DrawFooter();
    }

    // The sheet into a file, through the print unit as the window's "Print to
    // File (PDF)". The name is used byte for byte; "-" is standard output,
    // which gets the file the engine wrote into a private folder.
    bool WriteFile(const Job &job, std::string &error) {
        const int format = job.output == Output::Svg ? ZLN_OUTPUT_SVG : ZLN_OUTPUT_PDF;
        if (job.target == "-") {
            QTemporaryDir folder;
            if (!folder.isValid()) {
                error = "cannot make a temporary folder for standard output: " + folder.errorString().toStdString();
                return false;
            }
            const std::string path = QFile::encodeName(folder.filePath(QStringLiteral("ruler"))).toStdString();
            if (!Handed(print::HandFileToEngine(path, format), error) || !RunPrintCommand(error)) return false;
            return CopyToStandardOutput(path, error);
        }
        std::string path = job.target;
        if (path.front() != '/') {
            std::string folder(4096, '\0');
            if (!::getcwd(folder.data(), folder.size())) {
                error =
                    "cannot write \"" + job.target + "\": the current folder is unknown (" + SystemReason(errno) + ")";
                return false;
            }
            folder.resize(std::strlen(folder.c_str()));
            path = folder + "/" + path;
        }
        if (!Handed(print::HandFileToEngine(path, format), error)) return false;
        return RunPrintCommand(error);
    }

    static bool CopyToStandardOutput(const std::string &path, std::string &error) {
        std::cout.flush();
        QFile file(QFile::decodeName(path.c_str()));
        if (!file.open(QIODevice::ReadOnly)) {
            error = "cannot read the ruler back for standard output: " + file.errorString().toStdString();
            return false;
        }
        const QByteArray bytes = file.readAll();
        std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        while (!data.empty()) {
            const ssize_t n = ::write(STDOUT_FILENO, data.data(), data.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error = "cannot write to standard output: " + SystemReason(n < 0 ? errno : EIO);
                return false;
            }
            data.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // The sheet on a printer queue, through the print unit as the window's
    // "Print Ruler", with the queue's own stored defaults and no reminder.
    bool Print(const std::string &queue, std::string &corrected, std::string &error) {
        if (calibration_) WarnOfUnreadableCalibration(queue);
        const print::HandOver handed = print::HandQueueToEngine(
            queue, calibration_ ? print::Calibration::Apply : print::Calibration::Leave, 0, paper_);
        if (handed.result == print::HandOver::Unknown) {
            // A print server that is gone or silent is no missing printer.
            const bool server = handed.trouble == platform::ServerTrouble::Unreachable ||
                                handed.trouble == platform::ServerTrouble::NoAnswer;
            error = server ? handed.reason
                           : (handed.reason.empty() ? "Printer \"" + queue + "\" not found" : handed.reason) +
                                 " (tallimark --list-printers lists the printers)";
            return false;
        }
        if (!Handed(handed, error)) return false;
        // The window's question before a print the printer's edges would cut:
        // no one can answer it here, so --force is the answer.
        std::string question = OneLine(print::QueueClippingQuestion(handed, shown_));
        if (!question.empty()) {
            // The window's question, told as a fact: no one answers it here.
            static constexpr std::string_view kAsk = " Print anyway?";
            if (question.ends_with(kAsk)) question.erase(question.size() - kAsk.size());
            if (!force_) {
                error = question + " Not printed: --force prints anyway.";
                return false;
            }
            // Answered by --force: said unless --quiet asks for silence.
            if (!quiet_) err_ << "tallimark: " << Printable(question + " Printed anyway (--force).") << '\n';
        }
        if (handed.correctAlong != 1.0 || handed.correctAcross != 1.0) {
            const print::CalibrationFactors factors{handed.correctAlong, handed.correctAcross};
            corrected = "; " + print::CorrectionLine(print::QueueName(queue), factors);
        }
        if (!RunPrintCommand(error)) return false;
        if (!handed.notice.empty()) err_ << "tallimark: " << handed.notice << '\n';
        return true;
    }

    // A stored calibration that cannot be read is not applied (the print
    // unit leaves it); the user is told, as an uncorrected print would
    // otherwise pass for a corrected one.
    void WarnOfUnreadableCalibration(const std::string &queue) const {
        const std::string key = print::CalibrationKey(print::QueueName(queue));
        if (!platform::IniFile::IsStorableKey(key)) return;
        const std::string text =
            platform::IniFile(g_config->IniFileName).ReadString(print::kCalibrationSection, key, "");
        print::CalibrationFactors factors;
        if (text.empty() || print::ParseFactors(text, factors)) return;
        err_ << "tallimark: "
             << Printable("the stored calibration of printer " + queue + " (\"" + text +
                          "\") cannot be read and is not applied (calibrate it again)")
             << '\n';
    }

    static bool Handed(const print::HandOver &handed, std::string &error) {
        if (handed.result == print::HandOver::Done) return true;
        if (handed.result == print::HandOver::NameTooLong)
            error = "the " + handed.what + " \"" + handed.name + "\" is too long for the drawing engine (" +
                    std::to_string(handed.name.size()) + " bytes; at most " + std::to_string(handed.limit) + ")";
        else
            error = handed.reason.empty() ? std::string("the print system cannot take the ruler") : handed.reason;
        return false;
    }

    static bool RunPrintCommand(std::string &error) {
        if (g_zln->ExecProbe(g_config->PrintCommand)) return true;
        error = EngineError();
        return false;
    }

    RulerChoices choices_;
    bool force_ = false;
    bool quiet_ = false;
    bool calibration_ = true;
    std::ostream &err_;
    ruler::SheetOptions options_;
    ruler::SheetLayout layout_;
    std::optional<settings::PaperSize> paper_;
    std::unique_ptr<TConfig> ownConfig_;
    std::unique_ptr<HOLV::ZLN> ownEngine_;
    MessagesToErrors messages_;
    std::function<void(const engine::RefusedCommand &)> refusalsBefore_;
    engine::SheetMarks shown_;  // of the sheet drawn last
};

bool WantsCommandLine(int argc, char **argv) {
    if (argc < 2) return false;
    // The window still takes the toolkit's own options ("-platform xcb",
    // "-style fusion", ...); everything else is the command line's.
    static constexpr std::string_view kToolkitOptions[] = {"-platform",
                                                           "-platformpluginpath",
                                                           "-platformtheme",
                                                           "-plugin",
                                                           "-qwindowgeometry",
                                                           "-qwindowicon",
                                                           "-qwindowtitle",
                                                           "-reverse",
                                                           "-session",
                                                           "-style",
                                                           "-stylesheet",
                                                           "-widgetcount",
                                                           "-display",
                                                           "-geometry",
                                                           "-name",
                                                           "-title",
                                                           "-visual",
                                                           "-nograb",
                                                           "-dograb",
                                                           "-sync",
                                                           "-qmljsdebugger"};
    std::string_view first = argv[1] ? argv[1] : "";
    if (const std::size_t equals = first.find('='); equals != std::string_view::npos) first = first.substr(0, equals);
    for (std::string_view option : kToolkitOptions)
        if (first == option) return false;
    return true;
}

int Run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err) {
    const ParseResult parsed = ParseArguments(args);
    if (!parsed.ok) {
        err << "tallimark: " << Printable(parsed.error) << " (tallimark --help lists the options)\n";
        return kUsage;
    }
    const Request &r = parsed.request;
    switch (r.action) {
    case Action::Help: out << HelpText(); return kDone;
    case Action::Version:
        out << common::kProductName << ' ' << TALLIMARK_VERSION << '\n' << common::kCopyright << '\n';
        return kDone;
    case Action::ListPrinters: {
        std::vector<std::string> names;
        std::string error;
        if (!platform::ListPrinters(names, error)) {
            err << "tallimark: " << Printable(error) << '\n';
            return kFailed;
        }
        for (const std::string &name : names) out << Printable(name) << '\n';
        return kDone;
    }
    case Action::Measure: {
        std::string error;
        const int status = MeasureOnDrawing(r, out, error);
        if (status != kDone) err << "tallimark: " << Printable(error) << '\n';
        return status;
    }
    case Action::Draw:
    case Action::Batch: break;
    }

    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "tallimark: rulers need a Qt GUI application\n";
        return kFailed;
    }
    Session session(r.choices, r.force, r.quiet, r.calibration, err);

    if (r.action == Action::Batch) {
        return RunBatch(
            r.batchFile,
            [&](const BatchLine &line, std::string &summary, std::string &error) {
                Job job;
                job.dimension = QString::fromUtf8(line.dimension);
                job.actual = QString::fromUtf8(line.actual);
                job.comment = QString::fromUtf8(line.comment);
                job.target = line.output;
                job.output = EndsWithSvg(line.output) ? Output::Svg : Output::Pdf;
                job.imperialItem = r.choices.imperialItem;
                job.dimensionFrom = "the dimension";
                job.actualFrom = "the actual length";
                if (line.imperialItem >= 0) {
                    job.imperialItem = line.imperialItem;
                    job.imperialAsked = true;
                    job.imperialFrom = "the imperial choice";
                }
                return session.Make(job, summary, error) == kDone;
            },
            r.quiet, out, err);
    }

    Job job;
    job.dimension = QString::fromLocal8Bit(*r.dimension);
    if (r.drawing) {
        // The entry dialog's ruler for the dimension and the page distance
        // between the points, as the drawing view fills it in.
        std::string error;
        const drawing::module::Api *module = drawing::module::Load(error);
        std::u16string actual, comment;
        const int status =
            module ? StatusOf(module->rulerEntry({*r.drawing, r.page, r.between}, job.dimension.toStdU16String(), r.fit,
                                                 actual, comment, error))
                   : kFailed;
        if (status != kDone) {
            err << "tallimark: " << Printable(error) << '\n';
            return status;
        }
        job.actual = QString::fromStdU16String(actual);
        job.actualFrom = "the page distance";
        job.comment = QString::fromStdU16String(comment);
    } else {
        job.actual = QString::fromLocal8Bit(*r.actual);
    }
    if (r.comment) job.comment = QString::fromLocal8Bit(*r.comment);
    job.output = r.output;
    job.target = r.target;
    job.imperialItem = r.choices.imperialItem;
    job.imperialAsked = r.choices.imperialItem.has_value();
    // Checked before the run: a replaced file is no longer standard output's.
    const bool toStandardOutput = r.output != Output::Print && IsStandardOutput(r.target);
    std::string summary, error;
    const int status = session.Make(job, summary, error);
    if (status != kDone) {
        err << "tallimark: " << Printable(error) << '\n';
        return status;
    }
    // Standard output that holds the file keeps only the file.
    if (!r.quiet) (toStandardOutput ? err : out) << "tallimark: " << Printable(summary) << '\n';
    return kDone;
}

namespace {

// Qt's own chatter (missing runtime folders, font fallbacks) is not for a
// command-line user; real failures reach them as the program's own errors.
void QuietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "tallimark: %s\n", message.toLocal8Bit().constData());
}

// A standard output that could not take what was written to it (a full
// disk, a reader gone) fails the run, said on standard error, as a file that
// cannot be written does.
int StandardOutputChecked(int status) {
    // A write that failed during the run left its reason behind, unless a
    // later one failed too.
    const int during = std::ferror(stdout) ? errno : 0;
    errno = 0;
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    const int reason = errno ? errno : during;
    if (flushed && std::cout && !std::ferror(stdout)) return status;
    std::fprintf(stderr, "tallimark: cannot write to standard output: %s\n",
                 Printable(SystemReason(reason ? reason : EIO)).c_str());
    return status == kDone ? kFailed : status;
}

}  // namespace

int Main(int argc, char **argv) {
    // A reader that goes away (tallimark ... --pdf - | head) is a failed
    // write with its reason, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseArguments(args);
    std::unique_ptr<QGuiApplication> app;
    if (parsed.ok && (parsed.request.action == Action::Draw || parsed.request.action == Action::Batch ||
                      parsed.request.action == Action::Measure)) {
        // Fonts and output need a GUI application; the offscreen platform
        // needs no display, and no widget application is ever made here.
        qInstallMessageHandler(QuietQtMessages);
        static int qtArgc = 3;
        static char arg0[] = "tallimark", arg1[] = "-platform", arg2[] = "offscreen";
        static char *qtArgv[] = {arg0, arg1, arg2, nullptr};
        app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
        QCoreApplication::setApplicationName(QStringLiteral("Tallimark"));
        units::SetDecimalSeparator(QLocale().decimalPoint().toStdString());
    }
    const int status = StandardOutputChecked(Run(args, std::cout, std::cerr));
#if !TALLIMARK_SANITIZED
    // Every file the run made is written and closed by now, and its engine
    // and settings are gone with it. What is left (the application, the
    // fonts, the libraries' own state) needs no taking apart, work nobody
    // sees (some 0.3 ms a ruler). The sanitizers' builds take it apart, so
    // that their leak check still runs.
    std::fflush(nullptr);
    std::_Exit(status);
#endif
    return status;
}

}  // namespace cli
