// What the picture-making tools share: writing one picture and naming it on
// standard output, for the scripts that collect them. A developer tool's
// header, not part of the room; its users link Qt's Gui module.
#pragma once

#include <QPixmap>
#include <QString>

#include <cstdio>

namespace common {

// The picture written to file; false, said on standard error, when there is
// none or it cannot be written.
inline bool SavePicture(const QPixmap &picture, const QString &file) {
    if (picture.isNull() || !picture.save(file)) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace common
