/*
 * Supplies the corner ruler picture and the window icon, preferring raw pixels stored as resources
 * and falling back to rendering the SVG. ReadAhead turns a resource into an image and yields a
 * null one on a mismatch, which both RulerPicture and the icon engine take as the signal to draw
 * instead. PicturesDrawnAhead pairs the same resource names with the drawing functions, and
 * AheadBytes produces the byte layout ReadAhead expects, so the two must change together.
 */
#include "app/RulerPicture.h"

#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <map>

namespace app {
namespace {

// The icon sizes a window's frame asks of the toolkit, in pixels, at scale 1
// (16 to 128) and 2 (32 to 256).
constexpr int kIconSizes[] = {16, 32, 64, 128, 256};

QString IconResource(int pixels) { return QStringLiteral(":/app/ahead/tallimark-%1.rgba").arg(pixels); }

// An empty name means nothing is stored for that ratio. At 1.5, for example, RulerPicture goes
// straight to drawing, at 263 x 177 pixels.
QString CornerResource(qreal pixelRatio) {
    if (pixelRatio == 1.0) return QStringLiteral(":/app/ahead/Ruler.rgba");
    if (pixelRatio == 2.0) return QStringLiteral(":/app/ahead/Ruler@2x.rgba");
    return {};
}

// The program's icon as the window frames take it: read when drawn ahead,
// the vector form (made at its first use) for anything else.
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        // The stored pixels hold only the plain square look, so disabled, selected, switched-on or
        // oblong requests go to the vector icon.
        if (mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height()) {
            const QPixmap ahead = Ahead(size.width());
            if (!ahead.isNull()) return ahead;
        }
        return Vector().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        Vector().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return Vector().actualSize(size, mode, state);
    }
    // None, as for the vector form: the frames then ask their usual sizes.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
    QString key() const override { return QStringLiteral("tallimark"); }
    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }

private:
    const QIcon &Vector() {
        if (vector_.isNull()) vector_ = QIcon(QStringLiteral(":/app/tallimark.svg"));
        return vector_;
    }
    // Looks a size up once and remembers the outcome, even a failure: 48 matches no entry of
    // kIconSizes, so a null pixmap is kept and pixmap() uses the vector form from then on.
    QPixmap Ahead(int pixels) {
        auto found = ahead_.find(pixels);
        if (found == ahead_.end()) {
            QPixmap read;
            for (const int size : kIconSizes)
                if (size == pixels) read = QPixmap::fromImage(ReadAhead({IconResource(size), QSize(size, size), {}}));
            found = ahead_.emplace(pixels, read).first;
        }
        return found->second;
    }

    QIcon vector_;
    std::map<int, QPixmap> ahead_;
};

}  // namespace

QPixmap DrawnRulerPicture(qreal pixelRatio) {
    QPixmap pixmap(kRulerPictureSize * pixelRatio);
    // With the ratio set before painting, the painter works in device-independent units: at ratio
    // 2 the 175 x 118 target below fills all 350 x 236 pixels.
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/app/Ruler.svg"));
    QPainter painter(&pixmap);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(kRulerPictureSize)));
    return pixmap;
}

QPixmap RulerPicture(qreal pixelRatio) {
    const QString resource = CornerResource(pixelRatio);
    if (!resource.isEmpty()) {
        QPixmap read = QPixmap::fromImage(ReadAhead({resource, kRulerPictureSize * pixelRatio, {}}));
        if (!read.isNull()) {
            read.setDevicePixelRatio(pixelRatio);
            return read;
        }
    }
    return DrawnRulerPicture(pixelRatio);
}

QPixmap DrawnProgramIcon(int pixels) {
    return QIcon(QStringLiteral(":/app/tallimark.svg")).pixmap(QSize(pixels, pixels), 1.0);
}

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

QList<AheadPicture> PicturesDrawnAhead() {
    QList<AheadPicture> pictures;
    // Each ratio listed here needs a name in CornerResource, or its entry would carry an empty
    // one.
    for (const qreal ratio : {1.0, 2.0})
        pictures.push_back(
            {CornerResource(ratio), kRulerPictureSize * ratio, [ratio] { return DrawnRulerPicture(ratio); }});
    for (const int size : kIconSizes)
        pictures.push_back({IconResource(size), QSize(size, size), [size] { return DrawnProgramIcon(size); }});
    return pictures;
}

QImage ReadAhead(const AheadPicture &picture) {
    const QResource resource(picture.resource);
    // Four bytes a pixel, so the corner picture at ratio 2 must hold 350 * 236 * 4 = 330400 bytes.
    // Widening first keeps the product from overflowing int.
    const qint64 bytes = qint64(picture.pixels.width()) * picture.pixels.height() * 4;
    if (!resource.isValid() || resource.uncompressedSize() != bytes) return {};
    const QByteArray data = resource.uncompressedData();
    if (data.size() != bytes) return {};
    // This QImage only borrows the bytes of data, which die on return; the conversion to another
    // format gives the result pixels of its own.
    return QImage(reinterpret_cast<const uchar *>(data.constData()), picture.pixels.width(), picture.pixels.height(),
                  picture.pixels.width() * 4, QImage::Format_RGBA8888_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray AheadBytes(const QImage &picture) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray bytes;
    for (int y = 0; y < rgba.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(rgba.constScanLine(y)), qsizetype(rgba.width()) * 4);
    return bytes;
}

}  // namespace app
