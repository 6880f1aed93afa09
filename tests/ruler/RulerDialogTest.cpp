// The entry dialog as a user meets it, on the offscreen platform.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "FakeZepline.h"
#include "common/ErrorColour.h"
#include "RulerTestSupport.h"

namespace {

// One engine connection and one configuration serve all the tests here, while the dialog is made
// new for each. What a test changes in g_config therefore stays for the next one unless the test
// puts it back.
class RulerDialog : public ::testing::Test {
protected:
    // GoogleTest calls this once for the fixture's suite and again for each suite derived from it.
    // The null checks keep the first pair of objects, so later suites go on with the same g_zln
    // and g_config.
    static void SetUpTestSuite() {
        rulertest::App();
        if (!g_config) g_config = new TConfig();
        if (!g_zln) g_zln = new HOLV::ZLN(0, 0, "");
    }
    // The record of sent commands is emptied and the message hook set before the dialog is made,
    // so even a message raised during construction gets its Ok without a user.
    void SetUp() override {
        fakezln::Reset();
        platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
        dialog = std::make_unique<TfrmScaleRuleEntry>(g_zln, g_config);
    }
    // The dialog goes first, while a hook is still in place to answer it. The empty hook then also
    // clears one that a test set in place of the fixture's.
    void TearDown() override {
        dialog.reset();
        platform::SetMessageHook({});
    }
    // The box round the imperial choice. Whether it shows is how the tests tell that the dialog
    // takes the typed lengths as feet or inches.
    QGroupBox *Group() const { return dialog->ui->Radio_ImperialScale; }
    std::unique_ptr<TfrmScaleRuleEntry> dialog;
};

TEST_F(RulerDialog, FormAsDesigned) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tallimark Entry"));
    // Grown by the two lines that say what the lengths read as.
    EXPECT_EQ(dialog->size(), QSize(722, 311));
    // CustomizeWindowHint turns off the title bar's default buttons, so the hints have to be named
    // one by one. Here the title stays, and close, minimise and maximise are absent.
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // isHidden() reads the box's own state. isVisible() would be false for any control of a dialog
    // not yet shown, and so would prove nothing here.
    EXPECT_TRUE(Group()->isHidden());
    EXPECT_EQ(dialog->ImperialItemIndex(), 0);
    // The example picture is drawn when the dialog first paints.
    dialog->grab();
    // grab() renders the dialog into a pixmap and so runs its painting without showing it. Without
    // that call the picture would still be null at this point.
    EXPECT_FALSE(dialog->ui->Image1->pixmap().isNull());
    // One ampersand shown: "&&" is the toolkit's escape for a literal "&".
    EXPECT_EQ(dialog->ui->Radio_FtInches->text(), QStringLiteral("ft && inches"));
    // Being the default button is what lets Return in an edit press Ok, which RulerDialogReturn
    // relies on.
    EXPECT_TRUE(dialog->ui->Ok->isDefault());
}

// Tab goes through the controls in the order they stand on screen: the
// three edits, the imperial choice when it shows, then Ok, Cancel, Help.
struct TabCase {
    const char *name;
    const char *dimension;
    // Object names of the controls in the order Tab should reach them, starting with the one that
    // has the focus when the dialog opens.
    std::vector<const char *> order;
};

class RulerDialogTab : public RulerDialog, public ::testing::WithParamInterface<TabCase> {};

