// Writes pictures of the Options dialog, the Manual, the About box and a message box, as the
// user sees them, into the folder named on the command line (for checking by eye):
//   tm_help_screens <folder> [program icon file]
#include "help/About.h"
#include "help/Manual.h"
#include "settings/Config.h"
#include "settings/Options.h"

#include "common/FormFont.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <QPixmap>

#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);
    // The program's icon, as the program sets it, when its file is named.
    if (argc > 2) QApplication::setWindowIcon(QIcon(QString::fromLocal8Bit(argv[2])));

    TConfig settings;
    TfrmOptions options(&settings);
    options.show();  // loads the defaults: no settings object here
    TfrmManual manual;
    manual.show();
    TAboutBox about(nullptr, TALLIMARK_VERSION);
    about.show();
    QApplication::processEvents();

    bool ok = options.grab().save(folder + QStringLiteral("/options.png"));
    ok = manual.grab().save(folder + QStringLiteral("/manual.png")) && ok;
    ok = about.grab().save(folder + QStringLiteral("/about.png")) && ok;
    // A link reached with Tab shows its focus.
    QApplication::setActiveWindow(&about);
    if (QWidget *link = about.findChild<QWidget *>(QStringLiteral("WebSite"))) link->setFocus(Qt::TabFocusReason);
    ok = about.grab().save(folder + QStringLiteral("/about-link-focus.png")) && ok;
    // A message box as the program shows it, in the forms' font.
    platform::SetMessageFont(common::FormFont(14));
    QTimer::singleShot(100, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                ok = box->grab().save(folder + QStringLiteral("/message.png")) && ok;
                box->buttons().front()->click();
            }
    });
    platform::ShowMessage({"Tallimark", "Has your printer been set so that it does not scale the ruler?",
                           platform::MsgIcon::Warning, platform::MsgButtons::YesNo});
    std::printf("%s\n", ok ? "written" : "failed");
    return ok ? 0 : 1;
}
