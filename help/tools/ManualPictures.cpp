/*
 * Draws two pictures with red notes and arrows over renderings of real windows: the filled-in
 * entry dialog and the engine's toolbar. Each function shows its window, lets pending events run,
 * renders it into a pixmap and paints that into the result before adding the callouts. Positions
 * come from the live widgets, so most arrows follow a changed layout. Coordinates are logical
 * ones, with the ratio set on both pixmap and image, so the same drawing code serves each scale.
 * Both need a running QApplication and return a null image when a widget they depend on is not
 * found.
 */
#include "help/tools/ManualPictures.h"

#include "engine/CommandSink.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"

#include <zepline/zepline.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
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

// The notes in the language of the catalog the tool was given; lupdate
// finds them by their QT_TRANSLATE_NOOP.
QString Tr(const char *text) { return QCoreApplication::translate("ManualPictures", text); }

// The size is in pixels, not points, so the notes do not grow or shrink with the screen's
// resolution setting. Arial stands in where the first family is not installed.
QFont CalloutFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A red leader from a note to the thing it explains, ending in an arrowhead.
void Arrow(QPainter &p, QPointF from, QPointF to) {
    p.save();
    p.setPen(QPen(kRed, 1.5));
    p.setBrush(kRed);
    p.drawLine(from, to);
    // The head is a triangle with its tip at the target and its two back corners 8 units away,
    // 0.45 radians to either side of the line. For a horizontal arrow ending at (100, 50) the
    // corners are about (92.8, 53.5) and (92.8, 46.5).
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double len = 8.0, spread = 0.45;
    QPolygonF head;
    head << to << QPointF(to.x() - len * std::cos(angle - spread), to.y() - len * std::sin(angle - spread))
         << QPointF(to.x() - len * std::cos(angle + spread), to.y() - len * std::sin(angle + spread));
    p.drawPolygon(head);
    p.restore();
}

// A note in red, word-wrapped in its box; returns the box.
QRectF Note(QPainter &p, const QRectF &box, const QString &text, int pixelSize = 12, bool bold = false) {
    p.save();
    p.setPen(kRed);
    p.setFont(CalloutFont(pixelSize, bold));
    // Receives the rectangle the wrapped text really took, not the box passed in. Callers start
    // their arrows from it, so an arrow stays next to its note when a translation is longer or
    // shorter.
    QRectF used;
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
    p.restore();
    return used;
}

// The picture shows the dialog filled in; nothing is drawn from it.
class NothingDrawn final : public engine::CommandSink {
public:
    int Run(const char *) override { return 0; }
    int Probe(const char *) override { return 0; }
    bool ReadNumber(const char *, double &) override { return false; }
};

}  // namespace

