// Makes the README's and the software-centre entry's screenshots from the
// real program: the main window with a feet-and-inches ruler, the entry
// dialog that asked for it (and once more with a length it cannot read), the
// printed sheet as a PDF, and the printer
// calibration's dialog and test sheet (the PDFs turned into pictures by
// scripts/screenshots.sh, which runs this offscreen), Options and the Manual.
// The windows speak the locale's language, as the program's do:
//
//   QT_QPA_PLATFORM=offscreen tm_screenshots <folder>
#include <zepline/zepline.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "app/RulerPicture.h"
#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "app/Translations.h"
#include "help/Manual.h"
#include "settings/Options.h"
#include "common/tools/SavePicture.h"
#include "common/tools/ToolOutputFolder.h"
#include "engine/Zln.h"
#include "print/CalibratePrinter.h"
#include "print/TestSheet.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"

namespace {

// The sheet on the engine's print path, into a PDF file instead of a printer.
bool PrintToPdf(const QString &file) {
    ZLNDEVMODE mode{};
    mode.size = sizeof mode;
    const QByteArray path = QFile::encodeName(file);
    if (path.size() >= static_cast<int>(sizeof mode.outputFile)) return false;
    std::memcpy(mode.outputFile, path.constData(), static_cast<std::size_t>(path.size()));
    if (ZLNSETPRINTER("PDF", "Print to File (PDF)", "FILE:", &mode) == 0 ||
        g_zln->ExecImmediate(g_config->PrintCommand) == 0) {
        std::fprintf(stderr, "could not print to %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const std::optional<QString> given = common::ToolOutputFolder(argc, argv);
    if (!given) return 2;
    const QString folder = *given;
    QApplication::setApplicationName(QStringLiteral("Tallimark"));
    app::InstallTranslators(app);
    InitTallimarkResources();
    QApplication::setWindowIcon(app::ProgramIcon());

    TfrmTallimarkMain *main = CreateTallimarkWindows();
    main->show();
    if (!QTest::qWaitForWindowExposed(main)) return 1;

    // The entry dialog as a user fills it in for a plan drawn in feet and inches.
    TfrmScaleRuleEntry *entry = frmScaleRuleEntry;
    entry->show();
    if (!QTest::qWaitForWindowExposed(entry)) return 1;
    auto *dimension = entry->findChild<QLineEdit *>(QStringLiteral("Edit_Dimension"));
    auto *actual = entry->findChild<QLineEdit *>(QStringLiteral("Edit_Actual"));
    auto *comment = entry->findChild<QLineEdit *>(QStringLiteral("Edit_Comment"));
    if (!dimension || !actual || !comment) {
        std::fprintf(stderr, "the entry dialog has lost its entries\n");
        return 1;
    }
    dimension->setText(QStringLiteral("12' 6\""));
    actual->setText(QStringLiteral("3 1/8\""));
    comment->setText(QStringLiteral("Garage, ground floor"));
    entry->Edit_DimensionChange(entry);
    entry->SetImperialItemIndex(0);
    comment->setFocus();
    QApplication::processEvents();
    bool ok = common::SavePicture(entry->grab(), folder + QStringLiteral("/entry-dialog.png"));

    // The same dialog with a dimension it cannot read wholly: it says so under the entry.
    const QString typed = dimension->text();
    dimension->setText(QStringLiteral("12 furlongs"));
    QApplication::processEvents();
    ok = common::SavePicture(entry->grab(), folder + QStringLiteral("/entry-dialog-not-read.png")) && ok;
    dimension->setText(typed);

    // Ok: the feet-and-inches ruler in the main window.
    entry->OkClick(entry);
    QApplication::processEvents();
    QTest::qWait(100);
    ok = common::SavePicture(main->grab(), folder + QStringLiteral("/main-window.png")) && ok;

    ok = PrintToPdf(folder + QStringLiteral("/printed-sheet.pdf")) && ok;

    // Tools > Options and Help > Manual as they open over the main window.
    for (const auto &[window, name] :
         {std::pair<QWidget *, const char *>{frmOptions, "options"}, {frmManual, "manual"}}) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) return 1;
        QApplication::processEvents();
        ok = common::SavePicture(window->grab(),
                                 folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")) &&
             ok;
        window->hide();
    }

    // Tools > Calibrate Printer..., its test sheet printed on an office
    // printer and both lines measured; nothing is stored.
    const QTemporaryDir scratch;
    TfrmCalibratePrinter calibrate({}, (scratch.path() + QStringLiteral("/settings.ini")).toStdString(), main);
    calibrate.SetPaper(settings::PaperSize::A4);
    calibrate.SetQueue("office-laser");
    calibrate.show();
    if (!QTest::qWaitForWindowExposed(&calibrate)) return 1;
    QTest::keyClicks(calibrate.findChild<QLineEdit *>(QStringLiteral("Edit_Along")), QStringLiteral("249.4"));
    QTest::keyClicks(calibrate.findChild<QLineEdit *>(QStringLiteral("Edit_Across")), QStringLiteral("180.2"));
    QApplication::processEvents();
    ok = common::SavePicture(calibrate.grab(), folder + QStringLiteral("/calibrate-dialog.png")) && ok;
    calibrate.hide();

    for (const std::string &command :
         print::TestSheetCommands(print::TestSheetOn(settings::PaperSize::A4), "office-laser"))
        g_zln->ExecImmediate(command.c_str());
    ok = PrintToPdf(folder + QStringLiteral("/calibration-test-sheet.pdf")) && ok;
    main->ShutDownEngine();
    return ok ? 0 : 1;
}
