// The engine's window: a toolbar above a canvas that shows the sheet as white
// paper on a grey desk.
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <cstdint>
#include <string_view>

#include "zepline/view/SheetRenderer.h"

class QAction;
class QActionGroup;
class QScrollBar;
class QToolBar;

namespace zepline {
class Engine;
}

namespace zepline::view {

enum class Tool { Crosshair, Drag, ZoomIn, ZoomOut };

class SheetCanvas final : public QWidget {
    Q_OBJECT
    // For tests and tools that hold only the window handle.
    Q_PROPERTY(double scale READ Scale)
    Q_PROPERTY(QPointF centre READ Centre)
    Q_PROPERTY(qulonglong renderCount READ RenderCount)
    Q_PROPERTY(qulonglong paintCount READ PaintCount)
public:
    explicit SheetCanvas(Engine &engine, QWidget *parent = nullptr);

    // Pixels per sheet millimetre, and the sheet point at the canvas centre.
    double Scale() const { return scale_; }
    QPointF Centre() const { return centre_; }
    SheetMapping Mapping() const;

    void SetTool(Tool tool);
    Tool CurrentTool() const { return tool_; }

    void ZoomPage();
    void ZoomExtents();
    // Multiplies the scale by factor, keeping the sheet point under pos (canvas pixels) in place.
    void ZoomAbout(QPointF pos, double factor);
    // Repaints now if the drawing changed or force is set.
    void Refresh(bool force);
    // Schedules a repaint when the drawing changed since the last one; idle
    // time calls this, so it must not schedule anything otherwise.
    void UpdateIfChanged();
    // A wheel turn of angleDelta eighths of a degree at pos.
    void Wheel(QPointF pos, int angleDelta);

    // Full renders into the cache since construction (tests, benchmarks).
    qulonglong RenderCount() const { return renders_; }
    qulonglong PaintCount() const { return paints_; }
    void DropCache() { cache_ = QImage(); }

    // The page's size at the present scale, in canvas pixels, and the view's
    // offset from the page's top-left corner: what scroll bars show.
    QSizeF PagePixels() const;
    QPointF Offset() const;
    void SetOffset(QPointF offset);

signals:
    // The scale or the centre changed.
    void ViewChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // +, - zoom; arrows and Page keys pan; Home or 0 show the whole page.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    double FitScale(QSizeF sheetSize) const;
    void RenderCache();
    void FitRect(const QRectF &sheetRect);
    // While the view follows the page: fits a page whose size changed.
    void FollowPage();
    void SetView(double scale, QPointF centre);
    bool RunButtonMacro(std::string_view name);
    void StartPan(QPointF pos);

    Engine &engine_;
    SheetRenderer renderer_;
    double scale_ = 1.0;
    QPointF centre_{105, 148.5};
    bool fitPage_ = true;  // follows the canvas size until the user zooms
    Tool tool_ = Tool::Crosshair;
    bool panning_ = false;
    QPointF panLast_;

    QImage cache_;
    struct CacheKey {
        const void *list = nullptr;
        uint64_t revision = 0;
        double scale = 0;
        QPointF centre;
        QSize size;
        qreal dpr = 0;
        bool operator==(const CacheKey &) const = default;
    } cacheKey_;
    qulonglong renders_ = 0;
    qulonglong paints_ = 0;
    QSizeF fittedPage_;
    uint64_t fittedSheet_ = 0;
};

class SheetView final : public QWidget {
    Q_OBJECT
public:
    SheetView(Engine &engine, QWidget *parent);

    SheetCanvas *Canvas() const { return canvas_; }
    QToolBar *ToolBar() const { return toolbar_; }

protected:
    // Wheel turns that reach the window itself (over the toolbar, or sent
    // by the main window) zoom the canvas and stop here.
    void wheelEvent(QWheelEvent *event) override;
    // The toolbar's turns too: a toolbar keeps them to itself otherwise.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WheelAt(QWheelEvent *event);
    // Scroll bars where the page is larger than the canvas, at the view's place.
    void ShowScrollBars();

    QToolBar *toolbar_ = nullptr;
    QScrollBar *across_ = nullptr;
    QScrollBar *down_ = nullptr;
    bool syncing_ = false;
    SheetCanvas *canvas_ = nullptr;
    QActionGroup *tools_ = nullptr;
};

}  // namespace zepline::view
