#include "zepline/view/SheetPrinter.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include "zepline/view/OutputFile.h"
#include "zepline/view/PageBox.h"
#include "zepline/view/PrintQueue.h"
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

void PaintPage(QPainter &painter, const DisplayList &list, const QPageLayout &layout, int dpi, SheetRenderer &renderer,
               const PaperAdjust &adjust) {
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
    // Always the sheet's: the device mode's orientation is the queue's
    // default, and a portrait sheet laid across the paper loses its top.
    const QPageLayout::Orientation orientation = sheet.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (printer.hasDevmode) {
        const ZLNDEVMODE &dm = printer.devmode;
        if (dm.paperWidthMm > 0 && dm.paperHeightMm > 0 && dm.paperWidthMm < 10000 && dm.paperHeightMm < 10000) {
            size = QPageSize(QSizeF(dm.paperWidthMm, dm.paperHeightMm), QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
        } else if (dm.paperName[0] != '\0') {
            QPageSize named = NamedSize(QString::fromLocal8Bit(dm.paperName).trimmed());
            if (named.isValid()) size = named;
        }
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

bool WritePdf(const DisplayList &list, const QPageLayout &layout, const QString &fileName, SheetRenderer &renderer,
              std::string &message, const PaperAdjust &adjust) {
    return WritePdf(list, layout, QFile::encodeName(fileName).toStdString(), renderer, message, adjust);
}

bool PdfBytes(const DisplayList &list, const QPageLayout &layout, const std::string &name, SheetRenderer &renderer,
              QByteArray &pdf, std::string &message, const PaperAdjust &adjust) {
    if (!EnsureGuiApplication(message)) return false;
    pdf.clear();
    // Made in memory (one page is small) so that its page box can be set
    // exactly before anything is written.
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Zepline"));
        if (!list.title.empty()) writer.setTitle(QString::fromStdString(list.title));
        writer.setResolution(kPdfDpi);
        if (!writer.setPageLayout(layout)) {
            message = "Cannot set the page for \"" + name + "\"";
            return false;
        }
        QPainter painter;
        if (!painter.begin(&writer)) {
            message = "Cannot start the PDF file \"" + name + "\"";
            return false;
        }
        PaintPage(painter, list, writer.pageLayout(), writer.resolution(), renderer, adjust);
        if (!painter.end()) {
            message = "Cannot finish the PDF file \"" + name + "\"";
            return false;
        }
    }
    if (!SetMediaBox(pdf, ExactPaperPoints(layout))) {
        message = "Cannot set the exact paper size in the PDF file \"" + name + "\"";
        return false;
    }
    if (!AskForActualSize(pdf)) {
        message = "Cannot ask for printing at actual size in the PDF file \"" + name + "\"";
        return false;
    }
    if (pdf.isEmpty()) {
        message = "The PDF file \"" + name + "\" is empty";
        return false;
    }
    return true;
}

bool WritePdf(const DisplayList &list, const QPageLayout &layout, const std::string &fileName, SheetRenderer &renderer,
              std::string &message, const PaperAdjust &adjust) {
    QByteArray pdf;
    if (!PdfBytes(list, layout, fileName, renderer, pdf, message, adjust)) return false;
    return WriteOutputFile(fileName, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), message);
}

JobSettings JobFor(const QPageLayout &layout, const PrinterSetup &setup) {
    JobSettings job;
    // The program's name as its users know it; a windowless caller without
    // one still gets a title the queue can show.
    job.title = QGuiApplication::applicationDisplayName().toStdString();
    if (job.title.empty()) job.title = "Drawing";
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    job.media = MediaName(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height()));
    job.landscape = layout.orientation() == QPageLayout::Landscape;
    job.copies = setup.hasDevmode ? std::clamp(setup.devmode.copies, 1, 999) : 1;
    return job;
}

bool PrintSheet(const DisplayList &list, const PrinterSetup &setup, SheetRenderer &renderer, std::string &message) {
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
            return WriteSvg(list, layout, std::string(setup.devmode.outputFile), renderer, message);
        return WritePdf(list, layout, std::string(setup.devmode.outputFile), renderer, message);
    }

    // A queue that cannot take the job is found before anything is rendered.
    if (!CheckQueue(setup.device, message)) return false;
    // The page goes to the queue as a PDF made exactly as a PDF file is, so
    // paper and file match to the micrometre, and submitted here, where the
    // server's answer is read.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        message = "Cannot make a temporary folder for printer \"" + setup.device +
                  "\": " + folder.errorString().toStdString();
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
    return SubmitPdf(setup.device, pdf, JobFor(layout, setup), message);
}

}  // namespace zepline::view
