/*
 * Wraps the engine's calls in one object that logs commands and decides who hears of a refusal.
 * The constructor opens the log, makes the child window and then initialises the engine; the
 * destructor closes the log before terminating it. Buffered sending queues a command and probing
 * returns the bare result, while immediate sending also fetches the engine's message, splits it
 * with ReadRefusal and passes it to OnRefused or the error box. Without a log file LogFile is null
 * and the log helpers do nothing.
 */
#include "engine/Zln.h"

#include <QCoreApplication>
#include <QString>

#include <cstring>
#include <ctime>
#include <exception>
#include <new>
#include <string>

#include "engine/StartSequence.h"
#include "engine/Zlninifile.h"
#include "platform/MessageBox.h"

// Starts null, and neither the constructor nor the destructor touches it.
HOLV::ZLN *g_zln = nullptr;

namespace {

// The local time in the C library's asctime form without its line feed
// ("Wed Jun 30 21:49:08 1993"), written without the C library's static buffer.
std::string AscTimeNow() {
    static const char *const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    // A failed conversion gives 24 question marks, as wide as the usual stamp.
    if (!localtime_r(&now, &tm)) return std::string(24, '?');
    char text[64];
    std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[(tm.tm_wday % 7 + 7) % 7],
                  kMonths[(tm.tm_mon % 12 + 12) % 12], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
    return text;
}

void Banner(std::FILE *log, const char *format) {
    if (!log) return;
    const std::string stamp = AscTimeNow();
    const int n = static_cast<int>(stamp.size());
    // The stamp's size is both width and precision of a %*.*s, so a banner format must hold
    // exactly that one conversion.
    std::fprintf(log, format, n, n, stamp.c_str());
    std::fflush(log);
}

// One log line with one text in it, flushed at once as the banners are.
void LogLine(std::FILE *log, const char *format, const char *text) {
    if (!log) return;
    std::fprintf(log, format, text);
    std::fflush(log);
}

// Null becomes an empty command, so neither the log's %s nor the engine gets a null pointer.
const char *Text(const char *command) { return command ? command : ""; }

// The engine error box: the command, what the engine said, and the way to
// silence further boxes.
platform::MsgResult ShowRefusal(const engine::RefusedCommand &refused) {
    // One pass over both parts, so a command holding "%2" stays as it is.
    const std::string text =
        QCoreApplication::translate("engine",
                                    "System Error - %1\n%2\n\nIgnore - to ignore further error "
                                    "messages")
            .arg(QString::fromStdString(refused.ShownCommand()), QString::fromStdString(refused.EngineText()))
            .toStdString();
    return platform::ShowMessage({QCoreApplication::translate("engine", "Error").toStdString(), text,
                                  platform::MsgIcon::Error, platform::MsgButtons::OkIgnore});
}

}  // namespace

namespace HOLV {

ZLN::ZLN(ZLNHWND parent, int option, const char *logFileName) {
    LogFile = nullptr;
    {
        ZLNGenFileInfo info;
        MajorVersion = info.MajorVersion;
        MinorVersion = info.MinorVersion;
        BuildNumber = info.BuildNumber;
        RevisionNumber = info.RevisionNumber;
    }
    IgnoreErrors = 0;
    LogFileName = Text(logFileName);
    if (!LogFileName.empty()) {
        // Appending keeps what earlier runs logged; when opening fails the user is told and the
        // engine still starts.
        LogFile = std::fopen(LogFileName.c_str(), "a");
        if (LogFile) {
            Banner(LogFile, "\n!!! %*.*s: Log Opened !!!\n");
        } else {
            platform::ShowMessage(
                {"Tallimark",
                 QCoreApplication::translate("engine", "System Error - Unable to append to log file `%1`")
                     .arg(QString::fromStdString(LogFileName))
                     .toStdString(),
                 platform::MsgIcon::None, platform::MsgButtons::Ok});
        }
    }
    Banner(LogFile, "\n!!! %*.*s: Initializing ZLN !!!\n");
    ChildWindow = ZLNRUNCHILD(parent, option);
    ZLNINITIALISE();
}

ZLN::~ZLN() {
    if (LogFile) {
        Banner(LogFile, "\n!!! %*.*s: Terminating ZLN !!!\n");
        std::fclose(LogFile);
    }
    LogFile = nullptr;
    ZLNTERMINATE();
}

void ZLN::Reset() {
    Banner(LogFile, "\n!!!%*.*s: Reset ZLN!!!\n");
    ExecBuffered(engine::kClearVariables);
    ExecBuffered(engine::kResetState);
    for (const char *command : engine::kResetSequence) ExecBuffered(command);
    // The results are not looked at, so a refused command does not stop the ones after it.
    for (const char *command : engine::kResetRun) ExecImmediate(command);
}

bool ZLN::ReadNumber(const char *variable, double &value) { return ZLNGETMACROFLOAT(variable, &value) != 0; }

int ZLN::ExecBuffered(const char *command) {
    // Buffered commands are indented and probes put in parentheses, so the log tells how each was
    // sent.
    LogLine(LogFile, "  %s\n", Text(command));
    return ZLNEXECBUFFERED(Text(command));
}

int ZLN::ExecProbe(const char *command) {
    LogLine(LogFile, "(%s)\n", Text(command));
    return ZLNEXECIMMEDIATE(Text(command));
}

int ZLN::ExecImmediate(const char *command) {
    command = Text(command);
    LogLine(LogFile, "%s\n", command);
    int result = 0;
    // The try also covers the listener and the box: what they throw is logged and ends as 0, like
    // a refusal.
    try {
        result = ZLNEXECIMMEDIATE(command);
        if (result != 0) return result;

        char error[512] = {};
        ZLNGETERRORMESSAGE(error, 511);
        // Ends the text whatever the engine wrote, as the log and ReadRefusal read up to the zero.
        error[511] = '\0';
        LogLine(LogFile, "<<<ERROR: %s >>>\n", error);

        const engine::RefusedCommand refused = engine::ReadRefusal(command, error);
        // A listener replaces the box entirely. Without one, choosing Ignore sets IgnoreErrors,
        // and later refusals are only logged and returned as 0.
        if (OnRefused)
            OnRefused(refused);
        else if (IgnoreErrors == 0 && ShowRefusal(refused) == platform::MsgResult::Ignore)
            IgnoreErrors = 1;
        return result;
    } catch (const std::exception &e) {  // memory exhaustion included
        LogLine(LogFile, "<<<ERROR: %s >>>\n", e.what());
    } catch (...) {
        LogLine(LogFile, "<<<ERROR: ZLNExecImmediate(%s) in ZLN >>>\n", command);
    }
    return 0;
}

}  // namespace HOLV
