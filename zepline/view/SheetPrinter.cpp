#include "zepline/view/SheetPrinter.h"

#include <cups/cups.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTransform>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>

#include "zepline/view/SheetRenderer.h"
#include "zepline/view/SheetSvg.h"

namespace zepline::view {

namespace {

// Resolution of PDF files: fine enough that coordinates keep well under a
// micrometre of rounding.
constexpr int kPdfDpi = 1200;

std::unique_ptr<QGuiApplication> g_ownApp;
int g_argc = 3;
char g_arg0[] = "zepline";
char g_arg1[] = "-platform";
char g_arg2[] = "offscreen";
char *g_argv[] = {g_arg0, g_arg1, g_arg2, nullptr};

QPageSize IsoSize(int n) {
    switch (n) {
    case 0: return QPageSize(QPageSize::A0);
    case 1: return QPageSize(QPageSize::A1);
    case 2: return QPageSize(QPageSize::A2);
    case 3: return QPageSize(QPageSize::A3);
    case 5: return QPageSize(QPageSize::A5);
    default: return QPageSize(QPageSize::A4);
    }
}

// The sheet's own paper (%PS).
QPageSize SheetSize(const Page &sheet) {
    if (sheet.named == NamedPaper::Letter) return QPageSize(QPageSize::Letter);
    if (sheet.named == NamedPaper::Legal) return QPageSize(QPageSize::Legal);
    return IsoSize(sheet.isoSize);
}

// "A4", "Letter", "a3": a paper name as the queue or the user writes it.
QPageSize NamedSize(const QString &name) {
    for (int id = 0; id <= static_cast<int>(QPageSize::LastPageSize); ++id) {
        auto pid = static_cast<QPageSize::PageSizeId>(id);
        if (pid == QPageSize::Custom) continue;
        if (QPageSize::key(pid).compare(name, Qt::CaseInsensitive) == 0 ||
            QPageSize::name(pid).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(pid);
    }
    return QPageSize();
}

SheetMapping PaperMapping(const QPageLayout &layout, int dpi) {
    SheetMapping map;
    map.pxPerMm = dpi / 25.4;
    map.originX = 0;
    // The paper's real height, which for ISO sizes is not the nominal one
    // (A4 is 842 points, 297.039 mm): the sheet stands on the paper's bottom edge.
    map.originY = layout.fullRectPoints().height() * dpi / 72.0;
    return map;
}

void PaintPage(QPainter &painter, const DisplayList &list, const QPageLayout &layout, int dpi,
               SheetRenderer &renderer, const PaperAdjust &adjust) {
    const SheetMapping map = PaperMapping(layout, dpi);
    const QRectF page(0, 0, layout.fullRectPoints().width() * dpi / 72.0, map.originY);
    if (!adjust.IsIdentity()) {
        // About the paper's bottom-left corner (device y grows downwards):
        // the whole page, pens and letters included, as the printer's own
        // stretch will take it back.
        painter.setTransform(QTransform(adjust.scaleX, 0, 0, adjust.scaleY, 0, map.originY * (1.0 - adjust.scaleY)));
    }
    renderer.Paint(painter, list, map, page, RenderTarget::Paper);
    if (adjust.note) {
        // A renderer of its own: the sheet's keeps its layouts for the sheet.
        SheetRenderer noteRenderer;
        noteRenderer.Paint(painter, *adjust.note, map, page, RenderTarget::Paper);
    }
}

// The print server's own words for its last refusal.
std::string CupsReason() {
    const char *text = cupsLastErrorString();
    if (text && *text) return text;
    return ippErrorString(cupsLastError());
}

// The client library reports a queue as missing when it could not ask at all.
bool ServerAnswers() {
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http) return false;
    httpClose(http);
    return true;
}

// "queue" or "queue/instance": jobs go to the queue, the instance only
// names a set of the user's saved options.
struct QueueName {
    std::string queue;
    std::string instance;
};

QueueName SplitQueue(const std::string &device) {
    const std::size_t slash = device.find('/');
    if (slash == std::string::npos) return {device, {}};
    return {device.substr(0, slash), device.substr(slash + 1)};
}

// The queue exists and takes jobs. A queue whose server does not tell
// whether it takes jobs is tried; the submission answers for it.
bool CheckQueue(const std::string &device, std::string &message) {
    const QueueName name = SplitQueue(device);
    // An empty name would mean the server's default queue: never a silent stand-in.
    cups_dest_t *dest = name.queue.empty() ? nullptr
                                           : cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.queue.c_str(),
                                                              name.instance.empty() ? nullptr : name.instance.c_str());
    if (!dest) {
        message = "Printer \"" + device + "\" not found";
        const ipp_status_t status = cupsLastError();
        if (name.queue.empty()) return false;
        if (status > IPP_STATUS_OK_CONFLICTING && status != IPP_STATUS_ERROR_NOT_FOUND)
            message += ": " + CupsReason();
        else if (!ServerAnswers())
            message += std::string(": the print server ") + cupsServer() + " cannot be reached";
        return false;
    }
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && std::strcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    if (refuses) {
        message = "Printer \"" + device + "\" refused the job: the queue is not accepting jobs";
        return false;
    }
    return true;
}

// The job's options, as the page was laid out: paper, orientation, copies.
class JobOptions {
public:
    JobOptions(const QPageLayout &layout, int copies) {
        Add("media", layout.pageSize().key().toStdString());
        Add("orientation-requested", layout.orientation() == QPageLayout::Landscape ? "4" : "3");
        if (copies > 1) Add("copies", std::to_string(copies));
    }
    ~JobOptions() { cupsFreeOptions(count_, list_); }
    JobOptions(const JobOptions &) = delete;
    JobOptions &operator=(const JobOptions &) = delete;

