/*
 * Draws a display list of lines and texts through a QPainter, at whatever scale the caller's
 * mapping gives, for the screen or for paper. Painting and measuring both start in Update, which
 * lets Rebuild run only when the list's address, revision or text count differs from the last
 * call. Rebuild groups neighbouring lines of one style into runs and shapes the texts in em units,
 * independent of scale, angle and colour. Painting then multiplies these layouts by the em size in
 * pixels and keeps the resulting glyph runs until that size changes. The layouts refer to fonts by
 * index into a table that the renderer shares among them.
 */
#include "zepline/view/SheetRenderer.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "zepline/view/Fonts.h"

namespace zepline::view {

namespace {

// Texts are shaped at this em size; hinting is off, so shapes scale exactly.
constexpr qreal kReferencePx = 1000.0;
// A point is 1/72 inch, so a 12 point text has an em of 12 * 25.4 / 72 = 4.233 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;

// Lines in one run share the pen made from the first of them, so this must compare every field
// LinePen reads.
bool SameStyle(const LineItem &a, const LineItem &b) {
    return a.thicknessMm == b.thicknessMm && a.type == b.type && a.colour == b.colour;
}

QColor ToQColor(const Colour &c) { return QColor(c.r, c.g, c.b); }

// Exact values at the right angles, where text is written most.
void CosSin(double degrees, double &c, double &s) {
    // fmod keeps the sign of its argument, so -90 stays -90 and becomes 270 by the addition; only
    // then can it match the exact cases below.
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    if (a == 0.0) {
        c = 1;
        s = 0;
        return;
    }
    if (a == 90.0) {
        c = 0;
        s = 1;
        return;
    }
    if (a == 180.0) {
        c = -1;
        s = 0;
        return;
    }
    if (a == 270.0) {
        c = 0;
        s = -1;
        return;
    }
    // Here the angle is in 0 to 360 and not a right one. At 90 degrees the library's cosine would
    // be a tiny non-zero number, leaving upright text minutely askew.
    double r = a * std::numbers::pi / 180.0;
    c = std::cos(r);
    s = std::sin(r);
}

// The key holds what shapes a layout in em units: font family, slant, weight, alignment and words.
// Size, angle and colour are left out because they are applied when painting, so the same word at
// 8 and 12 points shares one layout. Anything new that LayoutText comes to depend on must be added
// here, or texts would get each other's layouts.
std::string LayoutKey(const TextItem &t) {
    std::string key;
    key.reserve(t.text.size() + t.style.family.size() + 48);
    key += t.style.family;
    key += '\x1f';
    key += t.style.italic ? 'i' : '-';
    key += t.style.bold ? 'b' : '-';
    key += static_cast<char>('0' + static_cast<int>(t.style.hjust));
    key += static_cast<char>('0' + static_cast<int>(t.style.vjust));
    key += '\x1f';
    key += t.text;
    return key;
}

// Cuts the segment to the rectangle when an end lies more than reach outside
// it (Liang-Barsky); false when nothing of it is inside.
bool ClipToRect(double &x1, double &y1, double &x2, double &y2, double l, double t, double r, double b, double reach) {
    // With a positive reach, a segment whose ends are both only a little outside passes unchanged,
    // even if it misses the rectangle. With reach 0 both ends must lie strictly inside to skip the
    // cutting.
    auto near = [&](double x, double y) { return x > l - reach && x < r + reach && y > t - reach && y < b + reach; };
    if (near(x1, y1) && near(x2, y2)) return true;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    // One entry for each side: left, right, top, bottom. A negative p means the segment runs
    // inwards across that side, a positive one outwards, and zero means it runs parallel to it,
    // where a negative q puts it wholly outside.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - l, r - x1, y1 - t, b - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        // The fraction of the way along the segment where it meets this side. From (-10, 5) to
        // (30, 5) in a rectangle 0 to 20 wide, the left side gives 10/40 = 0.25 and the right side
        // 30/40 = 0.75, so x is cut to 0 and 20.
        const double u = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, u);
        else
            t1 = std::min(t1, u);
        // The segment would leave before it enters, so it passes by a corner.
        if (t0 > t1) return false;
    }
    // Both new ends are reckoned from the old start, which the next lines overwrite.
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

}  // namespace

