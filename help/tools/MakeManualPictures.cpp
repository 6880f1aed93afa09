// Makes the Manual's two pictures from the program's own windows: the ruler
// entry dialog filled in with the example, and the drawing engine's toolbar,
// each with red call-outs. Run it once after either window changes and commit
// its output (help/resources/ManualEntry.png and ManualToolbar.png):
//
//   QT_QPA_PLATFORM=offscreen tm_manual_pictures <folder>
#include "ruler/ScaleRuleEntry.h"

#include <zepline/zepline.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolBar>
#include <QWidget>

#include <cmath>
#include <cstdio>

namespace {

const QColor kRed(0xd0, 0x10, 0x10);

QFont CalloutFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A red leader from a note to the thing it explains, ending in an arrowhead.
void Arrow(QPainter &p, QPointF from, QPointF to)
{
    p.save();
    p.setPen(QPen(kRed, 1.5));
    p.setBrush(kRed);
    p.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double len = 8.0, spread = 0.45;
    QPolygonF head;
    head << to << QPointF(to.x() - len * std::cos(angle - spread), to.y() - len * std::sin(angle - spread))
         << QPointF(to.x() - len * std::cos(angle + spread), to.y() - len * std::sin(angle + spread));
    p.drawPolygon(head);
    p.restore();
}

// A note in red, word-wrapped in its box; returns the box.
QRectF Note(QPainter &p, const QRectF &box, const QString &text, int pixelSize = 12, bool bold = false)
{
    p.save();
    p.setPen(kRed);
    p.setFont(CalloutFont(pixelSize, bold));
    QRectF used;
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
    p.restore();
    return used;
}

QPointF RightMiddle(const QRect &r, QPoint offset) { return QPointF(r.right() + 1, r.center().y() + 0.5) + offset; }

// ---- the entry dialog --------------------------------------------------------

QImage EntryPicture()
{
    TfrmScaleRuleEntry dialog;
    dialog.show();
    auto child = [&dialog](const char *name) {
        QWidget *w = dialog.findChild<QWidget *>(QString::fromLatin1(name));
        if (!w)
            std::fprintf(stderr, "the entry dialog has no %s\n", name);
        return w;
    };
    auto *dimensionEdit = qobject_cast<QLineEdit *>(child("Edit_Dimension"));
    auto *actualEdit = qobject_cast<QLineEdit *>(child("Edit_Actual"));
    auto *commentEdit = qobject_cast<QLineEdit *>(child("Edit_Comment"));
    QWidget *imperialBox = child("Radio_ImperialScale");
    if (!dimensionEdit || !actualEdit || !commentEdit || !imperialBox)
        return {};
    dimensionEdit->setText(QStringLiteral("6000"));
    actualEdit->setText(QStringLiteral("42.5"));
    commentEdit->setText(QStringLiteral("Ground floor plan"));
    dialog.Edit_DimensionChange(&dialog);
    commentEdit->setFocus();
    commentEdit->setCursorPosition(0);
    QApplication::processEvents();
    const QPixmap whole = dialog.grab();

    // The entries and their buttons; the dialog's own example picture stays out.
    const QRect crop(38, 22, 362, 259);
    const QPoint offset = -crop.topLeft();
    QImage out(591, 259, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(QPoint(0, 0), whole, crop);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(QRectF(0.5, 0.5, crop.width() - 1, crop.height() - 1));

    const QRect dimension = dimensionEdit->geometry().translated(offset);
    const QRect actual = actualEdit->geometry().translated(offset);
    const QRect comment = commentEdit->geometry().translated(offset);
    const QRect imperial = imperialBox->geometry().translated(offset);

    // On the drawing: a dimension line labelled 6000.
    const double x0 = 420, x1 = 575, yDim = 26;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(x0, yDim - 12), QPointF(x0, yDim + 14));
    p.drawLine(QPointF(x1, yDim - 12), QPointF(x1, yDim + 14));
    p.drawLine(QPointF(x0, yDim), QPointF(x1, yDim));
    for (double x : {x0, x1})
        p.drawLine(QPointF(x - 4, yDim + 4), QPointF(x + 4, yDim - 4));  // architect's ticks
    p.setFont(CalloutFont(13));
    const QRectF dimText(x0, yDim - 18, x1 - x0, 16);
    p.drawText(dimText, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("6000"));
    Note(p, QRectF(x0 - 12, yDim + 15, 185, 16), QStringLiteral("Dimension written on the drawing"));
    Arrow(p, RightMiddle(dimension, {6, 0}), QPointF(x0 + 50, dimText.center().y()));

    // A ruler laid against the same line, reading 42.5 at its end.
    const double yRuler = 84, mm = (x1 - x0) / 45.0;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(x0, yRuler - 16), QPointF(x1, yRuler - 16));  // the line as drawn
    p.drawLine(QPointF(x0, yRuler - 21), QPointF(x0, yRuler - 11));
    p.drawLine(QPointF(x1, yRuler - 21), QPointF(x1, yRuler - 11));
    const QRectF ruler(x0 - 6, yRuler - 8, 48 * mm + 8, 22);
    p.setBrush(QColor(0xf5, 0xd7, 0x4a));
    p.drawRect(ruler);
    p.setBrush(Qt::NoBrush);
    p.setFont(CalloutFont(8));
    for (int i = 0; i <= 47; ++i) {
        const double x = x0 + i * mm;
        const double len = i % 10 == 0 ? 9 : (i % 5 == 0 ? 6 : 3.5);
        p.drawLine(QPointF(x, yRuler - 8), QPointF(x, yRuler - 8 + len));
        if (i % 10 == 0)
            p.drawText(QRectF(x - 10, yRuler + 1, 20, 12), Qt::AlignCenter, QString::number(i));
    }
    p.setPen(QPen(kRed, 1.5));
    p.drawLine(QPointF(x0 + 42.5 * mm, yRuler - 22), QPointF(x0 + 42.5 * mm, yRuler + 14));
    p.setFont(CalloutFont(13, true));
    const QRectF reading(x0 + 42.5 * mm - 60, yRuler + 14, 64, 16);
    p.drawText(reading, Qt::AlignRight | Qt::AlignTop, QStringLiteral("42.5"));
    Note(p, QRectF(x0 - 12, yRuler + 31, 185, 16), QStringLiteral("Its length on the paper (mm)"));
    Arrow(p, RightMiddle(actual, {6, 0}), QPointF(reading.right() - 34, reading.center().y()));

