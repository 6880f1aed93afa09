// What a printer driver wrote, read back as the sheet of paper it stands
// for: a grey image of the whole paper, and the ruler's ticks measured on it.
// PostScript is rasterised by Ghostscript; PWG raster and the PCL raster of
// laser printers are decoded here, each placed on the paper as the printer
// places it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace printtest {

struct PrintedPage {
    std::string format;  // "PostScript", "PWG raster", "PCL raster"
    double dpi = 0;
    int width = 0, height = 0;       // pixels of the whole paper
    std::vector<std::uint8_t> grey;  // row by row from the paper's top; 0 black, 255 white
    bool landscape = false;          // the driver asked the printer to turn the page
    double PaperWidthMm() const { return width * 25.4 / dpi; }
    double PaperHeightMm() const { return height * 25.4 / dpi; }
};

// Reads the first page of a driver's output (the format is told by its
// first bytes). False with error when it cannot be read or is no such output.
bool ReadPrintedPage(const std::string &path, PrintedPage &page, std::string &error);

// Centres of the horizontal lines crossing the columns from xFromMm to
// xToMm, in mm above the paper's bottom edge, from the top of the paper
// down. A centre is the middle of the line's two 50 % edges.
std::vector<double> LineCentresMm(const PrintedPage &page, double xFromMm, double xToMm);

// The ruler's major ticks fitted by a straight line against their number.
struct RulerFit {
    int majors = 0;
    double spanMm = 0;             // what ten graduations measure
    double zeroAboveBottomMm = 0;  // graduation 0 above the paper's bottom edge
    double worstResidualMm = 0;
};
// centres: from LineCentresMm (top down, so the last is graduation 0).
RulerFit FitRuler(const std::vector<double> &centres);

}  // namespace printtest