// Fills the device area with desk, shadow and white paper. The desk is laid as four strips around
// the paper instead of under it, so the paper's own area is painted once, in white.
void PaintDeskAndPaper(QPainter &painter, const QRect &device, const SheetMapping &map, const Page &page) {
    static const QColor desk(118, 122, 128);
    static const QColor shadow(70, 72, 76);
    // Sheet y grows upwards and device y downwards, so the sheet's top-left corner is at y =
    // heightMm.
    const QRectF paperF(map.ToDevice(0, page.heightMm), map.ToDevice(page.widthMm, 0));
    const QRect paper = paperF.toAlignedRect().intersected(device);
    // The shadow is 0.8 percent of the paper's width, held between 1 and 6 pixels: 4 pixels for a
    // paper 500 wide, 6 for one 800 wide.
    const int off = static_cast<int>(std::clamp(paperF.width() * 0.008, 1.0, 6.0));
    // None of the paper is in view, and the strips below would have no valid rectangle to go
    // round.
    if (paper.isEmpty()) {
        painter.fillRect(device, desk);
        return;
    }
    // The desk around the paper: above, below, left and right of it.
    painter.fillRect(QRect(device.left(), device.top(), device.width(), paper.top() - device.top()), desk);
    // QRect's bottom() and right() name the last pixel inside, hence the + 1 to start beyond the
    // paper.
    painter.fillRect(QRect(device.left(), paper.bottom() + 1, device.width(), device.bottom() - paper.bottom()), desk);
    painter.fillRect(QRect(device.left(), paper.top(), paper.left() - device.left(), paper.height()), desk);
    painter.fillRect(QRect(paper.right() + 1, paper.top(), device.right() - paper.right(), paper.height()), desk);
    // The shadow follows the uncut paper. Taken from the clipped one, it would appear along the
    // view's edge whenever the paper runs out of view.
    const QRect full = paperF.toAlignedRect();
    painter.fillRect(QRect(full.left() + off, full.bottom() + 1, full.width(), off).intersected(device), shadow);
    painter.fillRect(QRect(full.right() + 1, full.top() + off, off, full.height()).intersected(device), shadow);
    painter.fillRect(paper, Qt::white);
}

// Lengths in millimetres, alternating dash and gap, so there must be an even number of them. An
// empty list means a solid line.
std::vector<double> DashMm(LineType type) {
    switch (type) {
    case LineType::Solid: return {};
    case LineType::Dotted: return {0.3, 1.0};
    case LineType::Dashed: return {3.0, 1.5};
    case LineType::DashDot: return {6.0, 1.5, 0.5, 1.5};
    case LineType::LongDash: return {10.0, 2.5};
    }
    return {};
}

// The pen for one line style, in device pixels. On paper a thin line keeps its true width, even
// below one pixel; only a width of zero or less becomes 1 there.
QPen LinePen(const LineItem &line, double pxPerMm, RenderTarget target) {
    double width = std::max(0.0, line.thicknessMm) * pxPerMm;
    // On screen nothing is thinner than a pixel, and a pixel-wide pen is
    // cosmetic: Qt draws those without stroking, several times faster.
    const bool hairline = target == RenderTarget::Screen && width <= 1.0;
    if (hairline || !(width > 0)) width = 1.0;
    QPen pen(ToQColor(line.colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(hairline);
    std::vector<double> dash = DashMm(line.type);
    if (!dash.empty()) {
        // Qt counts dash lengths in pen widths.
        QList<qreal> pattern;
        // A 0.5 mm line at 10 pixels a millimetre is 5 wide, so a 3 mm dash becomes 30 / 5 = 6 pen
        // widths and a 1.5 mm gap becomes 3. The lower limit keeps very short pieces from
        // vanishing on wide pens.
        for (double mm : dash) pattern.append(std::max(mm * pxPerMm / width, 0.01));
        pen.setDashPattern(pattern);
    }
    return pen;
}

SheetRenderer::SheetRenderer() = default;
SheetRenderer::~SheetRenderer() = default;

// Finds the font or appends it. Entries are not removed or reordered, because the runs in cached
// layouts keep these indexes from one rebuild to the next.
int SheetRenderer::FontIndex(const QRawFont &font) {
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].reference == font) return static_cast<int>(i);
    fonts_.push_back({font, {}});
    return static_cast<int>(fonts_.size() - 1);
}

