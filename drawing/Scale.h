// A drawing's scale: set from two points and a typed dimension, or typed
// outright; measuring lengths and areas with it; the words they are shown in;
// scale areas (parts of a page at their own scale); and the ruler entry the
// scale gives for a print of the drawing. Plain arithmetic on paper
// millimetres (Geometry.h), no files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/Geometry.h"
#include "settings/CaptionWording.h"
#include "settings/Paper.h"

namespace drawing {

// The units a scale was set in, and so the units its measurements are shown in.
enum class UnitKind { Metric, FeetInches, DecimalFeet };

struct DrawingScale {
    double ratio = 0;  // millimetres of the drawn thing per millimetre of paper (100 for 1:100)
    UnitKind kind = UnitKind::Metric;
    // A file's viewport may convert distances and areas with factors of its
    // own (its /D and /A formats); 0 when they follow ratio (ratio squared).
    double distanceRatio = 0;
    double areaRatio = 0;
    friend bool operator==(const DrawingScale &, const DrawingScale &) = default;
};

// The scale as the ruler's caption words it, with the user's wording for
// imperial scales: "Scale 1:100", "Scale 1:141.18", "Scale 1/4\" = 1'",
// "Scale 1\" = 20' (Decimal ft)", "Scale 1:48 (Imperial)". UTF-8.
std::string Caption(const DrawingScale &scale, settings::CaptionWording wording);
// Drawing millimetres per paper millimetre of a distance; drawing mm² per
// paper mm² of an area.
double DistanceRatio(const DrawingScale &scale);
double AreaRatio(const DrawingScale &scale);

struct ScaleResult {
    bool ok = false;
    DrawingScale scale;
    std::string error;  // one line when !ok: what could not be read or why the scale is refused
};

// How a typed text is read: as the ruler entry does (ParseTypedLength: what
// it can read) or as the command line does (ReadTypedLength: wholly or not at all).
enum class Reading { Entry, Whole };

// The scale that makes the paper distance between p1 and p2 the typed
// dimension ("6000", "6m", "19' 6\""). A dimension written in feet or inches
// gives a feet-and-inches scale, or decimal feet when imperialKind says so.
// Refused: a dimension that is not a length or below 0.001 mm, two points
// less than 0.001 mm apart.
ScaleResult ScaleFromTwoPoints(PointMm p1, PointMm p2, const std::u16string &dimension,
                               Reading reading = Reading::Entry, UnitKind imperialKind = UnitKind::FeetInches);

// A scale typed outright: "1:100", "1=100", "1/4\"=1'", "1\"=20'", "1 in = 10 ft",
// "1 mm = 0.1 m" (paper on the left, drawing on the right). "1:n" is metric;
// a right side in whole feet of 10 or more against whole inches is decimal
// feet (an engineer's scale), any other imperial text feet and inches.
ScaleResult ParseTypedScale(const std::u16string &text);

// ---- Measuring ----

// A scale area: a rectangle of a page with its own scale (a detail at 1:20
// beside a plan at 1:100). From the user, or read from a PDF's viewports.
struct ScaleArea {
    RectMm rect;
    DrawingScale scale;
    std::string name;  // a viewport's /Name, or empty
    friend bool operator==(const ScaleArea &, const ScaleArea &) = default;
};

// Every scale of one page: the page's own (if set) and its areas, later
// areas on top of earlier ones.
struct PageScales {
    std::optional<DrawingScale> page;
    std::vector<ScaleArea> areas;
    friend bool operator==(const PageScales &, const PageScales &) = default;
};

// The scale at a point: the topmost area holding it, else the page's; none
// when neither is there.
std::optional<DrawingScale> ScaleAt(const PageScales &scales, PointMm point);

// A finished or running measurement in drawing units.
struct Measured {
    DrawingScale scale;      // the scale it was measured with
    double value = 0;        // millimetres (length) or square millimetres (area) of the drawn thing
    double uncertainty = 0;  // the same units: what the clicks can know (see below); 0 when exact
};

// The precision of a click: paperMmPerClick is how much paper one screen pixel
// covers at the zoom shown (0 for points given exactly, as on the command
// line). A length of n points is known to about that times the ratio (per end
// point); an area to its perimeter times it.
Measured MeasurePolyline(const std::vector<PointMm> &points, const DrawingScale &scale, double paperMmPerClick = 0);
Measured MeasureArea(const std::vector<PointMm> &points, const DrawingScale &scale, double paperMmPerClick = 0);
// With the scale the measurement starts in (its first point); none when no
// scale is there.
std::optional<Measured> MeasurePolylineOn(const PageScales &scales, const std::vector<PointMm> &points,
                                          double paperMmPerClick = 0);
std::optional<Measured> MeasureAreaOn(const PageScales &scales, const std::vector<PointMm> &points,
                                      double paperMmPerClick = 0);

// A drawing length in the units of kind, with no more digits than the
// uncertainty allows (0: the finest the unit is written in): "6000 mm" below
// 10 m, "12.35 m" above; "19' 6 1/2\"" with the caption's fraction at most;
// "19.54'". UTF-8.
std::string FormatDrawingLength(double mm, UnitKind kind, double uncertaintyMm = 0,
                                settings::CaptionWording wording = settings::kDefaultCaptionWording);
// An area in m² (metric) or ft² (both imperial kinds), digits as above. UTF-8.
std::string FormatDrawingArea(double mm2, UnitKind kind, double uncertaintyMm2 = 0);
// The text of a measurement: its length or its area.
enum class MeasureKind { Length, Area };
std::string FormatMeasured(const Measured &m, MeasureKind kind,
                           settings::CaptionWording wording = settings::kDefaultCaptionWording);

// ---- The paper ruler for a print of the drawing ----

// How much a print of a page is scaled when printed "fit to page" on paper
// whose printable area is printableWidthMm x printableHeightMm: the paper is
// turned to the page's orientation (as viewers do) and the page scaled to the
// larger factor that still fits, up or down.
double FitFactor(double pageWidthMm, double pageHeightMm, double printableWidthMm, double printableHeightMm);

// The printable area that fit-to-page uses: the paper less this margin on
// every side (printers cannot print to the edge).
inline constexpr double kFitMarginMm = 5.0;
double FitToPaperFactor(double pageWidthMm, double pageHeightMm, settings::PaperSize paper,
                        double marginMm = kFitMarginMm);

// What the ruler entry is filled in with: the dimension as typed and the
// paper distance as printed (page distance x factor, in millimetres).
struct RulerEntry {
    std::u16string dimension;  // as typed when the scale was set
    std::u16string actual;     // millimetres, shortest text that reads back as actualMm exactly
    double actualMm = 0;
    std::u16string comment;  // "plan.pdf p.1", "plan.pdf p.1, printed fit to A3"
    int imperialItem = 0;    // the entry's imperial choice: 0 feet and inches, 1 decimal feet
};
// printedAs: empty for a print at 100 %, else the paper's name ("A3").
RulerEntry RulerEntryFor(const std::u16string &dimension, double pageDistanceMm, UnitKind kind, double factor,
                         const std::u16string &fileName, int page, const std::u16string &printedAs = {});

}  // namespace drawing
