// Pictures of the program as a user sees it (for checking by eye, not a test):
// the first ruler at start-up, then three rulers typed into "New Ruler...".
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "ruler/ScaleRuleEntry.h"
#include "ui_ScaleRuleEntry.h"

namespace {

// Starts the program's windows, saves a picture of the main one, then enters three rulers through
// the dialog and saves a picture of the dialog and of the result for each. Settle turns the event
// loop for at least 20 x 25 = 500 ms, so that painting and pending timers are done before a grab.
// The flag ok gathers the save results and becomes the exit code.
void Settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QTest::qWait(25);
    }
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);
    TfrmTallimarkMain *main = CreateTallimarkWindows();
    main->resize(1100, 800);
    main->show();
    Settle();
    bool ok = main->grab().save(folder + QStringLiteral("/app-startup.png"));

    struct Entry {
        const char *file, *dimension, *actual, *comment;
        int choice;
    } entries[] = {{"app-metric.png", "6000", "42.5", "Ground floor plan", 0},
                   {"app-feet-inches.png", "19' 6\"", "1 1/2\"", "Elevation A", 0},
                   {"app-decimal-feet.png", "10'", "1\"", "", 1}};
    for (const Entry &e : entries) {
        // Armed before NewRulerClick, so that the typing runs from the event loop once the dialog
        // is up. The 200 ms is well inside the 500 ms of Settle, so the references to e and ok are
        // still good when it fires.
        QTimer::singleShot(200, [&e, &ok, folder] {
            TfrmScaleRuleEntry *d = frmScaleRuleEntry;
            d->ui->Edit_Dimension->clear();
            QTest::keyClicks(d->ui->Edit_Dimension, QString::fromUtf8(e.dimension));
            d->ui->Edit_Actual->clear();
            QTest::keyClicks(d->ui->Edit_Actual, QString::fromUtf8(e.actual));
            d->ui->Edit_Comment->setText(QString::fromUtf8(e.comment));
            d->SetImperialItemIndex(e.choice);
            QApplication::processEvents();
            // mid(4) drops "app-", so "app-metric.png" gives "dialog-metric.png". The save stands
            // before "&& ok" so that an earlier failure does not skip it.
            ok = d->grab().save(folder + QStringLiteral("/dialog-") + QString::fromLatin1(e.file).mid(4)) && ok;
            QTest::mouseClick(d->ui->Ok, Qt::LeftButton);
        });
        main->NewRulerClick();
        Settle();
        ok = main->grab().save(folder + QStringLiteral("/") + QString::fromLatin1(e.file)) && ok;
    }
    std::printf("%s\n", ok ? "written" : "failed");
    main->ShutDownEngine();
    return ok ? 0 : 1;
}