// Walks once round the dialog with real key presses and compares the names met on the way with the
// expected order.
TEST_P(RulerDialogTab, VisitsTheControlsAsTheyStand) {
    const TabCase &c = GetParam();
    // Set before the dialog shows, as this text decides whether the imperial choice is among the
    // stops: "6000" leaves it out, "19'" brings it in.
    dialog->ui->Edit_Dimension->setText(QString::fromLatin1(c.dimension));
    dialog->show();
    // A window becomes active some time after show(), and until then focusWidget() can be null.
    // The wait has to succeed before the focus is read or keys are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    ASSERT_EQ(QApplication::focusWidget(), dialog->ui->Edit_Dimension);
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < c.order.size(); ++i) {
        // The name is noted before Tab is pressed, so as many presses as there are names end on
        // the first control again: six for Metric, seven for Imperial.
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The expected names are turned into std::string so that their characters are compared, not
    // the addresses of the literals.
    EXPECT_EQ(visited, std::vector<std::string>(c.order.begin(), c.order.end()));
    // and round to the first again
    EXPECT_EQ(QApplication::focusWidget(), dialog->ui->Edit_Dimension);
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Order, RulerDialogTab,
    ::testing::Values(
        TabCase{"Metric", "6000", {"Edit_Dimension", "Edit_Actual", "Edit_Comment", "Ok", "Cancel", "Help"}},
        TabCase{"Imperial",
                "19'",
                {"Edit_Dimension", "Edit_Actual", "Edit_Comment", "Radio_FtInches", "Ok", "Cancel", "Help"}}),
    [](const ::testing::TestParamInfo<TabCase> &info) { return std::string(info.param.name); });

// What the typed lengths read as, shown under them as the user types, and
// the scale Ok will draw from them.
struct ReadingCase {
    const char *name;
    const char16_t *dimension, *actual;
    // Item 0 gives feet and inches, item 1 decimal feet, as the DecimalFeet case shows with its
    // "(Decimal ft)".
    int imperialItem;  // the imperial choice, when it shows
    // Goes into ImperialRulerOutput. For the same 8' on 2", wording 1 reads 1/4" = 1' and wording
    // 3 reads 1:48.00 (Imperial).
    int wording;       // the caption wording of the options
    const char16_t *dimensionReads, *actualReads, *scale;
    // False is checked as strictly as true: a label that is not wrong must not have the error
    // colour.
    bool dimensionWrong, actualWrong, scaleWrong;  // written in the error colour
};

class RulerDialogReadings : public RulerDialog, public ::testing::WithParamInterface<ReadingCase> {};

// Chooses the options first, types both lengths, then compares the three reading labels in text
// and colour.
TEST_P(RulerDialogReadings, TypingShowsWhatIsRead) {
    const ReadingCase &c = GetParam();
    // Kept to be put back after the typing, because g_config outlives this test and the wording
    // would otherwise leak into later ones.
    const int32_t wording = g_config->ImperialRulerOutput;
    g_config->ImperialRulerOutput = c.wording;
    dialog->SetImperialItemIndex(c.imperialItem);
    dialog->show();
    // Typed key by key; what has no key is pasted.
    auto enter = [](QLineEdit *edit, const QString &text) {
        for (QChar ch : text) {
            // ASCII characters go in as key presses. Others, such as the prime U+2032, are
            // inserted at the cursor, which still changes the text and so updates the readings.
            if (ch.unicode() < 0x80)
                QTest::keyClick(edit, ch.toLatin1());
            else
                edit->insert(ch);
        }
    };
    enter(dialog->ui->Edit_Dimension, QString::fromUtf16(c.dimension));
    enter(dialog->ui->Edit_Actual, QString::fromUtf16(c.actual));
    // The labels were written while the text was typed, so the wording can go back before they are
    // checked.
    g_config->ImperialRulerOutput = wording;

    // Worked out from the dialog's own palette, so the comparison holds whatever colours the
    // platform starts with.
    const QColor error = common::ErrorColour(dialog->palette());
    auto shown = [&](QLabel *label, const char16_t *text, bool wrong) {
        EXPECT_EQ(label->text().toStdString(), QString::fromUtf16(text).toStdString())
            << label->objectName().toStdString();
        // Compares two truth values, so the check fails both when the error colour is missing and
        // when it is there without cause.
        EXPECT_EQ(label->palette().color(QPalette::WindowText) == error, wrong) << label->objectName().toStdString();
    };
    shown(dialog->ui->Read_Dimension, c.dimensionReads, c.dimensionWrong);
    shown(dialog->ui->Read_Actual, c.actualReads, c.actualWrong);
    shown(dialog->ui->Read_Scale, c.scale, c.scaleWrong);
    EXPECT_EQ(fakezln::Count("IMMEDIATE"), 0);  // typing draws nothing
    dialog->hide();
}

