// The ruler picture in the main window's top-left corner.
#pragma once

#include <QPixmap>
#include <QSize>

namespace app {

// Its size on screen, in device-independent pixels.
inline constexpr QSize kRulerPictureSize(175, 118);

// Drawn from its vector form, in the pixels of a screen at pixelRatio.
QPixmap DrawnRulerPicture(qreal pixelRatio);

// The same picture, read from the one drawn ahead for a screen at scale 1
// or 2 (by tm_ruler_pictures, into app/resources); drawn for any other. The
// drawing parses the vector form and loads two fonts at start-up, which the
// read pictures spare the first frame.
QPixmap RulerPicture(qreal pixelRatio);

// The picture drawn ahead for a pixel ratio, or an empty name when none is.
QString RulerPictureFile(qreal pixelRatio);

}  // namespace app
