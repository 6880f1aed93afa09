/*
 * Checks that a CUPS queue takes jobs and sends it a PDF as one job with options that keep the
 * page at its own size. The two public queue calls run their work through cupslib::RunBounded and
 * copy its result out only when that returns true. CUPS itself is reached through the function
 * table from cupslib::Load, which can be null, so the entry paths test it before anything else.
 * Failures come back as false with a message naming the printer.
 */
#include "zepline/view/PrintQueue.h"

#include "cupslib/CupsLibrary.h"
#include "cupslib/PrintServer.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace zepline::view {

namespace {

// The print server's own words for its last refusal.
std::string CupsReason() {
    // No null test here: callers have already loaded the library. Ask straight after the failed
    // call, since the next CUPS request replaces the last error.
    const cupslib::Functions *cups = cupslib::Load();
    const char *text = cups->cupsLastErrorString();
    if (text && *text) return text;
    return cups->ippErrorString(cups->cupsLastError());
}

// "queue" or "queue/instance": jobs go to the queue, the instance only
// names a set of the user's saved options.
struct QueueName {
    std::string queue;
    std::string instance;
};

// Splits at the first slash: "office/draft" gives queue "office" and instance "draft", and plain
// "office" leaves the instance empty.
QueueName SplitQueue(const std::string &device) {
    const std::size_t slash = device.find('/');
    if (slash == std::string::npos) return {device, {}};
    return {device.substr(0, slash), device.substr(slash + 1)};
}

// Owns the option array that cupsAddOption grows. Each call may move the array and returns the new
// count, so both are kept together and freed together; a copy would free the array twice.
class CupsOptions {
public:
    explicit CupsOptions(const cupslib::Functions *library, const JobSettings &job) : cups(library) {
        for (const auto &[name, value] : JobOptionList(job))
            count_ = cups->cupsAddOption(name.c_str(), value.c_str(), count_, &list_);
    }
    ~CupsOptions() { cups->cupsFreeOptions(count_, list_); }
    CupsOptions(const CupsOptions &) = delete;
    CupsOptions &operator=(const CupsOptions &) = delete;

    int Count() const { return count_; }
    cups_option_t *List() const { return list_; }

private:
    const cupslib::Functions *cups;
    int count_ = 0;
    cups_option_t *list_ = nullptr;
};

}  // namespace

std::string MediaName(double widthMm, double heightMm) {
    const cupslib::Functions *cups = cupslib::Load();
    if (!cups) return {};  // nothing can print then; the queue's check says why
    // PWG sizes count hundredths of a millimetre, so 210 x 297 mm becomes 21000 x 29700. Rounding
    // keeps a product just below a whole number from losing a unit.
    const int w = static_cast<int>(std::lround(widthMm * 100));
    const int h = static_cast<int>(std::lround(heightMm * 100));
    if (const pwg_media_t *m = cups->pwgMediaForSize(w, h); m && m->pwg) return m->pwg;
    char name[128] = {};  // room for any self-describing name
    // No standard name matched, so the size is spelled out in a custom one. If that fails too, the
    // empty result makes JobOptionList leave "media" out.
    if (cups->pwgFormatSizeName(name, sizeof name, "custom", nullptr, w, h, nullptr)) return name;
    return {};
}

std::vector<std::pair<std::string, std::string>> JobOptionList(const JobSettings &job) {
    std::vector<std::pair<std::string, std::string>> options;
    if (!job.media.empty()) options.emplace_back("media", job.media);
    // IPP's orientation values: 3 is portrait, 4 is landscape.
    options.emplace_back("orientation-requested", job.landscape ? "4" : "3");
    // The page is the paper: no fitting, no shrinking, one page per sheet,
    // whatever the queue's defaults say (the PDF filter reads print-scaling,
    // older filters fit-to-page).
    options.emplace_back("print-scaling", "none");
    options.emplace_back("fit-to-page", "false");
    options.emplace_back("number-up", "1");
    if (job.copies > 1) options.emplace_back("copies", std::to_string(job.copies));
    return options;
}