// The scale is dimension over actual: 6000 / 42.5 = 141.18. Imperial ones are inches to the foot:
// 6' on 1" is 1:72, and 12 / 72 inch is 5.33 thirty-seconds, shown as 5/32". A partly read entry
// still counts with the number in front: "6 furlongs" gives 6 / 42.5 = 0.14, and "4,25" gives 6000
// / 4 = 1500. The limit is 2500 for metric and 762 for imperial, where 100' on 1" is 1200. With a
// length empty or below 0.001 mm, no scale shows.
INSTANTIATE_TEST_SUITE_P(
    Typed, RulerDialogReadings,
    ::testing::Values(ReadingCase{"Metric", u"6000", u"42.5", 0, 1, u"= 6000 mm", u"= 42.5 mm", u"Scale 1:141.18",
                                  false, false, false},
                      ReadingCase{"MetricUnits", u"6m", u"4.25cm", 0, 1, u"= 6000 mm", u"= 42.5 mm", u"Scale 1:141.18",
                                  false, false, false},
                      ReadingCase{"FeetAndInches", u"19' 6\"", u"1 1/2\"", 0, 1, u"= 5943.6 mm (19' 6\")",
                                  u"= 38.1 mm (1 1/2\")", u"Scale 1/16\" = 1'", false, false, false},
                      ReadingCase{"QuarterInchToTheFoot", u"8'", u"2\"", 0, 1, u"= 2438.4 mm (8')", u"= 50.8 mm (2\")",
                                  u"Scale 1/4\" = 1'", false, false, false},
                      ReadingCase{"StandardRatioWording", u"8'", u"2\"", 0, 3, u"= 2438.4 mm (8')", u"= 50.8 mm (2\")",
                                  u"Scale 1:48.00 (Imperial)", false, false, false},
                      ReadingCase{"DecimalFeet", u"10'", u"1\"", 1, 1, u"= 3048 mm (10')", u"= 25.4 mm (1\")",
                                  u"Scale 1\" = 10' (Decimal ft)", false, false, false},
                      ReadingCase{"PastedPrimes", u"6\u2032", u"1\u2033", 0, 1, u"= 1828.8 mm (6')", u"= 25.4 mm (1\")",
                                  u"Scale 5/32\" = 1'", false, false, false},
                      ReadingCase{"UnknownUnit", u"6 furlongs", u"42.5", 0, 1, u"not read: \"furlongs\"", u"= 42.5 mm",
                                  u"Scale 1:0.14", true, false, false},
                      ReadingCase{"DecimalComma", u"6000", u"4,25", 0, 1, u"= 6000 mm", u"not read: \",25\"",
                                  u"Scale 1:1500", false, true, false},
                      ReadingCase{"BeyondTheLargest", u"100000", u"10", 0, 1, u"= 100000 mm", u"= 10 mm",
                                  u"Beyond 1:2500: will be refused", false, false, true},
                      ReadingCase{"ImperialBeyondTheLargest", u"100'", u"1\"", 0, 1, u"= 30480 mm (100')",
                                  u"= 25.4 mm (1\")", u"Beyond 1:762: will be refused", false, false, true},
                      ReadingCase{"TooShort", u"0", u"1", 0, 1, u"= 0 mm: below 0.001 mm", u"= 1 mm", u"", true, false,
                                  false},
                      ReadingCase{"NothingTyped", u"", u"42.5", 0, 1, u"", u"= 42.5 mm", u"", false, false, false}),
    [](const ::testing::TestParamInfo<ReadingCase> &info) { return std::string(info.param.name); });

// Return in any edit presses Ok, the default button: it draws and closes
// when both lengths are read, and leaves the dialog open when one is not.
struct ReturnCase {
    const char *name;
    const char *dimension, *actual;
    bool closes;
};

