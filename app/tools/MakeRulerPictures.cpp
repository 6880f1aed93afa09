// Draws the main window's corner picture ahead, for screens at scale 1 and 2
// (Ruler.png, Ruler@2x.png), from its vector form (app/resources/Ruler.svg).
// Run it after the drawing changes and commit its output:
//
//   QT_QPA_PLATFORM=offscreen tm_ruler_pictures <folder>
#include <QGuiApplication>

#include <optional>

#include "app/RulerPicture.h"
#include "app/TallimarkMain.h"
#include "common/tools/SavePicture.h"
#include "common/tools/ToolOutputFolder.h"

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const std::optional<QString> folder = common::ToolOutputFolder(argc, argv);
    if (!folder) return 2;
    InitTallimarkResources();
    bool ok = true;
    for (const qreal ratio : {1.0, 2.0}) {
        const QString name = app::RulerPictureFile(ratio).section(QLatin1Char('/'), -1);
        ok = common::SavePicture(app::DrawnRulerPicture(ratio), *folder + QLatin1Char('/') + name) && ok;
    }
    return ok ? 0 : 1;
}