    // The name is optional.
    const QRectF nameNote = Note(p, QRectF(410, 140, 178, 30),
                                 QStringLiteral("A ruler name is optional; it is printed on the ruler"));
    Arrow(p, QPointF(nameNote.left() - 4, nameNote.top() + 7), RightMiddle(comment, {4, 0}));

    // Where the imperial choice appears.
    p.setPen(QPen(kRed, 1.5, Qt::DashLine));
    p.drawRect(QRectF(imperial).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(kRed);
    p.setFont(CalloutFont(11, true));
    p.drawText(QRectF(imperial).adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("ft & inches / decimal ft"));
    const QRectF imperialNote =
        Note(p, QRectF(410, 184, 178, 60),
             QStringLiteral("Only when imperial measurements (with ' or \") are entered: choose feet and inches or "
                            "decimal feet"));
    Arrow(p, QPointF(imperialNote.left() - 4, imperialNote.top() + 7), RightMiddle(imperial, {4, 0}));
    p.end();
    return out;
}

// ---- the engine's toolbar ----------------------------------------------------

QImage ToolbarPicture()
{
    QWidget host;
    host.resize(330, 90);
    host.show();
    ZLNRUNCHILD(static_cast<ZLNHWND>(host.winId()), 0);
    ZLNINITIALISE();
    ZLNEXECIMMEDIATE("%NWP%PS4%ORL");
    ZLNEXECIMMEDIATE("%SD");
    QApplication::processEvents();
    auto *toolbar = host.findChild<QToolBar *>(QStringLiteral("zeplineToolBar"));
    if (!toolbar)
        return {};
    const QPixmap window = host.grab(QRect(0, 0, host.width(), toolbar->height() + 26));

    QImage out(440, 200, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    const QPoint at((out.width() - window.width()) / 2, 84);
    p.drawPixmap(at, window);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(QRectF(at, QSizeF(window.size())).adjusted(-0.5, -0.5, 0.5, 0.5));

    auto button = [&](const char *name) {
        QAction *action = toolbar->findChild<QAction *>(QString::fromLatin1(name));
        QWidget *w = action ? toolbar->widgetForAction(action) : nullptr;
        return w ? QRect(w->mapTo(&host, QPoint(0, 0)) + at, w->size()) : QRect();
    };
    const QRect drag = button("actionDrag"), zoomIn = button("actionZoomIn"), zoomOut = button("actionZoomOut"),
                cross = button("actionCrosshair"), extents = button("actionZoomExtents"),
                page = button("actionZoomPage");
    auto top = [](const QRect &r) { return QPointF(r.center().x() + 0.5, r.top() - 1); };
    auto bottom = [](const QRect &r) { return QPointF(r.center().x() + 0.5, r.bottom() + 2); };

    // Above: the tools that work with the mouse in the drawing.
    const QRectF dragNote =
        Note(p, QRectF(6, 4, 150, 60), QStringLiteral("Drag: click the mouse and drag while holding it down"));
    Arrow(p, QPointF(dragNote.center().x(), dragNote.bottom() + 2), top(drag));
    const QRectF zoomNote = Note(p, QRectF(200, 4, 234, 60),
                                 QStringLiteral("Zoom in (+) and zoom out (-): click the magnifying glass, then "
                                                "click in the drawing to zoom at that point"));
    Arrow(p, QPointF(zoomNote.left() + 20, zoomNote.bottom() + 2), top(zoomIn));
    Arrow(p, QPointF(zoomNote.left() + 60, zoomNote.bottom() + 2), top(zoomOut));

    // Below: the view commands.
    const QRectF crossNote = Note(p, QRectF(6, 150, 120, 44), QStringLiteral("Restore the crosshair"));
    Arrow(p, QPointF(crossNote.center().x() + 20, crossNote.top() - 2), bottom(cross));
    const QRectF extentsNote =
        Note(p, QRectF(150, 150, 130, 44), QStringLiteral("Zoom to the extents of the drawing"));
    Arrow(p, QPointF(extentsNote.center().x(), extentsNote.top() - 2), bottom(extents));
    const QRectF pageNote = Note(p, QRectF(300, 150, 134, 44), QStringLiteral("Zoom to view the entire page"));
    Arrow(p, QPointF(pageNote.left() + 20, pageNote.top() - 2), bottom(page));
    p.end();
    ZLNTERMINATE();
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const QImage entry = EntryPicture();
    const QImage toolbar = ToolbarPicture();
    if (entry.isNull() || toolbar.isNull()) {
        std::fprintf(stderr, "could not grab the entry dialog or the engine's toolbar\n");
        return 1;
    }
    const bool ok = entry.save(folder + QStringLiteral("/ManualEntry.png")) &&
                    toolbar.save(folder + QStringLiteral("/ManualToolbar.png"));
    std::printf("%s\n", ok ? "written" : "could not write the pictures");
    return ok ? 0 : 1;
}
