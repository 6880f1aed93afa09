// Reads the stroked lines of a PDF page through mutool's trace, in
// millimetres of the page (origin top-left, Y down), to measure what was
// printed: text in such files is not extractable, but lines are exact.
#pragma once

#include <string>
#include <vector>

namespace printtest {

struct Segment {
    double x0, y0, x1, y1;  // page millimetres
    double Length() const;
};

struct PdfPage {
    double widthMm = 0, heightMm = 0;
    std::vector<Segment> lines;
};

// The first page of the file; error says why when it cannot be read.
bool ReadPdfLines(const std::string &path, PdfPage &page, std::string &error);

// Y positions (sorted, top to bottom) of the horizontal lines whose length is
// within 0.05 mm of lengthMm: the ticks of one kind on a ruler along Y.
std::vector<double> TickPositions(const PdfPage &page, double lengthMm);

}  // namespace printtest