// The reference font at a pixel size, from a short list kept with it. Use the returned reference
// at once: a later call for another size may drop the entry it points to.
const QRawFont &SheetRenderer::ScaledFont(int index, qreal px) {
    FontRef &f = fonts_[static_cast<size_t>(index)];
    for (auto &[size, font] : f.scaled)
        if (size == px) return font;
    // Zooming makes new sizes without end; keep only the recent ones.
    if (f.scaled.size() >= 24) f.scaled.erase(f.scaled.begin(), f.scaled.begin() + 12);
    QRawFont scaled = f.reference;
    scaled.setPixelSize(px);
    f.scaled.emplace_back(px, scaled);
    return f.scaled.back().second;
}

// The font data for a family, slant and weight, made on first use. Ascent, descent and line
// spacing are measured at the reference size and stored as fractions of an em, so they hold for
// every text size.
SheetRenderer::PrimaryRef &SheetRenderer::PrimaryFont(const TextStyle &style) {
    for (PrimaryRef &p : primaryFonts_)
        if (p.family == style.family && p.italic == style.italic && p.bold == style.bold) return p;
    QFont font = SheetFont(style, kReferencePx);
    // The glyphs and metrics are the family's own font, which a font with
    // fallbacks also answers with; asked without fallbacks, the font
    // database does not sort every installed font for them. Texts the font
    // does not cover still shape with fallbacks (ShapeWithLayout).
    QFont single = font;
    single.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    single.setFamily(InstalledFamily(font.family()));
    QFontMetricsF fm(single);
    // The font with fallbacks is stored for ShapeWithLayout, while the index and the metrics come
    // from the one without them.
    primaryFonts_.push_back({style.family,
                             style.italic,
                             style.bold,
                             font,
                             FontIndex(QRawFont::fromFont(single)),
                             fm.ascent() / kReferencePx,
                             fm.descent() / kReferencePx,
                             fm.lineSpacing() / kReferencePx,
                             {}});
    return primaryFonts_.back();
}

// Returns false before touching runs or widthEm, so the caller can hand the same variables to
// ShapeWithLayout.
bool SheetRenderer::ShapeSimple(const QString &text, PrimaryRef &primary, std::vector<RunRef> &runs, double &widthEm) {
    // Texts the font covers with one glyph a character (the numbers and
    // captions of a sheet) need no shaping engine: glyphs and advances
    // straight from the font, each glyph's advance measured once.
    const QRawFont &raw = fonts_[static_cast<size_t>(primary.font)].reference;
    if (!raw.isValid()) return false;
    RunRef ref;
    ref.font = primary.font;
    ref.glyphs = raw.glyphIndexesForString(text);
    // The checks below pair glyph i with character i, which holds only when the counts agree.
    if (ref.glyphs.size() != text.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Glyph 0 is the font's sign for a missing character. Control characters, surrogates and
        // combining marks do not stand for one glyph with its own advance.
        if (ref.glyphs[i] == 0 || c.unicode() < 0x20 || c.isSurrogate() || c.isMark()) return false;
        switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirAN:
        case QChar::DirCS:
        case QChar::DirWS:
        case QChar::DirON: break;
        default: return false;  // right-to-left and embedding marks need the full layout
        }
    }
    ref.positions.reserve(ref.glyphs.size());
    double x = 0;
    for (quint32 g : ref.glyphs) {
        // Advances are kept per glyph at the reference size and added up from the left: 500 and
        // then 600 place the glyphs at 0 and 500 and make the text 1.1 em wide.
        auto it = primary.advances.find(g);
        if (it == primary.advances.end()) {
            const QList<QPointF> a = raw.advancesForGlyphIndexes(QList<quint32>{g}, QRawFont::UseDesignMetrics);
            it = primary.advances.emplace(g, a.isEmpty() ? 0.0 : a.front().x()).first;
        }
        ref.positions.append(QPointF(x, 0));
        x += it->second;
    }
    widthEm = x / kReferencePx;
    runs.push_back(std::move(ref));
    return true;
}

