// Smoke test on the real engine library: the program's start-up brings the
// engine's window into the drawing panel (with no native windows between the
// panel and the main window), keeps it covering the panel, and reads the
// library's version record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "engine/Zln.h"
#include "platform/MessageBox.h"
#include "ui_TallimarkMain.h"
#include "zepline/api/VersionInfo.h"

namespace {

TEST(RealEngine, WindowInThePanelAndVersionRead) {
    std::vector<std::string> messages;
    platform::SetMessageHook([&](const platform::MessageRequest &r) {
        messages.push_back(r.text);
        return platform::MsgResult::Ok;
    });
    std::unique_ptr<TfrmTallimarkMain> main(CreateTallimarkWindows());
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // No engine command of the start-up or the first ruler was refused.
    EXPECT_TRUE(messages.empty()) << messages.front();

    ASSERT_NE(g_zln, nullptr);
    EXPECT_EQ(g_zln->MajorVersion, static_cast<uint32_t>(ZEPLINE_VERSION_MAJOR));
    EXPECT_EQ(g_zln->MinorVersion, static_cast<uint32_t>(ZEPLINE_VERSION_MINOR));
    EXPECT_EQ(g_zln->BuildNumber, static_cast<uint32_t>(ZEPLINE_VERSION_PATCH));
    EXPECT_EQ(g_zln->RevisionNumber, static_cast<uint32_t>(ZEPLINE_VERSION_BUILD));

    QWidget *engine = QWidget::find(static_cast<WId>(g_zln->ChildWindow));
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(main->ui->ZLNPanel->isAncestorOf(engine));
    // The panel has a native window for the engine's, but its ancestors up
    // to the main window do not: each one would cost the first frame.
    for (QWidget *w = main->ui->ZLNPanel->parentWidget(); w && w != main.get(); w = w->parentWidget())
        EXPECT_FALSE(w->testAttribute(Qt::WA_NativeWindow)) << w->metaObject()->className();
    for (QSize size : {QSize(1000, 800), QSize(640, 480)}) {
        main->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(QRect(engine->mapTo(main->ui->ZLNPanel, QPoint(0, 0)), engine->size()),
                  QRect(QPoint(0, 0), main->ui->ZLNPanel->size()));
    }
    // By keyboard alone: Tab goes from the buttons on into the view, whose
    // keys zoom, and on round to the first button.
    main->resize(1000, 800);
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    main->ui->NewRuler->setFocus(Qt::TabFocusReason);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"PrintRuler", "Exit", "zeplineCanvas", "NewRuler"}));
    main->ShutDownEngine();
    platform::SetMessageHook({});
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
