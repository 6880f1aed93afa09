// The Manual's two pictures, made from the program's own windows: the ruler
// entry dialog filled in with the example, and the drawing engine's toolbar,
// each with red call-outs.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

// Where the parts of the entry picture lie, in the picture's pixels.
struct EntryPictureParts {
    QRectF dialog;              // the whole dialog as shown
    QRectF okButton;            // its Ok button
    QRectF example;             // its example drawing
    QPointF dimensionArrowEnd;  // where the dimension entry's arrow points
    QPointF readingArrowEnd;    // where the actual length's arrow points
    double scale = 1;           // picture pixels per dialog pixel
};

// ratio: picture pixels per logical pixel (2 for screens at twice the scale);
// the parts are in logical pixels whatever it is.
QImage EntryPicture(EntryPictureParts *parts = nullptr, qreal ratio = 1);
QImage ToolbarPicture(qreal ratio = 1);
