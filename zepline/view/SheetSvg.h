// Sheet output as an SVG file at true size (user unit: the millimetre).
#pragma once

#include <QPageLayout>
#include <QString>

#include <string>

#include "zepline/core/DisplayList.h"

namespace zepline::view {

class SheetRenderer;

// The document: width and height in mm, viewBox in mm, the sheet's origin on
// the paper's bottom-left corner (SVG's Y points down, so y' = height - y).
std::string SvgDocument(const DisplayList &list, const QPageLayout &layout, SheetRenderer &renderer);

// Writes the document beside fileName and renames it when complete: the file
// named is either the whole new SVG or as it was. False with a one-line
// message on failure.
bool WriteSvg(const DisplayList &list, const QPageLayout &layout, const QString &fileName, SheetRenderer &renderer,
              std::string &message);

}  // namespace zepline::view
