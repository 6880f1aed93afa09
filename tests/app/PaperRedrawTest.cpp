// A new paper chosen in Options redraws the ruler on screen at once, from the
// last entries; Options closed without a new paper sends nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "FakeZepline.h"
#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "engine/Zln.h"
#include "help/About.h"
#include "help/Manual.h"
#include "platform/AppPath.h"
#include "platform/MessageBox.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"
#include "settings/Options.h"

namespace {

class PaperRedraw : public ::testing::Test {
protected:
    void SetUp() override {
        std::remove(platform::SettingsFilePath().c_str());
        fakezln::Reset();
        platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
        main.reset(CreateTallimarkWindows());
        g_config->Paper = settings::PaperSize::A4;
        main->show();
    }
    void TearDown() override {
        main.reset();
        // The window leaves the connection to the program's end; each test makes its own.
        delete g_zln;
        g_zln = nullptr;
        frmScaleRuleEntry = nullptr;
        AboutBox = nullptr;
        frmManual = nullptr;
        frmOptions = nullptr;
        platform::SetMessageHook({});
        std::remove(platform::SettingsFilePath().c_str());
    }

    // Opens Options from the menu's handler, picks a paper and leaves by a button.
    std::vector<std::string> ChooseInOptions(int paperIndex, const char *button) {
        const std::size_t before = fakezln::Immediate().size();
        QTimer::singleShot(0, frmOptions, [=] {
            frmOptions->RgpPaper.SetItemIndex(paperIndex);
            frmOptions->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        });
        main->Options1Click();
        const std::vector<std::string> all = fakezln::Immediate();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    static bool Has(const std::vector<std::string> &sent, const std::string &text) {
        return std::find(sent.begin(), sent.end(), text) != sent.end();
    }

    std::unique_ptr<TfrmTallimarkMain> main;
};

TEST_F(PaperRedraw, NewPaperRedrawsTheLastRulerOnIt) {
    // A ruler as "Ok" in the entry dialog draws it: 6000 measured as 42.5.
    frmScaleRuleEntry->findChild<QLineEdit *>(QStringLiteral("Edit_Comment"))->setText(QStringLiteral("Plan"));
    frmScaleRuleEntry->DrawRuler(42.5, 6000);
    frmScaleRuleEntry->DrawFooter();
    // Typed afterwards but never confirmed: not part of the last ruler.
    frmScaleRuleEntry->findChild<QLineEdit *>(QStringLiteral("Edit_Comment"))->setText(QStringLiteral("Draft"));

    const std::vector<std::string> sent = ChooseInOptions(1, "BtnOK");
    EXPECT_EQ(g_config->Paper, settings::PaperSize::Letter);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "%NWP%PSLETTER%ORP");
    EXPECT_TRUE(Has(sent, "SC1=141.176471;"));
    EXPECT_TRUE(Has(sent, "LC45;136.41;M"));
    EXPECT_TRUE(Has(sent, "TPTCSS12;A90;`Scale 1=141.18`"));
    EXPECT_TRUE(Has(sent, "TPTCSS12;A90;`Plan`"));
    EXPECT_FALSE(Has(sent, "TPTCSS12;A90;`Draft`"));
    EXPECT_TRUE(Has(sent, "LC150;141.11;M"));  // the footer too
}

TEST_F(PaperRedraw, WithoutARulerOfItsOwnTheStartUpRulerIsRedrawn) {
    const std::vector<std::string> sent = ChooseInOptions(3, "BtnOK");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "%NWP%PS3%ORP");
    EXPECT_TRUE(Has(sent, "SC1=100.000000;"));
    EXPECT_TRUE(Has(sent, "TPTCSS12;A90;`Scale 1=100`"));
}

TEST_F(PaperRedraw, SamePaperOrCancelSendsNothing) {
    EXPECT_TRUE(ChooseInOptions(0, "BtnOK").empty());
    EXPECT_TRUE(ChooseInOptions(2, "btnCancel").empty());
    EXPECT_EQ(g_config->Paper, settings::PaperSize::A4);
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
