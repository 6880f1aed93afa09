#include "zepline/core/DisplayList.h"

#include <algorithm>

namespace zepline {

namespace {
void Grow(Extents &e, double x, double y) {
    if (e.empty) {
        e = {false, x, y, x, y};
        return;
    }
    e.minX = std::min(e.minX, x);
    e.minY = std::min(e.minY, y);
    e.maxX = std::max(e.maxX, x);
    e.maxY = std::max(e.maxY, y);
}
}  // namespace

Extents DisplayList::ComputeExtents() const {
    Extents e;
    for (const LineItem &l : lines) {
        Grow(e, l.x1, l.y1);
        Grow(e, l.x2, l.y2);
    }
    for (const TextItem &t : texts) Grow(e, t.x, t.y);
    return e;
}

}  // namespace zepline
