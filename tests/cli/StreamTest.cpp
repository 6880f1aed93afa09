// The command line drives the engine exactly as the window does: the same
// start-up commands and first ruler as the main window, then for the same
// entries the same ruler sheet as the entry dialog, command for command,
// recorded by the stand-in engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "cli/Run.h"
#include "drawing/Drawing.h"
#include "engine/Zln.h"
#include "platform/MessageBox.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"
#include "settings/Paper.h"
#include "tests/fakes/FakeZepline.h"
#include "tests/support/MiniPdf.h"
#include "ui_ScaleRuleEntry.h"

namespace {

using Commands = std::vector<std::string>;

Commands Slice(const Commands &all, std::size_t from, std::size_t to) {
    return Commands(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())),
                    all.begin() + static_cast<std::ptrdiff_t>(std::min(to, all.size())));
}

std::size_t Find(const Commands &all, const std::string &command, std::size_t from = 0) {
    for (std::size_t i = from; i < all.size(); ++i)
        if (all[i].rfind(command, 0) == 0) return i;
    return all.size();
}

struct Entries {
    const char *name;
    const char *dimension, *actual, *comment;
    int imperialItem;  // -1: metric
    bool largeText;
    int wording;
    const char *paper = nullptr;  // given on the command line, and the window's paper setting; nullptr: neither
};

// The windows, the engine connection and the settings gone again, as at the program's end.
void CloseWindows(TfrmTallimarkMain *main) {
    main->ShutDownEngine();
    delete main;
    delete g_zln;
    g_zln = nullptr;
    delete g_config;
    g_config = nullptr;
}

