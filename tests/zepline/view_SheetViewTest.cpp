// The engine's window offscreen, reached as the program reaches it: through
// the window handle that ZLNRUNCHILD returns.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>

#include <zepline/zepline.h>

#include "tests/support/Application.h"

namespace {

// Qt needs an application object before the first QWidget is made, so SetUp calls this ahead of
// everything else.
QApplication &App() { return testsupport::Application("view_test"); }

// Counts the wheel turns that reach a widget.
class WheelCounter : public QObject {
public:
    int wheels = 0;
    // Returning false lets the event go on to the widget, so counting changes nothing. A filter
    // sees the events delivered to the object it is installed on, here the parent, and not those
    // its children get.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Wheel) ++wheels;
        return false;
    }
};

// Each test gets its own parent and engine window. The tests act through engine commands, toolbar
// actions and input events, and read the result back from the canvas's Qt properties.
class View : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        // Owned by the fixture and deleted in TearDown, which googletest runs even when an ASSERT
        // in SetUp fails.
        parent_ = new QWidget;
        parent_->resize(800, 600);
        parent_->installEventFilter(&counter_);
        parent_->show();
        // winId() makes the parent a native window if it is not one yet, which gives the engine a
        // real handle to attach to.
        handle_ = ZLNRUNCHILD(static_cast<ZLNHWND>(parent_->winId()), 0);
        ASSERT_NE(handle_, 0u);
        ASSERT_NE(ZLNINITIALISE(), 0);
        // Turns the native handle back into the widget behind it. This works because the engine's
        // window is a Qt widget in the same process; for any other handle find() returns null.
        view_ = QWidget::find(static_cast<WId>(handle_));
        ASSERT_NE(view_, nullptr);
        view_->resize(parent_->size());
        // The search goes by object name and through all levels of children, so the canvas need
        // not be a direct child of the window.
        canvas_ = view_->findChild<QWidget *>(QStringLiteral("zeplineCanvas"));
        ASSERT_NE(canvas_, nullptr);
        // The tests take this starting page for granted: 210 wide, 297 high, with the view centred
        // on 105, 148.5.
        ASSERT_NE(ZLNEXECIMMEDIATE("%NWP%PS4%ORPWF%SD"), 0);
        // Delivers the pending show, resize and paint events, so a test starts from a settled
        // window.
        QApplication::processEvents();
    }
    // The engine shuts down while the parent window still exists. Deleting the parent then takes
    // any child widgets left with it, so view_ and canvas_ are not deleted here.
    void TearDown() override {
        ZLNTERMINATE();
        delete parent_;
    }

    // Pixels per sheet unit. A property that does not exist reads as 0, so a renamed one shows up
    // as wrong numbers and not as a compile error.
    double Scale() const { return canvas_->property("scale").toDouble(); }
    QPointF Centre() const { return canvas_->property("centre").toPointF(); }
    qulonglong Renders() const { return canvas_->property("renderCount").toULongLong(); }
    // Null when no action has that name; callers that trigger the result directly rely on the name
    // being right.
    QAction *Action(const char *name) const { return view_->findChild<QAction *>(QString::fromLatin1(name)); }
    // The sheet point under a canvas pixel.
    QPointF SheetAt(QPointF px) const {
        // Pixels count down from the top and sheet y counts up, hence the minus for y. On an 800
        // by 600 canvas at scale 2, centred on 105, 148.5, pixel 420, 270 is 20 right of and 30
        // above the middle, which gives sheet point 115, 163.5.
        const double s = Scale();
        return {Centre().x() + (px.x() - canvas_->width() / 2.0) / s,
                Centre().y() - (px.y() - canvas_->height() / 2.0) / s};
    }
    // Sends the turn straight to the target, with local in the target's own pixels. sendEvent
    // returns after the event is handled, so the scale can be read at once. A delta of 120 is one
    // notch of a common wheel.
    void Wheel(QWidget *target, QPoint local, int delta) {
        const QPointF global = target->mapToGlobal(QPointF(local));
        QWheelEvent event(QPointF(local), global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    QWidget *parent_ = nullptr;
    QWidget *view_ = nullptr;
    QWidget *canvas_ = nullptr;
    ZLNHWND handle_ = 0;
    WheelCounter counter_;
};

TEST_F(View, WindowIsAChildOfTheParentWithItsToolbar) {
    EXPECT_EQ(view_->parentWidget(), parent_);
    EXPECT_NE(view_->findChild<QToolBar *>(), nullptr);
    for (const char *name :
         {"actionDrag", "actionZoomIn", "actionZoomOut", "actionCrosshair", "actionZoomExtents", "actionZoomPage"}) {
        // The ASSERT below must come before the icon check, which would otherwise dereference
        // null.
        QAction *a = Action(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->icon().isNull()) << name;
    }
}

TEST_F(View, ZoomPageFitsTheWholeSheet) {
    const double s = Scale();
    EXPECT_LE(297 * s, canvas_->height());
    EXPECT_LE(210 * s, canvas_->width());
    // The upper bounds alone would pass for a tiny sheet, so this asks that it also fill most of
    // the height. At 92 percent of a 600 pixel canvas the sheet is 552 pixels high, above the 510
    // needed here.
    EXPECT_GT(297 * s, 0.85 * canvas_->height());
    EXPECT_NEAR(Centre().x(), 105, 1e-9);
    EXPECT_NEAR(Centre().y(), 148.5, 1e-9);
}

// The tool picked on the toolbar acts on the next click in the drawing.
struct ToolCase {
    const char *action;
    // New scale divided by old; 1.0 means the click must leave the scale alone.
    double factor;
};
// Adds a parameter to the View fixture, so SetUp and the helpers work as in the plain tests.
class ViewTools : public View, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ViewTools, ClickAfterToolbarChoiceScalesTheView) {
    const ToolCase &c = GetParam();
    const double before = Scale();
    const QPoint at(300, 200);
    // Must be taken before the click, as SheetAt uses the current scale and centre.
    const QPointF sheetBefore = SheetAt(at);
    Action(c.action)->trigger();
    QTest::mouseClick(canvas_, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_NEAR(Scale() / before, c.factor, 1e-9);
    // Zooming keeps the clicked point where it was.
    EXPECT_NEAR(SheetAt(at).x(), sheetBefore.x(), 1e-9);
    // With the factor 1.0 rows, an unchanged scale and an unmoved point together mean that the
    // centre has not moved either.
    EXPECT_NEAR(SheetAt(at).y(), sheetBefore.y(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Toolbar, ViewTools,
                         ::testing::Values(ToolCase{"actionZoomIn", 2.0}, ToolCase{"actionZoomOut", 0.5},
                                           ToolCase{"actionCrosshair", 1.0}, ToolCase{"actionDrag", 1.0}));

TEST_F(View, DragToolPansWithTheMouse) {
    Action("actionDrag")->trigger();
    const QPointF before = Centre();
    QTest::mousePress(canvas_, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    // A move event names no button as its cause, but lists the left button as held, which is what
    // makes it part of a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(340, 270), canvas_->mapToGlobal(QPointF(340, 270)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas_, &move);
    QTest::mouseRelease(canvas_, Qt::LeftButton, Qt::NoModifier, QPoint(340, 270));
    // The sheet follows the mouse: 40 pixels right, 30 up.
    EXPECT_NEAR(Centre().x(), before.x() - 40 / Scale(), 1e-9);
    // The sheet point that lay under 300, 300 now lies under 340, 270. Sheet y grows upward, so
    // moving the paper up lowers the y at the middle of the view.
    EXPECT_NEAR(Centre().y(), before.y() - 30 / Scale(), 1e-9);
}

TEST_F(View, ZoomExtentsFitsTheDrawingAndZoomPageComesBack) {
    const double page = Scale();
    // The drawing spans 100 to 110 both ways, so its middle is 105, 105. Fitting 10 units where
    // 297 fitted before raises the scale roughly thirtyfold, well over the tenfold asked for
    // below.
    ASSERT_NE(ZLNEXECIMMEDIATE("LC100;100;MX10DY10D%SD"), 0);
    Action("actionZoomExtents")->trigger();
    EXPECT_GT(Scale(), 10 * page);
    EXPECT_NEAR(Centre().x(), 105, 0.01);
    EXPECT_NEAR(Centre().y(), 105, 0.01);
    Action("actionZoomPage")->trigger();
    EXPECT_DOUBLE_EQ(Scale(), page);
}

// A wheel turn zooms about the cursor and stops at the engine's window,
// wherever in it the turn lands.
struct WheelCase {
    const char *target;  // "canvas", "view" (as the main window forwards it) or "toolbar"
    int delta;
};
class ViewWheel : public View, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(ViewWheel, ZoomsAndNeverReachesTheParent) {
    const WheelCase &c = GetParam();
    const double before = Scale();
    const std::string target = c.target;
    // Any target other than "canvas" and "view" falls through to the toolbar, so a mistyped name
    // in the table would test the toolbar.
    QWidget *w = target == "canvas" ? canvas_ : target == "view" ? view_ : view_->findChild<QToolBar *>();
    const QPoint onCanvas(250, 220);
    const QPointF sheetBefore = SheetAt(onCanvas);
    // Gives the same canvas pixel in the target's coordinates, so a turn sent to the view still
    // has its cursor over 250, 220 of the canvas. The toolbar gets a point of its own, which is
    // why the fixed point is not checked for it.
    const QPoint local = target == "toolbar" ? QPoint(5, 5) : canvas_->mapTo(w, onCanvas);
    Wheel(w, local, c.delta);
    EXPECT_EQ(counter_.wheels, 0);
    // Each 120 of delta multiplies the scale by 1.2: 120 gives 1.2, -120 gives about 0.833 and
    // -240 gives 1 / 1.44, about 0.694.
    EXPECT_NEAR(Scale() / before, std::pow(1.2, c.delta / 120.0), 1e-9);
    if (target != "toolbar") {
        EXPECT_NEAR(SheetAt(onCanvas).x(), sheetBefore.x(), 1e-9);
        EXPECT_NEAR(SheetAt(onCanvas).y(), sheetBefore.y(), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, ViewWheel,
                         ::testing::Values(WheelCase{"canvas", 120}, WheelCase{"canvas", -240}, WheelCase{"view", 120},
                                           WheelCase{"view", -120}, WheelCase{"toolbar", 120}));

TEST_F(View, ExtremeWheelTurnsStayWithinTheZoomLimits) {
    // The biggest text, a line from one bound to the other, a dashed one.
    ASSERT_NE(ZLNEXECIMMEDIATE("LC100;100;MTCMSS1000;A33;`W`LC-999999;100;MLC999999;-999999;D%TE3LC0;0;MX999999D%SD"),
              0);
    // One such turn is about 273 notches, a factor near 4e21. Without a limit the scale would
    // overflow to infinity within some fifteen turns, which the isfinite check would catch.
    for (int i = 0; i < 200; ++i) Wheel(canvas_, QPoint(100, 100), 32767);
    const double in = Scale();
    EXPECT_TRUE(std::isfinite(in));
    // grab() makes the canvas paint itself, so the far-reaching lines and the big text are really
    // drawn at this scale.
    EXPECT_FALSE(canvas_->grab().isNull());
    // Twice as many turns as on the way in, so the view ends at its lower limit. Without one the
    // scale would underflow to 0.
    for (int i = 0; i < 400; ++i) Wheel(canvas_, QPoint(100, 100), -32768);
    EXPECT_LT(Scale(), in);
    EXPECT_GT(Scale(), 0);
    EXPECT_FALSE(canvas_->grab().isNull());
}

// Mouse buttons run their macros; a defined macro, even one that does
// nothing, replaces the button's own action.
struct ButtonCase {
    const char *name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    const char *macro;       // the macro the button runs
    const char *definition;  // nullptr: not defined
    bool defaultActs;        // the view's own action changes the view
};
class ViewButtons : public View, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ViewButtons, MacroOrDefaultAction) {
    const ButtonCase &c = GetParam();
    // Start zoomed in, so that every default action shows in scale or centre.
    Wheel(canvas_, QPoint(200, 150), 360);
    ASSERT_NE(ZLNEXECIMMEDIATE("LC100;100;MX10D%SD"), 0);
    if (c.definition) {
        // Set just for the rows with a definition; the others keep the button's own action.
        ASSERT_NE(ZLNSETMACRODEF(c.macro, c.definition), 0);
    }
    const double scale = Scale();
    const QPointF centre = Centre();
    // Press, move and release form a drag of 40 pixels right and 30 down, so an action that needs
    // movement shows as well as one that needs a click.
    QTest::mousePress(canvas_, c.button, c.modifiers, QPoint(420, 330));
    QMouseEvent move(QEvent::MouseMove, QPointF(460, 360), canvas_->mapToGlobal(QPointF(460, 360)), Qt::NoButton,
                     c.button, c.modifiers);
    QApplication::sendEvent(canvas_, &move);
    QTest::mouseRelease(canvas_, c.button, c.modifiers, QPoint(460, 360));
    // Taken after the release, so it covers what any of the three events did to the view.
    const bool changed = Scale() != scale || Centre() != centre;
    char error[512] = {};
    // The length passed is one less than the buffer, which leaves the last zero byte in place as
    // terminator.
    ZLNGETERRORMESSAGE(error, 511);
    EXPECT_STREQ(error, "") << "a click leaves the program's last error alone";
    EXPECT_EQ(changed, c.defaultActs);
    double clicked = 0;
    // clicked counts as set only if the call succeeds and the value is 1.
    const bool ran = ZLNGETMACROFLOAT("clicked", &clicked) != 0 && clicked == 1;
    // The null test comes first because std::string must not be built from a null pointer. The
    // rows with a macro that does nothing expect false here as well as an unchanged view.
    EXPECT_EQ(ran, c.definition && std::string(c.definition) == "clicked=1;");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ViewButtons,
    ::testing::Values(
        ButtonCase{"RightDefault", Qt::RightButton, Qt::NoModifier, "RBUTTON", nullptr, true},
        ButtonCase{"RightMacro", Qt::RightButton, Qt::NoModifier, "RBUTTON", "clicked=1;", false},
        ButtonCase{"RightOff", Qt::RightButton, Qt::NoModifier, "RBUTTON", "\";\"", false},
        ButtonCase{"MiddleDefault", Qt::MiddleButton, Qt::NoModifier, "MBUTTON", nullptr, true},
        ButtonCase{"MiddleMacro", Qt::MiddleButton, Qt::NoModifier, "MBUTTON", "clicked=1;", false},
        ButtonCase{"MiddleOff", Qt::MiddleButton, Qt::NoModifier, "MBUTTON", "\";\"", false},
        ButtonCase{"ShiftRightDefault", Qt::RightButton, Qt::ShiftModifier, "SHIFTRBUTTON", nullptr, true},
        ButtonCase{"ShiftRightOff", Qt::RightButton, Qt::ShiftModifier, "SHIFTRBUTTON", "\";\"", false},
        ButtonCase{"ShiftMiddleDefault", Qt::MiddleButton, Qt::ShiftModifier, "SHIFTMBUTTON", nullptr, true},
        ButtonCase{"ShiftMiddleMacro", Qt::MiddleButton, Qt::ShiftModifier, "SHIFTMBUTTON", "clicked=1;", false}),
    [](const auto &info) { return std::string(info.param.name); });

// The screen shows what was drawn where it was drawn, and a drawing that
// changes is drawn anew.
TEST_F(View, DrawnLineShowsOnThePaperAndChangesRepaint) {
    // Serves as the picture to compare with, and also fills the cache that the next grab is
    // expected to use.
    const QImage blank = canvas_->grab().toImage();
    const qulonglong renders = Renders();
    canvas_->grab();
    EXPECT_EQ(Renders(), renders) << "an unchanged drawing comes from the cache";
    ASSERT_NE(ZLNEXECIMMEDIATE("%TH3LC20;100;MX170D%SD"), 0);
    const QImage drawn = canvas_->grab().toImage();
    EXPECT_GT(Renders(), renders);
    // The pixel column at sheet x = 105 crosses the line at sheet y = 100.
    const double s = Scale();
    // The reverse of SheetAt. On an 800 by 600 canvas at scale 1.86, centred on 105, 148.5, sheet
    // point 105, 100 falls on pixel 400, 390.
    const int px = qRound(canvas_->width() / 2.0 + (105 - Centre().x()) * s);
    const int py = qRound(canvas_->height() / 2.0 - (100 - Centre().y()) * s);
    // The line is a pixel or two wide: look at the rows around it.
    int darkest = 255;
    // The blank picture must be white in the same rows, so that any dark pixel found can only come
    // from the new line.
    for (int y = py - 2; y <= py + 2; ++y) {
        EXPECT_EQ(blank.pixelColor(px, y), QColor(Qt::white));
        darkest = std::min(darkest, drawn.pixelColor(px, y).lightness());
    }
    EXPECT_LT(darkest, 100);
    // Paper ends and desk begins past the sheet's right edge.
    const int deskX = qRound(canvas_->width() / 2.0 + (215 - Centre().x()) * s);
    // Sheet x 215 is 5 units beyond the edge at 210.
    EXPECT_NE(drawn.pixelColor(deskX, py), QColor(Qt::white));
}

TEST_F(View, IdleShowsNewDrawingAndOtherwiseLeavesTheWindowAlone) {
    // Each round lets the engine do its idle work and then delivers the paint events this may have
    // queued.
    auto settle = [] {
        for (int i = 0; i < 5; ++i) {
            ZLNIDLEACTION(0);
            QApplication::processEvents();
        }
    };
    // The first round of settling uses up paints left from SetUp; without it they would be counted
    // against idle time.
    settle();
    const qulonglong paints = canvas_->property("paintCount").toULongLong();
    settle();
    EXPECT_EQ(canvas_->property("paintCount").toULongLong(), paints) << "idle time must not repaint forever";
    const qulonglong renders = Renders();
    ASSERT_NE(ZLNEXECIMMEDIATE("LC20;20;MX50D"), 0);  // no %SD
    settle();
    // Five idle rounds, yet one new rendering: the change is picked up once and not drawn again
    // each round.
    EXPECT_EQ(Renders(), renders + 1);
}

TEST_F(View, LandscapePageRefitsTheView) {
    const double portrait = Scale();
    ASSERT_NE(ZLNEXECIMMEDIATE("%PS4%ORL%SD"), 0);
    // No events are processed in between, so the refit must be done by the time the command
    // returns. The page is now 297 by 210 and its middle has swapped coordinates.
    EXPECT_NEAR(Centre().x(), 148.5, 1e-9);
    EXPECT_NEAR(Centre().y(), 105, 1e-9);
    EXPECT_NE(Scale(), portrait);
}

}  // namespace

namespace {

struct KeyCase {
    const char *name;
    Qt::Key key;
    double scaleFactor;  // of the scale before
    // A Down shift of 0.1 moves the view a tenth of the canvas height toward the foot of the
    // sheet.
    QPointF shift;       // of the centre, in canvas widths and heights (y down)
};

class ViewKeys : public View, public ::testing::WithParamInterface<KeyCase> {};

}  // namespace

TEST_P(ViewKeys, ZoomAndPanFromTheKeyboard) {
    const KeyCase &c = GetParam();
    canvas_->setFocus();
    // Six steps of 1.25 enlarge the page about 3.8 times. A page 552 pixels high on a 600 pixel
    // canvas grows to about 2106, which leaves room for PageDown's move of 540.
    for (int i = 0; i < 6; ++i) QTest::keyClick(canvas_, Qt::Key_Plus);  // zoomed in, so there is room to pan
    const double before = Scale();
    const QPointF centre = Centre();
    QTest::keyClick(canvas_, c.key);
    EXPECT_NEAR(Scale() / before, c.scaleFactor, 1e-9) << c.name;
    // Multiplying by the scale turns sheet units into pixels. The rows that change the scale
    // expect no shift, so using the scale from before the key is right for every row.
    const QPointF moved = (Centre() - centre) * before;
    EXPECT_NEAR(moved.x(), c.shift.x() * canvas_->width(), 1e-6) << c.name;
    // Negated because the table counts y downward and the sheet counts it upward.
    EXPECT_NEAR(-moved.y(), c.shift.y() * canvas_->height(), 1e-6) << c.name;
}

// Plus and Minus undo each other: 1.25 times 0.8 is 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, ViewKeys,
    ::testing::Values(KeyCase{"Plus", Qt::Key_Plus, 1.25, {}}, KeyCase{"Minus", Qt::Key_Minus, 0.8, {}},
                      KeyCase{"Left", Qt::Key_Left, 1, {-0.1, 0}}, KeyCase{"Right", Qt::Key_Right, 1, {0.1, 0}},
                      KeyCase{"Up", Qt::Key_Up, 1, {0, -0.1}}, KeyCase{"Down", Qt::Key_Down, 1, {0, 0.1}},
                      KeyCase{"PageDown", Qt::Key_PageDown, 1, {0, 0.9}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(View, HomeAndZeroShowTheWholePage) {
    const double page = Scale();
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_0}) {
        canvas_->setFocus();
        QTest::keyClick(canvas_, Qt::Key_Plus);
        // Makes sure there is a zoom to undo; otherwise a key that does nothing would pass.
        ASSERT_GT(Scale(), page);
        QTest::keyClick(canvas_, key);
        EXPECT_DOUBLE_EQ(Scale(), page);
        // QPointF's == allows for tiny rounding differences, so this is not a bit-for-bit
        // comparison.
        EXPECT_EQ(Centre(), QPointF(105, 148.5));
    }
}

// Masking accepts wider policies too, such as StrongFocus, which includes TabFocus.
TEST_F(View, TabReachesTheCanvas) { EXPECT_EQ(canvas_->focusPolicy() & Qt::TabFocus, Qt::TabFocus); }

// After a change the whole page shows: a new sheet, or a new paper, however the
// last one was zoomed and scrolled.
struct ChangeCase {
    const char *name;
    const char *commands;
    // Expected page width and height in sheet units after the last command has run.
    QSizeF page;
};

class ViewAfterChange : public View, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ViewAfterChange, ShowsTheWholePage) {
    const ChangeCase &c = GetParam();
    canvas_->setFocus();
    for (int i = 0; i < 6; ++i) QTest::keyClick(canvas_, Qt::Key_Plus);
    // Moves the view off the middle as well, so that a change which resets the scale alone would
    // fail.
    QTest::keyClick(canvas_, Qt::Key_Down);
    ASSERT_NE(ZLNEXECIMMEDIATE(c.commands), 0);
    QApplication::processEvents();
    EXPECT_NEAR(Centre().x(), c.page.width() / 2, 1e-9) << c.name;
    EXPECT_NEAR(Centre().y(), c.page.height() / 2, 1e-9) << c.name;
    // The tighter direction decides, with 92 percent of the canvas used. For a 297 by 420 page on
    // an 800 by 600 canvas the ratios are 2.478 and 1.314, so the scale is 1.314.
    const double fit = std::min(canvas_->width() * 0.92 / c.page.width(), canvas_->height() * 0.92 / c.page.height());
    EXPECT_NEAR(Scale(), fit, 1e-9) << c.name;
}

// NewSheet keeps the page size and A3ThenA4 returns to it, so a refit triggered merely by
// comparing the old and new sizes could miss the first.
INSTANTIATE_TEST_SUITE_P(Changes, ViewAfterChange,
                         ::testing::Values(ChangeCase{"NewSheet", "%NWP%PS4%ORPWF%SD", {210, 297}},
                                           ChangeCase{"A3ThenA4", "%NWP%PS3%ORP%SD%NWP%PS4%ORP%SD", {210, 297}},
                                           ChangeCase{"A3", "%NWP%PS3%ORP%SD", {297, 420}}),
                         [](const auto &info) { return std::string(info.param.name); });

// Zoomed in as far as it goes, or panned far off, the view still shows the
// page, with scroll bars while the page is larger than the view.
TEST_F(View, ZoomHasLimitsAndScrollBarsShowWhenThePageIsLarger) {
    auto *across = view_->findChild<QWidget *>(QStringLiteral("zeplineAcross"));
    auto *down = view_->findChild<QWidget *>(QStringLiteral("zeplineDown"));
    ASSERT_NE(across, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_FALSE(across->isVisible());
    EXPECT_FALSE(down->isVisible());
    canvas_->setFocus();
    // Far more presses than needed: from a scale near 1.86, about 17 steps of 1.25 reach 80.
    for (int i = 0; i < 80; ++i) QTest::keyClick(canvas_, Qt::Key_Plus);
    for (int i = 0; i < 400; ++i) QTest::keyClick(canvas_, Qt::Key_PageDown);
    EXPECT_LE(Scale(), 80);
    // Sheet y 0 is the foot of the page, so the middle of the view may not go below the paper.
    EXPECT_GE(Centre().y(), 0);
    EXPECT_TRUE(across->isVisible());
    EXPECT_TRUE(down->isVisible());
    const double page = std::min(canvas_->width() * 0.92 / 210, canvas_->height() * 0.92 / 297);
    for (int i = 0; i < 80; ++i) QTest::keyClick(canvas_, Qt::Key_Minus);
    // Zooming out stops at half the whole-page scale; the small allowance is for rounding.
    EXPECT_GE(Scale(), page / 2 - 1e-9);
    EXPECT_FALSE(across->isVisible());
    EXPECT_FALSE(down->isVisible());
}
