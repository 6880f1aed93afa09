/*
 * Shows the engine's display list in a zoomable canvas and puts a toolbar and two scroll bars
 * around it. The view is one scale (pixels per mm) and one centre (sheet mm); keys, mouse, wheel
 * and bars go through SetView, which limits both, schedules a paint and emits ViewChanged.
 * Painting first lets FollowPage fit a new page, then renders into a cached image only when the
 * list's revision, the view, the size or the pixel ratio differs from the cached key. ViewChanged
 * leads back to ShowScrollBars, and a flag keeps the bars' own updates from being taken for
 * scrolling.
 */
#include "zepline/view/SheetView.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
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
// 80 pixels a millimetre: a ruler's finest ticks stand far apart, and closer
// in shows nothing but white paper.
constexpr double kMaxScale = 80;
constexpr double kKeyZoom = 1.25;
constexpr double kArrowStep = 0.1;  // of the canvas
constexpr double kPageStep = 0.9;
constexpr double kClickZoom = 2.0;
// Taken off both sides, so a 1000-pixel canvas leaves 920 pixels for the fitted sheet.
constexpr double kFitMargin = 0.04;  // of the canvas on every side

}  // namespace

SheetCanvas::SheetCanvas(Engine &engine, QWidget *parent) : QWidget(parent), engine_(engine) {
    setObjectName(QStringLiteral("zeplineCanvas"));
    // Qt no longer clears the background before a paint, so paintEvent has to cover every pixel it
    // is asked for; the cached image fills the whole canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events arrive only while a button is held, which is all that panning needs.
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);  // reached with Tab too: the keys zoom and pan
    setMinimumSize(16, 16);
    SetTool(Tool::Crosshair);
}

// Places centre_ in the middle of the widget, in logical pixels. With a width of 800, scale 2 and
// centre x 100, originX is 400 - 200 = 200, and sheet x 100 lands on 200 + 100 * 2 = 400. The y
// term is added because sheet Y points up.
SheetMapping SheetCanvas::Mapping() const {
    SheetMapping m;
    m.pxPerMm = scale_;
    m.originX = width() / 2.0 - centre_.x() * scale_;
    m.originY = height() / 2.0 + centre_.y() * scale_;
    return m;
}

// Also ends a pan in progress. mouseReleaseEvent calls it with the current tool to get that tool's
// cursor back after the closed hand.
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

// Leaves fitPage_ alone, so a caller that departs from the whole page must clear it, or the next
// resize fits the page again. Values that are not finite leave the view unchanged.
void SheetCanvas::SetView(double scale, QPointF centre) {
    if (!std::isfinite(scale) || !std::isfinite(centre.x()) || !std::isfinite(centre.y())) return;
    const Page &page = engine_.Display().page;
    // Out no further than half the whole page's size, in no further than the
    // finest ticks need; the centre stays on the page, so some of it is
    // always in view.
    const double fit = FitScale(QSizeF(page.widthMm, page.heightMm));
    // The inner min keeps the lower limit below the upper one, as std::clamp requires. A tiny page
    // that would fit at 200 gives a lower limit of 80 / 2 = 40; one that fits at 3 gives 1.5.
    scale_ = std::clamp(scale, std::max(kMinScale, std::min(fit, kMaxScale) / 2), kMaxScale);
    centre_ = QPointF(std::clamp(centre.x(), 0.0, std::max(0.0, page.widthMm)),
                      std::clamp(centre.y(), 0.0, std::max(0.0, page.heightMm)));
    update();
    emit ViewChanged();
}

// The tighter direction decides. A 210 x 297 mm page on a 1000 x 500 canvas allows 920 / 210 =
// 4.38 across and 460 / 297 = 1.55 down, so 1.55 is returned. The floors keep an empty canvas or a
// flat rectangle, such as the extents of one horizontal line, from giving zero or a division by
// zero.
double SheetCanvas::FitScale(QSizeF sheetSize) const {
    const double w = std::max(1, width()) * (1 - 2 * kFitMargin);
    const double h = std::max(1, height()) * (1 - 2 * kFitMargin);
    return std::min(w / std::max(sheetSize.width(), 1e-3), h / std::max(sheetSize.height(), 1e-3));
}

QSizeF SheetCanvas::PagePixels() const {
    const Page &page = engine_.Display().page;
    return QSizeF(page.widthMm * scale_, page.heightMm * scale_);
}