// Shapes one line with Qt's full text layout, which handles right-to-left scripts, marks and
// fallback fonts. It can give several runs, each with its own font. Without a valid line, runs and
// widthEm stay as they came in.
void SheetRenderer::ShapeWithLayout(const QString &text, const QFont &font, std::vector<RunRef> &runs,
                                    double &widthEm) {
    QTextLayout tl(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    tl.setTextOption(option);
    tl.setCacheEnabled(false);
    tl.beginLayout();
    QTextLine line = tl.createLine();
    // Far wider than the texts of a sheet, at 1000 em; the width wanted is the natural one, read
    // further down.
    if (line.isValid()) line.setLineWidth(1.0e6);
    tl.endLayout();
    if (!line.isValid()) return;
    widthEm = line.naturalTextWidth() / kReferencePx;
    const qreal baseline = line.y() + line.ascent();
    for (const QGlyphRun &run : tl.glyphRuns()) {
        RunRef ref;
        ref.font = FontIndex(run.rawFont());
        ref.glyphs = run.glyphIndexes();
        ref.positions = run.positions();
        // Qt measures from the top of the layout. Taking the baseline off puts it at y = 0, as
        // ShapeSimple does, so both kinds of run can be placed alike.
        for (QPointF &p : ref.positions) p.ry() -= baseline;
        if (!ref.glyphs.isEmpty()) runs.push_back(std::move(ref));
    }
}

// Lays out one text around its anchor point, in em units with y growing downwards. Each line gets
// its glyph runs, its left offset, its baseline and its width; boxEm encloses them all. An empty
// text gives a layout without lines, which painting and measuring skip.
std::shared_ptr<SheetRenderer::TextLayout> SheetRenderer::LayoutText(const TextItem &item) {
    auto layout = std::make_shared<TextLayout>();
    // This reference is used throughout the loop below. Shaping may add to fonts_, but not to
    // primaryFonts_.
    PrimaryRef &primary = PrimaryFont(item.style);
    const double ascent = primary.ascentEm, descent = primary.descentEm, spacing = primary.lineSpacingEm;

    QString all = QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size()));
    all.remove(QLatin1Char('\r'));     // copies nothing when there is none
    if (all.isEmpty()) return layout;  // writes nothing
    // A sheet's texts are almost all one line: those are not split.
    const QStringList lines = all.contains(QLatin1Char('\n')) ? all.split(QLatin1Char('\n')) : QStringList{all};

    std::vector<double> widths;
    widths.reserve(static_cast<size_t>(lines.size()));
    layout->lines.reserve(static_cast<size_t>(lines.size()));
    for (const QString &text : lines) {
        std::vector<RunRef> runs;
        double width = 0;
        // An empty line has no runs and no width, but still takes up its line spacing.
        if (!text.isEmpty() && !ShapeSimple(text, primary, runs, width))
            ShapeWithLayout(text, primary.qfont, runs, width);
        widths.push_back(width);
        layout->lines.push_back(std::move(runs));
    }

    const size_t n = layout->lines.size();
    // With ascent 0.9, descent 0.2 and spacing 1.2, three lines are 0.9 + 2 * 1.2 + 0.2 = 3.5 em
    // high. For Bottom the top is then -3.3, which brings the last baseline to -3.3 + 0.9 + 2.4 =
    // 0, on the anchor.
    const double height = ascent + static_cast<double>(n - 1) * spacing + descent;
    double top = 0;
    switch (item.style.vjust) {
    case VJust::Top: top = 0; break;
    case VJust::Middle: top = -height / 2; break;
    case VJust::Bottom: top = -(height - descent); break;  // the last line's baseline
    }
    double minX = 0, maxX = 0;
    for (size_t i = 0; i < n; ++i) {
        // Each line is aligned by its own width, so the lines of a centred text are centred one by
        // one. Left-aligned lines keep 0.
        double off = 0;
        if (item.style.hjust == HJust::Centre) off = -widths[i] / 2;
        if (item.style.hjust == HJust::Right) off = -widths[i];
        layout->lineOffsetEm.push_back(off);
        layout->baselineEm.push_back(top + ascent + static_cast<double>(i) * spacing);
        layout->widthEm.push_back(widths[i]);
        if (i == 0) {
            minX = off;
            maxX = off + widths[i];
        } else {
            minX = std::min(minX, off);
            maxX = std::max(maxX, off + widths[i]);
        }
    }
    layout->boxEm = QRectF(minX, top, maxX - minX, height);
    return layout;
}

