// The main window offscreen on the recording engine: start-up commands,
// controls and menu, the engine's window kept over the drawing panel, wheel
// turns forwarded without key state, idle service, the first ruler.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include <memory>
#include <string>
#include <vector>

#include "FakeZepline.h"
#include "app/RulerPicture.h"
#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "print/CalibratePrinter.h"
#include "engine/Zln.h"
#include "platform/MessageBox.h"
#include "settings/Config.h"
#include "ui_TallimarkMain.h"

#include "ruler/ScaleRuleEntry.h"
#include "settings/Options.h"
#include "help/About.h"
#include "help/Manual.h"

#include <QMimeData>
#include <QTabWidget>
#include <QUrl>
#include <QTemporaryDir>

#include "tests/support/Files.h"

namespace {

// Stands in for the engine's window: records the wheel turns it gets.
class EngineWindow : public QWidget {
public:
    using QWidget::QWidget;
    // The parts of a turn that the tests compare, copied because the event is gone once the
    // handler returns.
    struct Turn {
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        Qt::MouseButtons buttons;
        QPointF global;
    };
    std::vector<Turn> turns;

protected:
    void wheelEvent(QWheelEvent *e) override {
        turns.push_back({e->angleDelta(), e->modifiers(), e->buttons(), e->globalPosition()});
        // Accepting stops Qt from passing the turn on to the parent widget, from where it could be
        // forwarded a second time.
        e->accept();
    }
};

// The program's one main window keeps its engine connection for the life of
// the process; a test that makes one window after another ends each one's.
void DropConnection() {
    delete g_zln;
    // Cleared so that nothing later in the process reaches the deleted connection through the
    // global pointer.
    g_zln = nullptr;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakezln::Reset();
        platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
        main.reset(CreateMainWindow());
    }
    void TearDown() override {
        main.reset();
        DropConnection();
        platform::SetMessageHook({});
    }
    // A real window in the drawing panel that the connection object takes for
    // the engine's.
    EngineWindow *AttachEngineWindow() {
        auto *w = new EngineWindow(main->ui->ZLNPanel);
        w->setGeometry(5, 7, 50, 40);
        g_zln->ChildWindow = static_cast<ZLNHWND>(w->winId());
        return w;
    }

    std::unique_ptr<TfrmTallimarkMain> main;
};

// Writes each recorded call as one line, with R for immediate, B for buffered and M for a macro
// definition, and compares the whole list. A command that is added, lost or moved fails the test.
// Idle calls are left out, as they are no start-up commands.
TEST_F(MainWindowTest, StartUpCommandsInOrder) {
    std::vector<std::string> seen;
    for (const fakezln::Call &c : fakezln::Calls()) {
        if (c.func == "IMMEDIATE")
            seen.push_back("R " + c.a);
        else if (c.func == "BUFFERED")
            seen.push_back("B " + c.a);
        else if (c.func == "SETMACRODEF")
            seen.push_back("M " + c.a + " " + c.b);
        else if (c.func == "IDLE")
            continue;
        else
            seen.push_back(c.func);
    }
    const std::vector<std::string> expected = {"RUNCHILD",
                                               "INITIALISE",
                                               "R %SIEON",
                                               "B %RT",
                                               "B %RS+",
                                               "B %PS1",
                                               "B %ORP",
                                               "B sc1=100;",
                                               "B %DSCLCL",
                                               "B %GROF",
                                               "B %SIGON%SICON",
                                               "B %TH1%LC1%TE1",
                                               "B %TM1;",
                                               "B %LAR",
                                               "B %LAE0;",
                                               "B AR",
                                               "B %UMM",
                                               "B %CHP",
                                               "R WF",
                                               "R %ECOF",
                                               "R %CMS",
                                               "R %PS4%ORP",
                                               "M RBUTTON \";\"",
                                               "M MBUTTON \";\"",
                                               "M SHIFTRBUTTON \";\"",
                                               "M SHIFTMBUTTON \";\""};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(main->VersionText, TALLIMARK_VERSION);
    ASSERT_NE(g_config, nullptr);
    ASSERT_NE(g_zln, nullptr);
}