// Pixels from the page's top-left corner to the canvas's, y down, as a scroll bar counts; negative
// while desk shows left of or above the page. A 200 mm wide page at scale 5, centred at 100 in an
// 800-pixel canvas, gives 500 - 400 = 100.
QPointF SheetCanvas::Offset() const {
    const Page &page = engine_.Display().page;
    return QPointF(centre_.x() * scale_ - width() / 2.0, (page.heightMm - centre_.y()) * scale_ - height() / 2.0);
}

// The inverse of Offset: an x of 100 in the same canvas gives (100 + 400) / 5 = 100 mm. SetView
// then limits the centre, so the offset reached can be smaller than the one asked for.
void SheetCanvas::SetOffset(QPointF offset) {
    const Page &page = engine_.Display().page;
    fitPage_ = false;
    SetView(scale_,
            QPointF((offset.x() + width() / 2.0) / scale_, page.heightMm - (offset.y() + height() / 2.0) / scale_));
}

void SheetCanvas::keyPressEvent(QKeyEvent *event) {
    const QPointF middle(width() / 2.0, height() / 2.0);
    const QPointF offset = Offset();
    const double across = width() * kArrowStep, down = height() * kArrowStep;
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards plus is the shifted equals key, so zooming in works without Shift.
    case Qt::Key_Equal: ZoomAbout(middle, kKeyZoom); break;
    case Qt::Key_Minus: ZoomAbout(middle, 1 / kKeyZoom); break;
    case Qt::Key_Home:
    case Qt::Key_0: ZoomPage(); break;
    case Qt::Key_Left: SetOffset(offset - QPointF(across, 0)); break;
    case Qt::Key_Right: SetOffset(offset + QPointF(across, 0)); break;
    case Qt::Key_Up: SetOffset(offset - QPointF(0, down)); break;
    case Qt::Key_Down: SetOffset(offset + QPointF(0, down)); break;
    case Qt::Key_PageUp: SetOffset(offset - QPointF(0, height() * kPageStep)); break;
    case Qt::Key_PageDown: SetOffset(offset + QPointF(0, height() * kPageStep)); break;
    // Returns before accept(), so that keys not used here can go on to the parent widget.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// The focus shows as a frame in the highlight colour, drawn over the picture.
void SheetCanvas::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    // The frame is not part of the cached image, so a change of focus repaints without rendering
    // the sheet again.
    update();
}

void SheetCanvas::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}

void SheetCanvas::FitRect(const QRectF &r) { SetView(FitScale(r.size()), r.center()); }

void SheetCanvas::FollowPage() {
    // A new sheet, or a new paper under the old one, shows whole, however
    // the last one was zoomed.
    const DisplayList &list = engine_.Display();
    const QSizeF size(list.page.widthMm, list.page.heightMm);
    // Runs on every paint, so a sheet and size already fitted must return here; otherwise each
    // repaint would undo the user's zoom.
    if (size == fittedPage_ && list.sheet == fittedSheet_) return;
    fitPage_ = true;
    fittedSheet_ = list.sheet;
    fittedPage_ = size;
    // Set directly, since SetView would call update() and this can run inside paintEvent.
    scale_ = std::clamp(FitScale(size), kMinScale, kMaxScale);
    centre_ = QPointF(size.width() / 2, size.height() / 2);
    emit ViewChanged();
}

void SheetCanvas::ZoomPage() {
    const Page &page = engine_.Display().page;
    FitRect(QRectF(0, 0, page.widthMm, page.heightMm));
    // From here on resizeEvent keeps the page fitted, until a zoom, pan or scroll clears the flag.
    // Recording the sheet and size keeps FollowPage from fitting the same page again.
    fitPage_ = true;
    fittedPage_ = QSizeF(page.widthMm, page.heightMm);
    fittedSheet_ = engine_.Display().sheet;
}

void SheetCanvas::ZoomExtents() {
    std::optional<QRectF> extents = renderer_.DrawingExtents(engine_.Display());
    if (!extents) {
        ZoomPage();
        return;
    }
    fitPage_ = false;
    FitRect(*extents);
}

// Keeps the sheet point under pos where it is. With a width of 800, centre x 100 and scale 2,
// pixel 600 shows sheet x 200; doubling the scale gives a centre of 200 - 200 / 4 = 150, and 400 +
// (200 - 150) * 4 is 600 again. Near the page's edge SetView may pull the centre back, and the
// point then moves.
void SheetCanvas::ZoomAbout(QPointF pos, double factor) {
    // Written as a negated comparison so that NaN is turned away too.
    if (!(factor > 0) || !std::isfinite(factor)) return;
    const SheetMapping m = Mapping();
    const QPointF under = m.ToSheet(pos);
    const double ns = std::clamp(scale_ * factor, kMinScale, kMaxScale);
    const QPointF c(under.x() - (pos.x() - width() / 2.0) / ns, under.y() + (pos.y() - height() / 2.0) / ns);
    fitPage_ = false;
    SetView(ns, c);
}