class SameStream : public ::testing::TestWithParam<Entries> {
protected:
    void SetUp() override {
        platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override { platform::SetMessageHook({}); }
    QTemporaryDir dir_;
};

TEST_P(SameStream, AsTheWindow) {
    const Entries &e = GetParam();
    // The window: its start-up with the first ruler it shows, then the dialog's Ok.
    fakezln::Reset();
    TfrmTallimarkMain *main = CreateTallimarkWindows();
    // A window set to that paper lays even its first ruler on it.
    if (e.paper) g_config->Paper = settings::FromKey(e.paper).value();
    main->FormShow();
    const Commands startUp = fakezln::Immediate();
    const Commands startUpBuffered = fakezln::Buffered();
    g_config->LargeText = e.largeText;
    g_config->ImperialRulerOutput = e.wording;
    TfrmScaleRuleEntry &dialog = *frmScaleRuleEntry;
    dialog.ui->Edit_Dimension->setText(QString::fromUtf8(e.dimension));
    dialog.ui->Edit_Actual->setText(QString::fromUtf8(e.actual));
    dialog.ui->Edit_Comment->setText(QString::fromUtf8(e.comment));
    if (e.imperialItem >= 0) dialog.SetImperialItemIndex(e.imperialItem);
    fakezln::Reset();
    dialog.OkClick(dialog.ui->Ok);
    const Commands window = fakezln::Immediate();
    CloseWindows(main);

    // The command line, in the same process, with no window at all.
    fakezln::Reset();
    static const char *const kWording[] = {"16", "32", "64", "ratio"};
    std::vector<std::string> args = {
        "--dimension", e.dimension,         "--actual",  e.actual,
        "--comment",   e.comment,           "--crowded", e.largeText ? "offset" : "shrink",
        "--wording",   kWording[e.wording], "--pdf",     dir_.filePath(QStringLiteral("r.pdf")).toStdString()};
    if (e.imperialItem >= 0) args.insert(args.end(), {"--imperial", e.imperialItem ? "decimal" : "ft-in"});
    if (e.paper) args.insert(args.end(), {"--paper", e.paper});
    std::ostringstream out, err;
    ASSERT_EQ(cli::Run(args, out, err), 0) << err.str();
    const Commands cli = fakezln::Immediate();

    // The start-up sends the first ruler's sheet too: the user's is the second.
    const std::size_t sheet = Find(cli, "%NWP", Find(cli, "%NWP") + 1);
    const std::size_t print = Find(cli, "%PRINT", sheet);
    EXPECT_EQ(Slice(cli, 0, sheet), startUp);
    EXPECT_EQ(fakezln::Buffered(), startUpBuffered);
    EXPECT_EQ(Slice(cli, sheet, print), window);
    EXPECT_EQ(print + 1, cli.size());
    EXPECT_EQ(fakezln::Count("RUNCHILD"), 1);
}

INSTANTIATE_TEST_SUITE_P(Rulers, SameStream,
                         ::testing::Values(Entries{"metric", "6000", "42.5", "Site plan", -1, true, 1},
                                           Entries{"metric_crowded_shrink", "250000", "100", "", -1, false, 1},
                                           Entries{"metric_fine", "5", "1", "", -1, true, 1},
                                           Entries{"feet_inches_16ths", "19' 6\"", "1 1/2\"", "House", 0, true, 0},
                                           Entries{"feet_inches_ratio", "1'", "1/4\"", "", 0, true, 3},
                                           Entries{"feet_inches_fine", "1'", "3\"", "", 0, true, 2},
                                           Entries{"decimal_feet", "10'", "1\"", "Plot `with` quotes", 1, false, 1},
                                           Entries{"metric_letter", "6000", "42.5", "Site plan", -1, true, 1, "Letter"},
                                           Entries{"feet_inches_legal", "19' 6\"", "1 1/2\"", "", 0, true, 0, "Legal"},
                                           Entries{"decimal_feet_a3", "10'", "1\"", "Plot", 1, false, 1, "A3"},
                                           Entries{"metric_fine_a3", "5", "1", "", -1, true, 1, "A3"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A command the engine refuses fails the ruler with one line that names the
// command and the engine's words, and no file is written; the window would
// have shown the same refusal in its engine error box.
struct RefusalCase {
    const char *name;
    const char *refused;     // the first command that starts so is refused
    const char *engineText;  // what the engine says about it
    const char *line;        // what the command line says
};

class EngineRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(EngineRefusal, FailsTheRulerInOneLine) {
    const RefusalCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    fakezln::Reset();
    const std::string prefix = c.refused;
    fakezln::FailWhen([prefix, seen = false](const std::string &command, int) mutable {
        // The start-up's first ruler draws the caption too: the user's is refused.
        if (command.rfind(prefix, 0) != 0) return false;
        if (!seen) return seen = true, false;
        return true;
    });
    fakezln::SetErrorMessage(c.engineText);
    const std::string pdf = dir.filePath(QStringLiteral("r.pdf")).toStdString();
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run({"--dimension", "6000", "--actual", "42.5", "--pdf", pdf}, out, err), 1);
    EXPECT_EQ(err.str(), std::string("tallimark: ") + c.line + "\n");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdf)));
    fakezln::FailWhen({});
}

INSTANTIATE_TEST_SUITE_P(
    Table, EngineRefusal,
    ::testing::Values(RefusalCase{"with_column", "TPTCSS12;A90;`Scale", "Unknown command \"QQ\" at column 4",
                                  "the drawing engine refused \"TPTCSS12;A90;`Scale 1=141.18`\": Unknown command "
                                  "\"QQ\" at column 4"},
                      RefusalCase{"without_column", "TPTCSS12;A90;`Scale", "Drawing full",
                                  "the drawing engine refused \"TPTCSS12;A90;`Scale 1=141.18`\": Drawing full"}),
    [](const auto &info) { return std::string(info.param.name); });

// The window's sheet for typed entries, after its start-up: what the entry
// dialog sends on Ok.
Commands WindowSheet(const char *dimension, const char *actual, const char *comment) {
    fakezln::Reset();
    TfrmTallimarkMain *main = CreateTallimarkWindows();
    main->FormShow();
    TfrmScaleRuleEntry &dialog = *frmScaleRuleEntry;
    dialog.ui->Edit_Dimension->setText(QString::fromUtf8(dimension));
    dialog.ui->Edit_Actual->setText(QString::fromUtf8(actual));
    dialog.ui->Edit_Comment->setText(QString::fromUtf8(comment));
    fakezln::Reset();
    dialog.OkClick(dialog.ui->Ok);
    const Commands window = fakezln::Immediate();
    CloseWindows(main);
    return window;
}