TEST_F(MainWindowTest, ControlsAndCaptions) {
    main->show();
    EXPECT_EQ(main->windowTitle(), "Create A Tallimark To Any Scale");
    EXPECT_EQ(main->centralWidget()->size(), QSize(834, 535));
    EXPECT_EQ(main->pos(), QPoint(207, 131));
    struct Button {
        const char *name;
        const char *text;
        QRect geometry;
    };
    // The texts as shown; the marked letter is each button's Alt key.
    for (const Button &b : {Button{"NewRuler", "&New Ruler...", QRect(59, 197, 129, 41)},
                            Button{"PrintRuler", "&Print Ruler", QRect(59, 295, 129, 41)},
                            Button{"Exit", "E&xit", QRect(59, 433, 129, 41)}}) {
        auto *button = main->findChild<QPushButton *>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.text);
        EXPECT_EQ(button->geometry(), b.geometry) << b.name;
        EXPECT_EQ(button->parentWidget(), main->ui->Panel2);
    }
    EXPECT_EQ(main->ui->Panel2->width(), 228);
    EXPECT_EQ(main->ui->Panel2->height(), 535);
    EXPECT_EQ(main->ui->Image1->geometry(), QRect(12, 4, 208, 139));
    ASSERT_FALSE(main->ui->Image1->pixmap().isNull());
    EXPECT_EQ(main->ui->Image1->pixmap().deviceIndependentSize().toSize(), QSize(175, 118));
    // The view panel's tabs take the place right of Panel2; with no drawing
    // open their bar is hidden and the ruler's panel fills it all.
    EXPECT_EQ(main->ViewTabs()->geometry(), QRect(228, 0, 834 - 228, 535));
    EXPECT_EQ(main->ui->ZLNPanel->geometry(), QRect(0, 0, 834 - 228, 535));
    EXPECT_EQ(main->ViewTabs()->count(), 1);
    EXPECT_EQ(main->ui->ZLNPanel->accessibleName(), "ZLNPanel");
    // Tab order: New Ruler, Print Ruler, Exit.
    EXPECT_EQ(main->ui->NewRuler->nextInFocusChain(), main->ui->PrintRuler);
    EXPECT_EQ(main->ui->PrintRuler->nextInFocusChain(), main->ui->Exit);
}

struct MenuItem {
    const char *name;
    const char *text;  // with its mnemonic
    const char *shortcut;
};
struct MenuCase {
    const char *name;
    const char *title;
    std::vector<MenuItem> items;  // a separator is an item without a name
};

// File first, as desktop users look for it, then the Tools and Help menus.
const std::vector<MenuCase> kMenus = {
    {"File1",
     "&File",
     {{"NewRuler1", "&New Ruler...", "Ctrl+N"},
      {"OpenDrawing1", "Open &Drawing...", "Ctrl+O"},
      {"PrintRuler1", "&Print Ruler", "Ctrl+P"},
      {"", "", ""},
      {"Exit1", "E&xit", "Ctrl+Q"}}},
    {"Tools1", "&Tools", {{"Options1", "&Options", ""}, {"CalibratePrinter1", "&Calibrate Printer...", ""}}},
    {"Help", "&Help", {{"Manual", "&Manual", "F1"}, {"About", "&About", ""}}},
};

TEST_F(MainWindowTest, Menu) {
    QMenuBar *bar = main->menuBar();
    ASSERT_EQ(bar->objectName(), "MainMenu1");
    const QList<QAction *> menus = bar->actions();
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(kMenus.size()));
    for (std::size_t m = 0; m < kMenus.size(); ++m) {
        const MenuCase &want = kMenus[m];
        const QAction *menu = menus[static_cast<qsizetype>(m)];
        ASSERT_NE(menu->menu(), nullptr) << want.name;
        EXPECT_EQ(menu->menu()->objectName(), want.name);
        EXPECT_EQ(menu->text(), want.title) << want.name;
        const QList<QAction *> items = menu->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(want.items.size())) << want.name;
        for (std::size_t i = 0; i < want.items.size(); ++i) {
            const QAction *item = items[static_cast<qsizetype>(i)];
            const MenuItem &w = want.items[i];
            EXPECT_EQ(item->isSeparator(), !*w.name) << want.name << " " << i;
            EXPECT_EQ(item->objectName(), w.name);
            EXPECT_EQ(item->text(), w.text) << w.name;
            EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(w.shortcut))) << w.name;
        }
    }
}