// The optional parts receive the places of the main elements in the picture's logical coordinates,
// which do not change with the ratio.
QImage EntryPicture(EntryPictureParts *parts, qreal ratio) {
    NothingDrawn engine;
    const TConfig settings;
    TfrmScaleRuleEntry dialog(&engine, &settings);
    dialog.show();
    // Names the missing widget on stderr and returns null. Since qobject_cast passes null through
    // and also gives null for a wrong type, the single test below covers both cases.
    auto child = [&dialog](const char *name) {
        QWidget *w = dialog.findChild<QWidget *>(QString::fromLatin1(name));
        if (!w) std::fprintf(stderr, "the entry dialog has no %s\n", name);
        return w;
    };
    auto *dimensionEdit = qobject_cast<QLineEdit *>(child("Edit_Dimension"));
    auto *actualEdit = qobject_cast<QLineEdit *>(child("Edit_Actual"));
    auto *commentEdit = qobject_cast<QLineEdit *>(child("Edit_Comment"));
    QWidget *imperialBox = child("Radio_ImperialScale");
    QWidget *example = child("Image1");
    QWidget *okButton = child("Ok");
    if (!dimensionEdit || !actualEdit || !commentEdit || !imperialBox || !example || !okButton) return {};
    dimensionEdit->setText(QStringLiteral("6000"));
    actualEdit->setText(QStringLiteral("42.5"));
    commentEdit->setText(Tr(QT_TRANSLATE_NOOP("ManualPictures", "Ground floor plan")));
    dialog.Edit_DimensionChange(&dialog);
    commentEdit->setFocus();
    // Setting the text leaves the cursor at its end, and a line edit scrolls to its cursor; moving
    // it to the front shows a long translation from its beginning.
    commentEdit->setCursorPosition(0);
    // Lets outstanding layout and paint events finish before sizes and places are read from the
    // dialog.
    QApplication::processEvents();
    // Drawn at the picture's own pixels, not enlarged from the screen's.
    QPixmap whole(dialog.size() * ratio);
    whole.setDevicePixelRatio(ratio);
    dialog.render(&whole);

    // The whole dialog, buttons included, narrowed to the Manual's picture.
    const double k = 642.0 / dialog.width();
    const QSize size(642, static_cast<int>(std::ceil(dialog.height() * k)));
    auto at = [k](QPointF p) { return p * k; };
    // Converts a widget's geometry to picture coordinates. Geometry is relative to the parent
    // widget, so this holds for direct children of the dialog.
    auto box = [k](const QRect &r) { return QRectF(QPointF(r.topLeft()) * k, QSizeF(r.size()) * k); };
    QImage out(size * ratio, QImage::Format_RGB32);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF shown(0, 0, dialog.width() * k, dialog.height() * k);
    // The source rectangle is counted in the pixmap's own pixels, twice the dialog's size at ratio
    // 2, while the target is in logical units.
    p.drawPixmap(shown, whole, QRectF(whole.rect()));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(shown.adjusted(0.5, 0.5, -0.5, -0.5));

    // The dialog's own example shows the dimension and the ruler's reading at
    // its end; each entry points to its part of it. Places in the example
    // are those of its drawing (ruler/resources/ExampleEntry.svg).
    const QPointF exampleAt = example->geometry().topLeft();
    // The offset is in the dialog's unscaled pixels and is added before scaling: with the example
    // at (400, 100) and a factor of 0.8025, the point (514, 182) lands near (412.5, 146.1). If the
    // example's drawing changes, these offsets must change with it.
    const QPointF dimensionText = at(exampleAt + QPointF(114, 82));
    const QPointF readingText = at(exampleAt + QPointF(226, 132));
    const QRectF dimension = box(dimensionEdit->geometry());
    const QRectF actual = box(actualEdit->geometry());
    Arrow(p, QPointF(dimension.right() + 5, dimension.center().y()), dimensionText);
    Arrow(p, QPointF(actual.right() + 5, actual.center().y()), readingText);

    // The name is optional.
    const QRectF comment = box(commentEdit->geometry());
    // Label3 only lines up the note's left edge, so its absence is not an error: the empty
    // rectangle puts the note at the picture's left edge.
    const QRectF label = box(child("Label3") ? child("Label3")->geometry() : QRect());
    const QRectF nameNote =
        Note(p, QRectF(label.left(), comment.bottom() + 22, 120, 40),
             Tr(QT_TRANSLATE_NOOP("ManualPictures", "The name is optional; it is printed on the ruler")), 11);
    Arrow(p, QPointF(nameNote.right() + 2, nameNote.top() + 6), QPointF(comment.left() + 20, comment.bottom() + 2));

    // Where the imperial choice appears.
    const QRectF imperial = box(imperialBox->geometry());
    p.setPen(QPen(kRed, 1.5, Qt::DashLine));
    p.drawRect(imperial.adjusted(0.5, 0.5, -0.5, -0.5));
    Note(p, imperial.adjusted(6, 4, -4, -2),
         Tr(QT_TRANSLATE_NOOP("ManualPictures",
                              "Only for imperial measurements (with ' or \"): feet and inches or decimal feet")),
         10, true);
    p.end();

    if (parts) {
        parts->dialog = shown;
        parts->okButton = box(okButton->geometry());
        parts->dimensionArrowEnd = dimensionText;
        parts->readingArrowEnd = readingText;
        parts->example = box(example->geometry());
        parts->scale = k;
    }
    return out;
}

