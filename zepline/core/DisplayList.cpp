/*
 * Builds bounding boxes by feeding line ends, then text anchors, one at a time into a growing box.
 */
#include "zepline/core/DisplayList.h"

#include <algorithm>

namespace zepline {

void Extents::Add(double x, double y) {
    // The first point replaces the zero corners; otherwise a lone (50, 60) would give a box
    // reaching back to the origin.
    if (empty) {
        *this = {false, x, y, x, y};
        return;
    }
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

Extents DisplayList::LineExtents() const {
    Extents e;
    for (const LineItem &l : lines) {
        e.Add(l.x1, l.y1);
        e.Add(l.x2, l.y2);
    }
    return e;
}

Extents DisplayList::ComputeExtents() const {
    Extents e = LineExtents();
    // With no lines, the first anchor starts the box.
    for (const TextItem &t : texts) e.Add(t.x, t.y);
    return e;
}

}  // namespace zepline
