// The program's own pictures at start-up: the ruler picture in the main
// window's top-left corner and the program's icon. Both are vector drawings
// (app/resources/*.svg); drawing them parses the vector form, and the corner
// picture's texts load two fonts. The first frame instead reads them drawn
// ahead, as plain pixels, for the pixel sizes a screen at scale 1 or 2 asks
// (made by tm_ruler_pictures, target ruler_pictures, into app/resources),
// and draws them only at any other size.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace app {

// The corner picture's size on screen, in device-independent pixels.
inline constexpr QSize kRulerPictureSize(175, 118);

// The corner picture drawn from its vector form, in the pixels of a screen
// at pixelRatio.
QPixmap DrawnRulerPicture(qreal pixelRatio);
// The same picture, read when drawn ahead for that ratio, else drawn.
QPixmap RulerPicture(qreal pixelRatio);

// The program's icon drawn from its vector form at a size in pixels, as the
// toolkit draws a vector icon.
QPixmap DrawnProgramIcon(int pixels);
// The program's icon: the pixmaps drawn ahead for the sizes a window's frame
// asks, the vector form for any other size or look.
QIcon ProgramIcon();

// A picture drawn ahead: its resource name, its size in pixels and how it is
// drawn from its vector form.
struct AheadPicture {
    QString resource;
    QSize pixels;
    std::function<QPixmap()> draw;
};
// Every picture drawn ahead, what tm_ruler_pictures writes.
QList<AheadPicture> PicturesDrawnAhead();
// The picture a resource holds, drawn ahead; null when it is missing or not
// of that size.
QImage ReadAhead(const AheadPicture &picture);
// The pixels a picture drawn ahead holds: premultiplied RGBA, 8 bits each,
// row after row with no padding.
QByteArray AheadBytes(const QImage &picture);

}  // namespace app
