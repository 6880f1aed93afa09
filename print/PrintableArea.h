// Before a print: does the sheet fit in what the printer can print on its
// paper? Names what a printer's unprintable edges would cut off.
#pragma once

#include <string>

#include "engine/SheetMarks.h"
#include "platform/PrinterInfo.h"

namespace print {

struct PaperOnPrinter {
    std::string name;  // "A4", "Letter"; empty for a paper without a name
    double widthMm = 0, heightMm = 0;
    platform::PaperMargins margins;  // unprintable edges; unknown: no check
};

// The question to ask before printing, or empty when everything drawn lies
// in the printable area (or too little is known to tell). For example: "The
// printer cannot print the top 12.7 mm of the Letter page: the ruler's last
// 3 graduations and the upper fold mark will be missing. Print anyway?"
std::string ClippingQuestion(const engine::SheetMarks &sheet, const PaperOnPrinter &paper);

// The marks where a calibrated print puts them: the page scaled by along (Y)
// and across (X) about the paper's bottom-left corner.
engine::SheetMarks OnCorrectedPage(const engine::SheetMarks &sheet, double along, double across);

}  // namespace print
