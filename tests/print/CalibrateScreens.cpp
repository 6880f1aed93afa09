// Writes pictures of the "Calibrate Printer" dialog, before and after a
// calibration is saved, into the folder named on the command line (for
// checking by eye):  tm_calibrate_screens <folder>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

#include "print/CalibratePrinter.h"
#include "ui_CalibratePrinter.h"

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);
    const std::string ini = (folder + QStringLiteral("/screens.INI")).toStdString();
    QFile::remove(QString::fromStdString(ini));

    TfrmCalibratePrinter::PrintPath path;
    path.printTestSheet = [](std::string &queue) {
        queue = "office-laser";
        return true;
    };
    TfrmCalibratePrinter dialog(path, ini);
    dialog.show();
    QApplication::processEvents();
    bool ok = dialog.grab().save(folder + QStringLiteral("/calibrate-start.png"));
    dialog.ui->PrintTestSheet->click();
    dialog.ui->Edit_Along->setText(QStringLiteral("249.4"));
    dialog.ui->Edit_Across->setText(QStringLiteral("180.18"));
    dialog.ui->Save->click();
    QApplication::processEvents();
    ok = dialog.grab().save(folder + QStringLiteral("/calibrate-saved.png")) && ok;
    QFile::remove(QString::fromStdString(ini));
    std::printf("%s\n", ok ? "written" : "failed");
    return ok ? 0 : 1;
}