class RulerDialogReturn : public RulerDialog, public ::testing::WithParamInterface<ReturnCase> {};

// Uses one dialog three times over, with Return pressed in a different edit each time, so it also
// shows that the dialog can be opened again after closing.
TEST_P(RulerDialogReturn, PressesOk) {
    const ReturnCase &c = GetParam();
    for (QLineEdit *edit : {dialog->ui->Edit_Dimension, dialog->ui->Edit_Actual, dialog->ui->Edit_Comment}) {
        // Emptied on each round, or the commands from the previous edit would count for this one.
        fakezln::Reset();
        dialog->show();
        dialog->ui->Edit_Dimension->setText(QString::fromLatin1(c.dimension));
        dialog->ui->Edit_Actual->setText(QString::fromLatin1(c.actual));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(!dialog->isVisible(), c.closes) << edit->objectName().toStdString();
        const auto sent = fakezln::Immediate();
        if (c.closes) {
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            // An ASSERT, because front() on an empty list is undefined. The command checked is the
            // one that opens a ruler, so more than the footer was sent.
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ(sent.front(), "%NWP%PS4%ORP");
        } else {
            EXPECT_TRUE(sent.empty());
        }
        // Puts the dialog away in the case where it stayed open, so that the next round starts
        // from a hidden one. After an accepted entry it is already hidden.
        dialog->hide();
    }
}

// In the Empty case the dimension is readable and only the actual length is missing: one unread
// length is enough to keep the dialog open.
INSTANTIATE_TEST_SUITE_P(Entries, RulerDialogReturn,
                         ::testing::Values(ReturnCase{"Typical", "6000", "42.5", true},
                                           ReturnCase{"Empty", "6000", "", false}),
                         [](const ::testing::TestParamInfo<ReturnCase> &info) { return std::string(info.param.name); });

struct MarkCase {
    const char *name;
    bool inDimension;
    const char *typed;
    // A single character in UTF-8, so that one Backspace takes it out again.
    const char *mark;
};

class RulerDialogMarks : public RulerDialog, public ::testing::WithParamInterface<MarkCase> {};

// Follows the box through a whole change: hidden with digits alone, shown as soon as the mark is
// in, hidden again when the mark is deleted. No Ok or redraw is needed in between.
TEST_P(RulerDialogMarks, GroupFollowsTheMarks) {
    const MarkCase &c = GetParam();
    dialog->show();
    QLineEdit *edit = c.inDimension ? dialog->ui->Edit_Dimension : dialog->ui->Edit_Actual;
    EXPECT_FALSE(Group()->isVisible());
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    EXPECT_FALSE(Group()->isVisible());
    edit->insert(QString::fromUtf8(c.mark));  // typed or pasted at the cursor
    EXPECT_TRUE(Group()->isVisible());
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(Group()->isVisible());
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(Marks, RulerDialogMarks,
                         ::testing::Values(MarkCase{"ApostropheInDimension", true, "19", "'"},
                                           MarkCase{"QuoteInDimension", true, "19", "\""},
                                           MarkCase{"ApostropheInActual", false, "1", "'"},
                                           MarkCase{"QuoteInActual", false, "1.5", "\""},
                                           // Pasted from drawings and word processors: read as feet and
                                           // inches, so they make a feet ruler too.
                                           MarkCase{"PrimeInDimension", true, "6", "\u2032"},
                                           MarkCase{"DoublePrimeInActual", false, "1", "\u2033"},
                                           MarkCase{"CurlyQuoteInActual", false, "1", "\u201D"}),
                         [](const ::testing::TestParamInfo<MarkCase> &info) { return std::string(info.param.name); });

// The text becomes "10" again after the choice was set to decimal feet. The mode of a drawn ruler
// must follow the marks in the entries, and the stored choice counts only while there is a mark.
TEST_F(RulerDialog, MetricWhateverTheChoiceOnceTheMarkIsGone) {
    dialog->show();
    QTest::keyClicks(dialog->ui->Edit_Dimension, QStringLiteral("10'"));
    dialog->SetImperialItemIndex(1);
    QTest::keyClick(dialog->ui->Edit_Dimension, Qt::Key_Backspace);
    // Draws directly with a given scale, without Ok, so that ImperialMode is worked out from the
    // entries as they now stand.
    dialog->DrawRuler(1.0, 100.0);
    EXPECT_EQ(dialog->ImperialMode, 0);
    EXPECT_EQ(dialog->ImperialItemIndex(), 1);  // the choice itself is kept
    dialog->hide();
}

TEST_F(RulerDialog, ShowingAgainMatchesTheGroupToTheKeptTexts) {
    dialog->ui->Edit_Actual->setText(QStringLiteral("1 1/2\""));
    // Hides the box against what the text calls for, so that only show() itself can bring it back
    // by looking at the kept text again.
    dialog->ui->Radio_ImperialScale->hide();
    dialog->show();
    EXPECT_TRUE(Group()->isVisible());
    // There is no wait for activation here, so the application may have no focus widget yet.
    // Either that or focus in the first edit is accepted.
    EXPECT_TRUE(dialog->ui->Edit_Dimension->hasFocus() || QApplication::focusWidget() == nullptr);
    dialog->hide();
}

// The same dialog object is shown a second time, so the texts must survive both the cancelling and
// the new show().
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

// Takes the mouse path to Ok. An accepted entry must close the dialog and send a whole ruler, from
// its opening command to the footer; a refused one must send nothing at all.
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
        // rfind() from position 0 finds the text only at the very start, so this is a test of how
        // the last command begins, whatever follows.
        EXPECT_EQ(sent.back().rfind("TF`Arial,Italic`CTPA90;SS8;`", 0), 0u);  // the footer closes it
    } else {
        EXPECT_TRUE(sent.empty());
    }
    dialog->hide();
}

