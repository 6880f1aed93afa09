/*
 * Shows one page of a drawing with zoom and scrolling, and turns mouse and key input into points
 * for the chosen tool. Everything placed on the page is kept in page points and converted for each
 * paint, so marks and half-drawn lines follow any zoom. Painting looks up rendered tiles in the
 * cache, draws what is there over a coarse preview and asks for the rest; an arriving tile only
 * triggers another paint. Input collects in pending_ until Finish, or the second corner of a scale
 * area, reports it by a signal. A round loupe repeats the same painting enlarged at the pointer.
 */
#include "drawview/DrawingView.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "drawview/DrawingDocument.h"
#include "drawview/TileCache.h"

namespace drawview {

namespace {

constexpr int kMargin = 16;             // grey around the page, viewport pixels
constexpr double kZoomStep = 1.25;      // one wheel notch or key press
constexpr int kPreviewLongSide = 1600;  // the whole page shown while tiles come
// Stands in the place of a ZoomKey for the whole-page preview. ZoomKey is a rounded positive
// scale, so the two cannot meet; the loupe's keys start below this one, for example -60002 at a
// loupe scale of 6.
constexpr qint64 kPreviewZoomKey = -1;
constexpr int kLoupeRadius = 64;
// The loupe is 128 view pixels across, so at this factor it shows the 32 view pixels around the
// pointer.
constexpr double kLoupeMagnification = 4.0;

const QColor kMarkColour(200, 30, 30);
const QColor kScaleColour(20, 90, 200);
const QColor kPendingColour(0, 140, 60);

}  // namespace

DrawingView::DrawingView(QWidget *parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and neither the loupe nor the
    // open segment would follow the pointer.
    viewport()->setMouseTracking(true);
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
    // exposed rectangle itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

// Defined here because destroying the unique_ptr to TileCache needs the complete type, which this
// file includes.
DrawingView::~DrawingView() = default;

// Starts afresh with a new document, or with none when it is null. The old cache goes first, and
// its connection to this view ends with it.
void DrawingView::SetDocument(std::shared_ptr<const DrawingDocument> document, int page) {
    tiles_.reset();
    document_ = std::move(document);
    preview_ = QImage();
    previewPage_ = -1;
    pending_.clear();
    if (document_) {
        tiles_ = std::make_unique<TileCache>(document_, kTileBudgetBytes);
        connect(tiles_.get(), &TileCache::TileArrived, this, &DrawingView::TileArrived);
    }
    // No valid page equals -1, so SetPage does not take its early return even when the new
    // document opens at the page number shown before.
    page_ = -1;
    SetPage(page);
}

// Out-of-range pages are clamped, so Page Down on the last page ends in the early return and keeps
// zoom and points. A real change drops the pending points, which belong to the old page, and fits
// the new one. pagePoints_ must be set before FitPage, which computes from it.
void DrawingView::SetPage(int page) {
    if (!document_) return;
    page = std::clamp(page, 0, document_->PageCount() - 1);
    if (page == page_) return;
    page_ = page;
    pagePoints_ = document_->PageSizePoints(page);
    preview_ = QImage();
    pending_.clear();
    FitPage();
    emit PageChanged(page_);
}

QSizeF DrawingView::PagePixels() const { return pagePoints_ * PixelsPerPoint(); }

// Viewport position of the page's top-left corner, worked out for each direction separately. With
// the bar at 100, x is 16 - 100 = -84; a page 600 pixels wide in a 1000 pixel window ignores the
// bar and starts at 200.
QPointF DrawingView::PageOrigin() const {
    const QSizeF page = PagePixels();
    const QSize port = viewport()->size();
    double x = kMargin - horizontalScrollBar()->value();
    double y = kMargin - verticalScrollBar()->value();
    // A page narrower than the window sits in its middle.
    if (page.width() + 2 * kMargin <= port.width()) x = (port.width() - page.width()) / 2.0;
    if (page.height() + 2 * kMargin <= port.height()) y = (port.height() - page.height()) / 2.0;
    return {x, y};
}

// The inverse of PageToView. Page points here run from the top-left corner with y downwards, and
// the result holds only for the present zoom and scroll position.
QPointF DrawingView::ViewToPage(QPointF viewport) const { return (viewport - PageOrigin()) / PixelsPerPoint(); }

QPointF DrawingView::PageToView(QPointF page) const { return page * PixelsPerPoint() + PageOrigin(); }

double DrawingView::PointsPerPixel() const { return 1.0 / PixelsPerPoint(); }

// Must run after each change of zoom, page or window size, as PageOrigin reads the bars. A page
// 1000.2 pixels wide needs 1001 + 32 = 1033, so an 800 pixel window scrolls from 0 to 233; a page
// that fits gets the range 0. Qt pulls the current value into the new range.
void DrawingView::UpdateScrollBars() {
    const QSizeF page = PagePixels();
    const QSize port = viewport()->size();
    const int w = int(std::ceil(page.width())) + 2 * kMargin;
    const int h = int(std::ceil(page.height())) + 2 * kMargin;
    horizontalScrollBar()->setRange(0, std::max(0, w - port.width()));
    verticalScrollBar()->setRange(0, std::max(0, h - port.height()));
    horizontalScrollBar()->setPageStep(port.width());
    verticalScrollBar()->setPageStep(port.height());
}

// Zooms while holding the page point under the anchor, given in viewport pixels. The bars stop at
// their ends and a page that fits is centred, so there the point may shift. Without a document
// only the clamped zoom is stored and no signal is sent.
void DrawingView::SetZoom(double zoom, QPointF anchor) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (!document_) {
        zoom_ = zoom;
        return;
    }
    // Taken before zoom_ changes, since ViewToPage uses the current zoom.
    const QPointF under = ViewToPage(anchor);
    const bool changed = zoom != zoom_;
    // An explicit zoom ends the fitted state even when the value stays the same, so later resizes
    // leave it alone.
    wholePage_ = false;
    zoom_ = zoom;
    UpdateScrollBars();
    // Scroll so that the same page point is under the anchor again.
    const QPointF now = PageToView(under);
    // If the point has drifted 30 pixels to the right of the anchor, the bar moves on by 30 and
    // brings it back. The ranges had to be updated first, as setValue is cut to them.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(std::lround(now.x() - anchor.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::lround(now.y() - anchor.y())));
    viewport()->update();
    if (changed) emit ZoomChanged(zoom_);
}

void DrawingView::SetZoom(double zoom) { SetZoom(zoom, QPointF(viewport()->rect().center())); }

void DrawingView::ZoomIn() { SetZoom(zoom_ * kZoomStep); }

void DrawingView::ZoomOut() { SetZoom(zoom_ / kZoomStep); }

// Takes the tighter of the two directions. A page of 595 x 842 points in a 1000 x 800 window
// allows 968 / 595 = 1.63 and 768 / 842 = 0.91 pixels per point, so the height decides. In a
// window smaller than its margins the quotient is negative and the clamp gives kMinZoom.
void DrawingView::FitPage() {
    if (!document_ || pagePoints_.isEmpty()) return;
    const QSize port = viewport()->size();
    const double fit = std::min((port.width() - 2.0 * kMargin) / pagePoints_.width(),
                                (port.height() - 2.0 * kMargin) / pagePoints_.height()) /
                       kPixelsPerPointAt100;
    const double before = zoom_;
    zoom_ = std::clamp(fit, kMinZoom, kMaxZoom);
    // Makes resizeEvent fit the page again until SetZoom clears the flag.
    wholePage_ = true;
    UpdateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
    if (before != zoom_) emit ZoomChanged(zoom_);
}

// Points placed with one tool mean nothing to the next, so they are dropped here.
void DrawingView::SetTool(Tool tool) {
    tool_ = tool;
    pending_.clear();
    viewport()->setCursor(tool == Tool::Pan ? Qt::OpenHandCursor : Qt::CrossCursor);
    viewport()->update();
    emit PendingChanged();
}

void DrawingView::DropPending() {
    pending_.clear();
    viewport()->update();
    emit PendingChanged();
}

// Replaces the whole list; marks of other pages may be in it, as PaintMarks skips them.
void DrawingView::SetMarks(std::vector<PageMark> marks) {
    marks_ = std::move(marks);
    viewport()->update();
}

qint64 DrawingView::ZoomKey() const { return std::llround(PixelsPerPoint() * devicePixelRatioF() * 1e4); }

void DrawingView::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    // The whole page stays whole as the window changes size.
    if (wholePage_)
        FitPage();
    else
        UpdateScrollBars();
}