QImage ToolbarPicture(qreal ratio) {
    QWidget host;
    host.resize(330, 90);
    host.show();
    // The engine gets the native handle of the host and builds its view and toolbar inside it, so
    // this comes before initialising and before any command.
    ZLNRUNCHILD(static_cast<ZLNHWND>(host.winId()), 0);
    ZLNINITIALISE();
    ZLNEXECIMMEDIATE("%NWP%PS4%ORL");
    ZLNEXECIMMEDIATE("%SD");
    QApplication::processEvents();
    auto *toolbar = host.findChild<QToolBar *>(QStringLiteral("zeplineToolBar"));
    if (!toolbar) return {};
    // The view takes the focus; the picture shows it at rest, without its frame.
    if (QWidget *focused = QApplication::focusWidget()) focused->clearFocus();
    QApplication::processEvents();
    // Takes the toolbar and a strip of 26 pixels of the view below it; the rest of the host is
    // left out.
    const QRect grabbed(0, 0, host.width(), toolbar->height() + 26);
    QPixmap window(grabbed.size() * ratio);
    window.setDevicePixelRatio(ratio);
    host.render(&window, QPoint(), QRegion(grabbed));

    QImage out(QSize(440, 200) * ratio, QImage::Format_RGB32);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    // Centres the 330 wide grab in the 440 wide picture, at x 55, and leaves 84 above it for the
    // upper notes.
    const QPoint at((440 - grabbed.width()) / 2, 84);
    p.drawPixmap(at, window);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(QRectF(at, QSizeF(grabbed.size())).adjusted(-0.5, -0.5, 0.5, 0.5));

    auto button = [&](const char *name) {
        QAction *action = toolbar->findChild<QAction *>(QString::fromLatin1(name));
        QWidget *w = action ? toolbar->widgetForAction(action) : nullptr;
        // The grab starts at the host's origin, so adding its position in the picture turns host
        // coordinates into picture coordinates. An action or button that is not found gives an
        // empty rectangle.
        return w ? QRect(w->mapTo(&host, QPoint(0, 0)) + at, w->size()) : QRect();
    };
    const QRect drag = button("actionDrag"), zoomIn = button("actionZoomIn"), zoomOut = button("actionZoomOut"),
                cross = button("actionCrosshair"), extents = button("actionZoomExtents"),
                page = button("actionZoomPage");
    // Arrow tips stop one unit outside the button. For one at y 90 with height 24 they are at 89
    // above and 115 below, because QRect::bottom() is 113, the last row inside.
    auto top = [](const QRect &r) { return QPointF(r.center().x() + 0.5, r.top() - 1); };
    auto bottom = [](const QRect &r) { return QPointF(r.center().x() + 0.5, r.bottom() + 2); };

    // Above: the tools that work with the mouse in the drawing.
    const QRectF dragNote =
        Note(p, QRectF(6, 4, 150, 60),
             Tr(QT_TRANSLATE_NOOP("ManualPictures", "Drag: click the mouse and drag while holding it down")));
    Arrow(p, QPointF(dragNote.center().x(), dragNote.bottom() + 2), top(drag));
    const QRectF zoomNote = Note(p, QRectF(200, 4, 234, 60),
                                 Tr(QT_TRANSLATE_NOOP("ManualPictures",
                                                      "Zoom in (+) and zoom out (-): click the magnifying glass, then "
                                                      "click in the drawing to zoom at that point")));
    // One note explains both zoom buttons, so two arrows leave it, 40 units apart at their start.
    Arrow(p, QPointF(zoomNote.left() + 20, zoomNote.bottom() + 2), top(zoomIn));
    Arrow(p, QPointF(zoomNote.left() + 60, zoomNote.bottom() + 2), top(zoomOut));

    // Below: the view commands.
    const QRectF crossNote =
        Note(p, QRectF(6, 150, 120, 44), Tr(QT_TRANSLATE_NOOP("ManualPictures", "Restore the crosshair")));
    Arrow(p, QPointF(crossNote.center().x() + 20, crossNote.top() - 2), bottom(cross));
    const QRectF extentsNote = Note(p, QRectF(150, 150, 130, 44),
                                    Tr(QT_TRANSLATE_NOOP("ManualPictures", "Zoom to the extents of the drawing")));
    Arrow(p, QPointF(extentsNote.center().x(), extentsNote.top() - 2), bottom(extents));
    const QRectF pageNote =
        Note(p, QRectF(300, 150, 134, 44), Tr(QT_TRANSLATE_NOOP("ManualPictures", "Zoom to view the entire page")));
    Arrow(p, QPointF(pageNote.left() + 20, pageNote.top() - 2), bottom(page));
    p.end();
    // Shuts the engine down while its host window still exists; the next call, for another ratio,
    // starts it again with a new host.
    ZLNTERMINATE();
    return out;
}
