// Writes pictures of the Options dialog, the Manual and the About box, as the
// user sees them, into the folder named on the command line (for checking by eye).
#include "help/About.h"
#include "help/Manual.h"
#include "settings/Config.h"
#include "settings/Options.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);

    TfrmOptions options;
    options.show();  // loads the defaults: no settings object here
    TfrmManual manual;
    manual.show();
    TAboutBox about(nullptr, "1.2.150909");
    about.show();
    QApplication::processEvents();

    bool ok = options.grab().save(folder + QStringLiteral("/options.png"));
    ok = manual.grab().save(folder + QStringLiteral("/manual.png")) && ok;
    ok = about.grab().save(folder + QStringLiteral("/about.png")) && ok;
    std::printf("%s\n", ok ? "written" : "failed");
    return ok ? 0 : 1;
}