// A drawing opens in a second tab named for its file and page; one that
// cannot be opened is said and leaves the window as it was.
TEST_F(MainWindowTest, OpenDrawingAddsItsTab) {
    std::vector<std::string> said;
    platform::SetMessageHook([&](const platform::MessageRequest &r) {
        said.push_back(r.text);
        return platform::MsgResult::Ok;
    });
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("plan.pdf"));
    testsupport::WriteFile(bad.toStdString(), "%PDF-1.4 nothing more");
    EXPECT_FALSE(main->OpenDrawing(bad));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(main->ViewTabs()->count(), 1);

    const QString good = dir.filePath(QStringLiteral("scan.png"));
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(11811);  // 300 dpi
    picture.setDotsPerMeterY(11811);
    ASSERT_TRUE(picture.save(good));
    ASSERT_TRUE(main->OpenDrawing(good));
    ASSERT_EQ(main->ViewTabs()->count(), 2);
    EXPECT_EQ(main->ViewTabs()->tabText(0), QStringLiteral("Ruler"));
    EXPECT_EQ(main->ViewTabs()->tabText(1), QStringLiteral("scan.png – page 1 of 1"));
    EXPECT_EQ(main->ViewTabs()->currentWidget(), main->DrawingTab());
    // The ruler's tab is still the engine's panel.
    EXPECT_EQ(main->ViewTabs()->widget(0), main->ui->ZLNPanel);
}

// A file dropped on the window opens as a drawing; a drag of two files or of
// text is not taken.
TEST_F(MainWindowTest, ADroppedFileOpensAsADrawing) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dropped.png"));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(11811);
    ASSERT_TRUE(picture.save(file));
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)});
    QDragEnterEvent refused(QPoint(300, 200), Qt::CopyAction, &two, Qt::LeftButton, {});
    QCoreApplication::sendEvent(main.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    QMimeData one;
    one.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &one, Qt::LeftButton, {});
    QCoreApplication::sendEvent(main.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &one, Qt::LeftButton, {});
    QCoreApplication::sendEvent(main.get(), &drop);
    ASSERT_EQ(main->ViewTabs()->count(), 2);
    EXPECT_EQ(main->ViewTabs()->tabText(1), QStringLiteral("dropped.png – page 1 of 1"));
}

TEST_F(MainWindowTest, CalibratePrinterOpensItsDialog) {
    bool shown = false;
    // Queued before the dialog opens, because trigger() returns only when the dialog is closed.
    // The callback runs inside the dialog's own event loop and has to accept it, or the test would
    // hang.
    QTimer::singleShot(0, [&] {
        TfrmCalibratePrinter *dialog = main->CalibrateDialog();
        shown = dialog && dialog->isVisible() && dialog->windowTitle() == "Calibrate Printer";
        if (dialog) dialog->accept();
    });
    main->ui->CalibratePrinter1->trigger();
    EXPECT_TRUE(shown);
}

// internalWinId() only reports a native window. winId() would make one on asking, and the test
// could not fail.
TEST_F(MainWindowTest, PanelHasANativeWindowForTheEngine) { EXPECT_TRUE(main->ui->ZLNPanel->internalWinId() != 0); }