namespace {

bool CheckQueueNow(const std::string &device, std::string &message) {
    std::string missing;
    const cupslib::Functions *cups = cupslib::Load(&missing);
    if (!cups) {
        message = "Printer \"" + device + "\": " + missing;
        return false;
    }
    const QueueName name = SplitQueue(device);
    // An empty name would mean the server's default queue: never a silent stand-in.
    cups_dest_t *dest = name.queue.empty()
                            ? nullptr
                            : cups->cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.queue.c_str(),
                                                     name.instance.empty() ? nullptr : name.instance.c_str());
    if (!dest) {
        message = "Printer \"" + device + "\" not found";
        if (name.queue.empty()) return false;
        // The client library reports a queue as missing when it could not ask at all.
        if (const std::string unreachable = cupslib::UnreachableText(); !unreachable.empty()) {
            message = "Printer \"" + device + "\": " + unreachable;
            return false;
        }
        const ipp_status_t status = cups->cupsLastError();
        // Statuses up to this one are successes and explain nothing, and "not found" is already in
        // the message; only other errors add their reason.
        if (status > IPP_STATUS_OK_CONFLICTING && status != IPP_STATUS_ERROR_NOT_FOUND) message += ": " + CupsReason();
        return false;
    }
    const char *accepting = cups->cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // Compared before cupsFreeDests, which frees the string. A queue that does not report the
    // option counts as accepting.
    const bool refuses = accepting && std::strcmp(accepting, "false") == 0;
    cups->cupsFreeDests(1, dest);
    if (refuses) {
        message = "Printer \"" + device + "\" refused the job: the queue is not accepting jobs";
        return false;
    }
    return true;
}

}  // namespace

bool CheckQueue(const std::string &device, std::string &message) {
    struct Answer {
        bool ok = false;
        std::string message;
    };
    // Shared with the closure, so the answer lives as long as either side needs it and the work
    // never writes into the caller's message directly.
    auto answer = std::make_shared<Answer>();
    if (!cupslib::RunBounded([answer, device] { answer->ok = CheckQueueNow(device, answer->message); })) {
        message = "Printer \"" + device + "\": " + cupslib::NoAnswerText();
        return false;
    }
    message = answer->message;
    return answer->ok;
}

namespace {

// A job the server took only in part is cancelled.
bool SubmitPdfNow(const std::string &device, const QString &pdf, const JobSettings &job, std::string &message) {
    std::string missing;
    const cupslib::Functions *cups = cupslib::Load(&missing);
    if (!cups) {
        message = "Printer \"" + device + "\": " + missing;
        return false;
    }
    const std::string queue = SplitQueue(device).queue;
    const std::string refused = "Printer \"" + device + "\" refused the job: ";
    // Opened before the job is created, so an unreadable file leaves no job on the server.
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) {
        message = "Cannot read the page for printer \"" + device + "\": " + file.errorString().toStdString();
        return false;
    }
    const CupsOptions options(cups, job);
    const char *title = job.title.c_str();
    // Id 0 means no job exists, so there is nothing to cancel; every failure after this point goes
    // through the cancel below.
    const int id = cups->cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title, options.Count(), options.List());
    if (id == 0) {
        message = refused + CupsReason();
        return false;
    }
    // The final 1 marks this as the job's last document. HTTP_STATUS_CONTINUE means the server is
    // ready for the data.
    const bool started = cups->cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), id, title, CUPS_FORMAT_PDF, 1) ==
                         HTTP_STATUS_CONTINUE;
    bool sent = started;
    // Taken now, before later calls can replace the last error.
    std::string reason = started ? std::string() : CupsReason();
    char buffer[32768];
    // A file of 70000 bytes would go out as 32768, 32768 and 4464, then a read of 0 ends the loop
    // with sent still true.
    while (sent) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            sent = false;
            reason = "cannot read the page: " + file.errorString().toStdString();
        } else if (cups->cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer, static_cast<std::size_t>(n)) !=
                   HTTP_STATUS_CONTINUE) {
            sent = false;
            reason = CupsReason();
        }
    }
    // Ends a started request in every case; after a good send its status is the server's verdict.
    const ipp_status_t finished =
        started ? cups->cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) : IPP_STATUS_ERROR_INTERNAL;
    // Looked at only after a complete send, so an earlier reason is not overwritten.
    if (sent && finished > IPP_STATUS_OK_CONFLICTING) {
        sent = false;
        reason = CupsReason();
    }
    if (!sent) {
        // The reason is already saved, so the outcome of the cancel cannot change the message. The
        // final 0 cancels the job without purging it.
        cups->cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), id, 0);
        message = refused + reason;
        return false;
    }
    return true;
}

}  // namespace

bool SubmitPdf(const std::string &device, const QString &pdf, const JobSettings &job, std::string &message) {
    struct Answer {
        bool ok = false;
        std::string message;
    };
    auto answer = std::make_shared<Answer>();
    // Everything is captured by value, so the work does not depend on the caller's arguments
    // staying alive.
    if (!cupslib::RunBounded(
            [answer, device, pdf, job] { answer->ok = SubmitPdfNow(device, pdf, job, answer->message); })) {
        message = "Printer \"" + device + "\": " + cupslib::NoAnswerText();
        return false;
    }
    message = answer->message;
    return answer->ok;
}

}  // namespace zepline::view
