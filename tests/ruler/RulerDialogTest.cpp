// The entry dialog as a user meets it, on the offscreen platform.
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "FakeZepline.h"
#include "RulerTestSupport.h"
#if __has_include("help/Manual.h")
#include "help/Manual.h"
#endif

namespace {

class RulerDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rulertest::App();
        if (!g_config) g_config = new TConfig();
        if (!g_zln) g_zln = new HOLV::ZLN(0, 0, "");
    }
    void SetUp() override {
        fakezln::Reset();
        platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
        dialog = std::make_unique<TfrmScaleRuleEntry>();
    }
    void TearDown() override {
        dialog.reset();
        platform::SetMessageHook({});
    }
    QGroupBox *Group() const { return dialog->ui->Radio_ImperialScale; }
    std::unique_ptr<TfrmScaleRuleEntry> dialog;
};

TEST_F(RulerDialog, FormAsDesigned) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tallimark Entry"));
    EXPECT_EQ(dialog->size(), QSize(722, 287));
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(Group()->isHidden());
    EXPECT_EQ(dialog->ImperialItemIndex(), 0);
    EXPECT_FALSE(dialog->ui->Image1->pixmap().isNull());
    // One ampersand shown: "&&" is the toolkit's escape for a literal "&".
    EXPECT_EQ(dialog->ui->Radio_FtInches->text(), QStringLiteral("ft && inches"));

    // Tab order: the three edits, Ok, Cancel, the choice, Help.
    const std::vector<QWidget *> order = {dialog->ui->Edit_Dimension, dialog->ui->Edit_Actual,
                                          dialog->ui->Edit_Comment,   dialog->ui->Ok,
                                          dialog->ui->Cancel,         dialog->ui->Radio_FtInches};
    auto nextTabStop = [](QWidget *w) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << order[i]->objectName().toStdString();
    EXPECT_EQ(nextTabStop(dialog->ui->Radio_DecimalFt), dialog->ui->Help);
}

struct MarkCase {
    const char *name;
    bool inDimension;
    const char *typed;
    const char *mark;
};

class RulerDialogMarks : public RulerDialog, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(RulerDialogMarks, GroupFollowsTheMarks) {
    const MarkCase &c = GetParam();
    dialog->show();
    QLineEdit *edit = c.inDimension ? dialog->ui->Edit_Dimension : dialog->ui->Edit_Actual;
    EXPECT_FALSE(Group()->isVisible());
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    EXPECT_FALSE(Group()->isVisible());
    QTest::keyClicks(edit, QString::fromLatin1(c.mark));
    EXPECT_TRUE(Group()->isVisible());
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(Group()->isVisible());
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(Marks, RulerDialogMarks,
                         ::testing::Values(MarkCase{"ApostropheInDimension", true, "19", "'"},
                                           MarkCase{"QuoteInDimension", true, "19", "\""},
                                           MarkCase{"ApostropheInActual", false, "1", "'"},
                                           MarkCase{"QuoteInActual", false, "1.5", "\""}),
                         [](const ::testing::TestParamInfo<MarkCase> &info) { return std::string(info.param.name); });

TEST_F(RulerDialog, MetricWhateverTheChoiceOnceTheMarkIsGone) {
    dialog->show();
    QTest::keyClicks(dialog->ui->Edit_Dimension, QStringLiteral("10'"));
    dialog->SetImperialItemIndex(1);
    QTest::keyClick(dialog->ui->Edit_Dimension, Qt::Key_Backspace);
    dialog->DrawRuler(1.0, 100.0);
    EXPECT_EQ(dialog->ImperialMode, 0);
    EXPECT_EQ(dialog->ImperialItemIndex(), 1);  // the choice itself is kept
    dialog->hide();
}

TEST_F(RulerDialog, ShowingAgainMatchesTheGroupToTheKeptTexts) {
    dialog->ui->Edit_Actual->setText(QStringLiteral("1 1/2\""));
    dialog->ui->Radio_ImperialScale->hide();
    dialog->show();
    EXPECT_TRUE(Group()->isVisible());
    EXPECT_TRUE(dialog->ui->Edit_Dimension->hasFocus() || QApplication::focusWidget() == nullptr);
    dialog->hide();
}

TEST_F(RulerDialog, CancelDrawsNothingAndKeepsTheTexts) {
    dialog->show();
    QTest::keyClicks(dialog->ui->Edit_Dimension, QStringLiteral("6000"));
    QTest::keyClicks(dialog->ui->Edit_Actual, QStringLiteral("42.5"));
    QTest::keyClicks(dialog->ui->Edit_Comment, QStringLiteral("Ground floor"));
    QTest::mouseClick(dialog->ui->Cancel, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(fakezln::Count("IMMEDIATE"), 0);
    dialog->show();
    EXPECT_EQ(dialog->ui->Edit_Dimension->text(), QStringLiteral("6000"));
    EXPECT_EQ(dialog->ui->Edit_Actual->text(), QStringLiteral("42.5"));
    EXPECT_EQ(dialog->ui->Edit_Comment->text(), QStringLiteral("Ground floor"));
    dialog->hide();
}

struct OkCase {
    const char *name;
    const char *dimension;
    const char *actual;
    bool closes;
};

class RulerDialogOk : public RulerDialog, public ::testing::WithParamInterface<OkCase> {};

TEST_P(RulerDialogOk, AcceptsOrStaysOpen) {
    const OkCase &c = GetParam();
    dialog->show();
    dialog->ui->Edit_Dimension->setText(QString::fromLatin1(c.dimension));
    dialog->ui->Edit_Actual->setText(QString::fromLatin1(c.actual));
    QTest::mouseClick(dialog->ui->Ok, Qt::LeftButton);
    EXPECT_EQ(!dialog->isVisible(), c.closes);
    const auto sent = fakezln::Immediate();
    if (c.closes) {
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), "%NWP%PS4%ORP");
        EXPECT_EQ(sent.back().rfind("TF`Arial,Italic`CTPA90;SS8;`", 0), 0u);  // the footer closes it
    } else {
        EXPECT_TRUE(sent.empty());
    }
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RulerDialogOk,
    ::testing::Values(OkCase{"ThousandthOfAMillimetre", "2", "0.001", true},
                      OkCase{"BelowAThousandth", "100", "0.0009", false},
                      OkCase{"DimensionBelowAThousandth", "0.0009", "1", false}, OkCase{"Empty", "", "42.5", false},
                      OkCase{"Unreadable", "abc", "42.5", false}, OkCase{"Negative", "-6000", "42.5", false},
                      OkCase{"Typical", "6000", "42.5", true}, OkCase{"FeetAndInches", "19' 6\"", "1 1/2\"", true}),
    [](const ::testing::TestParamInfo<OkCase> &info) { return std::string(info.param.name); });

