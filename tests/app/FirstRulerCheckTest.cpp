// The unattended start check must tell a drawn ruler from a window that came
// up without one; an install check that passes on an empty view proves nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

#include "app/FirstRulerCheck.h"
#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "engine/Zln.h"

namespace {

TEST(FirstRulerCheck, SeesTheFirstRulerAndNotAnEmptyPage) {
    std::unique_ptr<TfrmTallimarkMain> main(CreateTallimarkWindows());
    EXPECT_FALSE(app::firstruler::RulerShown(main.get())) << "not shown yet";
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(app::firstruler::RulerShown(main.get()));

    ASSERT_NE(g_zln->ExecImmediate("%NWP"), 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(app::firstruler::RulerShown(main.get())) << "an empty page is no ruler";
    main->ShutDownEngine();
}

TEST(FirstRulerCheck, RequestedOnlyByANonEmptyNonZeroValue) {
    struct Row {
        const char *value;  // nullptr: unset
        bool requested;
    };
    for (const Row &row : {Row{nullptr, false}, Row{"", false}, Row{"0", false}, Row{"1", true}, Row{"yes", true}}) {
        if (row.value)
            qputenv(app::firstruler::kVariable, row.value);
        else
            qunsetenv(app::firstruler::kVariable);
        EXPECT_EQ(app::firstruler::Requested(), row.requested) << (row.value ? row.value : "(unset)");
    }
    qunsetenv(app::firstruler::kVariable);
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
