// Sheet output as an SVG file at true size (user unit: the millimetre).
#pragma once

#include <QPageLayout>
#include <QString>

#include <string>
#include <vector>

#include "zepline/core/DisplayList.h"
#include "zepline/view/SheetRenderer.h"

namespace zepline::view {

// The document: width and height in mm, viewBox in mm, the sheet's origin on
// the paper's bottom-left corner (SVG's Y points down, so y' = height - y).
std::string SvgDocument(const DisplayList &list, const QPageLayout &layout, SheetRenderer &renderer);

// One text as the document writes it: a <g> with the given font-family list
// holding a <text> for each placed line, the user's characters escaped and
// those XML cannot carry left out. Needs no fonts, so it can be driven alone.
void AppendSvgText(std::string &out, const TextItem &item, const QString &families,
                   const std::vector<SheetRenderer::PlacedLine> &lines, double heightMm);

// The font-family list for a text: its family (quotes and backslashes taken
// out; Arial when blank), then usedFamily (what the fonts resolved it to)
// when that differs, then the generic kind.
QString SvgFontFamilies(const std::string &family, const QString &usedFamily);

// Writes the document to fileName as WriteOutputFile does: a file is
// replaced whole or left as it was, a device or pipe written into. False
// with a one-line message on failure.
bool WriteSvg(const DisplayList &list, const QPageLayout &layout, const QString &fileName, SheetRenderer &renderer,
              std::string &message);
// The same with the file's name as the bytes the system takes.
bool WriteSvg(const DisplayList &list, const QPageLayout &layout, const std::string &fileName, SheetRenderer &renderer,
              std::string &message);

}  // namespace zepline::view
