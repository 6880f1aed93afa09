// The main window by keyboard alone: the menus' shortcuts, the buttons' and
// the menu bar's Alt keys, driven with Qt Test on the recording engine.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "FakeZepline.h"
#include "app/TallimarkMain.h"
#include "app/Startup.h"
#include "engine/Zln.h"
#include "platform/MessageBox.h"
#include "tests/support/Application.h"
#include "ui_TallimarkMain.h"

namespace {

// Gives each test a fresh main window and engine connection. The parameterised suites below derive
// from it and differ only in how they tell that a key arrived: a signal spy on an action or
// button, or the popup that opened.
class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Application("app_keyboard_tests");
        fakezln::Reset();
        // Answers every message with Ok at once, since a real box would wait for a click that
        // never comes.
        platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
        main.reset(CreateMainWindow());
        // What the keys reach is counted, not done: Exit would end the test,
        // the others open modal dialogs.
        for (QAction *action : main->findChildren<QAction *>())
            QObject::disconnect(action, nullptr, main.get(), nullptr);
        // Only connections whose receiver is the window are dropped. Qt's own links between menus
        // and actions stay, and the tests' spies are attached later, so the signals can still be
        // counted.
        for (QPushButton *button : main->findChildren<QPushButton *>())
            QObject::disconnect(button, nullptr, main.get(), nullptr);
        main->show();
        QApplication::setActiveWindow(main.get());
        // Qt matches shortcuts against the active window, so a key sent earlier could be lost. A
        // failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    void TearDown() override {
        // A MenuKey test ends with its menu still open; it is closed before the window that owns
        // it goes.
        if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
        // The window goes first, while its engine connection still exists. The pointer is then
        // cleared so that the next test does not meet a deleted object.
        main.reset();
        delete g_zln;
        g_zln = nullptr;
        platform::SetMessageHook({});
    }
    std::unique_ptr<TfrmTallimarkMain> main;
};

// The name becomes the test's suffix, so it must be unique within its suite and hold only letters,
// digits or underscores: F1 runs as Menus/Shortcut.ReachesItsAction/F1. In MenuKey the target is
// the object name of a menu.
struct KeyCase {
    const char *name;
    const char *target;  // the action or button the key reaches
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class Shortcut : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Shortcut, ReachesItsAction) {
    const KeyCase &c = GetParam();
    auto *action = main->findChild<QAction *>(c.target);
    ASSERT_NE(action, nullptr);
    QSignalSpy triggered(action, &QAction::triggered);
    // The key goes to the window, not the action, so Qt's shortcut lookup is tested too. Two
    // actions sharing a key would be ambiguous, and the count would stay 0.
    QTest::keyClick(main.get(), c.key, c.modifiers);
    EXPECT_EQ(triggered.count(), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Menus, Shortcut,
                         ::testing::Values(KeyCase{"CtrlN", "NewRuler1", Qt::Key_N, Qt::ControlModifier},
                                           KeyCase{"CtrlP", "PrintRuler1", Qt::Key_P, Qt::ControlModifier},
                                           KeyCase{"CtrlQ", "Exit1", Qt::Key_Q, Qt::ControlModifier},
                                           KeyCase{"F1", "Manual", Qt::Key_F1, Qt::NoModifier}),
                         [](const auto &info) { return std::string(info.param.name); });

class Mnemonic : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Mnemonic, PressesItsButton) {
    const KeyCase &c = GetParam();
    auto *button = main->findChild<QPushButton *>(c.target);
    ASSERT_NE(button, nullptr);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(main.get(), c.key, c.modifiers);
    // A button pressed by its key shows itself down for a moment first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() > 0; }, 2000)) << c.name;
    // The wait ends at the first click or after two seconds; this tells a single click from none
    // or a repeat.
    EXPECT_EQ(clicked.count(), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Buttons, Mnemonic,
                         ::testing::Values(KeyCase{"AltN", "NewRuler", Qt::Key_N, Qt::AltModifier},
                                           KeyCase{"AltP", "PrintRuler", Qt::Key_P, Qt::AltModifier},
                                           KeyCase{"AltX", "Exit", Qt::Key_X, Qt::AltModifier}),
                         [](const auto &info) { return std::string(info.param.name); });

class MenuKey : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MenuKey, OpensItsMenu) {
    const KeyCase &c = GetParam();
    QTest::keyClick(main.get(), c.key, c.modifiers);
    // The menu bar opens its menu within the key event, so no wait is needed.
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << c.name;
    EXPECT_EQ(popup->objectName(), c.target);
}

// These letters must differ from the buttons' N, P and X: with an ambiguous key Qt only focuses a
// button instead of pressing it.
INSTANTIATE_TEST_SUITE_P(MenuBar, MenuKey,
                         ::testing::Values(KeyCase{"AltF", "File1", Qt::Key_F, Qt::AltModifier},
                                           KeyCase{"AltT", "Tools1", Qt::Key_T, Qt::AltModifier},
                                           KeyCase{"AltH", "Help", Qt::Key_H, Qt::AltModifier}),
                         [](const auto &info) { return std::string(info.param.name); });

// In an open menu its items' own letters choose them.
TEST_F(KeyboardTest, ItemLetterInAnOpenMenu) {
    QSignalSpy triggered(main->ui->Options1, &QAction::triggered);
    QTest::keyClick(main.get(), Qt::Key_T, Qt::AltModifier);
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // Sent to the popup without Alt, because an open menu handles plain letters itself.
    QTest::keyClick(popup, Qt::Key_O);
    EXPECT_EQ(triggered.count(), 1);
}

}  // namespace