class DrawingStream : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override { platform::SetMessageHook({}); }
    QTemporaryDir dir_;

    // An A4 page whose viewport over its lower half says 1:50 (a point of
    // user space is 25.4/72 mm of paper, so 50 times that of the drawing).
    std::string Plan() {
        const std::string path = dir_.filePath(QStringLiteral("plan.pdf")).toStdString();
        minipdf::Page page;
        page.extra = "/VP [" + minipdf::Viewport("0 0 595.2756 420", "mm", 25.4 / 72 * 50) + "]";
        EXPECT_TRUE(minipdf::Write(path, minipdf::Pdf({page})));
        return path;
    }
};

// A 100.000 mm line on the page at 1:50: exactly 5000 mm, by the scale given
// and by the scale the page carries there; none is carried above it.
TEST_F(DrawingStream, AHundredMillimetreLineAtOneToFiftyMeasuresFiveThousand) {
    const std::string plan = Plan();
    for (const std::vector<std::string> &scale :
         {std::vector<std::string>{"--scale", "1:50"}, std::vector<std::string>{}}) {
        std::vector<std::string> args = {"--drawing", plan, "--page", "1", "--measure", "20,20,120,20"};
        args.insert(args.end(), scale.begin(), scale.end());
        std::ostringstream out, err;
        EXPECT_EQ(cli::Run(args, out, err), 0) << err.str();
        EXPECT_EQ(out.str(), "5000 mm\n");
    }
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run({"--drawing", plan, "--measure", "20,200,120,200,120,250"}, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "tallimark: page 1 of \"plan.pdf\" carries no scale at 20,200: give it with --scale (1:100, "
              "1/4\"=1')\n");
}

// The ruler for that line is the entry dialog's for 5000 on the drawing and
// 100 mm on the paper, with the drawing named in its comment.
TEST_F(DrawingStream, TheRulerForTheLineIsTheEntryDialogs) {
    const std::string plan = Plan();
    const Commands window = WindowSheet("5000", "100", "plan.pdf p.1");
    fakezln::Reset();
    std::ostringstream out, err;
    ASSERT_EQ(cli::Run({"--drawing", plan, "--between", "20,20,120,20", "--dimension", "5000", "--pdf",
                        dir_.filePath(QStringLiteral("r.pdf")).toStdString()},
                       out, err),
              0)
        << err.str();
    const Commands cli = fakezln::Immediate();
    const std::size_t sheet = Find(cli, "%NWP", Find(cli, "%NWP") + 1);
    EXPECT_EQ(Slice(cli, sheet, Find(cli, "%PRINT", sheet)), window);
}

// Printed fit to a paper: the ruler is the entry dialog's for what the window
// fills it in with ("Printed fit to"), 100 mm on the A4 page times the fit
// factor (the paper's printable area, 5 mm margins, turned to the page).
struct FitCase {
    const char *paper;
    double actualMm;  // 100 mm of the page on that print
};

class DrawingFit : public DrawingStream, public ::testing::WithParamInterface<FitCase> {};