// Nothing is shifted on the screen; the next paint places everything anew from the bar values.
void DrawingView::scrollContentsBy(int, int) { viewport()->update(); }

// Only the preview is kept here. Its QImage copy shares the pixels and stays valid whatever the
// cache later drops; other tiles are found by the repaint.
void DrawingView::TileArrived(const TileKey &key) {
    if (key.page != page_) return;
    if (key.zoom == kPreviewZoomKey) {
        if (const QImage *image = tiles_->Find(key)) {
            preview_ = *image;
            previewPage_ = key.page;
        }
    }
    viewport()->update();
}

// Draws white paper, then the preview, then the sharp tiles, each covering the one before, so gaps
// show the coarse page. PaintLoupe passes request as false: its small area must not change
// missing_ or the jobs asked for the window.
void DrawingView::PaintTiles(QPainter &painter, const QRectF &area, bool request) {
    const double dpr = devicePixelRatioF();
    const QSize scaledPage = ScaledPage(PixelsPerPoint() * dpr);
    const QPointF origin = PageOrigin();
    // The page size is rounded up in device pixels and divided back, so the preview and the tiles
    // share the same edges.
    const QRectF pageRect(origin, QSizeF(scaledPage) / dpr);
    const QRectF visible = pageRect.intersected(area);
    painter.fillRect(pageRect.intersected(area.adjusted(-2, -2, 2, 2)), Qt::white);
    if (visible.isEmpty()) return;

    // The preview of a page visited earlier may still be in the cache although SetPage has cleared
    // this copy.
    if (preview_.isNull() || previewPage_ != page_) {
        if (const QImage *image = tiles_->Find({page_, kPreviewZoomKey, 0, 0})) {
            preview_ = *image;
            previewPage_ = page_;
        }
    }
    if (!preview_.isNull() && previewPage_ == page_) painter.drawImage(pageRect, preview_);

    // Device pixels of the page that are visible.
    const QRectF device((visible.topLeft() - origin) * dpr, visible.size() * dpr);
    const int c0 = std::max(0, int(device.left()) / kTileSize);
    const int r0 = std::max(0, int(device.top()) / kTileSize);
    // The last column comes from width - 1: a page exactly two tiles wide ends at column 1, not at
    // an empty column 2.
    const int c1 = std::min((scaledPage.width() - 1) / kTileSize, int(device.right()) / kTileSize);
    const int r1 = std::min((scaledPage.height() - 1) / kTileSize, int(device.bottom()) / kTileSize);
    const qint64 zoom = ZoomKey();
    std::vector<TileRenderer::Job> wanted;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const TileKey key{page_, zoom, c, r};
            // Tiles at the right and bottom edges are cut to the page, so they are drawn at their
            // own smaller size and not stretched.
            const QRect clip =
                QRect(c * kTileSize, r * kTileSize, kTileSize, kTileSize).intersected(QRect(QPoint(0, 0), scaledPage));
            if (const QImage *tile = tiles_->Find(key)) {
                painter.drawImage(QRectF(origin + QPointF(clip.topLeft()) / dpr, QSizeF(clip.size()) / dpr), *tile);
            } else {
                wanted.push_back({key, scaledPage, clip});
            }
        }
    }
    if (!request) return;
    missing_ = int(wanted.size());
    // The middle of the window first.
    const QPointF middle = device.center();
    // Compares squared distances, which order the same as the distances themselves.
    std::sort(wanted.begin(), wanted.end(), [&](const TileRenderer::Job &a, const TileRenderer::Job &b) {
        const QPointF da = QRectF(a.clip).center() - middle, db = QRectF(b.clip).center() - middle;
        return QPointF::dotProduct(da, da) < QPointF::dotProduct(db, db);
    });
    std::deque<TileRenderer::Job> jobs;
    // The loupe's picture first: one small image.
    if (const std::optional<TileRenderer::Job> loupe = LoupeJob()) jobs.push_back(*loupe);
    if (preview_.isNull() || previewPage_ != page_) {
        // A page of 800 x 600 points gives a factor of 2 and a preview of 1600 x 1200 pixels,
        // whatever the zoom. The lower bound of 1 keeps a very narrow page from a zero-sized
        // image.
        const double fit = kPreviewLongSide / std::max(pagePoints_.width(), pagePoints_.height());
        const QSize previewSize(std::max(1, int(pagePoints_.width() * fit)),
                                std::max(1, int(pagePoints_.height() * fit)));
        jobs.push_back({{page_, kPreviewZoomKey, 0, 0}, previewSize, QRect(QPoint(0, 0), previewSize)});
    }
    jobs.insert(jobs.end(), wanted.begin(), wanted.end());
    tiles_->Want(jobs);
}

