/*
 * Flattens the strokes of a traced PDF page into separate millimetre segments, from which ruler
 * ticks are then picked by length alone.
 */
#include "PdfGeometry.h"

#include <algorithm>
#include <cmath>

#include "output_PdfTrace.h"

namespace printtest {

double Segment::Length() const { return std::hypot(x1 - x0, y1 - y0); }

bool ReadPdfLines(const std::string &path, PdfPage &page, std::string &error) {
    using output_test::kMmPerPt;
    const output_test::PdfTrace trace = output_test::TracePdf(path);
    // Cleared before the check, so a failed read leaves an empty page rather than an earlier one's
    // lines.
    page = PdfPage{};
    if (!trace.ok) {
        error = trace.error;
        return false;
    }
    page.widthMm = trace.widthPt * kMmPerPt;
    page.heightMm = trace.heightPt * kMmPerPt;
    // The trace measures up from the bottom edge; pages here are read top down.
    for (const output_test::TraceStroke &stroke : trace.strokes) {
        for (std::size_t i = 1; i < stroke.points.size(); ++i) {
            const output_test::TracePoint &from = stroke.points[i - 1], &to = stroke.points[i];
            // A move draws nothing, so no segment ends here, but the next one starts from this
            // point.
            if (to.move) continue;
            page.lines.push_back({from.x * kMmPerPt, (trace.heightPt - from.y) * kMmPerPt, to.x * kMmPerPt,
                                  (trace.heightPt - to.y) * kMmPerPt});
        }
    }
    return true;
}

std::vector<double> TickPositions(const PdfPage &page, double lengthMm) {
    std::vector<double> ys;
    for (const Segment &s : page.lines) {
        // Direction doesn't matter: for 8 mm, x from 20 to 12.04 passes (7.96). Ticks at equal
        // heights each keep an entry.
        if (std::fabs(s.y1 - s.y0) < 0.01 && std::fabs(std::fabs(s.x1 - s.x0) - lengthMm) < 0.05)
            ys.push_back((s.y0 + s.y1) / 2);
    }
    std::sort(ys.begin(), ys.end());
    return ys;
}

}  // namespace printtest