// Steps multiply, so four deltas of 30 zoom exactly as far as one of 120, and -120 undoes 120.
void SheetCanvas::Wheel(QPointF pos, int angleDelta) {
    if (angleDelta == 0) return;
    // One notch (120) zooms by a fifth; fine-grained wheels zoom smoothly.
    ZoomAbout(pos, std::pow(1.2, angleDelta / 120.0));
}

void SheetCanvas::Refresh(bool force) {
    FollowPage();
    // An empty image makes paintEvent render even if the key is unchanged.
    if (force) cache_ = QImage();
    // repaint() paints before it returns, unlike update(). A hidden canvas catches up at its next
    // paint.
    if (isVisible()) repaint();
}

// Compares with what was last rendered and only schedules a paint, so repeated calls before the
// event loop runs cost one repaint.
void SheetCanvas::UpdateIfChanged() {
    const DisplayList &list = engine_.Display();
    if (cacheKey_.list != &list || cacheKey_.revision != list.revision) update();
}

void SheetCanvas::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // ZoomPage changes the scale to suit the new size. Without the flag, scale and centre stay,
    // and the size in the cache key brings about the new rendering.
    if (fitPage_) ZoomPage();
}

// Renders at the screen's physical resolution: an 800-pixel canvas at a ratio of 1.5 gets a
// 1200-pixel image.
void SheetCanvas::RenderCache() {
    const qreal dpr = devicePixelRatioF();
    const QSize px(std::max(1, qRound(width() * dpr)), std::max(1, qRound(height() * dpr)));
    if (cache_.size() != px) cache_ = QImage(px, QImage::Format_ARGB32_Premultiplied);
    // The mapping below already includes the ratio; an image still carrying it would make the
    // painter scale everything a second time.
    cache_.setDevicePixelRatio(1.0);
    ++renders_;

    SheetMapping m = Mapping();
    m.pxPerMm *= dpr;
    m.originX *= dpr;
    m.originY *= dpr;

    QPainter p(&cache_);
    // Comes first because the image is reused without clearing: the desk and paper cover whatever
    // the last rendering left.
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
    // Built after FollowPage, which may change scale and centre. Anything new that affects the
    // picture has to join this key, or the canvas goes on showing the old image.
    CacheKey key{&list, list.revision, scale_, centre_, size(), devicePixelRatioF()};
    if (cache_.isNull() || !(key == cacheKey_)) {
        RenderCache();
        cacheKey_ = key;
    }
    QPainter p(this);
    // The source rectangle counts image pixels: at a ratio of 2, an exposed area at (10, 20) of
    // 100 x 50 is copied from (20, 40), 200 x 100.
    p.drawImage(event->rect(), cache_,
                QRectF(QPointF(event->rect().topLeft()) * cache_.devicePixelRatio(),
                       QSizeF(event->rect().size()) * cache_.devicePixelRatio()));
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        // Moved in by half the pen's width, so that the whole stroke lies inside the widget.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

// True means that the macro has taken the click and the caller must skip the built-in action.
bool SheetCanvas::RunButtonMacro(std::string_view name) {
    // A defined macro replaces the button's own action, even one that does nothing.
    if (!engine_.HasMacro(name)) return false;
    // A click is no call of the program's: the last error it can read stays its own.
    const std::string error = engine_.ErrorMessage();
    engine_.RunMacro(name);
    engine_.SetError(error);
    // The macro may have drawn something; the paint compares the revision and renders again if so.
    update();
    return true;
}

// tool_ stays as it is, so the middle button can pan under any tool and the release can restore
// that tool.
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
        // With the crosshair no branch applies, and a left click does nothing.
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
    // Cleared on movement rather than on the press, so a click without a drag leaves the page
    // fitted.
    fitPage_ = false;
    // The centre moves against the mouse: 10 pixels to the right at scale 2 takes it 5 mm to the
    // left. The y sign is reversed because sheet Y points up.
    SetView(scale_, QPointF(centre_.x() - d.x() / scale_, centre_.y() + d.y() / scale_));
}