// Remakes the line runs and the text entries. texts_ keeps the order of list.texts, since painting
// and measuring use one index for both.
void SheetRenderer::Rebuild(const DisplayList &list) {
    lineRuns_.clear();
    for (size_t i = 0; i < list.lines.size();) {
        // Runs are half-open ranges of neighbours only, which preserves the drawing order: styles
        // A A B A give 0-2, 2-3 and 3-4, not one run for all of A.
        size_t j = i + 1;
        while (j < list.lines.size() && SameStyle(list.lines[i], list.lines[j])) ++j;
        lineRuns_.push_back({i, j});
        i = j;
    }

    std::unordered_map<std::string, std::shared_ptr<TextLayout>> used;
    texts_.clear();
    texts_.reserve(list.texts.size());
    for (const TextItem &t : list.texts) {
        TextRef ref;
        std::string key = LayoutKey(t);
        // Looked up first among this list's layouts, then among those of the previous rebuild;
        // only a text found in neither is shaped.
        if (auto it = used.find(key); it != used.end()) {
            ref.layout = it->second;
        } else if (auto old = layoutCache_.find(key); old != layoutCache_.end()) {
            ref.layout = old->second;
            used.emplace(std::move(key), ref.layout);
        } else {
            ref.layout = LayoutText(t);
            used.emplace(std::move(key), ref.layout);
        }
        CosSin(t.style.angleDeg, ref.cos, ref.sin);
        ref.emMm = std::max(0.0, t.style.sizePt) * kMmPerPoint;
        texts_.push_back(std::move(ref));
    }
    // Layouts the new list does not use are released here, so the cache does not grow as texts are
    // edited.
    layoutCache_ = std::move(used);
}

// The contents are not compared, so a list changed in place must come with a new revision. The
// check on the count also keeps texts_ and list.texts in step for the loops that index both.
void SheetRenderer::Update(const DisplayList &list) {
    if (valid_ && list_ == &list && revision_ == list.revision && texts_.size() == list.texts.size()) return;
    Rebuild(list);
    list_ = &list;
    revision_ = list.revision;
    valid_ = true;
}

// Lines go first, so texts lie on top of them. The clip is in the same device pixels that map
// produces.
void SheetRenderer::Paint(QPainter &painter, const DisplayList &list, const SheetMapping &map, const QRectF &deviceClip,
                          RenderTarget target) {
    Update(list);
    painter.save();
    PaintLines(painter, list, map, deviceClip, target);
    PaintTexts(painter, list, map, deviceClip, target);
    painter.restore();
}

