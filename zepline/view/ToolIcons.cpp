#include "zepline/view/ToolIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <iterator>
#include <map>

namespace zepline::view {

namespace {

const QColor kInk(40, 44, 52);
const QColor kAccent(30, 110, 200);

// Everything is drawn on a 24 x 24 grid.
void Magnifier(QPainter &p, bool plus) {
    p.setPen(QPen(kInk, 2.0));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(kAccent, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (plus) p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

// dir must have length 1, since it sets the head's size: 4 units long and 6 wide. For tip (12, 2)
// and dir (0, -1), n is (1, 0) and the base corners are (15, 6) and (9, 6).
void Arrowhead(QPainter &p, QPointF tip, QPointF dir) {
    QPointF n(-dir.y(), dir.x());
    QPolygonF head{tip, tip - dir * 4 + n * 3, tip - dir * 4 - n * 3};
    p.drawPolygon(head);
}

void Drag(QPainter &p) {
    p.setPen(QPen(kInk, 1.8));
    // The shafts stop at 4 and 20, short of the tips at 2 and 22 but inside the heads, so no blunt
    // line end shows past a point.
    p.drawLine(QPointF(12, 4), QPointF(12, 20));
    p.drawLine(QPointF(4, 12), QPointF(20, 12));
    p.setBrush(kInk);
    p.setPen(QPen(kInk, 1.0));
    Arrowhead(p, {12, 2}, {0, -1});
    Arrowhead(p, {12, 22}, {0, 1});
    Arrowhead(p, {2, 12}, {-1, 0});
    Arrowhead(p, {22, 12}, {1, 0});
}

void Crosshair(QPainter &p) {
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(QPointF(12, 2), QPointF(12, 9));
    p.drawLine(QPointF(12, 15), QPointF(12, 22));
    p.drawLine(QPointF(2, 12), QPointF(9, 12));
    p.drawLine(QPointF(15, 12), QPointF(22, 12));
    p.setPen(QPen(kAccent, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 5, 5);
}

void Corners(QPainter &p) {
    p.setPen(QPen(kAccent, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const qreal a = 2, b = 22, l = 5;
    p.drawPolyline(QPolygonF{{a, a + l}, {a, a}, {a + l, a}});
    p.drawPolyline(QPolygonF{{b - l, a}, {b, a}, {b, a + l}});
    p.drawPolyline(QPolygonF{{a, b - l}, {a, b}, {a + l, b}});
    p.drawPolyline(QPolygonF{{b - l, b}, {b, b}, {b, b - l}});
}

void ZoomExtents(QPainter &p) {
    Corners(p);
    // A small drawing filling the frame.
    p.setPen(QPen(kInk, 1.6));
    p.drawLine(QPointF(6, 17), QPointF(12, 7));
    p.drawLine(QPointF(12, 7), QPointF(18, 17));
    p.drawLine(QPointF(6, 17), QPointF(18, 17));
}

void ZoomPage(QPainter &p) {
    Corners(p);
    // A sheet with a folded corner.
    QPainterPath sheet;
    sheet.moveTo(7, 5);
    sheet.lineTo(14, 5);
    sheet.lineTo(17, 8);
    sheet.lineTo(17, 19);
    sheet.lineTo(7, 19);
    sheet.closeSubpath();
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    // The outline cuts the corner from (14, 5) to (17, 8); these two strokes add the turned-down
    // flap.
    p.drawPolyline(QPolygonF{{14, 5}, {14, 8}, {17, 8}});
    p.setPen(QPen(kInk, 0.8));
    for (qreal y : {11.0, 13.5, 16.0}) p.drawLine(QPointF(9, y), QPointF(15, y));
}

QPixmap Picture(ToolPicture picture, int px) {
    QPixmap pixmap(px, px);
    // A new pixmap's pixels are uninitialised, so they are cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: a 2.0 pen is 4 pixels wide at 48 px.
    p.scale(px / 24.0, px / 24.0);
    switch (picture) {
    case ToolPicture::Drag: Drag(p); break;
    case ToolPicture::ZoomIn: Magnifier(p, true); break;
    case ToolPicture::ZoomOut: Magnifier(p, false); break;
    case ToolPicture::Crosshair: Crosshair(p); break;
    case ToolPicture::ZoomExtents: ZoomExtents(p); break;
    case ToolPicture::ZoomPage: ZoomPage(p); break;
    }
    return pixmap;
}

// The sizes every tool picture is drawn at.
constexpr int kToolSizes[] = {16, 24, 32, 48};

bool DrawnSize(const QSize &size) {
    return size.width() == size.height() &&
           std::find(std::begin(kToolSizes), std::end(kToolSizes), size.width()) != std::end(kToolSizes);
}

// A tool's icon that draws each of its sizes when that size is first asked:
// the toolbar asks one, and the view's first frame need not draw the other
// three. It answers as the icon of all four pixmaps (ToolIconOfPixmaps)
// does: a size it holds, in the normal look, is that pixmap (in either
// state: it holds only the "off" one); anything else is asked of that icon,
// made at the first such question.
class ToolIconEngine : public QIconEngine {
public:
    explicit ToolIconEngine(ToolPicture picture) : picture_(picture) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        if (mode == QIcon::Normal && DrawnSize(size)) {
            QPixmap &drawn = drawn_[size.width()];
            if (drawn.isNull()) drawn = Picture(picture_, size.width());
            return drawn;
        }
        return All().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        All().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The held size that is the smallest at least as large as asked, or the
    // largest, fitted into what is asked.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        const qint64 asked = qint64(size.width()) * size.height();
        int best = kToolSizes[std::size(kToolSizes) - 1];
        for (const int held : kToolSizes)
            if (qint64(held) * held >= asked) {
                best = held;
                break;
            }
        QSize actual(best, best);
        if (actual.width() > size.width() || actual.height() > size.height()) actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const int held : kToolSizes) sizes.push_back(QSize(held, held));
        return sizes;
    }
    QString key() const override { return QStringLiteral("zepline_tool"); }
    QIconEngine *clone() const override { return new ToolIconEngine(*this); }

private:
    const QIcon &All() {
        if (all_.isNull()) all_ = ToolIconOfPixmaps(picture_);
        return all_;
    }

    ToolPicture picture_;
    std::map<int, QPixmap> drawn_;
    QIcon all_;
};

}  // namespace

QPixmap ToolPictureAt(ToolPicture picture, int px) { return Picture(picture, px); }

QIcon ToolIconOfPixmaps(ToolPicture picture) {
    QIcon icon;
    for (int px : kToolSizes) icon.addPixmap(Picture(picture, px));
    return icon;
}

QIcon ToolIcon(ToolPicture picture) { return QIcon(new ToolIconEngine(picture)); }

QCursor ToolCursor(ToolPicture picture) {
    switch (picture) {
    case ToolPicture::Drag: return QCursor(Qt::OpenHandCursor);
    case ToolPicture::Crosshair: return QCursor(Qt::CrossCursor);
    case ToolPicture::ZoomIn:
    // The lens centre, 10 on the grid, lands at 10 * 32 / 24 = 13.3, hence 13; changing the size
    // or the lens means changing the hot spot.
    case ToolPicture::ZoomOut: return QCursor(Picture(picture, 32), 13, 13);  // the lens's centre
    default: return QCursor(Qt::ArrowCursor);
    }
}

}  // namespace zepline::view