void SheetCanvas::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    // buttons() no longer contains the button just released, so with left and middle both down the
    // pan lasts until the second one goes up.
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
    canvas_ = new SheetCanvas(engine, this);
    layout->addWidget(toolbar_);
    layout->addWidget(canvas_, 1);
    // Scroll bars along the canvas's right and bottom edges, each shown only
    // while the page is larger than the canvas that way. They lie over the
    // canvas rather than beside it, so that showing one never moves the
    // sheet under the mouse.
    across_ = new QScrollBar(Qt::Horizontal, this);
    across_->setObjectName(QStringLiteral("zeplineAcross"));
    down_ = new QScrollBar(Qt::Vertical, this);
    down_->setObjectName(QStringLiteral("zeplineDown"));
    for (QScrollBar *bar : {across_, down_}) {
        bar->setFocusPolicy(Qt::NoFocus);  // the canvas's keys scroll
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            // valueChanged also fires when ShowScrollBars sets the bars; only a change from
            // outside it may move the canvas.
            if (!syncing_) canvas_->SetOffset(QPointF(across_->value(), down_->value()));
        });
    }
    // A resize that keeps the view emits no ViewChanged, so the bars learn of it through
    // eventFilter.
    canvas_->installEventFilter(this);
    connect(canvas_, &SheetCanvas::ViewChanged, this, &SheetView::ShowScrollBars);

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
    // setChecked does not emit triggered, so SetTool is not called here; the canvas has already
    // chosen the crosshair in its constructor.
    cross->setChecked(true);
    toolbar_->addSeparator();
    QAction *extents = toolbar_->addAction(ToolIcon(ToolPicture::ZoomExtents), tr("Zoom to the drawing's extents"));
    extents->setObjectName(QStringLiteral("actionZoomExtents"));
    connect(extents, &QAction::triggered, canvas_, &SheetCanvas::ZoomExtents);
    QAction *page = toolbar_->addAction(ToolIcon(ToolPicture::ZoomPage), tr("Zoom to the whole page"));
    page->setObjectName(QStringLiteral("actionZoomPage"));
    connect(page, &QAction::triggered, canvas_, &SheetCanvas::ZoomPage);
}

void SheetView::ShowScrollBars() {
    // Without the guard each setValue would return through SetOffset, which clears fitPage_,
    // replaces the view with one rounded to whole pixels and emits ViewChanged into this method
    // again.
    syncing_ = true;
    const QSizeF page = canvas_->PagePixels();
    const QPointF offset = canvas_->Offset();
    const auto set = [](QScrollBar *bar, double pageLength, int viewLength, double at) {
        // The half pixel keeps a page that just fits from showing a bar because of rounding.
        const bool larger = pageLength > viewLength + 0.5;
        if (larger) {
            // The bar's range reaches as far as the view's centre may go: the page's edges.
            bar->setRange(qRound(-viewLength / 2.0), qRound(pageLength - viewLength / 2.0));
            bar->setPageStep(viewLength);
            bar->setSingleStep(std::max(1, viewLength / 10));
            bar->setValue(qRound(at));
        }
        bar->setVisible(larger);
    };
    set(across_, page.width(), canvas_->width(), offset.x());
    set(down_, page.height(), canvas_->height(), offset.y());
    // QRect's right() and bottom() are the last pixel inside, hence the + 1 below. Each bar stops
    // short of the corner while the other one is visible.
    const QRect area = canvas_->geometry();
    const int thick = down_->sizeHint().width(), high = across_->sizeHint().height();
    down_->setGeometry(area.right() + 1 - thick, area.top(), thick, area.height() - (across_->isVisible() ? high : 0));
    across_->setGeometry(area.left(), area.bottom() + 1 - high, area.width() - (down_->isVisible() ? thick : 0), high);
    down_->raise();
    across_->raise();
    syncing_ = false;
}

bool SheetView::eventFilter(QObject *watched, QEvent *event) {
    // The event is passed on afterwards, so the canvas still gets its own resizeEvent.
    if (watched == canvas_ && event->type() == QEvent::Resize) ShowScrollBars();
    if (watched == toolbar_ && event->type() == QEvent::Wheel) {
        WheelAt(static_cast<QWheelEvent *>(event));
        // Stops the event here, so the toolbar does not handle the wheel as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SheetView::wheelEvent(QWheelEvent *event) { WheelAt(event); }

void SheetView::WheelAt(QWheelEvent *event) {
    QPointF pos = canvas_->mapFromGlobal(event->globalPosition());
    // Over the toolbar, or anywhere else off the canvas, there is no sheet point to hold still, so
    // the zoom is about the canvas's middle.
    if (!canvas_->rect().contains(pos.toPoint())) pos = QPointF(canvas_->width() / 2.0, canvas_->height() / 2.0);
    const QPoint d = event->angleDelta();
    canvas_->Wheel(pos, d.y() != 0 ? d.y() : d.x());
    event->accept();
}

}  // namespace zepline::view
