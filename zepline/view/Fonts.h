// Fonts of the sheet: the names the command language uses ("Arial",
// "Times New Roman", ...) resolved to metric-compatible fonts installed here.
#pragma once

#include <QFont>
#include <QString>

#include "zepline/core/DisplayList.h"

namespace zepline::view {

// Installs the family substitutions once per process (needs a Qt GUI application).
void EnsureFontSubstitutions();

// The font of a text style at the given pixel size, without hinting so that
// layouts measured at one size scale exactly to any other.
QFont SheetFont(const TextStyle &style, qreal pixelSize);

}  // namespace zepline::view
