#include "drawing/Geometry.h"

#include <cmath>

namespace drawing {

namespace {

// The turn as a quarter count, 0 to 3: /Rotate is a multiple of 90, any
// other value is read as none (as viewers do).
int Quarters(int rotation) {
    if (rotation % 90 != 0) return 0;
    return ((rotation / 90) % 4 + 4) % 4;
}

bool Sideways(const PageBox &page) { return Quarters(page.rotation) % 2 == 1; }

}  // namespace

double PageBox::ShownWidthMm() const { return (Sideways(*this) ? y1 - y0 : x1 - x0) * MmPerUnit(); }
double PageBox::ShownHeightMm() const { return (Sideways(*this) ? x1 - x0 : y1 - y0) * MmPerUnit(); }

PointMm ShownFromUser(const PageBox &page, PointPt p) {
    const double w = page.x1 - page.x0, h = page.y1 - page.y0;
    const double dx = p.x - page.x0, dy = p.y - page.y0;
    const double k = page.MmPerUnit();
    // /Rotate turns the page clockwise for display.
    switch (Quarters(page.rotation)) {
    case 1: return {dy * k, (w - dx) * k};
    case 2: return {(w - dx) * k, (h - dy) * k};
    case 3: return {(h - dy) * k, dx * k};
    default: return {dx * k, dy * k};
    }
}

PointPt UserFromShown(const PageBox &page, PointMm p) {
    const double w = page.x1 - page.x0, h = page.y1 - page.y0;
    const double k = page.MmPerUnit();
    const double sx = p.x / k, sy = p.y / k;
    switch (Quarters(page.rotation)) {
    case 1: return {page.x0 + w - sy, page.y0 + sx};
    case 2: return {page.x0 + w - sx, page.y0 + h - sy};
    case 3: return {page.x0 + sy, page.y0 + h - sx};
    default: return {page.x0 + sx, page.y0 + sy};
    }
}

RectMm ShownRectFromUser(const PageBox &page, PointPt a, PointPt b) {
    const PointMm p = ShownFromUser(page, a), q = ShownFromUser(page, b);
    return {std::fmin(p.x, q.x), std::fmin(p.y, q.y), std::fmax(p.x, q.x), std::fmax(p.y, q.y)};
}

double DistanceMm(PointMm a, PointMm b) { return std::hypot(b.x - a.x, b.y - a.y); }

double PathLengthMm(const std::vector<PointMm> &points) {
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += DistanceMm(points[i - 1], points[i]);
    return total;
}

double PolygonAreaMm2(const std::vector<PointMm> &points) {
    if (points.size() < 3) return 0;
    // The shoelace sum, taken about the first point so that a small polygon
    // far from the corner keeps its digits.
    const PointMm o = points.front();
    double twice = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const double ax = points[i].x - o.x, ay = points[i].y - o.y;
        const double bx = points[i + 1].x - o.x, by = points[i + 1].y - o.y;
        twice += ax * by - bx * ay;
    }
    return std::fabs(twice) / 2;
}

}  // namespace drawing
