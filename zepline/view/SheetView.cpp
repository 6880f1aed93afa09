/*
 * Shows the engine's display list in a widget and lets mouse, wheel and toolbar move the view over
 * it. The view is a scale and the sheet point at the canvas's middle; zooming and panning change
 * these two and ask for a repaint. paintEvent compares list, revision, view and size with those of
 * the cached image, renders again on a difference and copies the exposed part to the screen. While
 * the page is being fitted, a new page or widget size also changes the view, until the user zooms
 * or pans. The outer widget adds the toolbar and hands wheel turns to the canvas.
 */
#include "zepline/view/SheetView.h"

#include <QAction>
#include <QActionGroup>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "zepline/core/Engine.h"
#include "zepline/view/ToolIcons.h"

namespace zepline::view {

namespace {

constexpr double kMinScale = 0.02;  // pixels per mm: a 50 m drawing fits 1000 pixels
constexpr double kMaxScale = 2000;  // half a micrometre a pixel
constexpr double kClickZoom = 2.0;
constexpr double kFitMargin = 0.04;  // of the canvas on every side

}  // namespace

SheetCanvas::SheetCanvas(Engine &engine, QWidget *parent) : QWidget(parent), engine_(engine) {
    setObjectName(QStringLiteral("zeplineCanvas"));
    // Qt then erases no background before paintEvent, so paintEvent must cover every exposed
    // pixel; the cached image does, being as large as the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(16, 16);
    SetTool(Tool::Crosshair);
}

// Puts centre_ on the middle of the widget. With a width of 1000, a scale of 4 and centre x 105,
// originX is 500 - 420 = 80, and sheet x 105 lands on 80 + 420 = 500. Y takes the opposite sign
// because the sheet's Y points up.
SheetMapping SheetCanvas::Mapping() const {
    SheetMapping m;
    m.pxPerMm = scale_;
    m.originX = width() / 2.0 - centre_.x() * scale_;
    m.originY = height() / 2.0 + centre_.y() * scale_;
    return m;
}

// Also ends a pan in progress, and so serves to bring the tool's cursor back after one.
void SheetCanvas::SetTool(Tool tool) {
    tool_ = tool;
    panning_ = false;
    switch (tool) {
    case Tool::Crosshair: setCursor(ToolCursor(ToolPicture::Crosshair)); break;
    case Tool::Drag: setCursor(ToolCursor(ToolPicture::Drag)); break;
    case Tool::ZoomIn: setCursor(ToolCursor(ToolPicture::ZoomIn)); break;
    case Tool::ZoomOut: setCursor(ToolCursor(ToolPicture::ZoomOut)); break;
    }
}

void SheetCanvas::SetView(double scale, QPointF centre) {
    // std::clamp would let a NaN through, so such a view is refused and the old one kept.
    if (!std::isfinite(scale) || !std::isfinite(centre.x()) || !std::isfinite(centre.y())) return;
    scale_ = std::clamp(scale, kMinScale, kMaxScale);
    // Keep some of the desk around the drawing reachable, nothing far beyond.
    centre_ = QPointF(std::clamp(centre.x(), -2.0e6, 2.0e6), std::clamp(centre.y(), -2.0e6, 2.0e6));
    update();
}

// The tighter direction decides. On a canvas of 1000 by 800, 920 by 736 pixels remain inside the
// margins; a page of 210 by 297 mm gives 4.38 and 2.48, so 2.48 is used. The floor of 0.001 mm
// prevents a division by zero for a flat rectangle, such as that of a single horizontal line,
// where the width then decides.
void SheetCanvas::FitRect(const QRectF &r) {
    const double w = std::max(1, width()) * (1 - 2 * kFitMargin);
    const double h = std::max(1, height()) * (1 - 2 * kFitMargin);
    const double rw = std::max(r.width(), 1e-3), rh = std::max(r.height(), 1e-3);
    SetView(std::min(w / rw, h / rh), r.center());
}

void SheetCanvas::FollowPage() {
    const Page &page = engine_.Display().page;
    const QSizeF size(page.widthMm, page.heightMm);
    // Refits once per new page size; without the size test each paint would fit again.
    if (!fitPage_ || size == fittedPage_) return;
    const double w = std::max(1, width()) * (1 - 2 * kFitMargin);
    const double h = std::max(1, height()) * (1 - 2 * kFitMargin);
    // Sets the fields directly, since SetView would queue another paint from inside paintEvent.
    scale_ =
        std::clamp(std::min(w / std::max(size.width(), 1e-3), h / std::max(size.height(), 1e-3)), kMinScale, kMaxScale);
    centre_ = QPointF(size.width() / 2, size.height() / 2);
    fittedPage_ = size;
}

void SheetCanvas::ZoomPage() {
    const Page &page = engine_.Display().page;
    FitRect(QRectF(0, 0, page.widthMm, page.heightMm));
    // Set after fitting, together with the size fitted, so that FollowPage has nothing to do until
    // the page changes.
    fitPage_ = true;
    fittedPage_ = QSizeF(page.widthMm, page.heightMm);
}

void SheetCanvas::ZoomExtents() {
    std::optional<QRectF> extents = renderer_.DrawingExtents(engine_.Display());
    if (!extents) {
        ZoomPage();
        return;
    }
    FitRect(*extents);
    // A later resize or page change now leaves this view alone.
    fitPage_ = false;
}

// Keeps the sheet point under pos where it is. At width 1000, scale 2 and centre x 100, a pointer
// at 700 is over sheet x 200; doubling the scale moves the centre to 200 - 200 / 4 = 150, which
// again puts 200 at pixel 700.
void SheetCanvas::ZoomAbout(QPointF pos, double factor) {
    if (!(factor > 0) || !std::isfinite(factor)) return;
    const SheetMapping m = Mapping();
    const QPointF under = m.ToSheet(pos);
    // Clamped before the centre is worked out: at the scale limit the centre then stays put
    // instead of drifting towards the pointer.
    const double ns = std::clamp(scale_ * factor, kMinScale, kMaxScale);
    const QPointF c(under.x() - (pos.x() - width() / 2.0) / ns, under.y() + (pos.y() - height() / 2.0) / ns);
    fitPage_ = false;
    SetView(ns, c);
}

void SheetCanvas::Wheel(QPointF pos, int angleDelta) {
    if (angleDelta == 0) return;
    // One notch (120) zooms by a fifth; fine-grained wheels zoom smoothly.
    ZoomAbout(pos, std::pow(1.2, angleDelta / 120.0));
}

void SheetCanvas::Refresh(bool force) {
    FollowPage();
    // A null image makes paintEvent render even when its key is unchanged.
    if (force) cache_ = QImage();
    // repaint() paints before it returns, whereas update() waits for the event loop.
    if (isVisible()) repaint();
}

void SheetCanvas::UpdateIfChanged() {
    const DisplayList &list = engine_.Display();
    if (cacheKey_.list != &list || cacheKey_.revision != list.revision) update();
}

void SheetCanvas::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // FollowPage would not react here, as the page size is still the one fitted.
    if (fitPage_) ZoomPage();
}