class EngineWindowCover : public MainWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(EngineWindowCover, AfterResize) {
    EngineWindow *engine = AttachEngineWindow();
    main->show();
    main->resize(GetParam());
    // Lets the layout and the resize events run before the places are compared.
    QCoreApplication::processEvents();
    QWidget *panel = main->ui->ZLNPanel;
    // Compared with the panel's real size, not the size asked for, so the check also holds where
    // the window does not take a small size exactly.
    EXPECT_EQ(engine->geometry(), QRect(QPoint(0, 0), panel->size()));
    // A second change, wider and lower at once: a window of 1200 x 900 is asked to become 1237 x
    // 879. It shows that the engine's window keeps following after the first resize.
    main->resize(main->size() + QSize(37, -21));
    QCoreApplication::processEvents();
    EXPECT_EQ(engine->geometry(), QRect(QPoint(0, 0), panel->size()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, EngineWindowCover,
                         ::testing::Values(QSize(1200, 900), QSize(500, 400), QSize(834, 560), QSize(640, 560)));

TEST_F(MainWindowTest, NoEngineWindowNoCrashOnResize) {
    // Not zero, so it looks like a set handle, yet no widget of this process answers to it.
    g_zln->ChildWindow = 0x1234;  // not a window of ours
    main->show();
    main->resize(900, 700);
    QCoreApplication::processEvents();
    // The foreign window was left alone and the window itself took the size.
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->size(), QSize(900, 700));
    EXPECT_EQ(g_zln->ChildWindow, ZLNHWND(0x1234));
}

// One turn of the wheel: where it lands, which keys are held, and how far and on which axis it
// goes.
struct WheelCase {
    const char *name;
    const char *target;  // object name of the widget that gets the turn
    Qt::KeyboardModifiers modifiers;
    int delta;
    bool sideways = false;  // Qt reports Alt+wheel on the horizontal axis
};

class WheelForward : public MainWindowTest, public ::testing::WithParamInterface<WheelCase> {};

// Sends a turn to one widget and expects it at the engine's window with the same distance and
// screen position, but with no keys or buttons.
TEST_P(WheelForward, ReachesTheEngineWithoutKeyState) {
    const WheelCase &c = GetParam();
    EngineWindow *engine = AttachEngineWindow();
    main->show();
    // Focus rests on New Ruler while nearly all cases aim elsewhere, so forwarding may not depend
    // on the target having the focus.
    main->ui->NewRuler->setFocus();
    // findChild searches only below the window, so the window itself has to be picked by its name.
    QWidget *target = std::string(c.target) == "TfrmTallimarkMain" ? main.get() : main->findChild<QWidget *>(c.target);
    ASSERT_NE(target, nullptr);
    const QPoint global = target->mapToGlobal(QPoint(3, 4));
    const QPoint angle = c.sideways ? QPoint(c.delta, 0) : QPoint(0, c.delta);
    QWheelEvent wheel(QPointF(3, 4), QPointF(global), QPoint(), angle, Qt::NoButton, c.modifiers, Qt::NoScrollPhase,
                      false);
    // sendEvent delivers before it returns, so the recorded turns can be read without running the
    // event loop.
    QApplication::sendEvent(target, &wheel);
    EXPECT_TRUE(wheel.isAccepted());
    // Exactly one: Qt offers an unaccepted wheel event to the parent widgets as well, which must
    // not lead to a second forwarding.
    ASSERT_EQ(engine->turns.size(), 1u);
    // The engine gets the turn on the vertical axis in both kinds of case: a sideways (-240, 0)
    // has to arrive as (0, -240).
    EXPECT_EQ(engine->turns[0].angle, QPoint(0, c.delta));
    EXPECT_EQ(engine->turns[0].modifiers, Qt::NoModifier);
    EXPECT_EQ(engine->turns[0].buttons, Qt::NoButton);
    EXPECT_EQ(engine->turns[0].global, QPointF(global));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WheelForward,
    ::testing::Values(WheelCase{"window_ctrl", "TfrmTallimarkMain", Qt::ControlModifier, 120},
                      WheelCase{"window_shift", "TfrmTallimarkMain", Qt::ShiftModifier, -120},
                      WheelCase{"button_ctrl_shift", "NewRuler", Qt::ControlModifier | Qt::ShiftModifier, 240},
                      WheelCase{"exit_button", "Exit", Qt::NoModifier, -360},
                      WheelCase{"picture", "Image1", Qt::AltModifier, 120},
                      WheelCase{"left_panel", "Panel2", Qt::ControlModifier, 120},
                      WheelCase{"alt_left_panel", "Panel2", Qt::AltModifier, 120, true},
                      WheelCase{"alt_button", "PrintRuler", Qt::AltModifier, -240, true},
                      WheelCase{"alt_window", "TfrmTallimarkMain", Qt::AltModifier | Qt::ControlModifier, 120, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The program's boxes read like its forms.
TEST_F(MainWindowTest, MessageBoxesTakeTheFormsFont) {
    // Takes out the fixture's hook, so that ShowMessage opens a real box whose font can be read.
    platform::SetMessageHook({});
    QFont seen;
    // ShowMessage waits for an answer, so the look at the box is queued beforehand and runs while
    // the box is open.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                // Copied before the click, which closes the box and lets ShowMessage return.
                seen = box->font();
                box->buttons().front()->click();
            }
    });
    platform::ShowMessage({"Tallimark", "A message", platform::MsgIcon::Error, platform::MsgButtons::Ok});
    EXPECT_EQ(seen, main->font());
    // QFont gives -1 here for a font set in points, so this also shows that the size was given in
    // pixels.
    EXPECT_EQ(seen.pixelSize(), 14);
}

TEST_F(MainWindowTest, IdleServiceCallsTheEngine) {
    // Idle calls may have been recorded before this point, so only the growth from here on counts.
    const int before = fakezln::Count("IDLE");
    // Ends the loop after 50 ms; the idle service has that long to call at least once.
    QTimer::singleShot(50, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    EXPECT_GT(fakezln::Count("IDLE"), before);
}

TEST_F(MainWindowTest, NoIdleServiceAfterShutDown) {
    main->ShutDownEngine();
    // Called twice on purpose: the second call must not terminate the engine again, so the count
    // stays at 1.
    main->ShutDownEngine();
    EXPECT_EQ(fakezln::Count("TERMINATE"), 1);
    const int before = fakezln::Count("IDLE");
    // Gives a service that is still running 30 ms to betray itself by another idle call.
    QTimer::singleShot(30, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    EXPECT_EQ(fakezln::Count("IDLE"), before);
}

// The other windows went with the main window that owned them.
void ForgetWindows() {
    // The main window deletes its child windows but these pointers would keep the old addresses.
    // The start tests expect null before the windows are made, so a leftover would mislead them.
    frmScaleRuleEntry = nullptr;
    AboutBox = nullptr;
    frmManual = nullptr;
    frmOptions = nullptr;
}

QImage Pixels(const QPixmap &picture) { return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Each picture drawn ahead is what its vector form gives now (with this
// machine's fonts): a drawing changed without making the pictures anew, or a
// file of the wrong size, shows here.
TEST(PicturesDrawnAhead, AreWhatTheirDrawingsGive) {
    InitTallimarkResources();
    const QList<app::AheadPicture> pictures = app::PicturesDrawnAhead();
    ASSERT_FALSE(pictures.isEmpty());
    for (const app::AheadPicture &picture : pictures) {
        const QImage read = app::ReadAhead(picture);
        ASSERT_EQ(read.size(), picture.pixels) << qPrintable(picture.resource);
        EXPECT_TRUE(read == Pixels(picture.draw()))
            << qPrintable(picture.resource) << " is not what its drawing gives: build the target ruler_pictures";
    }
    // A picture of another size than its file holds is not read.
    const app::AheadPicture &first = pictures.front();
    EXPECT_TRUE(app::ReadAhead({first.resource, first.pixels + QSize(1, 0), first.draw}).isNull());
}

// The corner picture at any pixel ratio: read where it is drawn ahead, drawn
// otherwise, the same pixels either way.
class CornerPicture : public ::testing::TestWithParam<qreal> {};

TEST_P(CornerPicture, IsTheDrawingAtTheScreensRatio) {
    const qreal ratio = GetParam();
    InitTallimarkResources();
    const QPixmap shown = app::RulerPicture(ratio);
    EXPECT_EQ(shown.devicePixelRatio(), ratio);
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), app::kRulerPictureSize);
    EXPECT_TRUE(Pixels(shown) == Pixels(app::DrawnRulerPicture(ratio)));
}

INSTANTIATE_TEST_SUITE_P(Ratios, CornerPicture, ::testing::Values(1.0, 2.0, 1.5, 1.25, 3.0));

// The program's icon gives, at every size and look, what its vector form
// gives: the frames' sizes from the pictures drawn ahead, the About box's
// and any other from the drawing.
struct IconCase {
    int size;
    qreal ratio;
    QIcon::Mode mode;
};

class ProgramIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(ProgramIcon, IsTheVectorIcon) {
    const auto [size, ratio, mode] = GetParam();
    InitTallimarkResources();
    const QIcon icon = app::ProgramIcon();
    const QIcon vector(QStringLiteral(":/app/tallimark.svg"));
    EXPECT_EQ(icon.availableSizes(mode), vector.availableSizes(mode));
    const QPixmap shown = icon.pixmap(QSize(size, size), ratio, mode);
    const QPixmap drawn = vector.pixmap(QSize(size, size), ratio, mode);
    EXPECT_EQ(shown.size(), drawn.size());
    EXPECT_EQ(shown.devicePixelRatio(), drawn.devicePixelRatio());
    EXPECT_TRUE(Pixels(shown) == Pixels(drawn));
}

INSTANTIATE_TEST_SUITE_P(SizesAndLooks, ProgramIcon,
                         ::testing::Values(IconCase{16, 1, QIcon::Normal}, IconCase{32, 1, QIcon::Normal},
                                           IconCase{64, 1, QIcon::Normal}, IconCase{128, 1, QIcon::Normal},
                                           IconCase{16, 2, QIcon::Normal}, IconCase{128, 2, QIcon::Normal},
                                           IconCase{40, 1, QIcon::Normal}, IconCase{40, 2, QIcon::Normal},
                                           IconCase{48, 1.5, QIcon::Normal}, IconCase{24, 1, QIcon::Normal},
                                           IconCase{32, 1, QIcon::Disabled}, IconCase{64, 1, QIcon::Selected}));

// Works without the fixture, since it needs the windows of the program's start and not the bare
// main window. It therefore does the setting up and the clearing away itself.
TEST(MainWindowFirstShow, DrawsTheFirstRulerOnce) {
    fakezln::Reset();
    platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
    std::unique_ptr<TfrmTallimarkMain> main(CreateTallimarkWindows());
    // Counted before the show, so the start-up commands are not taken for parts of the ruler.
    const size_t afterStart = fakezln::Immediate().size();
    main->show();
    const size_t afterShow = fakezln::Immediate().size();
    EXPECT_GT(afterShow, afterStart + 10);  // a whole sheet
    // The ruler is drawn at 1:100: the metric sheet sets the engine scale 100.
    bool scale100 = false;
    // rfind with position 0 tests the beginning only. "SC1=100;" and "SC1=100.0" match,
    // "SC1=1000;" does not, and neither does the start-up command "sc1=100;" in small letters.
    for (const std::string &c : fakezln::Immediate())
        scale100 = scale100 || c.rfind("SC1=100;", 0) == 0 || c.rfind("SC1=100.", 0) == 0;
    EXPECT_TRUE(scale100);
    main->hide();
    main->show();
    // Hiding and showing again must send no further command, so the total stays the same.
    EXPECT_EQ(fakezln::Immediate().size(), afterShow);
    main.reset();
    ForgetWindows();
    DropConnection();
    platform::SetMessageHook({});
}

// The program's own start makes the main window and the entry dialog (which
// draws the first ruler) at once, and the dialog's controls, the About box,
// the Manual and Options only once the first frame is on screen, in that order.
TEST(ProgramStart, RemainingWindowsComeAfterTheFirstFrame) {
    fakezln::Reset();
    platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
    int afterFrame = 0;
    std::unique_ptr<TfrmTallimarkMain> main(StartTallimarkWindows([&afterFrame] { ++afterFrame; }));
    EXPECT_NE(frmScaleRuleEntry, nullptr);
    EXPECT_EQ(AboutBox, nullptr);
    EXPECT_EQ(frmManual, nullptr);
    EXPECT_EQ(frmOptions, nullptr);
    main->show();
    EXPECT_GT(fakezln::Immediate().size(), 10u) << "the first ruler is drawn";
    EXPECT_TRUE(frmScaleRuleEntry->findChildren<QLineEdit *>().isEmpty());
    for (int i = 0; i < 200 && !frmOptions; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(afterFrame, 1);
    EXPECT_EQ(frmScaleRuleEntry->findChildren<QLineEdit *>().size(), 3);
    ASSERT_NE(frmOptions, nullptr);
    ASSERT_NE(frmManual, nullptr);
    ASSERT_NE(AboutBox, nullptr);
    EXPECT_EQ(frmManual->parent(), main.get());
    // Made in the order the program has always made them.
    const QObjectList children = main->children();
    EXPECT_LT(children.indexOf(AboutBox), children.indexOf(frmManual));
    EXPECT_LT(children.indexOf(frmManual), children.indexOf(frmOptions));
    main.reset();
    ForgetWindows();
    DropConnection();
    platform::SetMessageHook({});
}

// Whatever opens one of the later windows before the first frame finds it.
TEST(ProgramStart, AskingBeforeTheFirstFrameMakesThemOnce) {
    fakezln::Reset();
    std::unique_ptr<TfrmTallimarkMain> main(StartTallimarkWindows());
    ASSERT_EQ(frmManual, nullptr);
    // Asked for before show(), so no frame can have triggered the creation yet.
    CreateRemainingWindows();
    TfrmManual *const manual = frmManual;
    ASSERT_NE(manual, nullptr);
    EXPECT_NE(AboutBox, nullptr);
    EXPECT_NE(frmOptions, nullptr);
    // The second call and the first frame after show() both have the chance to make the windows
    // again. The unchanged pointer below shows that neither did.
    CreateRemainingWindows();
    main->show();
    // Twenty rounds of the event loop let creation that waits for the first frame come to its
    // turn.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(frmManual, manual) << "made once";
    main.reset();
    ForgetWindows();
    DropConnection();
}

// Ruler for this drawing: the entry dialog opens over the ruler's tab with
// the drawing's entries, as if the user had typed them.
TEST(ProgramStart, RulerForADrawingFillsInTheEntryDialog) {
    fakezln::Reset();
    platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
    std::unique_ptr<TfrmTallimarkMain> main(StartTallimarkWindows());
    QString dimension, actual, comment;
    int tab = -1;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(frmScaleRuleEntry, nullptr);
        dimension = frmScaleRuleEntry->findChild<QLineEdit *>("Edit_Dimension")->text();
        actual = frmScaleRuleEntry->findChild<QLineEdit *>("Edit_Actual")->text();
        comment = frmScaleRuleEntry->findChild<QLineEdit *>("Edit_Comment")->text();
        tab = main->ViewTabs()->currentIndex();
        frmScaleRuleEntry->reject();
    });
    main->RulerForDrawing(QStringLiteral("19' 6\""), QStringLiteral("38.1"), QStringLiteral("plan.pdf p.2"), 1);
    EXPECT_EQ(dimension, QStringLiteral("19' 6\""));
    EXPECT_EQ(actual, QStringLiteral("38.1"));
    EXPECT_EQ(comment, QStringLiteral("plan.pdf p.2"));
    EXPECT_EQ(tab, 0);
    EXPECT_EQ(frmScaleRuleEntry->ImperialItemIndex(), 1);
    main.reset();
    ForgetWindows();
    DropConnection();
    platform::SetMessageHook({});
}

// The entry dialog's Help shows the Manual modally over it, made first if
// the start has not made it yet; nothing is drawn.
TEST(ProgramStart, EntryDialogHelpShowsTheManualModally) {
    fakezln::Reset();
    platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
    std::unique_ptr<TfrmTallimarkMain> main(StartTallimarkWindows());
    ASSERT_EQ(frmManual, nullptr);
    const std::size_t sent = fakezln::Immediate().size();
    bool shownModal = false, entryOpen = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            shownModal = frmManual && frmManual->isVisible() && frmManual->isModal();
            entryOpen = frmScaleRuleEntry->isVisible();
            if (frmManual) frmManual->reject();
            frmScaleRuleEntry->reject();
        });
        frmScaleRuleEntry->findChild<QPushButton *>(QStringLiteral("Help"))->click();
    });
    frmScaleRuleEntry->exec();
    EXPECT_TRUE(shownModal);
    EXPECT_TRUE(entryOpen);
    EXPECT_EQ(fakezln::Immediate().size(), sent);
    main.reset();
    ForgetWindows();
    DropConnection();
    platform::SetMessageHook({});
}

}  // namespace

// A main of its own, because widgets need a QApplication that exists before the first test and
// outlives the last.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