// The order is the stacking: page, marks, pending points, and the loupe on top, which draws the
// first three again inside its circle.
void DrawingView::paintEvent(QPaintEvent *event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    if (!document_ || !tiles_) return;
    PaintTiles(painter, QRectF(event->rect()), true);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintMarks(painter);
    PaintPending(painter, true);
    if (tool_ != Tool::Pan && pointerInside_) PaintLoupe(painter);
}

namespace {

// The box starts 10 pixels right of and below the given point and grows by one font height for
// each line. drawText takes the baseline, hence the added ascent.
void DrawLabel(QPainter &painter, QPointF at, const QString &text, const QColor &colour) {
    if (text.isEmpty()) return;
    const QFontMetricsF metrics(painter.font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    double width = 0;
    for (const QString &line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const QRectF box(at + QPointF(10, 10), QSizeF(width + 8, metrics.height() * lines.size() + 4));
    painter.setPen(colour);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(box.topLeft() + QPointF(4, 2 + metrics.ascent() + i * metrics.height()), lines[i]);
}

}  // namespace

void DrawingView::PaintMarks(QPainter &painter) {
    for (const PageMark &mark : marks_) {
        if (mark.page != page_ || mark.points.empty()) continue;
        QPolygonF shape;
        for (const QPointF &p : mark.points) shape << PageToView(p);
        const QColor colour =
            mark.kind == MarkKind::ScaleLine || mark.kind == MarkKind::ScaleArea ? kScaleColour : kMarkColour;
        QPen pen(colour, mark.selected ? 3 : 2);
        painter.setBrush(Qt::NoBrush);
        QPointF labelAt = shape.back();
        switch (mark.kind) {
        case MarkKind::Length:
        case MarkKind::ScaleLine:
            painter.setPen(pen);
            painter.drawPolyline(shape);
            for (const QPointF &p : shape) painter.drawEllipse(p, 2.5, 2.5);
            break;
        case MarkKind::Area: {
            painter.setPen(pen);
            QColor fill = colour;
            fill.setAlpha(40);
            painter.setBrush(fill);
            painter.drawPolygon(shape);
            // The middle of the bounding box, which for an L-shaped area can lie outside the
            // shape.
            labelAt = shape.boundingRect().center();
            break;
        }
        case MarkKind::ScaleArea:
            // A rectangle needs two corners; this continue belongs to the loop, so such a mark
            // gets no label either.
            if (shape.size() < 2) continue;
            pen.setStyle(Qt::DashLine);
            painter.setPen(pen);
            painter.drawRect(QRectF(shape[0], shape[1]).normalized());
            // With the 10 pixels DrawLabel adds, the box begins 2 pixels inside the top-left
            // corner. normalized lets the corners come in any order.
            labelAt = QRectF(shape[0], shape[1]).normalized().topLeft() - QPointF(8, 8);
            break;
        }
        DrawLabel(painter, labelAt, mark.label, colour);
    }
}

// 0 means that Finish ends the input, not a count. Pan shares the value, but the input handlers do
// not let it reach AddPoint.
int DrawingView::PointsNeeded() const {
    switch (tool_) {
    case Tool::SetScale:
    case Tool::ScaleArea: return 2;
    case Tool::Measure:
    case Tool::Area:
    case Tool::Pan: return 0;  // any number
    }
    return 0;
}

void DrawingView::PaintPending(QPainter &painter, bool labelled) {
    if (tool_ == Tool::Pan || pending_.empty()) return;
    std::vector<QPointF> points = pending_;
    // While more points can follow, the cursor counts as a provisional last one, so the shape and
    // the label run along with the pointer. A scale line with both ends placed no longer follows
    // it.
    const bool open = PointsNeeded() == 0 || int(points.size()) < PointsNeeded();
    if (open) points.push_back(cursor_);
    QPolygonF shape;
    for (const QPointF &p : points) shape << PageToView(p);
    painter.setPen(QPen(kPendingColour, 2));
    painter.setBrush(Qt::NoBrush);
    if (tool_ == Tool::ScaleArea) {
        painter.setPen(QPen(kPendingColour, 2, Qt::DashLine));
        painter.drawRect(QRectF(shape[0], shape.back()).normalized());
    } else if (tool_ == Tool::Area) {
        QColor fill = kPendingColour;
        fill.setAlpha(40);
        painter.setBrush(fill);
        painter.drawPolygon(shape);
    } else {
        painter.drawPolyline(shape);
    }
    for (const QPointF &p : shape) painter.drawEllipse(p, 2.5, 2.5);
    if (labelled && labeller_) DrawLabel(painter, shape.back(), labeller_(tool_, points), kPendingColour);
}

// The job for the sharp picture under the loupe, or none when the loupe is not shown or lies
// wholly off the page. As long as the pointer stays in one grid cell the key is the same, so small
// moves ask for nothing new.
std::optional<TileRenderer::Job> DrawingView::LoupeJob() const {
    if (tool_ == Tool::Pan || !pointerInside_ || !document_) return std::nullopt;
    const double scale = LoupeScale();
    const QSize scaledPage = ScaledPage(scale);
    // The loupe's diameter in device pixels, and a quarter of it as the grid:
    // a picture a quarter larger covers the loupe wherever the pointer is in
    // its grid cell. At most (2.5 x 64 x device pixel ratio)² pixels.
    const int side = int(std::ceil(2 * kLoupeRadius * devicePixelRatioF()));
    const int step = std::max(1, side / 4);
    const QPointF at = cursor_ * scale;
    // At a device pixel ratio of 1 side is 128 and step 32. A pointer at 1000 gives floor(936 /
    // 32) = 29 and a picture from 928 to 1088, which covers the needed 936 to 1064. floor also
    // keeps the cells even left of the page, where the column is negative.
    const int column = int(std::floor((at.x() - side / 2.0) / step));
    const int row = int(std::floor((at.y() - side / 2.0) / step));
    const QRect clip =
        QRect(column * step, row * step, side + step, side + step).intersected(QRect(QPoint(0, 0), scaledPage));
    if (clip.isEmpty()) return std::nullopt;
    // Below the preview's key: never one of the page's tiles.
    const TileKey key{page_, kPreviewZoomKey - 1 - std::llround(scale * 1e4), column, row};
    return TileRenderer::Job{key, scaledPage, clip};
}

double DrawingView::LoupeScale() const { return PixelsPerPoint() * devicePixelRatioF() * kLoupeMagnification; }

// Rounded up so that a partly covered last pixel is kept. PaintTiles and LoupeJob both size the
// page here, so a job's clip and its page agree.
QSize DrawingView::ScaledPage(double scale) const {
    return {std::max(1, int(std::ceil(pagePoints_.width() * scale))),
            std::max(1, int(std::ceil(pagePoints_.height() * scale)))};
}

// Null once the page or the zoom has changed since the picture came. The exact comparison works
// because the same unchanged inputs give the same double. The pointer leads into loupe_ and shows
// the new picture after its next assignment.
const QImage *DrawingView::LoupePicture() const {
    if (loupe_.image.isNull() || loupe_.page != page_ || loupe_.scale != LoupeScale()) return nullptr;
    return &loupe_.image;
}

QRectF DrawingView::LoupePicturePoints() const {
    if (loupe_.image.isNull() || !(loupe_.scale > 0)) return {};
    return QRectF(QPointF(loupe_.clip.topLeft()) / loupe_.scale, QSizeF(loupe_.clip.size()) / loupe_.scale);
}

// Sets up the painter so that the ordinary painting methods, still working in view pixels, come
// out enlarged about the pointer.
void DrawingView::PaintLoupe(QPainter &painter) {
    const QPointF at = PageToView(cursor_);
    // Up and to the left of the pointer, turned over near the window's edges.
    QPointF centre = at + QPointF(-kLoupeRadius - 24, -kLoupeRadius - 24);
    // With the pointer at x = 100 the centre would be 12 and the circle would reach -52, so it
    // goes to the right side, to 188.
    if (centre.x() - kLoupeRadius < 0) centre.setX(at.x() + kLoupeRadius + 24);
    if (centre.y() - kLoupeRadius < 0) centre.setY(at.y() + kLoupeRadius + 24);
    QPainterPath circle;
    circle.addEllipse(centre, kLoupeRadius, kLoupeRadius);
    painter.save();
    painter.setClipPath(circle);
    painter.fillPath(circle, palette().color(QPalette::Dark));
    // The three steps act on a point in reverse: take away the pointer's position, enlarge, move
    // to the centre. With the pointer at (300, 300) and the centre at (212, 212), the view point
    // (310, 300) lands at (252, 212).
    painter.translate(centre);
    painter.scale(kLoupeMagnification, kLoupeMagnification);
    painter.translate(-at);
    const QRectF area(at - QPointF(kLoupeRadius, kLoupeRadius) / kLoupeMagnification,
                      QSizeF(2, 2) * kLoupeRadius / kLoupeMagnification);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The tiles enlarged until the loupe's own picture has come; then the
    // last one that came, at the zoom shown, over them.
    PaintTiles(painter, area, false);
    const double scale = LoupeScale();
    if (const std::optional<TileRenderer::Job> job = LoupeJob()) {
        // Assigned only when the new picture is there, so the previous one stays in use while the
        // next grid cell is being rendered.
        if (const QImage *image = tiles_->Find(job->key)) loupe_ = {*image, job->clip, scale, page_};
    }
    if (LoupePicture()) {
        // In view pixels, as the painter is set up: a page point is PixelsPerPoint of them.
        const double viewPerDevice = PixelsPerPoint() / scale;
        // At a device pixel ratio of 2 a loupe pixel is 1/8 of a view pixel: 320 of them cover 40,
        // which the painter's scale turns into 160 on the screen.
        painter.drawImage(QRectF(PageOrigin() + QPointF(loupe_.clip.topLeft()) * viewPerDevice,
                                 QSizeF(loupe_.clip.size()) * viewPerDevice),
                          loupe_.image);
    }
    PaintMarks(painter);
    // Without the label, which would come out enlarged and cover the spot being aimed at.
    PaintPending(painter, false);
    // Ends the clip and the enlargement, so the ring and the cross hairs have their plain size.
    painter.restore();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, kLoupeRadius, kLoupeRadius);
    painter.setPen(QPen(kPendingColour, 1));
    painter.drawLine(centre - QPointF(kLoupeRadius, 0), centre + QPointF(kLoupeRadius, 0));
    painter.drawLine(centre - QPointF(0, kLoupeRadius), centre + QPointF(0, kLoupeRadius));
}

// The larger of the two distances from the last point wins, and a tie goes to horizontal: after
// (100, 100), the point (130, 110) becomes (130, 100). Without Shift or a first point the input
// comes back unchanged.
QPointF DrawingView::Constrained(QPointF page, Qt::KeyboardModifiers modifiers) const {
    if (!pending_.empty() && (modifiers & Qt::ShiftModifier)) {
        // Shift keeps the new segment horizontal or vertical.
        const QPointF last = pending_.back();
        if (std::abs(page.x() - last.x()) >= std::abs(page.y() - last.y()))
            page.setY(last.y());
        else
            page.setX(last.x());
    }
    return page;
}

void DrawingView::AddPoint(QPointF page, Qt::KeyboardModifiers modifiers) {
    page = Constrained(page, modifiers);
    const int needed = PointsNeeded();
    if (needed > 0 && int(pending_.size()) >= needed) pending_.clear();  // a new line after a finished one
    pending_.push_back(page);
    cursor_ = page;
    if (tool_ == Tool::ScaleArea && pending_.size() == 2) {
        const QPointF a = pending_[0], b = pending_[1];
        // Cleared before the signal, so a slot that repaints or adds points finds no finished
        // rectangle left over; a and b are copies for that reason.
        pending_.clear();
        emit ScaleAreaChosen(a, b);
    }
    viewport()->update();
    emit PendingChanged();
}

// Reports the pending points if there are enough of them for the tool; otherwise they stay and
// input goes on.
void DrawingView::Finish() {
    switch (tool_) {
    case Tool::SetScale:
        if (pending_.size() == 2) {
            const QPointF a = pending_[0], b = pending_[1];
            // pending_ is kept, so the line stays in view until the next point, Escape, a right
            // click or a change of tool.
            emit ScaleLineChosen(a, b);
        }
        return;
    case Tool::Measure:
    case Tool::Area: {
        const std::size_t least = tool_ == Tool::Area ? 3 : 2;
        if (pending_.size() < least) return;
        std::vector<QPointF> points;
        // The swap empties pending_ before the slots run, so they see the input as ended and the
        // points are reported once.
        points.swap(pending_);
        viewport()->update();
        emit PendingChanged();
        emit MeasureFinished(tool_, std::move(points));
        return;
    }
    case Tool::Pan:
    case Tool::ScaleArea: return;
    }
}

void DrawingView::wheelEvent(QWheelEvent *event) {
    if (!document_) return;
    // A turn that is only horizontal zooms as well. One notch is 120 units: -120 gives a factor of
    // 0.8, and a half notch of 60 gives about 1.118.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (delta == 0) {
        event->accept();
        return;
    }
    // Plain and Ctrl+wheel both zoom about the pointer; the scroll bars pan.
    SetZoom(zoom_ * std::pow(kZoomStep, delta / 120.0), event->position());
    event->accept();
}

