// The page box of a written PDF, exact to a hundredth of a point: the PDF
// writer keeps paper sizes in whole points (A4 595 x 842 instead of
// 595.276 x 841.890), which moves the sheet on printers that centre or
// rasterise the page.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QSizeF>

namespace zepline::view {

// The paper of the layout in points, as the paper is defined (millimetres or
// inches), turned as the layout is.
QSizeF ExactPaperPoints(const QPageLayout &layout);

// Writes size as the page box of every page of pdf. The numbers are written
// in place of the old ones, so no object moves and the cross-reference table
// stays right. False (pdf unchanged) when pdf has no page box of that shape
// or the new numbers would not fit.
bool SetMediaBox(QByteArray &pdf, QSizeF size);

// Asks PDF viewers to print pdf at actual size, on paper chosen by the page's
// size (the catalog's /ViewerPreferences: /PrintScaling /None,
// /PickTrayByPDFSize true): a viewer's "fit to page" default would shrink the
// sheet. Appended as an update of the catalog, so every byte written before,
// the page's among them, stays where and as it was. False (pdf unchanged)
// when pdf's trailer or catalog is not of the plain form the writer makes.
bool AskForActualSize(QByteArray &pdf);

}  // namespace zepline::view
