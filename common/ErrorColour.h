// The colour forms write a fault in: red, dark on a light window and light on
// a dark one, so that it reads on either.
#pragma once

#include <QColor>
#include <QPalette>

namespace common {

inline QColor ErrorColour(const QPalette &palette) {
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(0xFF, 0x6E, 0x6E) : QColor(0xC0, 0x00, 0x00);
}

}  // namespace common
