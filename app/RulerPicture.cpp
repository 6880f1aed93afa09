#include "app/RulerPicture.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace app {

QPixmap DrawnRulerPicture(qreal pixelRatio) {
    QPixmap pixmap(kRulerPictureSize * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/app/Ruler.svg"));
    QPainter painter(&pixmap);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(kRulerPictureSize)));
    return pixmap;
}

QString RulerPictureFile(qreal pixelRatio) {
    if (pixelRatio == 1.0) return QStringLiteral(":/app/Ruler.png");
    if (pixelRatio == 2.0) return QStringLiteral(":/app/Ruler@2x.png");
    return {};
}

QPixmap RulerPicture(qreal pixelRatio) {
    const QString file = RulerPictureFile(pixelRatio);
    QPixmap read;
    // A picture of the wrong size (a stale file) is not used.
    if (!file.isEmpty() && read.load(file) && read.size() == kRulerPictureSize * pixelRatio) {
        read.setDevicePixelRatio(pixelRatio);
        return read;
    }
    return DrawnRulerPicture(pixelRatio);
}

}  // namespace app
