// Where a point lies on a drawing's page. A page is shown upright, as a
// viewer shows it (its /Rotate applied), and points on it are millimetres of
// paper from its bottom-left corner as shown. PDF objects speak the page's own
// user space (points, before /Rotate, scaled by /UserUnit); an image's page is
// its pixels at its resolution.
#pragma once

#include <vector>

namespace drawing {

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kPointsPerInch = 72.0;

// Millimetres of paper from the shown page's bottom-left corner.
struct PointMm {
    double x = 0, y = 0;
    friend bool operator==(const PointMm &, const PointMm &) = default;
};

// A point of the page's user space (PDF units, as in its content and annotations).
struct PointPt {
    double x = 0, y = 0;
    friend bool operator==(const PointPt &, const PointPt &) = default;
};

// A rectangle on the shown page in millimetres; left <= right, bottom <= top.
struct RectMm {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool Contains(PointMm p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    friend bool operator==(const RectMm &, const RectMm &) = default;
};

// One page's box and turn. For a PDF: its /CropBox (else /MediaBox) in user
// space units, its /Rotate (0, 90, 180 or 270, clockwise) and its /UserUnit
// (1 unit = userUnit / 72 inch). For an image: the box is the pixels at the
// resolution, in points, rotation 0, user unit 1.
struct PageBox {
    double x0 = 0, y0 = 0, x1 = 612, y1 = 792;  // user space, x0 < x1, y0 < y1
    int rotation = 0;
    double userUnit = 1.0;

    // The page as shown upright, in millimetres.
    double ShownWidthMm() const;
    double ShownHeightMm() const;
    // Millimetres per user space unit.
    double MmPerUnit() const { return userUnit * kMmPerInch / kPointsPerInch; }
};

// User space <-> millimetres from the shown page's bottom-left corner. Exact
// inverses of each other (up to rounding).
PointMm ShownFromUser(const PageBox &page, PointPt p);
PointPt UserFromShown(const PageBox &page, PointMm p);
// The shown rectangle that a user-space rectangle (a viewport's /BBox) covers.
RectMm ShownRectFromUser(const PageBox &page, PointPt a, PointPt b);

// Millimetres on paper between two points, and along a line through several.
double DistanceMm(PointMm a, PointMm b);
double PathLengthMm(const std::vector<PointMm> &points);
// The area a closed polygon encloses, in square millimetres of paper
// (always positive, whichever way it is drawn).
double PolygonAreaMm2(const std::vector<PointMm> &points);

}  // namespace drawing
