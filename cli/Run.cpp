#include "cli/Run.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "cli/Batch.h"
#include "cli/Options.h"
#include "common/ProductInfo.h"
#include "engine/SheetMarks.h"
#include "engine/Zln.h"
#include "platform/MessageBox.h"
#include "platform/PrinterList.h"
#include "print/Print.h"
#include "ruler/RulerSheet.h"
#include "ruler/ScaleMath.h"
#include "settings/Config.h"
#include "units/NumberFormat.h"
#include "units/ParseLength.h"

namespace cli {

namespace {

constexpr char kLengthHint[] = " (try 42.5, 4.25cm, 1.5\" or 1 1/2\")";

std::string Quoted(const QString &text) { return "\"" + text.toStdString() + "\""; }

// A typed length in millimetres, read exactly as the entry dialog reads it.
bool ReadLength(const QString &text, double &mm, std::string &error) {
    mm = ParseTypedLength(text.toStdU16String());
    if (mm >= 0.001 && std::isfinite(mm)) return true;
    if (mm == 0 || !std::isfinite(mm))
        error = Quoted(text) + " is not a length" + kLengthHint;
    else
        error = Quoted(text) + " is shorter than 0.001 mm";
    return false;
}

// As the entry dialog decides: an apostrophe or a double quote in either entry.
bool LooksImperial(const QString &dimension, const QString &actual) {
    auto marked = [](const QString &t) { return t.contains(QLatin1Char('\'')) || t.contains(QLatin1Char('"')); };
    return marked(dimension) || marked(actual);
}

// 141.18, 100, 762.5: two decimals at most, none when whole, and a point
// whatever the locale (the toolkit sets the user's, which printf follows).
std::string Ratio(double ratio) { return units::FixedTrimmed(ratio, 2); }

// A message of several lines as one line of standard error: line breaks as
// blanks, none left at its end.
std::string OneLine(const std::string &text) {
    std::string line;
    for (char c : text) line += (c == '\n' || c == '\r') ? ' ' : c;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

const char *KindName(ruler::RulerKind kind) {
    switch (kind) {
    case ruler::kFeetInchRuler: return "feet-and-inches ruler";
    case ruler::kDecimalFeetRuler: return "decimal-feet ruler";
    default: return "metric ruler";
    }
}

// The message boxes the ruler code would show, as one line each on standard
// error; engine refusals are counted so that the ruler fails.
class MessagesToErrors {
public:
    MessagesToErrors() {
        platform::SetMessageHook([this](const platform::MessageRequest &box) {
            messages_.push_back(BoxLine(box));
            return platform::MsgResult::Ok;
        });
    }
    ~MessagesToErrors() { platform::SetMessageHook({}); }
    MessagesToErrors(const MessagesToErrors &) = delete;
    MessagesToErrors &operator=(const MessagesToErrors &) = delete;

    void Clear() { messages_.clear(); }
    bool Any() const { return !messages_.empty(); }
    const std::string &First() const { return messages_.front(); }

private:
    // "System Error - <command>\n<error>\n\nIgnore - ..." from the connection
    // object; any other box's text with its line breaks made blanks.
    static std::string BoxLine(const platform::MessageRequest &box) {
        static const std::string kEngine = "System Error - ";
        const std::string &t = box.text;
        if (t.starts_with(kEngine)) {
            const std::size_t end = t.find('\n');
            const std::string command = t.substr(kEngine.size(), end == std::string::npos ? end : end - kEngine.size());
            std::string reason;
            if (end != std::string::npos) {
                const std::size_t stop = t.find('\n', end + 1);
                reason = t.substr(end + 1, stop == std::string::npos ? stop : stop - end - 1);
            }
            return "the drawing engine refused \"" + command + "\": " + reason;
        }
        return OneLine(t);
    }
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

}  // namespace

// One ruler to make: its entries and where it goes.
struct Job {
    QString dimension;
    QString actual;
    QString comment;
    Output output = Output::Pdf;
    QString target;
    std::optional<int> imperialItem;  // 0 feet and inches, 1 decimal feet
    bool imperialAsked = false;       // given for this ruler: an error on metric lengths
    const char *imperialFrom = "--imperial";
};

// The engine, the settings and the choices for one run; several rulers may
// be made in turn (a batch), each on a new page of the same engine.
class Session {
public:
    Session(const RulerChoices &choices, bool force, bool calibration, std::ostream &err)
        : choices_(choices), force_(force), calibration_(calibration), err_(err) {
        if (!g_config) {
            ownConfig_ = std::make_unique<TConfig>();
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
            StartAsTheWindow();
        }
    }
    ~Session() {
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
        if (!ReadLength(job.dimension, dimension, error) || !ReadLength(job.actual, actual, error)) return kUsage;
        ruler::RulerKind kind = ruler::kMetricRuler;
        if (LooksImperial(job.dimension, job.actual)) {
            kind = job.imperialItem.value_or(0) == 1 ? ruler::kDecimalFeetRuler : ruler::kFeetInchRuler;
        } else if (job.imperialAsked) {
            error = std::string(job.imperialFrom) + " needs imperial lengths, written with ' or \" (" +
                    Quoted(job.dimension) + ", " + Quoted(job.actual) + " are metric)";
            return kUsage;
        }
        const ruler::RulerScale scale = ruler::ComputeRulerScale(actual, dimension, kind);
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
        engine::ShownSheetMarks() = sheet.Marks();
        if (messages_.Any()) {
            error = messages_.First();
            return kFailed;
        }
        const std::string what = std::string(KindName(kind)) + ", scale 1:" + Ratio(scale.ratio);
        if (job.output == Output::Print) {
            if (!Print(job.target.toStdString(), error)) return kFailed;
            summary = "printed on " + job.target.toStdString() + ": " + what;
        } else {
            if (!WriteFile(job, error)) return kFailed;
            summary = "wrote " + job.target.toStdString() + ": " + what;
        }
        return kDone;
    }

private:
    // The engine as the main window leaves it before the user's first ruler:
    // its start commands, then the first ruler it shows (metric 1:100). A
    // sheet leaves its pen and text settings to the next one, so only from
    // this state are the user's rulers the window's, to the byte. The window
    // lays that first ruler on its paper setting; the chosen paper stands in
    // for it, as a window set to that paper would.
    void StartAsTheWindow() {
        g_zln->ExecImmediate("%SIEON");
        g_zln->Reset(0, 0, 0, 0, true);
        g_zln->ExecImmediate("%PS4%ORP");
        ruler::SheetOptions options;
        options.largeText = g_config->LargeText;
        options.wording = settings::CaptionWordingFrom(g_config->ImperialRulerOutput);
        ruler::RulerSheet first(*g_zln, options, layout_);
        first.Draw(1.0, 100.0, ruler::kMetricRuler, "");
        first.DrawFooter();
    }

    // The sheet into a file, through the print unit as the window's "Print to
    // File (PDF)": the engine writes beside the target and renames when complete.
    bool WriteFile(const Job &job, std::string &error) {
        const std::string path = QFile::encodeName(QFileInfo(job.target).absoluteFilePath()).toStdString();
        const print::HandOver handed =
            print::HandFileToEngine(path, job.output == Output::Svg ? ZLN_OUTPUT_SVG : ZLN_OUTPUT_PDF);
        if (!Handed(handed, error)) return false;
        return RunPrintCommand(error);
    }

    // The sheet on a printer queue, through the print unit as the window's
    // "Print Ruler", with the queue's own stored defaults and no reminder.
    bool Print(const std::string &queue, std::string &error) {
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
        const std::string question = print::QueueClippingQuestion(handed);
        if (!question.empty()) {
            err_ << "tallimark: " << OneLine(question) << '\n';
            if (!force_) {
                error = "not printed (--force prints anyway)";
                return false;
            }
        }
        if (!RunPrintCommand(error)) return false;
        if (!handed.notice.empty()) err_ << "tallimark: " << handed.notice << '\n';
        return true;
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
    bool calibration_ = true;
    std::ostream &err_;
    ruler::SheetOptions options_;
    ruler::SheetLayout layout_;
    std::optional<settings::PaperSize> paper_;
    std::unique_ptr<TConfig> ownConfig_;
    std::unique_ptr<HOLV::ZLN> ownEngine_;
    MessagesToErrors messages_;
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
        err << "tallimark: " << parsed.error << "\nTry 'tallimark --help' for more information.\n";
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
            err << "tallimark: " << error << '\n';
            return kFailed;
        }
        for (const std::string &name : names) out << name << '\n';
        return kDone;
    }
    case Action::Draw:
    case Action::Batch: break;
    }

    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "tallimark: rulers need a Qt GUI application\n";
        return kFailed;
    }
    Session session(r.choices, r.force, r.calibration, err);