void DrawingView::mousePressEvent(QMouseEvent *event) {
    setFocus(Qt::MouseFocusReason);
    if (!document_) return;
    // The middle button drags the page with any tool, so pending points survive moving about in
    // the middle of a measurement.
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && tool_ == Tool::Pan)) {
        dragging_ = true;
        dragFrom_ = event->position().toPoint();
        viewport()->setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (event->button() == Qt::LeftButton) AddPoint(ViewToPage(event->position()), event->modifiers());
    if (event->button() == Qt::RightButton) DropPending();
}

void DrawingView::mouseMoveEvent(QMouseEvent *event) {
    pointerInside_ = true;
    if (dragging_) {
        const QPoint now = event->position().toPoint();
        const QPoint moved = now - dragFrom_;
        // Each move counts from the one before, and the bars go against it so that the paper
        // follows the hand.
        dragFrom_ = now;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
        return;
    }
    if (!document_) return;
    cursor_ = Constrained(ViewToPage(event->position()), event->modifiers());
    if (tool_ != Tool::Pan) viewport()->update();
}

void DrawingView::mouseReleaseEvent(QMouseEvent *event) {
    if (dragging_ && (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton)) {
        dragging_ = false;
        viewport()->setCursor(tool_ == Tool::Pan ? Qt::OpenHandCursor : Qt::CrossCursor);
    }
}