void SheetCanvas::RenderCache() {
    const qreal dpr = devicePixelRatioF();
    // The image is sized in physical pixels: 801 wide at a ratio of 1.5 gives 1202.
    const QSize px(std::max(1, qRound(width() * dpr)), std::max(1, qRound(height() * dpr)));
    if (cache_.size() != px) cache_ = QImage(px, QImage::Format_ARGB32_Premultiplied);
    // With a ratio of 1 the painter works in image pixels, which the mapping scaled below expects.
    // The real ratio is put back after painting.
    cache_.setDevicePixelRatio(1.0);
    ++renders_;

    SheetMapping m = Mapping();
    m.pxPerMm *= dpr;
    m.originX *= dpr;
    m.originY *= dpr;

    QPainter p(&cache_);
    PaintDeskAndPaper(p, cache_.rect(), m, engine_.Display().page);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    renderer_.Paint(p, engine_.Display(), m, QRectF(QPointF(0, 0), QSizeF(px)), RenderTarget::Screen);
    p.end();
    cache_.setDevicePixelRatio(dpr);
}

void SheetCanvas::paintEvent(QPaintEvent *event) {
    ++paints_;
    FollowPage();  // a new page size (%PS, %OR) stays wholly in view
    const DisplayList &list = engine_.Display();
    // Built after FollowPage, which may change the scale and centre that go into it.
    CacheKey key{&list, list.revision, scale_, centre_, size(), devicePixelRatioF()};
    if (cache_.isNull() || !(key == cacheKey_)) {
        RenderCache();
        cacheKey_ = key;
    }
    QPainter p(this);
    p.drawImage(event->rect(), cache_,
                QRectF(QPointF(event->rect().topLeft()) * cache_.devicePixelRatio(),
                       QSizeF(event->rect().size()) * cache_.devicePixelRatio()));
}

// True means the click is used up, and mousePressEvent then skips its own zoom or pan.
bool SheetCanvas::RunButtonMacro(std::string_view name) {
    // A defined macro replaces the button's own action, even one that does nothing.
    if (!engine_.HasMacro(name)) return false;
    // A click is no call of the program's: the last error it can read stays its own.
    const std::string error = engine_.ErrorMessage();
    engine_.RunMacro(name);
    engine_.SetError(error);
    update();
    return true;
}

void SheetCanvas::StartPan(QPointF pos) {
    panning_ = true;
    panLast_ = pos;
    setCursor(Qt::ClosedHandCursor);
}

