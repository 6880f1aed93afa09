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

// The family itself where it is installed, else the first installed family
// it is substituted by, else the family. Asked by a family that is not
// installed, the font database first sorts every installed font by the
// system's fallback rules before it takes the substitute; a font that will
// never fall back to others can be asked by the substitute at once.
QString InstalledFamily(const QString &family);

}  // namespace zepline::view
