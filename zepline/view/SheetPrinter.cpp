#include "zepline/view/SheetPrinter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>

#include "zepline/view/SheetRenderer.h"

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
               SheetRenderer &renderer) {
    const SheetMapping map = PaperMapping(layout, dpi);
    const QRectF page(0, 0, layout.fullRectPoints().width() * dpi / 72.0, map.originY);
    renderer.Paint(painter, list, map, page, RenderTarget::Paper);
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
    QPageSize size = IsoSize(sheet.isoSize);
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

bool WritePdf(const DisplayList &list, const QPageLayout &layout, const QString &fileName,
              SheetRenderer &renderer, std::string &message) {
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
        PaintPage(painter, list, writer.pageLayout(), writer.resolution(), renderer);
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
    if (setup.hasDevmode && setup.devmode.outputFile[0] != '\0')
        return WritePdf(list, layout, QString::fromLocal8Bit(setup.devmode.outputFile), renderer, message);

    const QString name = QString::fromLocal8Bit(setup.device.c_str());
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        message = "Printer \"" + setup.device + "\" not found";
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) {
        message = "Printer \"" + setup.device + "\" cannot be used";
        return false;
    }
    printer.setDocName(QStringLiteral("Tallimark ruler"));
    printer.setFullPage(true);
    if (!printer.setPageLayout(layout)) {
        message = "Printer \"" + setup.device + "\" does not take this paper";
        return false;
    }
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    if (setup.hasDevmode && setup.devmode.copies > 1) printer.setCopyCount(std::min(setup.devmode.copies, 999));
    QPainter painter;
    if (!painter.begin(&printer)) {
        message = "Cannot open printer \"" + setup.device + "\"";
        return false;
    }
    PaintPage(painter, list, printer.pageLayout(), printer.resolution(), renderer);
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        message = "Printer \"" + setup.device + "\" refused the job";
        return false;
    }
    return true;
}

}  // namespace zepline::view