void SheetCanvas::mousePressEvent(QMouseEvent *event) {
    event->accept();
    const QPointF pos = event->position();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->button()) {
    case Qt::LeftButton:
        if (tool_ == Tool::Drag)
            StartPan(pos);
        else if (tool_ == Tool::ZoomIn)
            ZoomAbout(pos, kClickZoom);
        else if (tool_ == Tool::ZoomOut)
            ZoomAbout(pos, 1.0 / kClickZoom);
        break;
    case Qt::RightButton:
        if (RunButtonMacro(shift ? "SHIFTRBUTTON" : "RBUTTON")) break;
        if (shift)
            ZoomPage();
        else
            ZoomAbout(pos, 1.0 / kClickZoom);
        break;
    case Qt::MiddleButton:
        if (RunButtonMacro(shift ? "SHIFTMBUTTON" : "MBUTTON")) break;
        if (shift)
            ZoomExtents();
        else
            StartPan(pos);
        break;
    default: break;
    }
}

void SheetCanvas::mouseMoveEvent(QMouseEvent *event) {
    event->accept();
    if (!panning_) return;
    const QPointF pos = event->position();
    const QPointF d = pos - panLast_;
    panLast_ = pos;
    fitPage_ = false;
    // The sheet follows the pointer: 30 pixels to the right at scale 2 move the centre 15 mm to
    // the left.
    SetView(scale_, QPointF(centre_.x() - d.x() / scale_, centre_.y() + d.y() / scale_));
}

void SheetCanvas::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    // buttons() no longer holds the released button, so a pan goes on while the left or middle one
    // is still down.
    if (panning_ && !(event->buttons() & (Qt::LeftButton | Qt::MiddleButton))) {
        panning_ = false;
        SetTool(tool_);
    }
}

void SheetCanvas::wheelEvent(QWheelEvent *event) {
    const QPoint d = event->angleDelta();
    // A purely sideways turn zooms as well.
    Wheel(event->position(), d.y() != 0 ? d.y() : d.x());
    event->accept();  // never handed on to the parent
}

SheetView::SheetView(Engine &engine, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("zeplineView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("zeplineToolBar"));
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setMovable(false);
    toolbar_->installEventFilter(this);
    // Must exist before the actions below, whose connections use it as receiver.
    canvas_ = new SheetCanvas(engine, this);
    layout->addWidget(toolbar_);
    layout->addWidget(canvas_, 1);

    tools_ = new QActionGroup(this);
    tools_->setExclusive(true);
    auto tool = [this](ToolPicture picture, const QString &text, const QString &name, Tool t) {
        QAction *a = toolbar_->addAction(ToolIcon(picture), text);
        a->setObjectName(name);
        a->setCheckable(true);
        tools_->addAction(a);
        connect(a, &QAction::triggered, canvas_, [this, t] { canvas_->SetTool(t); });
        return a;
    };
    tool(ToolPicture::Drag, tr("Drag: hold the mouse button down and move"), QStringLiteral("actionDrag"), Tool::Drag);
    tool(ToolPicture::ZoomIn, tr("Zoom in: click in the drawing"), QStringLiteral("actionZoomIn"), Tool::ZoomIn);
    tool(ToolPicture::ZoomOut, tr("Zoom out: click in the drawing"), QStringLiteral("actionZoomOut"), Tool::ZoomOut);
    QAction *cross =
        tool(ToolPicture::Crosshair, tr("Restore the crosshair"), QStringLiteral("actionCrosshair"), Tool::Crosshair);
    // Emits toggled but not triggered, so SetTool is not called; the canvas has already started
    // with this tool.
    cross->setChecked(true);
    toolbar_->addSeparator();
    QAction *extents = toolbar_->addAction(ToolIcon(ToolPicture::ZoomExtents), tr("Zoom to the drawing's extents"));
    extents->setObjectName(QStringLiteral("actionZoomExtents"));
    connect(extents, &QAction::triggered, canvas_, &SheetCanvas::ZoomExtents);
    QAction *page = toolbar_->addAction(ToolIcon(ToolPicture::ZoomPage), tr("Zoom to the whole page"));
    page->setObjectName(QStringLiteral("actionZoomPage"));
    connect(page, &QAction::triggered, canvas_, &SheetCanvas::ZoomPage);
}

bool SheetView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == toolbar_ && event->type() == QEvent::Wheel) {
        WheelAt(static_cast<QWheelEvent *>(event));
        // Stops the toolbar from handling the turn a second time.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SheetView::wheelEvent(QWheelEvent *event) { WheelAt(event); }

void SheetView::WheelAt(QWheelEvent *event) {
    QPointF pos = canvas_->mapFromGlobal(event->globalPosition());
    // Over the toolbar the pointer marks no sheet point, so the zoom is about the canvas's middle
    // and the centre stays.
    if (!canvas_->rect().contains(pos.toPoint())) pos = QPointF(canvas_->width() / 2.0, canvas_->height() / 2.0);
    const QPoint d = event->angleDelta();
    canvas_->Wheel(pos, d.y() != 0 ? d.y() : d.x());
    event->accept();
}

}  // namespace zepline::view