void SheetRenderer::PaintLines(QPainter &painter, const DisplayList &list, const SheetMapping &map,
                               const QRectF &deviceClip, RenderTarget target) {
    const double s = map.pxPerMm;
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    for (const LineRun &run : lineRuns_) {
        const LineItem &style = list.lines[run.begin];
        QPen pen = LinePen(style, s, target);
        // A line just outside the clip can still reach in with half its width, so the limits are
        // widened by the whole pen and one pixel more.
        const double margin = pen.widthF() + 1.0;
        const double cl = deviceClip.left() - margin, cr = deviceClip.right() + margin;
        const double ct = deviceClip.top() - margin, cb = deviceClip.bottom() + margin;
        // On screen, hairlines along the axes are drawn without antialiasing:
        // crisp, and three times faster than blending two rows of pixels.
        const bool splitAxes = antialiased && target == RenderTarget::Screen && pen.isCosmetic();
        const bool dashed = pen.style() == Qt::CustomDashLine;
        double patternLength = 0;
        for (qreal d : pen.dashPattern()) patternLength += d;
        // Solid pens have no pattern; this keeps the divisor of fmod above zero.
        if (!(patternLength > 0)) patternLength = 1;
        lineBuffer_.clear();
        axisBuffer_.clear();
        for (size_t i = run.begin; i < run.end; ++i) {
            const LineItem &l = list.lines[i];
            double x1 = map.originX + l.x1 * s, y1 = map.originY - l.y1 * s;
            double x2 = map.originX + l.x2 * s, y2 = map.originY - l.y2 * s;
            // A quick test on the line's bounding box. A slanted line can pass it and still miss
            // the view, which ClipToRect finds out.
            if (std::max(x1, x2) < cl || std::min(x1, x2) > cr || std::max(y1, y2) < ct || std::min(y1, y2) > cb)
                continue;
            if (dashed) {
                // Dashes are cut to the view with their phase kept: a long
                // dashed line never makes more dashes than the view shows.
                const double length = std::hypot(x2 - x1, y2 - y1);
                // The old start is kept because ClipToRect moves it, and the dash phase depends on
                // how far.
                const double ox = x1, oy = y1;
                if (!ClipToRect(x1, y1, x2, y2, cl, ct, cr, cb, 0.0)) continue;
                const double skipped = length > 0 ? std::hypot(x1 - ox, y1 - oy) : 0.0;
                pen.setDashOffset(std::fmod(skipped / pen.widthF(), patternLength));
                painter.setPen(pen);
                painter.drawLine(QLineF(x1, y1, x2, y2));
                continue;
            }
            // Far ends are cut back to the view: the rasteriser's fixed point
            // overflows some millions of pixels out.
            if (!ClipToRect(x1, y1, x2, y2, cl, ct, cr, cb, 1.0e6)) continue;
            if (splitAxes && (x1 == x2 || y1 == y2))
                axisBuffer_.emplace_back(x1, y1, x2, y2);
            else
                lineBuffer_.emplace_back(x1, y1, x2, y2);
        }
        // Needed for the collected lines; a dashed run has left both buffers empty.
        painter.setPen(pen);
        if (!lineBuffer_.empty()) painter.drawLines(lineBuffer_.data(), static_cast<int>(lineBuffer_.size()));
        if (!axisBuffer_.empty()) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.drawLines(axisBuffer_.data(), static_cast<int>(axisBuffer_.size()));
            painter.setRenderHint(QPainter::Antialiasing, true);
        }
    }
}

