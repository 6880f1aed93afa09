// Prints three ruler sheets through the real engine into PDF files in the
// folder named on the command line (for checking by eye): metric 6000 / 42.5
// with a comment, feet and inches 19' 6" / 1 1/2", decimal feet 10' / 1".
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Zln.h"
#include "platform/MessageBox.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"
#include "ui_ScaleRuleEntry.h"

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : ".";
    QDir().mkpath(QString::fromStdString(folder));
    g_config = new TConfig();
    g_zln = new HOLV::ZLN(0, 0, "");
    platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
    TfrmScaleRuleEntry dialog(g_zln, g_config);

    struct Sheet {
        const char *file, *dimension, *actual, *comment;
        int choice;
    } sheets[] = {{"sheet-metric.pdf", "6000", "42.5", "Ground floor plan", 0},
                  {"sheet-feet-inches.pdf", "19' 6\"", "1 1/2\"", "Elevation A", 0},
                  {"sheet-decimal-feet.pdf", "10'", "1\"", "", 1}};
    bool ok = true;
    for (const Sheet &s : sheets) {
        dialog.ui->Edit_Dimension->setText(QString::fromUtf8(s.dimension));
        dialog.ui->Edit_Actual->setText(QString::fromUtf8(s.actual));
        dialog.ui->Edit_Comment->setText(QString::fromUtf8(s.comment));
        dialog.SetImperialItemIndex(s.choice);
        dialog.show();
        dialog.OkClick(nullptr);  // draws the ruler and its footer, as "Ok" does
        ZLNDEVMODE dm{};
        dm.size = sizeof dm;
        const std::string path = folder + "/" + s.file;
        std::strncpy(dm.outputFile, path.c_str(), sizeof dm.outputFile - 1);
        ok = ZLNSETPRINTER("", "PDF file", "", &dm) && ZLNEXECIMMEDIATE(ZLN_PRINT_COMMAND) && ok;
    }
    std::printf("%s\n", ok ? "written" : "failed");
    return ok ? 0 : 1;
}
