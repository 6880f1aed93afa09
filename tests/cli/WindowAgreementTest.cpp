// The command line makes the window's ruler: the program's window, on the
// real engine, prints its ruler to a PDF file as "Print to File (PDF)" does;
// the program run from the command line with the same entries writes its
// PDF; the two files are the same bytes apart from their creation dates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "engine/Zln.h"
#include "platform/MessageBox.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"
#include "ui_ScaleRuleEntry.h"

namespace {

struct Entries {
    const char *name;
    const char *dimension, *actual, *comment;
    int imperialItem;             // -1: metric
    const char *paper = nullptr;  // given on the command line, and the window's paper setting; nullptr: neither
};

// The creation date is the only part of a PDF that depends on the moment.
QByteArray WithoutDates(QByteArray pdf) {
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    return QString::fromLatin1(pdf).replace(date, QStringLiteral("/CreationDate ()")).toLatin1();
}

QByteArray Read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WindowAgreement : public ::testing::TestWithParam<Entries> {
protected:
    static void SetUpTestSuite() {
        platform::SetMessageHook([](const platform::MessageRequest &r) {
            ADD_FAILURE() << "message box: " << r.text;
            return platform::MsgResult::Ok;
        });
        main_ = CreateTallimarkWindows();
        main_->show();  // the first ruler, as at every start
        QCoreApplication::processEvents();
    }
    static void TearDownTestSuite() {
        main_->ShutDownEngine();
        platform::SetMessageHook({});
    }
    static TfrmTallimarkMain *main_;
};

TfrmTallimarkMain *WindowAgreement::main_ = nullptr;

TEST_P(WindowAgreement, SamePdfBytes) {
    const Entries &e = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // The window: the entry dialog's Ok, then the print to a file.
    const settings::PaperSize settingsPaper = g_config->Paper;
    if (e.paper) g_config->Paper = settings::FromKey(e.paper).value();
    TfrmScaleRuleEntry &dialog = *frmScaleRuleEntry;
    dialog.ui->Edit_Dimension->setText(QString::fromUtf8(e.dimension));
    dialog.ui->Edit_Actual->setText(QString::fromUtf8(e.actual));
    dialog.ui->Edit_Comment->setText(QString::fromUtf8(e.comment));
    if (e.imperialItem >= 0) dialog.SetImperialItemIndex(e.imperialItem);
    dialog.OkClick(dialog.ui->Ok);
    const QString windowPdf = dir.filePath(QStringLiteral("window.pdf"));
    ZLNDEVMODE devmode{};
    devmode.size = sizeof devmode;
    const QByteArray path = QFile::encodeName(windowPdf);
    std::strncpy(devmode.outputFile, path.constData(), sizeof devmode.outputFile - 1);
    ASSERT_NE(ZLNSETPRINTER("PDF", "Print to File (PDF)", "FILE:", &devmode), 0);
    const bool printed = g_zln->ExecImmediate(g_config->PrintCommand) != 0;
    g_config->Paper = settingsPaper;
    ASSERT_TRUE(printed);

    // The command line, as a user runs it, with the settings as the window had them.
    QStringList args{
        QStringLiteral("--dimension"), QString::fromUtf8(e.dimension),
        QStringLiteral("--actual"),    QString::fromUtf8(e.actual),
        QStringLiteral("--comment"),   QString::fromUtf8(e.comment),
        QStringLiteral("--crowded"),   g_config->LargeText ? QStringLiteral("offset") : QStringLiteral("shrink"),
        QStringLiteral("--pdf"),       QStringLiteral("cli.pdf"),
        QStringLiteral("--quiet")};
    if (e.imperialItem >= 0) args << QStringLiteral("--imperial") << (e.imperialItem ? "decimal" : "ft-in");
    static const char *const kWording[] = {"16", "32", "64", "ratio"};
    args << QStringLiteral("--wording") << QString::fromLatin1(kWording[g_config->ImperialRulerOutput & 3]);
    if (e.paper) args << QStringLiteral("--paper") << QString::fromLatin1(e.paper);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(TALLIMARK_EXE), args);
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    const QByteArray window = Read(windowPdf), cli = Read(dir.filePath(QStringLiteral("cli.pdf")));
    ASSERT_GT(window.size(), 1000);
    const QByteArray a = WithoutDates(window), b = WithoutDates(cli);
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    EXPECT_TRUE(a == b) << "the PDFs differ beyond their creation dates, first at byte " << at << ":\n"
                        << a.mid(std::max<qsizetype>(0, at - 60), 160).toStdString() << "\n----\n"
                        << b.mid(std::max<qsizetype>(0, at - 60), 160).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rulers, WindowAgreement,
                         ::testing::Values(Entries{"metric", "6000", "42.5", "Site plan", -1},
                                           Entries{"metric_fine", "5", "1", "", -1},
                                           Entries{"feet_inches", "19' 6\"", "1 1/2\"", "House", 0},
                                           Entries{"decimal_feet", "10'", "1\"", "", 1},
                                           Entries{"metric_letter", "6000", "42.5", "Site plan", -1, "Letter"},
                                           Entries{"feet_inches_legal", "19' 6\"", "1 1/2\"", "House", 0, "Legal"},
                                           Entries{"decimal_feet_a3", "10'", "1\"", "", 1, "A3"}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char **argv) {
    QHashSeed::setDeterministicGlobalSeed();  // as the program's own start does
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
