// Every window on a small screen: each fits the screen's free area, shows
// its controls whole and apart, keeps its buttons in view and opens over the
// main window. CTest runs this binary on an 800 x 600 screen at scale 1, on
// 1200 x 900 at scale 1.5, on 1600 x 1200 at scale 2 (800 x 600 to lay out
// in each time) and with a font 1.5 times larger.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "FakeZepline.h"
#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "app/Translations.h"
#include "engine/Zln.h"
#include "help/About.h"
#include "help/Manual.h"
#include "platform/MessageBox.h"
#include "print/CalibratePrinter.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Options.h"
#include "tests/support/Application.h"
#include "tests/support/FormFit.h"
#include "ui_TallimarkMain.h"

namespace {

struct FormCase {
    const char *name;
    std::function<QDialog *()> form;    // null: the main window itself
    std::vector<const char *> buttons;  // must be whole in view
    testsupport::Overlaps overlaps;     // laid over each other on purpose
};

TfrmTallimarkMain *Main() {
    static TfrmTallimarkMain *main = [] {
        testsupport::Application("app_form_fit_tests");
        // The windows in a catalog's language, where the run names one.
        if (const QString language = qEnvironmentVariable("TALLIMARK_TEST_LANGUAGE"); !language.isEmpty()) {
            EXPECT_TRUE(app::InstallTranslatorsFor(*QCoreApplication::instance(), language)) << language.toStdString();
        }
        fakezln::Reset();
        TfrmTallimarkMain *window = CreateTallimarkWindows();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }();
    return main;
}

const std::vector<FormCase> &Forms() {
    static const std::vector<FormCase> forms = {
        {"MainWindow", nullptr, {"NewRuler", "PrintRuler", "Exit"}, {}},
        {"EntryDialog", [] { return static_cast<QDialog *>(frmScaleRuleEntry); }, {"Ok", "Cancel", "Help"}, {}},
        // The crowded-numbers pictures lie over the right of their group.
        {"Options",
         [] { return static_cast<QDialog *>(frmOptions); },
         {"BtnOK", "btnCancel"},
         {{"RgpLargeText", "Panel1"}}},
        {"CalibratePrinter",
         [] {
             Main()->CalibratePrinterClick();  // never shown: made, then asked for
             return static_cast<QDialog *>(Main()->CalibrateDialog());
         },
         {"Close"},
         {}},
        {"Manual", [] { return static_cast<QDialog *>(frmManual); }, {"Ok"}, {}},
        {"About", [] { return static_cast<QDialog *>(AboutBox); }, {"OKButton"}, {}},
    };
    return forms;
}

// True when the control is wholly inside its window's visible area.
bool WhollyInView(const QWidget *control) {
    QRect visible = control->rect();
    for (const QWidget *w = control; w && !w->isWindow(); w = w->parentWidget()) {
        const QRect inParent = visible.translated(w->pos());
        visible = inParent.intersected(w->parentWidget()->rect());
        if (visible != inParent) return false;
    }
    return true;
}

class FormFit : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormFit, FitsTheScreenWhole) {
    const FormCase &c = GetParam();
    TfrmTallimarkMain *main = Main();
    ASSERT_NE(main, nullptr);
    const QSize screen = main->screen()->availableGeometry().size();
    ASSERT_LE(screen.width(), 800) << "this test wants a small screen";
    QWidget *window = main;
    if (c.form) {
        // The calibration dialog is made by the menu item that opens it.
        if (std::string(c.name) == "CalibratePrinter") {
            QTimer::singleShot(0, [] {
                if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget())) open->hide();
            });
        }
        QDialog *dialog = c.form();
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        window = dialog;
    }
    QCoreApplication::processEvents();
    for (const std::string &problem : testsupport::FitProblems(window, c.overlaps)) ADD_FAILURE() << problem;
    for (const char *name : c.buttons) {
        auto *button = window->findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible() && WhollyInView(button)) << name << " is not wholly in view";
    }
    if (window != main) {
        // Over the main window: its centre is the window's, unless the
        // screen's edge moved it.
        const QPoint off = window->frameGeometry().center() - main->frameGeometry().center();
        const QRect free = main->screen()->availableGeometry();
        const bool atEdge =
            window->frameGeometry().left() == free.left() || window->frameGeometry().right() == free.right() ||
            window->frameGeometry().top() == free.top() || window->frameGeometry().bottom() == free.bottom();
        EXPECT_TRUE(off.manhattanLength() <= 2 || atEdge) << "opened away from the main window";
        window->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, FormFit, ::testing::ValuesIn(Forms()),
                         [](const auto &info) { return std::string(info.param.name); });

