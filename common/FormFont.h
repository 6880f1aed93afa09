// The forms' font: "MS Sans Serif" where it exists, else a sans-serif font of
// the same metrics, narrowed to the older font's width so that texts laid out
// for it keep their lines. Sizes are in pixels, as the forms give them.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QStringList>

namespace common {

inline QFont FormFont(int pixelSize, bool bold = false) {
    // Asked of the font list, not of a loaded font: loading one for each size
    // only to read its family costs a font file and its fallbacks at start.
    static const bool original = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
    QFont font(QStringLiteral("MS Sans Serif"));
    // Without the original, asked by the substitute at once: asked by a name
    // that is not installed, the font database first sorts every installed
    // font by the system's fallback rules, then takes the next name anyway.
    QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    if (original) families.prepend(QStringLiteral("MS Sans Serif"));
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (!original) font.setStretch(92);
    return font;
}

// A word-wrapped label grows downwards to show all of its text, never shrinks.
inline void FitHeight(QLabel *label) {
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height()) label->resize(label->width(), needed);
}

}  // namespace common