// The smallest length accepted is 0.001 mm, tried from both sides and in both fields. The
// dimension 2 goes with it because 2 / 0.001 = 2000 stays under the largest scale of 2500.
INSTANTIATE_TEST_SUITE_P(
    Entries, RulerDialogOk,
    ::testing::Values(OkCase{"ThousandthOfAMillimetre", "2", "0.001", true},
                      OkCase{"BelowAThousandth", "100", "0.0009", false},
                      OkCase{"DimensionBelowAThousandth", "0.0009", "1", false}, OkCase{"Empty", "", "42.5", false},
                      OkCase{"Unreadable", "abc", "42.5", false}, OkCase{"Negative", "-6000", "42.5", false},
                      OkCase{"Typical", "6000", "42.5", true}, OkCase{"FeetAndInches", "19' 6\"", "1 1/2\"", true}),
    [](const ::testing::TestParamInfo<OkCase> &info) { return std::string(info.param.name); });

// 100000 / 10 gives 1:10000, beyond 1:2500. Unlike an unreadable length, which keeps the dialog
// open, a scale that is too large gives one message and no ruler, yet the dialog closes.
TEST_F(RulerDialog, RefusedRatioStillSendsTheFooterAndCloses) {
    dialog->show();
    dialog->ui->Edit_Dimension->setText(QStringLiteral("100000"));
    dialog->ui->Edit_Actual->setText(QStringLiteral("10"));
    std::vector<std::string> texts;
    // Replaces the fixture's hook with one that keeps the message texts. It still answers Ok, so
    // the click runs through to the end.
    platform::SetMessageHook([&](const platform::MessageRequest &box) {
        texts.push_back(box.text);
        return platform::MsgResult::Ok;
    });
    QTest::mouseClick(dialog->ui->Ok, Qt::LeftButton);
    EXPECT_EQ(texts, std::vector<std::string>{"Maximum Scale is 1:2500"});
    const auto sent = fakezln::Immediate();
    // The exact count shows that no part of a ruler went out before the refusal, and it guards the
    // index on the next line.
    ASSERT_EQ(sent.size(), 5u);  // the footer alone
    EXPECT_EQ(sent[0], "SC1;");
    EXPECT_FALSE(dialog->isVisible());
}

