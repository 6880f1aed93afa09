// Paints a display list with QPainter, on screen or on paper.
//
// Sheet millimetres are mapped to device pixels here, never through the
// painter's matrix: a scaled painter would scale point sizes a second time
// and turn pens into fractions of the scale. Texts are laid out once per
// display-list revision at a large reference size, without hinting, and the
// glyph runs are rescaled for each zoom, so a text has the same length on
// screen, in a PDF and on a printer.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <optional>
#include <vector>

#include "zepline/core/DisplayList.h"

namespace zepline::view {

// Sheet millimetres (origin bottom-left, Y up) to device pixels (Y down).
struct SheetMapping {
    double pxPerMm = 1.0;
    double originX = 0.0;  // device x of sheet x = 0
    double originY = 0.0;  // device y of sheet y = 0

    QPointF ToDevice(double x, double y) const { return {originX + x * pxPerMm, originY - y * pxPerMm}; }
    QPointF ToSheet(QPointF device) const {
        return {(device.x() - originX) / pxPerMm, (originY - device.y()) / pxPerMm};
    }
};

enum class RenderTarget {
    Screen,  // pens at least one pixel wide, texts below a pixel left out
    Paper,   // everything exactly as given
};

class SheetRenderer {
public:
    SheetRenderer();
    ~SheetRenderer();
    SheetRenderer(const SheetRenderer &) = delete;
    SheetRenderer &operator=(const SheetRenderer &) = delete;

    // Brings the caches up to date with the list; cheap when nothing changed.
    void Update(const DisplayList &list);

    // Paints the list's lines, then its texts, skipping what lies outside
    // deviceClip. Leaves the painter's state as it found it.
    void Paint(QPainter &painter, const DisplayList &list, const SheetMapping &map, const QRectF &deviceClip,
               RenderTarget target);

    // Everything drawn, text bodies included, in sheet mm; nothing drawn: empty.
    std::optional<QRectF> DrawingExtents(const DisplayList &list);

    // A text as painted, for writers that keep texts as text (SVG): each
    // line's characters, the start of its baseline in ems about the anchor
    // (x along the text, y down across it) and its advance width in ems.
    struct PlacedLine {
        QString text;
        double xEm = 0, baselineEm = 0, widthEm = 0;
    };
    std::vector<PlacedLine> PlacedLines(const DisplayList &list, size_t index);

    // Drops every text layout, as if every text were new (benchmarks).
    void ForgetLayouts() {
        layoutCache_.clear();
        valid_ = false;
    }

private:
    struct LineRun {
        size_t begin = 0, end = 0;  // indices into DisplayList::lines with one style
    };
    struct FontRef {
        QRawFont reference;  // at the reference pixel size
        std::vector<std::pair<qreal, QRawFont>> scaled;
    };
    struct RunRef {
        int font = -1;  // index into fonts_
        QList<quint32> glyphs;
        QList<QPointF> positions;  // reference pixels, baseline at y = 0
    };
    // The shape of one text in one style, shared by every item that writes
    // the same text in the same style (a ruler repeats its numbers).
    struct TextLayout {
        std::vector<std::vector<RunRef>> lines;
        std::vector<double> lineOffsetEm;  // x of each line's start after justification
        std::vector<double> baselineEm;    // y of each line's baseline, y down from the anchor
        std::vector<double> widthEm;       // advance width of each line
        QRectF boxEm;                      // the text box about the anchor, y down
        // Glyph runs at one device em size, rebuilt when the size changes.
        double cachedEmPx = -1;
        std::vector<QGlyphRun> device;
    };
    struct TextRef {
        std::shared_ptr<TextLayout> layout;
        double cos = 1, sin = 0;  // of the angle
        double emMm = 0;
    };

    void Rebuild(const DisplayList &list);
    std::shared_ptr<TextLayout> LayoutText(const TextItem &item);
    int FontIndex(const QRawFont &font);
    struct PrimaryRef {
        std::string family;
        bool italic = false, bold = false;
        QFont qfont;    // at the reference size
        int font = -1;  // index into fonts_
        double ascentEm = 0, descentEm = 0, lineSpacingEm = 0;
        std::unordered_map<quint32, double> advances;  // glyph -> reference pixels
    };
    PrimaryRef &PrimaryFont(const TextStyle &style);
    bool ShapeSimple(const QString &text, PrimaryRef &primary, std::vector<RunRef> &runs, double &widthEm);
    void ShapeWithLayout(const QString &text, const QFont &font, std::vector<RunRef> &runs, double &widthEm);
    const QRawFont &ScaledFont(int index, qreal px);
    void PaintLines(QPainter &painter, const DisplayList &list, const SheetMapping &map, const QRectF &deviceClip,
                    RenderTarget target);
    void PaintTexts(QPainter &painter, const DisplayList &list, const SheetMapping &map, const QRectF &deviceClip,
                    RenderTarget target);

    const DisplayList *list_ = nullptr;
    uint64_t revision_ = 0;
    bool valid_ = false;
    std::vector<LineRun> lineRuns_;
    std::vector<TextRef> texts_;
    std::unordered_map<std::string, std::shared_ptr<TextLayout>> layoutCache_;
    std::vector<FontRef> fonts_;
    std::vector<PrimaryRef> primaryFonts_;
    std::vector<QLineF> lineBuffer_, axisBuffer_;
};

// The grey desk with the white paper of the page on it, filling device.
// Each pixel is filled once: at full-screen sizes filling is a good part of
// a repaint.
void PaintDeskAndPaper(QPainter &painter, const QRect &device, const SheetMapping &map, const Page &page);

// Dash pattern of a line type on paper, in millimetres: dash, gap, ...;
// empty for solid lines.
std::vector<double> DashMm(LineType type);

// Pen width and dash pattern of a line style for a given mapping.
QPen LinePen(const LineItem &line, double pxPerMm, RenderTarget target);

}  // namespace zepline::view
