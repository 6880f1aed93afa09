// Sheet output at true size: on a printer queue or into a PDF file.
#pragma once

#include <QByteArray>
#include <QPageLayout>

#include <string>

#include "zepline/core/DisplayList.h"
#include "zepline/core/Engine.h"
#include "zepline/view/PrintQueue.h"

namespace zepline::view {

class SheetRenderer;

// The paper: the printer's device mode where it names one, else the sheet's
// size. The orientation is always the sheet's; margins are always zero.
QPageLayout PaperLayout(const Page &sheet, const PrinterSetup &printer);

// Paints the sheet one to one: a sheet millimetre is a paper millimetre, the
// sheet's bottom-left corner on the paper's bottom-left corner. Writes a PDF
// file when the device mode names one, else sends a job to the printer queue
// named by the device name. On failure returns false with a one-line message.
bool PrintSheet(const DisplayList &list, const PrinterSetup &printer, SheetRenderer &renderer, std::string &message);

// What the print job asks for when the page has this layout.
JobSettings JobFor(const QPageLayout &layout, const PrinterSetup &printer);

// What a printer queue's page gets beyond the sheet: the calibration of the
// printer (the page scaled about the paper's bottom-left corner) and a note
// drawn on paper only. Identity and no note: the page exactly as a PDF file.
struct PaperAdjust {
    double scaleX = 1.0, scaleY = 1.0;  // along the page's X and Y
    const DisplayList *note = nullptr;
    bool IsIdentity() const { return scaleX == 1.0 && scaleY == 1.0; }
};

// The adjustment a queue's device mode asks for on this paper: the factors
// belong to the paper's long and short sides, whichever way the page lies.
PaperAdjust PrinterAdjust(const PrinterSetup &printer, const QPageLayout &layout);

// The PDF file's bytes, made in memory as WritePdf writes them; name is the
// file's, for the messages only.
bool PdfBytes(const DisplayList &list, const QPageLayout &layout, const std::string &name, SheetRenderer &renderer,
              QByteArray &pdf, std::string &message, const PaperAdjust &adjust = {});
// The same into any PDF file, on the sheet's own page (benchmarks, tests).
bool WritePdf(const DisplayList &list, const QPageLayout &layout, const QString &fileName, SheetRenderer &renderer,
              std::string &message, const PaperAdjust &adjust = {});
// The same with the file's name as the bytes the system takes.
bool WritePdf(const DisplayList &list, const QPageLayout &layout, const std::string &fileName, SheetRenderer &renderer,
              std::string &message, const PaperAdjust &adjust = {});

// Output needs a Qt GUI application (fonts, PDF). Makes one on the offscreen
// platform when the process has no application object yet.
bool EnsureGuiApplication(std::string &message);
// Deletes the application that EnsureGuiApplication made, if any.
void ReleaseOwnApplication();

}  // namespace zepline::view
