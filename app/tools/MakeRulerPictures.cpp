// Draws the program's pictures ahead from their vector forms
// (app/resources/Ruler.svg, tallimark.svg): the main window's corner picture
// for screens at scale 1 and 2, the icon at the sizes window frames ask.
// Run it after either drawing changes and commit its output:
//
//   QT_QPA_PLATFORM=offscreen tm_ruler_pictures <folder>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <optional>

#include "app/RulerPicture.h"
#include "app/TallimarkMain.h"
#include "common/tools/ToolOutputFolder.h"

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const std::optional<QString> folder = common::ToolOutputFolder(argc, argv);
    if (!folder) return 2;
    InitTallimarkResources();
    bool ok = true;
    for (const app::AheadPicture &picture : app::PicturesDrawnAhead()) {
        const QImage drawn = picture.draw().toImage();
        QFile file(*folder + QLatin1Char('/') + picture.resource.section(QLatin1Char('/'), -1));
        const QByteArray bytes = app::AheadBytes(drawn);
        const bool written =
            drawn.size() == picture.pixels && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        std::printf("%s%s\n", written ? "" : "could not make ", qPrintable(file.fileName()));
        ok = written && ok;
    }
    return ok ? 0 : 1;
}