// 19' 6" is 234 inches and the actual length 1.5 inches, so the ratio is 156. The scale command
// carries 156 * 1000 / 304.8 = 511.811024, the ratio times the feet in a metre.
TEST_F(RulerDialog, FeetAndInchesFromTypedLengths) {
    dialog->show();
    dialog->ui->Edit_Dimension->setText(QStringLiteral("19' 6\""));
    dialog->ui->Edit_Actual->setText(QStringLiteral("1 1/2\""));
    QTest::mouseClick(dialog->ui->Ok, Qt::LeftButton);
    EXPECT_EQ(dialog->ImperialMode, 1);
    const auto sent = fakezln::Immediate();
    // Looked for anywhere in the list, so commands added before or after it do not break the test.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "SC1=511.811024;"), sent.end());
}

// Help asks the dialog's owner for the Manual and sends nothing; the dialog
// stays open behind whatever the owner shows.
TEST_F(RulerDialog, HelpAsksTheOwner) {
    int asked = 0;
    bool openDuringAsk = false;
    // The lambda runs inside the click, while the signal is being sent, so it catches whether the
    // dialog is open at that moment and not only afterwards.
    QObject::connect(dialog.get(), &TfrmScaleRuleEntry::HelpRequested, [&] {
        ++asked;
        openDuringAsk = dialog->isVisible();
    });
    dialog->show();
    QTest::mouseClick(dialog->ui->Help, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(openDuringAsk);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(fakezln::Count("IMMEDIATE"), 0);
    dialog->hide();
}

// A dialog whose controls are made later answers, to whatever reaches it
// first, as one made with its controls: the same commands, the same choice,
// and the same controls once they are made.
struct LaterCase {
    const char *name;
    // The one thing done to the dialog before anything is read from it. It gets the dialog by
    // reference and may show it, draw with it or leave it alone.
    std::function<void(TfrmScaleRuleEntry &)> first;
};

class ControlsLater : public RulerDialog, public ::testing::WithParamInterface<LaterCase> {};

// What a caller can see of a dialog after its first use.
struct Seen {
    std::vector<std::string> commands;
    int32_t imperialMode = -1;
    int imperialItem = -1;
    bool looksImperial = true;
    bool marksDrawn = false;
    std::vector<double> graduations;
    std::vector<std::string> controls;  // name, text, hidden, each control in the order made
    // The defaulted comparison takes in all the members, so a field added here is compared without
    // further work. The graduations must be equal to the last bit, as both dialogs should compute
    // them alike.
    bool operator==(const Seen &) const = default;
};

// Gives the text of edits, labels and buttons, with a mark on a checked button so that the
// imperial choice shows in the list. Other widgets, such as the group box, give an empty text and
// are compared by name and hidden state.
std::string ControlText(const QObject *control) {
    if (auto *edit = qobject_cast<const QLineEdit *>(control)) return edit->text().toStdString();
    if (auto *label = qobject_cast<const QLabel *>(control)) return label->text().toStdString();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text().toStdString() + (button->isChecked() ? " (checked)" : "");
    return {};
}

// Runs the first use and records the result. The order matters: the commands are copied straight
// after that use, the state is read before the controls are asked for, and only then are they made
// and listed.
Seen Use(TfrmScaleRuleEntry &dialog, const LaterCase &c) {
    // Both dialogs send to the same record, so it is emptied before each use; otherwise the second
    // would be compared with the commands of both.
    fakezln::Reset();
    c.first(dialog);
    Seen seen;
    seen.commands = fakezln::Immediate();
    seen.imperialMode = dialog.ImperialMode;
    seen.imperialItem = dialog.ImperialItemIndex();
    seen.looksImperial = dialog.EntriesLookImperial();
    seen.marksDrawn = dialog.ShownMarks().drawn;
    seen.graduations = dialog.ShownMarks().graduations;
    // Called for both kinds of dialog. For one that has its controls already, it must add nothing
    // and change nothing, or the lists would differ.
    dialog.MakeControls();
    for (const QWidget *control : dialog.findChildren<QWidget *>())
        seen.controls.push_back(control->objectName().toStdString() + " | " + ControlText(control) +
                                (control->isHidden() ? " | hidden" : ""));
    return seen;
}

// Puts a dialog without controls and the fixture's ordinary one through the same use and expects
// equal results. A failure means that some call depends on controls that are not there yet.
TEST_P(ControlsLater, AnswerAsMadeAtOnce) {
    const LaterCase &c = GetParam();
    TfrmScaleRuleEntry later(g_zln, g_config, nullptr, TfrmScaleRuleEntry::Controls::Later);
    // Without this check the test could pass for the wrong reason, with both dialogs having made
    // their controls in the constructor.
    ASSERT_TRUE(later.findChildren<QWidget *>().isEmpty()) << "controls made at once";
    const Seen fromLater = Use(later, c);
    const Seen fromNow = Use(*dialog, c);
    EXPECT_EQ(fromLater, fromNow);
    // Two empty lists would compare equal, so this makes sure that there were controls to compare.
    EXPECT_FALSE(fromLater.controls.empty());
    later.hide();
    dialog->hide();
}

// Each case is a different first contact with the dialog. In "asked_only" the use itself does
// nothing, so the questions in Use() are the first thing to reach it.
INSTANTIATE_TEST_SUITE_P(
    FirstUses, ControlsLater,
    ::testing::Values(LaterCase{"the_first_ruler",
                                [](TfrmScaleRuleEntry &d) {
                                    d.DrawRuler(1.0, 100.0);
                                    d.DrawFooter();
                                }},
                      LaterCase{"the_last_ruler_again", [](TfrmScaleRuleEntry &d) { d.RedrawLastRuler(); }},
                      LaterCase{"asked_only", [](TfrmScaleRuleEntry &) {}},
                      LaterCase{"shown", [](TfrmScaleRuleEntry &d) { d.show(); }},
                      LaterCase{"readings", [](TfrmScaleRuleEntry &d) { d.ShowReadings(); }},
                      LaterCase{"filled_in_from_a_drawing",
                                [](TfrmScaleRuleEntry &d) { d.FillIn("19' 6\"", "38.1", "plan.pdf p.2", 1); }},
                      LaterCase{"filled_in_and_ok",
                                [](TfrmScaleRuleEntry &d) {
                                    d.FillIn("6000", "42.5", "Ground floor", 0);
                                    // Called directly with the dialog as sender, as a mouse click
                                    // would need an Ok button that is already there.
                                    d.OkClick(&d);
                                }},
                      LaterCase{"imperial_choice_set", [](TfrmScaleRuleEntry &d) { d.SetImperialItemIndex(1); }}),
    [](const ::testing::TestParamInfo<LaterCase> &info) { return std::string(info.param.name); });

// A dialog made without the engine connection is a programming error: a
// debug build stops at once; a release build draws nothing and goes on.
#if !defined(QT_NO_DEBUG)
TEST_F(RulerDialog, WithoutAnEngineStopsADebugBuild) {
    // EXPECT_DEATH runs the constructor in a child process, so the stop does not end the test run.
    // It passes only if that process dies and its error output contains the given words.
    EXPECT_DEATH(TfrmScaleRuleEntry(nullptr, g_config), "without the engine connection");
}
#else
// Sends the three drawing calls through a dialog with a null engine. They must return without
// sending anything, and ShownMarks() must not claim a ruler that was never drawn.
TEST_F(RulerDialog, WithoutAnEngineAReleaseBuildDrawsNothing) {
    TfrmScaleRuleEntry orphan(nullptr, g_config);
    orphan.DrawRuler(1.0, 100.0);
    orphan.DrawFooter();
    orphan.RedrawLastRuler();
    EXPECT_EQ(fakezln::Count("IMMEDIATE"), 0);
    EXPECT_FALSE(orphan.ShownMarks().drawn);
}
#endif

}  // namespace