TEST_F(RulerDialog, RefusedRatioStillSendsTheFooterAndCloses) {
    dialog->show();
    dialog->ui->Edit_Dimension->setText(QStringLiteral("100000"));
    dialog->ui->Edit_Actual->setText(QStringLiteral("10"));
    std::vector<std::string> texts;
    platform::SetMessageHook([&](const platform::MessageRequest &box) {
        texts.push_back(box.text);
        return platform::MsgResult::Ok;
    });
    QTest::mouseClick(dialog->ui->Ok, Qt::LeftButton);
    EXPECT_EQ(texts, std::vector<std::string>{"Maximum Scale is 1:2500"});
    const auto sent = fakezln::Immediate();
    ASSERT_EQ(sent.size(), 5u);  // the footer alone
    EXPECT_EQ(sent[0], "SC1;");
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(RulerDialog, FeetAndInchesFromTypedLengths) {
    dialog->show();
    dialog->ui->Edit_Dimension->setText(QStringLiteral("19' 6\""));
    dialog->ui->Edit_Actual->setText(QStringLiteral("1 1/2\""));
    QTest::mouseClick(dialog->ui->Ok, Qt::LeftButton);
    EXPECT_EQ(dialog->ImperialMode, 1);
    const auto sent = fakezln::Immediate();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "SC1=511.811024;"), sent.end());
}

#if __has_include("help/Manual.h")
TEST_F(RulerDialog, HelpShowsTheManualModally) {
    TfrmManual manual;
    frmManual = &manual;
    bool shownModal = false;
    QTimer::singleShot(0, [&] {
        shownModal = manual.isVisible() && manual.isModal();
        manual.reject();
    });
    dialog->show();
    QTest::mouseClick(dialog->ui->Help, Qt::LeftButton);
    frmManual = nullptr;
    EXPECT_TRUE(shownModal);
    EXPECT_TRUE(dialog->isVisible());  // the entry dialog stays open behind it
    EXPECT_EQ(fakezln::Count("IMMEDIATE"), 0);
    dialog->hide();
}
#endif

}  // namespace