// The boxes the program shows fit too, and open over the window they belong to.
TEST(MessageBoxFit, FitsAndOpensOverItsWindow) {
    TfrmTallimarkMain *main = Main();
    QApplication::setActiveWindow(main);
    std::vector<std::string> problems;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        seen = true;
        problems = testsupport::FitProblems(box);
        const QPoint off = box->frameGeometry().center() - main->frameGeometry().center();
        if (off.manhattanLength() > 2) problems.push_back("the box opened away from the main window");
        box->accept();
    });
    platform::ShowMessage(
        {"Tallimark", "Maximum Scale is 1:2500", platform::MsgIcon::Question, platform::MsgButtons::Ok});
    EXPECT_TRUE(seen);
    for (const std::string &problem : problems) ADD_FAILURE() << problem;
}

// The main window keeps its buttons and a piece of view however small it is made.
TEST(MainWindowMinimum, KeepsItsButtons) {
    TfrmTallimarkMain *main = Main();
    const QSize before = main->size();
    main->resize(228, 150);
    QCoreApplication::processEvents();
    for (const char *name : {"NewRuler", "PrintRuler", "Exit"}) {
        auto *button = main->findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(WhollyInView(button)) << name;
    }
    EXPECT_GE(main->ui->ZLNPanel->width(), 200);
    main->resize(before);
}

}  // namespace

namespace {

// Tab goes through each window in the order its controls stand on the
// screen, and back to the first.
struct TabCase {
    const char *name;
    std::function<QWidget *()> window;
    std::vector<const char *> chain;
};

class TabOrder : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabOrder, FollowsTheScreen) {
    const TabCase &c = GetParam();
    Main();
    QWidget *window = c.window();
    ASSERT_NE(window, nullptr);
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto *first = window->findChild<QWidget *>(QString::fromLatin1(c.chain.front()));
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::TabFocusReason);
    std::vector<std::string> seen{c.chain.front()};
    for (std::size_t i = 0; i < c.chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    }
    std::vector<std::string> expected(c.chain.begin(), c.chain.end());
    expected.push_back(c.chain.front());
    EXPECT_EQ(seen, expected);
    if (window != Main()) window->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TabOrder,
    ::testing::Values(
        TabCase{"MainWindow", [] { return static_cast<QWidget *>(Main()); }, {"NewRuler", "PrintRuler", "Exit"}},
        TabCase{"EntryDialog",
                [] { return static_cast<QWidget *>(frmScaleRuleEntry); },
                {"Edit_Dimension", "Edit_Actual", "Edit_Comment", "Ok", "Cancel", "Help"}},
        TabCase{"Options",
                [] { return static_cast<QWidget *>(frmOptions); },
                {"RgpPrinterWarning_0", "RgpLargeText_0", "RgpImperialOutput_1", "RgpPaper_0", "btnCancel", "BtnOK"}},
        TabCase{"CalibratePrinter",
                [] { return static_cast<QWidget *>(Main()->CalibrateDialog()); },
                {"PrintTestSheet", "ChoosePrinter", "Edit_Along", "Edit_Across", "Close"}},
        TabCase{"About",
                [] { return static_cast<QWidget *>(AboutBox); },
                {"OKButton", "EMail", "WebSite", "WebSiteTallimark", "WebSiteTegulor"}}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