    if (r.action == Action::Batch) {
        return RunBatch(
            r.batchFile,
            [&](const BatchLine &line, std::string &summary, std::string &error) {
                Job job;
                job.dimension = QString::fromUtf8(line.dimension);
                job.actual = QString::fromUtf8(line.actual);
                job.comment = QString::fromUtf8(line.comment);
                job.target = QString::fromUtf8(line.output);
                job.output =
                    job.target.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? Output::Svg : Output::Pdf;
                job.imperialItem = r.choices.imperialItem;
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
    job.actual = QString::fromLocal8Bit(*r.actual);
    if (r.comment) job.comment = QString::fromLocal8Bit(*r.comment);
    job.output = r.output;
    job.target = QString::fromLocal8Bit(r.target);
    job.imperialItem = r.choices.imperialItem;
    job.imperialAsked = r.choices.imperialItem.has_value();
    std::string summary, error;
    const int status = session.Make(job, summary, error);
    if (status != kDone) {
        err << "tallimark: " << error << '\n';
        return status;
    }
    if (!r.quiet) out << "tallimark: " << summary << '\n';
    return kDone;
}

namespace {

// Qt's own chatter (missing runtime folders, font fallbacks) is not for a
// command-line user; real failures reach them as the program's own errors.
void QuietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "tallimark: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

int Main(int argc, char **argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseArguments(args);
    std::unique_ptr<QGuiApplication> app;
    if (parsed.ok && (parsed.request.action == Action::Draw || parsed.request.action == Action::Batch)) {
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
    const int status = Run(args, std::cout, std::cerr);
    std::cout.flush();
    return status;
}

}  // namespace cli
