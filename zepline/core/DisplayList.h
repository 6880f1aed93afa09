// The engine's display list: what has been drawn since the last new page,
// in sheet millimetres (origin at the sheet's bottom-left corner, X right,
// Y up, angles in degrees counter-clockwise from +X).
//
// Plain data, no Qt: the interpreter fills it, the view and the printer
// paint it. Lines are painted first, then texts, each in the order given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zepline {

// Line types set with %TE<n>.
enum class LineType : uint8_t {
    Solid = 1,
    Dotted = 2,
    Dashed = 3,
    DashDot = 4,
    LongDash = 5,
};

struct Colour {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colour &, const Colour &) = default;
};

struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // sheet mm
    double thicknessMm = 0.18;              // pen width on paper, never scaled
    LineType type = LineType::Solid;
    Colour colour;
};

// Justification about the anchor point. Along the text: left, centre,
// right end of each line. Across it: B puts the baseline of the last line
// on the anchor, T puts the top (font ascent) of the first line there, M the
// middle between those two. Lines are one font line-spacing apart.
enum class HJust : uint8_t { Left, Centre, Right };
enum class VJust : uint8_t { Bottom, Middle, Top };

struct TextStyle {
    std::string family = "Arial";  // as named in F`...` without the style words
    bool italic = false;
    bool bold = false;
    double sizePt = 10.0;  // em height in points (1/72 inch) on paper, never scaled
    double angleDeg = 0;   // counter-clockwise from +X
    HJust hjust = HJust::Left;
    VJust vjust = VJust::Bottom;
    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

struct TextItem {
    double x = 0, y = 0;  // anchor, sheet mm
    std::string text;     // UTF-8; '\n' starts a new line below the previous one
    TextStyle style;
    Colour colour;
};

// The papers that are not ISO A<n>: the two North American sizes.
enum class NamedPaper : uint8_t { None, Letter, Legal };

struct Page {
    double widthMm = 210.0;  // after orientation
    double heightMm = 297.0;
    int isoSize = 4;  // A<n>, 0..5; meaningful while named is None
    NamedPaper named = NamedPaper::None;
    bool landscape = false;
};

// Bounding box of the line ends and text anchor points (text bodies need
// font metrics, which only the view has). empty: nothing drawn.
struct Extents {
    bool empty = true;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Grows the box to take in (x, y).
    void Add(double x, double y);
};

struct DisplayList {
    Page page;
    std::vector<LineItem> lines;
    std::vector<TextItem> texts;
    // The document's title in the files written of it (UTF-8); empty: none.
    // Nothing on the page shows it.
    std::string title;
    // Grows by one at every change of lines, texts or page: a painter may
    // keep a cache and compare this number.
    uint64_t revision = 0;
    // Grows by one at every new page (%NWP) and reset: a view shows a new
    // sheet whole.
    uint64_t sheet = 0;

    // The line ends alone; the view adds the text boxes it measures.
    Extents LineExtents() const;
    Extents ComputeExtents() const;
    bool Empty() const { return lines.empty() && texts.empty(); }
    // A blank sheet (%NWP, a reset): no lines, texts or title, and a new
    // revision and sheet number.
    void NewSheet() {
        lines.clear();
        texts.clear();
        title.clear();
        ++revision;
        ++sheet;
    }
};

}  // namespace zepline