    int Count() const { return count_; }
    cups_option_t *List() const { return list_; }

private:
    void Add(const char *name, const std::string &value) {
        count_ = cupsAddOption(name, value.c_str(), count_, &list_);
    }
    int count_ = 0;
    cups_option_t *list_ = nullptr;
};

// Hands the PDF to the queue as one job. Success only when the server gave
// the job a number and took the whole document; a job it took only in part
// is cancelled.
bool SubmitPdf(const std::string &device, const QString &pdf, const QPageLayout &layout, int copies,
               std::string &message) {
    static const char kTitle[] = "Tallimark ruler";
    const std::string queue = SplitQueue(device).queue;
    const std::string refused = "Printer \"" + device + "\" refused the job: ";
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) {
        message = "Cannot read the page for printer \"" + device + "\": " + file.errorString().toStdString();
        return false;
    }
    const JobOptions options(layout, copies);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), kTitle, options.Count(), options.List());
    if (job == 0) {
        message = refused + CupsReason();
        return false;
    }
    const bool started = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, kTitle, CUPS_FORMAT_PDF, 1) ==
                         HTTP_STATUS_CONTINUE;
    bool sent = started;
    std::string reason = started ? std::string() : CupsReason();
    char buffer[32768];
    while (sent) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            sent = false;
            reason = "cannot read the page: " + file.errorString().toStdString();
        } else if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer, static_cast<std::size_t>(n)) !=
                   HTTP_STATUS_CONTINUE) {
            sent = false;
            reason = CupsReason();
        }
    }
    // Ends a started request in every case; after a good send its status is the server's verdict.
    const ipp_status_t finished =
        started ? cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) : IPP_STATUS_ERROR_INTERNAL;
    if (sent && finished > IPP_STATUS_OK_CONFLICTING) {
        sent = false;
        reason = CupsReason();
    }
    if (!sent) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
        message = refused + reason;
        return false;
    }
    return true;
}

}  // namespace

bool EnsureGuiApplication(std::string &message) {
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (qobject_cast<QGuiApplication *>(app)) return true;
        message = "Output needs a Qt GUI application, the process has a console one";
        return false;
    }
    // A windowless engine (tests, batch output) needs no display at all.
    g_ownApp = std::make_unique<QGuiApplication>(g_argc, g_argv);
    return true;
}

void ReleaseOwnApplication() { g_ownApp.reset(); }

QPageLayout PaperLayout(const Page &sheet, const PrinterSetup &printer) {
    QPageSize size = SheetSize(sheet);
    QPageLayout::Orientation orientation = sheet.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (printer.hasDevmode) {
        const ZLNDEVMODE &dm = printer.devmode;
        if (dm.paperWidthMm > 0 && dm.paperHeightMm > 0 && dm.paperWidthMm < 10000 && dm.paperHeightMm < 10000) {
            size = QPageSize(QSizeF(dm.paperWidthMm, dm.paperHeightMm), QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
        } else if (dm.paperName[0] != '\0') {
            QPageSize named = NamedSize(QString::fromLocal8Bit(dm.paperName).trimmed());
            if (named.isValid()) size = named;
        }
        if (dm.orientation == ZLN_DM_PORTRAIT) orientation = QPageLayout::Portrait;
        if (dm.orientation == ZLN_DM_LANDSCAPE) orientation = QPageLayout::Landscape;
    }
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point, QMarginsF(0, 0, 0, 0));
}