void SheetRenderer::PaintTexts(QPainter &painter, const DisplayList &list, const SheetMapping &map,
                               const QRectF &deviceClip, RenderTarget target) {
    const double s = map.pxPerMm;
    // The caller's transform may already hold a scale, such as a printer's correction. Each text
    // is placed within it, and it is put back after the loop.
    const QTransform base = painter.transform();
    const QRectF clip = deviceClip.adjusted(-1, -1, 1, 1);
    for (size_t i = 0; i < texts_.size(); ++i) {
        const TextRef &ref = texts_[i];
        TextLayout &layout = *ref.layout;
        if (layout.lines.empty()) continue;
        const double emPx = ref.emMm * s;
        if (!(emPx > 0)) continue;
        if (target == RenderTarget::Screen && emPx < 1.0) continue;  // less than a pixel: nothing to read
        const TextItem &item = list.texts[i];
        const double ax = map.originX + item.x * s, ay = map.originY - item.y * s;
        // Turns the text counter-clockwise for positive angles, though device y grows downwards:
        // at 90 degrees the text's direction (1, 0) becomes (0, -1), up the page.
        const QTransform local(ref.cos, -ref.sin, ref.sin, ref.cos, ax, ay);
        const QRectF box(layout.boxEm.x() * emPx, layout.boxEm.y() * emPx, layout.boxEm.width() * emPx,
                         layout.boxEm.height() * emPx);
        if (!local.mapRect(box).intersects(clip)) continue;

        // Texts with the same key share this layout and so its glyph runs too. They are remade
        // when the em size in pixels differs, on zooming or when equal words of different sizes
        // follow one another.
        if (layout.cachedEmPx != emPx) {
            layout.device.clear();
            const qreal k = emPx / kReferencePx;
            for (size_t li = 0; li < layout.lines.size(); ++li) {
                const QPointF shift(layout.lineOffsetEm[li] * emPx, layout.baselineEm[li] * emPx);
                for (const RunRef &r : layout.lines[li]) {
                    QGlyphRun g;
                    g.setRawFont(ScaledFont(r.font, emPx));
                    g.setGlyphIndexes(r.glyphs);
                    QList<QPointF> pos = r.positions;
                    // Run positions are in reference pixels and the shift is already in device
                    // pixels. At 20 pixels an em k is 0.02, so a glyph at 500 lands 10 pixels into
                    // its line.
                    for (QPointF &p : pos) p = p * k + shift;
                    g.setPositions(pos);
                    layout.device.push_back(std::move(g));
                }
            }
            layout.cachedEmPx = emPx;
        }
        painter.setTransform(local * base);
        painter.setPen(ToQColor(item.colour));
        for (const QGlyphRun &g : layout.device) painter.drawGlyphRun(QPointF(0, 0), g);
    }
    painter.setTransform(base);
}

// The lines of one text with their places as painted, in em units from the anchor and before
// rotation. The result is empty when the index is out of range or the text draws nothing.
std::vector<SheetRenderer::PlacedLine> SheetRenderer::PlacedLines(const DisplayList &list, size_t index) {
    Update(list);
    std::vector<PlacedLine> placed;
    if (index >= texts_.size()) return placed;
    const TextLayout &layout = *texts_[index].layout;
    if (layout.lines.empty()) return placed;
    // Split exactly as LayoutText did, so line i here is line i there.
    const std::string &text = list.texts[index].text;
    QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    all.remove(QLatin1Char('\r'));
    const QStringList lines = all.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size() && static_cast<size_t>(i) < layout.lineOffsetEm.size(); ++i) {
        const auto li = static_cast<size_t>(i);
        placed.push_back({lines[i], layout.lineOffsetEm[li], layout.baselineEm[li], layout.widthEm[li]});
    }
    return placed;
}

// The smallest upright rectangle around all lines and texts, in sheet millimetres, or nothing for
// an empty drawing. Texts count with their layout box, from ascent to descent, and not with the
// ink of their letters.
std::optional<QRectF> SheetRenderer::DrawingExtents(const DisplayList &list) {
    Update(list);
    Extents box = list.LineExtents();
    for (size_t i = 0; i < texts_.size(); ++i) {
        const TextRef &ref = texts_[i];
        const TextItem &item = list.texts[i];
        if (ref.layout->lines.empty()) continue;
        const QRectF &b = ref.layout->boxEm;
        // All four corners are needed: once the text is turned, any of them can be the outermost.
        for (QPointF c : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
            // Local y points down the text; on the sheet "up" is (-sin, cos).
            const double u = c.x() * ref.emMm, v = c.y() * ref.emMm;
            // At 0 degrees this gives (x + u, y - v), and at 90 degrees (x + v, y + u), so a
            // text's width then extends the box upwards.
            box.Add(item.x + u * ref.cos + v * ref.sin, item.y + u * ref.sin - v * ref.cos);
        }
    }
    if (box.empty) return std::nullopt;
    // Sheet y grows upwards, so the rectangle's top() is the lowest y of the drawing and bottom()
    // the highest.
    return QRectF(QPointF(box.minX, box.minY), QPointF(box.maxX, box.maxY));
}

}  // namespace zepline::view
