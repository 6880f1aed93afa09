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

// Writes the document to fileName as WriteOutputFile does: a file is
// replaced whole or left as it was, a device or pipe written into. False
// with a one-line message on failure.
bool WriteSvg(const DisplayList &list, const QPageLayout &layout, const QString &fileName, SheetRenderer &renderer,
              std::string &message);
// The same with the file's name as the bytes the system takes.
bool WriteSvg(const DisplayList &list, const QPageLayout &layout, const std::string &fileName, SheetRenderer &renderer,
              std::string &message);

}  // namespace zepline::view
