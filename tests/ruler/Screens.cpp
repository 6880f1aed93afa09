// Writes pictures of the ruler entry dialog into the folder named on the
// command line (for checking by eye): empty, and with imperial entries.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>

#include "RecordingSink.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"
#include "ui_ScaleRuleEntry.h"

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);

    // The dialog only filled in: nothing is drawn.
    fakezln::RecordingSink engine;
    TConfig settings;
    TfrmScaleRuleEntry dialog(&engine, &settings);
    dialog.ui->Edit_Dimension->setText(QStringLiteral("6000"));
    dialog.ui->Edit_Actual->setText(QStringLiteral("42.5"));
    dialog.ui->Edit_Comment->setText(QStringLiteral("Ground floor plan"));
    dialog.show();
    QApplication::processEvents();
    bool ok = dialog.grab().save(folder + QStringLiteral("/entry-metric.png"));

    dialog.ui->Edit_Dimension->setText(QStringLiteral("19' 6\""));
    dialog.ui->Edit_Actual->setText(QStringLiteral("1 1/2\""));
    QApplication::processEvents();
    ok = dialog.grab().save(folder + QStringLiteral("/entry-imperial.png")) && ok;
    std::printf("%s\n", ok ? "written" : "failed");
    return ok ? 0 : 1;
}
