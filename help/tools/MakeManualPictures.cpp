// Makes the Manual's two pictures from the program's own windows. Run it once
// after either window changes and commit its output
// (help/resources/ManualEntry.png and ManualToolbar.png):
//
//   QT_QPA_PLATFORM=offscreen tm_manual_pictures <folder>
//
// With TALLIMARK_CATALOG naming a compiled catalog (tallimark_de.qm) the
// windows and notes are in its language: the Manual shows those pictures to
// a user of that language (help/resources/<language>/).
#include "help/tools/ManualPictures.h"

#include "common/tools/ToolOutputFolder.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>
#include <optional>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const std::optional<QString> given = common::ToolOutputFolder(argc, argv);
    if (!given) return 2;
    const QString folder = *given;
    QTranslator catalog;
    if (const QString file = qEnvironmentVariable("TALLIMARK_CATALOG"); !file.isEmpty()) {
        if (!catalog.load(file)) {
            std::fprintf(stderr, "could not read the catalog %s\n", qPrintable(file));
            return 1;
        }
        QCoreApplication::installTranslator(&catalog);
    }
    // Each at its own size and, from the same drawing, at twice it for
    // screens at twice the scale (name@2x.png).
    bool ok = true;
    for (const auto &[ratio, suffix] : {std::pair{1.0, ""}, std::pair{2.0, "@2x"}}) {
        const QImage entry = EntryPicture(nullptr, ratio);
        const QImage toolbar = ToolbarPicture(ratio);
        if (entry.isNull() || toolbar.isNull()) {
            std::fprintf(stderr, "could not grab the entry dialog or the engine's toolbar\n");
            return 1;
        }
        ok = entry.save(folder + QStringLiteral("/ManualEntry%1.png").arg(QLatin1String(suffix))) &&
             toolbar.save(folder + QStringLiteral("/ManualToolbar%1.png").arg(QLatin1String(suffix))) && ok;
    }
    std::printf("%s\n", ok ? "written" : "could not write the pictures");
    return ok ? 0 : 1;
}
