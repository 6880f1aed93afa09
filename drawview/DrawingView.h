// Shows one page of a drawing: zoom, pan, the whole page, tiles made in the
// background, and the point-picking of the scale and measure tools. Points
// are page points (1/72 in) from the upright page's top-left corner, taken
// from the pointer's exact position, never rounded to the zoom.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointF>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "drawview/PageMark.h"
#include "drawview/TileCache.h"

namespace drawview {

class DrawingDocument;
class TileCache;
struct TileKey;

enum class Tool { Pan, SetScale, Measure, Area, ScaleArea };

class DrawingView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // 100 % shows a point as a point of a 96 dpi screen, as PDF viewers do.
    static constexpr double kPixelsPerPointAt100 = 96.0 / 72.0;
    static constexpr double kMinZoom = 0.02;
    static constexpr double kMaxZoom = 32.0;
    // Tiles kept for repaints; the visible ones of any screen fit well within.
    static constexpr qint64 kTileBudgetBytes = 128LL * 1024 * 1024;

    explicit DrawingView(QWidget *parent = nullptr);
    ~DrawingView() override;

    void SetDocument(std::shared_ptr<const DrawingDocument> document, int page = 0);
    const DrawingDocument *Document() const { return document_.get(); }
    void SetPage(int page);
    int Page() const { return page_; }

    double Zoom() const { return zoom_; }
    // Keeps the page point under anchor (viewport pixels) where it is.
    void SetZoom(double zoom, QPointF anchor);
    void SetZoom(double zoom);
    void ZoomIn();
    void ZoomOut();
    void FitPage();

    void SetTool(Tool tool);
    Tool CurrentTool() const { return tool_; }
    // Drops the points being placed.
    void DropPending();
    const std::vector<QPointF> &Pending() const { return pending_; }
    // Where the next point would go (the pointer, or moved by the keys).
    QPointF Cursor() const { return cursor_; }

    QPointF ViewToPage(QPointF viewport) const;
    QPointF PageToView(QPointF page) const;
    // Page points one screen pixel spans at this zoom: a click's precision.
    double PointsPerPixel() const;

    void SetMarks(std::vector<PageMark> marks);
    // Texts beside the pointer while measuring: the last segment and the
    // whole (or the area); given the points so far, the pointer included.
    using Labeller = std::function<QString(Tool tool, const std::vector<QPointF> &points)>;
    void SetLabeller(Labeller labeller) { labeller_ = std::move(labeller); }

    const TileCache *Tiles() const { return tiles_.get(); }
    // Test and benchmark access: tiles still to come for the visible part.
    int MissingVisibleTiles() const { return missing_; }
    // The loupe's own picture of the page shown (drawn at the loupe's zoom)
    // and the part of the page it covers in points; null before one has
    // arrived for this page and zoom.
    const QImage *LoupePicture() const;
    QRectF LoupePicturePoints() const;

signals:
    void ZoomChanged(double zoom);
    void PageChanged(int page);
    void ScaleLineChosen(QPointF from, QPointF to);
    void MeasureFinished(drawview::Tool tool, std::vector<QPointF> points);
    void ScaleAreaChosen(QPointF corner, QPointF opposite);
    void PendingChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    double PixelsPerPoint() const { return zoom_ * kPixelsPerPointAt100; }
    // Device pixels a page point takes in the loupe's own picture.
    double LoupeScale() const;
    // The whole page in device pixels at scale (device pixels per point).
    QSize ScaledPage(double scale) const;
    // page, kept level or upright from the last point while Shift is held.
    QPointF Constrained(QPointF page, Qt::KeyboardModifiers modifiers) const;
    QSizeF PagePixels() const;
    QPointF PageOrigin() const;
    void UpdateScrollBars();
    // Draws the page's tiles under painter's transform for the viewport part
    // given; asks for the missing ones when request is set.
    void PaintTiles(QPainter &painter, const QRectF &area, bool request);
    void PaintMarks(QPainter &painter);
    void PaintPending(QPainter &painter, bool labelled);
    void PaintLoupe(QPainter &painter);
    // The loupe's picture to ask for: the page under the pointer at the
    // loupe's zoom, a bounded square snapped to a grid so that small moves
    // reuse it; none when no loupe is shown.
    std::optional<TileRenderer::Job> LoupeJob() const;
    void AddPoint(QPointF page, Qt::KeyboardModifiers modifiers);
    void Finish();
    void TileArrived(const TileKey &key);
    qint64 ZoomKey() const;
    int PointsNeeded() const;

    std::shared_ptr<const DrawingDocument> document_;
    std::unique_ptr<TileCache> tiles_;
    QImage preview_;
    struct LoupeShown {
        QImage image;
        QRect clip;        // device pixels of the page drawn at scale
        double scale = 0;  // device pixels per point
        int page = -1;
    } loupe_;
    int previewPage_ = -1;
    int page_ = 0;
    QSizeF pagePoints_;
    double zoom_ = 1.0;
    bool wholePage_ = true;  // Home, or a page just shown, until the user zooms
    Tool tool_ = Tool::Pan;
    std::vector<QPointF> pending_;
    QPointF cursor_;
    bool pointerInside_ = false;
    bool dragging_ = false;
    QPoint dragFrom_;
    std::vector<PageMark> marks_;
    Labeller labeller_;
    int missing_ = 0;
};

}  // namespace drawview
