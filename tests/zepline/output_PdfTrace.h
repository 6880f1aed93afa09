// Reads the geometry of a PDF page from `mutool trace`: stroked paths and
// glyphs in page points, measured from the page's bottom-left corner.
#pragma once

#include <string>
#include <vector>

namespace output_test {

struct TracePoint {
    double x = 0, y = 0;  // points from the left and from the bottom edge
    bool move = false;    // starts a piece of the path (moveto), not drawn to
};

struct TraceStroke {
    double widthPt = 0;
    std::vector<TracePoint> points;  // moveto/lineto in order
};

struct TraceGlyph {
    std::string font;
    std::string unicode;
    TracePoint origin;
    double sizePt = 0;          // the em height on the page
    double advanceEm = 0;       // advance in ems
    double dirX = 1, dirY = 0;  // writing direction on the page (y up)
};

struct PdfTrace {
    bool ok = false;
    std::string error;
    double widthPt = 0, heightPt = 0;
    std::vector<TraceStroke> strokes;
    std::vector<TraceGlyph> glyphs;
};

// Runs `mutool trace` on the first page of file.
PdfTrace TracePdf(const std::string &file);

constexpr double kMmPerPt = 25.4 / 72.0;

}  // namespace output_test