TEST_P(DrawingFit, TheRulerIsTheEntryDialogsForThePrintedDistance) {
    const FitCase &c = GetParam();
    const std::string plan = Plan();
    // The window's entry, from the page as the drawing room reads it.
    const drawing::OpenResult opened = drawing::OpenDrawing(plan);
    ASSERT_TRUE(opened.ok()) << opened.message;
    const drawing::PageBox &box = opened.drawing.Page(1)->box;
    const drawing::RulerEntry entry = drawing::RulerEntryFor(
        u"5000", 100, drawing::UnitKind::Metric,
        drawing::FitToPaperFactor(box.ShownWidthMm(), box.ShownHeightMm(), *settings::FromKey(c.paper)), u"plan.pdf", 1,
        QString::fromLatin1(c.paper).toStdU16String());
    EXPECT_NEAR(entry.actualMm, c.actualMm, 1e-4) << c.paper;
    EXPECT_EQ(entry.comment,
              (QStringLiteral("plan.pdf p.1, printed fit to ") + QLatin1String(c.paper)).toStdU16String());
    const Commands window = WindowSheet("5000", QString::fromStdU16String(entry.actual).toUtf8().constData(),
                                        QString::fromStdU16String(entry.comment).toUtf8().constData());
    fakezln::Reset();
    std::ostringstream out, err;
    ASSERT_EQ(cli::Run({"--drawing", plan, "--between", "20,20,120,20", "--dimension", "5000", "--fit", c.paper,
                        "--pdf", dir_.filePath(QStringLiteral("r.pdf")).toStdString()},
                       out, err),
              0)
        << err.str();
    const Commands cli = fakezln::Immediate();
    const std::size_t sheet = Find(cli, "%NWP", Find(cli, "%NWP") + 1);
    EXPECT_EQ(Slice(cli, sheet, Find(cli, "%PRINT", sheet)), window) << c.paper;
}

INSTANTIATE_TEST_SUITE_P(Papers, DrawingFit,
                         ::testing::Values(FitCase{"A4", 100 * 200.0 / 210},      // 200 x 287 printable
                                           FitCase{"Letter", 100 * 269.4 / 297},  // 205.9 x 269.4
                                           FitCase{"Legal", 100 * 205.9 / 210},   // 205.9 x 345.6
                                           FitCase{"A3", 100 * 287.0 / 210}),     // 287 x 410
                         [](const auto &info) { return std::string(info.param.paper); });

struct DrawingRefusal {
    const char *name;
    std::vector<std::string> args;  // "PLAN" stands for the plan's path
    int status;
    const char *error;
};

class DrawingRefusals : public DrawingStream, public ::testing::WithParamInterface<DrawingRefusal> {};

TEST_P(DrawingRefusals, OneLineAndNothingMade) {
    const std::string plan = Plan();
    std::vector<std::string> args = GetParam().args;
    for (std::string &a : args)
        if (a == "PLAN") a = plan;
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run(args, out, err), GetParam().status);
    EXPECT_EQ(err.str(), std::string("tallimark: ") + GetParam().error + "\n");
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, DrawingRefusals,
    ::testing::Values(
        DrawingRefusal{"page_out_of_range",
                       {"--drawing", "PLAN", "--page", "2", "--measure", "1,1,2,2", "--scale", "1:1"},
                       1,
                       "page 2 is not in \"plan.pdf\" (it has 1 page)"},
        DrawingRefusal{"point_off_the_page",
                       {"--drawing", "PLAN", "--measure", "1,1,211,2", "--scale", "1:1"},
                       1,
                       "the point 211,2 is not on page 1 (210 x 297 mm from its bottom-left corner)"},
        DrawingRefusal{"point_far_off_the_page",
                       {"--drawing", "PLAN", "--measure", "1,1,1e308,2.5", "--scale", "1:1"},
                       1,
                       "the point 1e+308,2.5 is not on page 1 (210 x 297 mm from its bottom-left corner)"},
        DrawingRefusal{"bad_scale",
                       {"--drawing", "PLAN", "--measure", "1,1,2,2", "--scale", "1:fifty"},
                       2,
                       "--scale: cannot read \"1:fifty\" as a scale (1:100, 1/4\"=1', 1\"=20')"},
        DrawingRefusal{"missing_file",
                       {"--drawing", "/nonexistent/plan.pdf", "--measure", "1,1,2,2", "--scale", "1:1"},
                       1,
                       "\"plan.pdf\" cannot be opened (No such file or directory)"},
        DrawingRefusal{"points_together",
                       {"--drawing", "PLAN", "--between", "5,5,5,5", "--dimension", "100", "--pdf", "/dev/null"},
                       2,
                       "the two points of --between must be at least 0.001 mm apart"}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