PaperAdjust PrinterAdjust(const PrinterSetup &printer, const QPageLayout &layout) {
    PaperAdjust adjust;
    if (!printer.hasDevmode) return adjust;
    const double along = printer.devmode.correctAlong > 0 ? printer.devmode.correctAlong : 1.0;
    const double across = printer.devmode.correctAcross > 0 ? printer.devmode.correctAcross : 1.0;
    const QSizeF paper = layout.fullRectPoints().size();
    const bool longSideAcrossX = paper.width() > paper.height();
    adjust.scaleX = longSideAcrossX ? along : across;
    adjust.scaleY = longSideAcrossX ? across : along;
    return adjust;
}

bool WritePdf(const DisplayList &list, const QPageLayout &layout, const QString &fileName,
              SheetRenderer &renderer, std::string &message, const PaperAdjust &adjust) {
    if (!EnsureGuiApplication(message)) return false;
    // Written beside the target and renamed when complete: the file named
    // is either the whole PDF or untouched.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        message = "Cannot write \"" + fileName.toStdString() + "\": " + file.errorString().toStdString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Zepline"));
        writer.setResolution(kPdfDpi);
        if (!writer.setPageLayout(layout)) {
            message = "Cannot set the page for \"" + fileName.toStdString() + "\"";
            file.cancelWriting();
            return false;
        }
        QPainter painter;
        if (!painter.begin(&writer)) {
            message = "Cannot start the PDF file \"" + fileName.toStdString() + "\"";
            file.cancelWriting();
            return false;
        }
        PaintPage(painter, list, writer.pageLayout(), writer.resolution(), renderer, adjust);
        if (!painter.end()) {
            message = "Cannot finish the PDF file \"" + fileName.toStdString() + "\"";
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        message = "Cannot write \"" + fileName.toStdString() + "\": " + file.errorString().toStdString();
        return false;
    }
    QFileInfo written(fileName);
    if (!written.exists() || written.size() == 0) {
        message = "The PDF file \"" + fileName.toStdString() + "\" is empty";
        return false;
    }
    return true;
}

bool PrintSheet(const DisplayList &list, const PrinterSetup &setup, SheetRenderer &renderer,
                std::string &message) {
    if (!setup.set) {
        message = "No printer set";
        return false;
    }
    if (!EnsureGuiApplication(message)) return false;
    const QPageLayout layout = PaperLayout(list.page, setup);
    if (setup.hasDevmode && setup.devmode.outputFile[0] != '\0') {
        if (setup.devmode.outputFormat != ZLN_OUTPUT_PDF && setup.devmode.outputFormat != ZLN_OUTPUT_SVG) {
            message = "Unknown output format " + std::to_string(setup.devmode.outputFormat);
            return false;
        }
        if (setup.devmode.outputFormat == ZLN_OUTPUT_SVG)
            return WriteSvg(list, layout, QString::fromLocal8Bit(setup.devmode.outputFile), renderer, message);
        return WritePdf(list, layout, QString::fromLocal8Bit(setup.devmode.outputFile), renderer, message);
    }

    // A queue that cannot take the job is found before anything is rendered.
    if (!CheckQueue(setup.device, message)) return false;
    // The page goes to the queue as a PDF made exactly as a PDF file is, so
    // paper and file match to the micrometre, and submitted here, where the
    // server's answer is read.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        message = "Cannot make a temporary folder for printer \"" + setup.device + "\": " +
                  folder.errorString().toStdString();
        return false;
    }
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    PaperAdjust adjust = PrinterAdjust(setup, layout);
    Engine noteEngine;
    if (setup.hasDevmode && setup.devmode.paperNote[0] != '\0') {
        // A note that cannot be drawn fails the print: a corrected sheet
        // never goes out without saying so.
        if (!noteEngine.Execute(setup.devmode.paperNote)) {
            message = "Cannot draw the note for printer \"" + setup.device + "\": " + noteEngine.ErrorMessage();
            return false;
        }
        adjust.note = &noteEngine.Display();
    }
    if (!WritePdf(list, layout, pdf, renderer, message, adjust)) return false;
    const int copies = setup.hasDevmode ? std::clamp(setup.devmode.copies, 1, 999) : 1;
    return SubmitPdf(setup.device, pdf, layout, copies, message);
}

}  // namespace zepline::view