void DrawingView::mouseDoubleClickEvent(QMouseEvent *event) {
    // The press before has placed the point (where the system sends one);
    // the double click ends.
    if (event->button() != Qt::LeftButton || tool_ == Tool::Pan) return;
    const QPointF here = ViewToPage(event->position());
    // The distance is in view pixels, with a tolerance because the stored point has been through
    // page points and back. A point already placed by the press is thus not added twice.
    if (pending_.empty() || QLineF(PageToView(pending_.back()), event->position()).length() > 0.5)
        AddPoint(here, event->modifiers());
    Finish();
}

void DrawingView::leaveEvent(QEvent *event) {
    pointerInside_ = false;
    viewport()->update();
    QAbstractScrollArea::leaveEvent(event);
}

// The viewport's own events come through here. Moving onto a scroll bar leaves the viewport but
// not the widget, so leaveEvent alone would keep the loupe on the screen.
bool DrawingView::viewportEvent(QEvent *event) {
    if (event->type() == QEvent::Leave) {
        pointerInside_ = false;
        viewport()->update();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// A handled key returns; one that breaks out without a nudge goes to the base class, such as
// Escape with nothing pending or Enter while panning.
void DrawingView::keyPressEvent(QKeyEvent *event) {
    if (!document_) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const int step = (event->modifiers() & Qt::ControlModifier) ? 10 : 1;
    QPointF nudge;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: ZoomIn(); return;
    case Qt::Key_Minus: ZoomOut(); return;
    case Qt::Key_Home: FitPage(); return;
    case Qt::Key_PageDown: SetPage(page_ + 1); return;
    case Qt::Key_PageUp: SetPage(page_ - 1); return;
    case Qt::Key_Escape:
        if (!pending_.empty()) {
            DropPending();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (tool_ != Tool::Pan) {
            Finish();
            return;
        }
        break;
    case Qt::Key_Space:
        if (tool_ != Tool::Pan) {
            // A point at the keyboard's cursor, the window's middle at first.
            if (!pointerInside_ && pending_.empty()) cursor_ = ViewToPage(QPointF(viewport()->rect().center()));
            AddPoint(cursor_, event->modifiers());
            return;
        }
        break;
    case Qt::Key_Left: nudge = QPointF(-step, 0); break;
    case Qt::Key_Right: nudge = QPointF(step, 0); break;
    case Qt::Key_Up: nudge = QPointF(0, -step); break;
    case Qt::Key_Down: nudge = QPointF(0, step); break;
    default: break;
    }
    if (!nudge.isNull()) {
        // Arrows correct the last placed point when there is one and scroll otherwise. At 2 pixels
        // per point, Ctrl+Left moves the point by 10 pixels, which is 5 points.
        if (tool_ != Tool::Pan && !pending_.empty()) {
            // The last point moves by screen pixels, in page points.
            pending_.back() += nudge * PointsPerPixel();
            // The cursor goes along, so the provisional segment starts and ends at the moved point
            // until the mouse moves again.
            cursor_ = pending_.back();
            viewport()->update();
            emit PendingChanged();
        } else {
            // 20 pixels for a press and 200 with Ctrl, the same unit as the bars' single step.
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(nudge.x()) * 20);
            verticalScrollBar()->setValue(verticalScrollBar()->value() + int(nudge.y()) * 20);
        }
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace drawview
