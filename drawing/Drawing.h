// A drawing file: a PDF (every page) or a picture (PNG, JPEG, TIFF). What is
// read here is what the arithmetic needs: each page's size, turn and unit,
// and the scales a PDF's pages carry in their viewports. Drawing the pages on
// screen is the view's business.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/Geometry.h"
#include "drawing/MeasureList.h"
#include "drawing/Scale.h"

namespace drawing {

enum class FileKind { Pdf, Image };

struct DrawingPage {
    PageBox box;
    // The scales a PDF page carries (/VP entries whose /Measure is /RL), as
    // scale areas on the shown page, in the page's order (later on top).
    std::vector<ScaleArea> viewports;
};

struct Drawing {
    std::string path;  // as given to OpenDrawing
    FileKind kind = FileKind::Pdf;
    std::vector<DrawingPage> pages;  // pages[0] is page 1
    // Pictures: the pixels and the resolution the page size came from.
    int pixelWidth = 0, pixelHeight = 0;
    double dpiX = 0, dpiY = 0;

    int PageCount() const { return static_cast<int>(pages.size()); }
    // Page 1 is the first; nullptr out of range.
    const DrawingPage *Page(int page) const;
};

enum class OpenError {
    None,
    Unreadable,     // the file cannot be opened or read (missing, a folder, no permission)
    NotADrawing,    // neither a PDF nor a picture Qt can read
    Damaged,        // a PDF that cannot be read even after repair, or a picture that is cut short
    NeedsPassword,  // an encrypted PDF and no password given
    WrongPassword,  // an encrypted PDF and the password does not open it
    NoPages,        // a PDF without a page
    NoResolution,   // a picture that does not say its resolution (ask, then open with dpi)
    BadResolution,  // zero, negative or absurd (below 10 or above 10000 dots per inch)
    TooLarge,       // a picture above kMaxImagePixels, or a page box beyond 200 inches a side at its user unit
};

// The largest picture opened: 20000 x 20000 pixels' worth. A larger one
// (30000 x 30000) is refused before it is decoded.
inline constexpr std::int64_t kMaxImagePixels = std::int64_t{20000} * 20000;
inline constexpr double kMinDpi = 10, kMaxDpi = 10000;

struct OpenResult {
    OpenError error = OpenError::None;
    std::string message;  // one line, for the user, naming the file; empty when opened
    Drawing drawing;      // complete when error == None; for NoResolution the pixels are known
    bool ok() const { return error == OpenError::None; }
};

struct OpenOptions {
    std::string password;       // for an encrypted PDF
    std::optional<double> dpi;  // a picture's resolution when it says none (or to override it)
};

// Decides by the file's first bytes, never by its name.
OpenResult OpenDrawing(const std::string &path, const OpenOptions &options = {});

// ---- Saving the scales into a copy of a PDF ----

struct CopyContents {
    // Per page (1 = first): its scales, written as /VP entries with /Measure
    // (the page's own scale as one viewport over the whole page, each area as
    // its own), replacing the /VP the page had.
    std::vector<std::pair<int, PageScales>> scales;
    // Finished measurements, written as /Line (two points) or /PolyLine
    // (more) and /Polygon (areas) annotations with their own /Measure and
    // their value as /Contents.
    std::vector<Measurement> measurements;
    settings::CaptionWording wording = settings::kDefaultCaptionWording;
};

struct SaveResult {
    bool ok = false;
    std::string error;  // one line naming the file and the system's reason
};

// Writes a copy of the PDF at source into target (beside it, then renamed over
// it when complete). target must not be source itself, nor a link to it: the
// original is never changed. An encrypted source needs its password; the copy
// is written without encryption.
SaveResult SaveScalesIntoCopy(const std::string &source, const std::string &target, const CopyContents &contents,
                              const std::string &password = {});

// The /Measure dictionary's parts as the viewport reader takes them, for tests
// and the copy: a rectilinear measure with /R text, /X /D /A number formats
// whose /C factors take points of user space to the drawing's units.
struct RlMeasure {
    std::string ratioText;  // /R, e.g. "1 in = 10 ft"
    std::string xUnit;      // first /X format's /U, e.g. "ft", "mm", "m"
    std::string xSubUnit;   // second /X format's /U ("in" under "ft" for feet and inches), or empty
    double xFactor = 0;     // the first /X format's /C: its units per user space unit
    // The first /D and /A formats: /C takes units of /X (squared for /A) to
    // /U's. Empty unit and 0: absent, distances and areas follow /X.
    std::string dUnit, aUnit;  // e.g. "ft"; "sqm", "m²", "ha", "acre" (blanks dropped, lower case)
    double dFactor = 0, aFactor = 0;
};
// The scale a rectilinear measure stands for on a page of that user unit; none
// when its unit is unknown or its factor not a positive finite number. A /D or
// /A with an unknown unit or unusable factor counts as absent.
std::optional<DrawingScale> ScaleOfMeasure(const RlMeasure &measure, double userUnit);
// The measure that writes a scale: /X in the scale's units (m, or mm for
// scales of 1:20 and larger; ft, with in under it for feet and inches) with
// its factor, /R its ratio text (the caption without "Scale ").
RlMeasure MeasureOfScale(const DrawingScale &scale, double userUnit,
                         settings::CaptionWording wording = settings::kDefaultCaptionWording);

}  // namespace drawing
