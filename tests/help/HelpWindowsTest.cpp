// The Manual and the About box, offscreen: texts, places and the links.
#include "tests/support/Application.h"
#include "help/About.h"
#include "help/LinkLabel.h"
#include "help/Manual.h"
#include "common/ProductInfo.h"

#include "platform/MessageBox.h"
#include "platform/ShellOpen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <string>
#include <vector>

namespace {

// The initialiser runs before main, which registers the environment in time for its set-up to
// precede the first test. gtest owns the object, so it must not be deleted here.
const auto *const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new testsupport::ApplicationEnvironment("tm_help_test"));

// Buttons and labels share no text() in a common base class, so both casts are tried. Another kind
// of object gives "<no text>", which then shows up in the failure message.
QString TextOf(const QObject *o) {
    if (auto *b = qobject_cast<const QAbstractButton *>(o)) return b->text();
    if (auto *l = qobject_cast<const QLabel *>(o)) return l->text();
    return QStringLiteral("<no text>");
}

struct TextCase {
    const char *object;
    std::string text;
};

// Object names are searched through the whole widget tree, so nesting inside panels doesn't
// matter. The ASSERT leaves just this helper: after a missing object the remaining texts go
// unchecked, but the calling test carries on.
void ExpectTexts(const QWidget &window, const std::vector<TextCase> &cases) {
    for (const TextCase &c : cases) {
        const QObject *o = window.findChild<QObject *>(QString::fromLatin1(c.object));
        ASSERT_NE(o, nullptr) << c.object;
        EXPECT_EQ(TextOf(o).toStdString(), c.text) << c.object;
    }
}

// ---- Manual ----------------------------------------------------------------

TEST(Manual, CaptionSizeAndTextsAreExact) {
    TfrmManual manual;
    manual.show();
    EXPECT_EQ(manual.objectName(), QStringLiteral("frmManual"));
    EXPECT_EQ(manual.windowTitle(), QStringLiteral("Manual"));
    EXPECT_EQ(manual.size(), QSize(812, 821));
    // The comparison is exact to the character, so the doubled space before "New Ruler..." and the
    // trailing space after "decimal feet" count as well.
    ExpectTexts(
        manual,
        {
            {"Label9", "1. Ruler Entry"},
            {"Label10",
             "Click on the  \"New Ruler...\"  button and enter a dimension from the drawing and the actual "
             "length of the dimension as shown below."},
            {"Label11",
             "The default units are mm, all other units have to be stated explicitly. If imperial mesurements "
             "are entered then a further choice will be given of whether the ruler is to be printed in "
             "\"feet and inches\" or \"decimal feet\". "},
            {"Label6", "2. Zoom"},
            {"Label7", "3. Printing"},
            {"Label8",
             "Ensure that the printer option \"Scale to Fit\" or \"Fit to Page\" is checked OFF. This option is "
             "usually located on the \"Effects\" tab."},
            {"Ok", "Ok"},
        });
    for (const char *heading : {"Label9", "Label6", "Label7"}) {
        const QFont f = manual.findChild<QLabel *>(QString::fromLatin1(heading))->font();
        EXPECT_TRUE(f.bold()) << heading;
        // pixelSize() returns -1 for a font set in points, so this also requires the sizes to be
        // given in pixels, which don't vary with the screen's resolution.
        EXPECT_EQ(f.pixelSize(), 15) << heading;
    }
    EXPECT_EQ(manual.findChild<QLabel *>(QStringLiteral("Label8"))->font().pixelSize(), 14);
}

// An object name and the geometry expected for it, which Qt measures from the top-left corner of
// the parent widget.
struct PlaceCase {
    const char *object;
    int x, y, w, h;
};

TEST(Manual, PanelsAndPicturesStandWhereTheFormPutsThem) {
    // The five panels stack without gaps: 89 + 293 + 251 + 143 + 45 = 821, the window height
    // checked above. Changing the height of one means moving those below it and resizing the
    // window.
    const PlaceCase cases[] = {
        {"Panel1", 0, 0, 812, 89},    {"Panel2", 0, 89, 812, 293},    {"Panel3", 0, 382, 812, 251},
        {"Panel4", 0, 633, 812, 143}, {"Panel_Bot", 0, 776, 812, 45}, {"Image1", 39, 7, 642, 282},
        {"Image2", 39, 24, 543, 225}, {"Ok", 345, 7, 92, 31},
    };
    TfrmManual manual;
    manual.show();
    for (const PlaceCase &c : cases) {
        auto *w = manual.findChild<QWidget *>(QString::fromLatin1(c.object));
        ASSERT_NE(w, nullptr) << c.object;
        EXPECT_EQ(w->geometry(), QRect(c.x, c.y, c.w, c.h)) << c.object;
    }
    // The wrapped text keeps its place and width and shows every line within its panel.
    auto *text = manual.findChild<QLabel *>(QStringLiteral("Label11"));
    EXPECT_EQ(text->geometry().topLeft(), QPoint(39, 47));
    EXPECT_EQ(text->width(), 688);
    // The height has no fixed number because wrapping depends on the font's metrics. It must reach
    // what the label needs at its width of 688.
    EXPECT_GE(text->height(), text->heightForWidth(688));
    // QRect::bottom() is y + height - 1, so a label starting at 47 may be at most 43 pixels high.
    EXPECT_LE(text->geometry().bottom(), 89);
    // The pictures are drawn at their own size from the top-left corner.
    const QPixmap entry = manual.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap();
    const QPixmap toolbar = manual.findChild<QLabel *>(QStringLiteral("Image2"))->pixmap();
    // The whole entry dialog, narrowed to the picture's width.
    EXPECT_EQ(entry.width(), 642);
    // The width is fixed and the height merely limited, since it follows from the proportions of
    // the picture.
    EXPECT_LE(entry.height(), 282);
    // Smaller than its 543 by 225 label, so the picture has not been stretched to fill it.
    EXPECT_EQ(toolbar.size(), QSize(440, 200));
}

TEST(Manual, OkClosesIt) {
    TfrmManual manual;
    manual.show();
    // click() runs the connected slots before it returns, so the result can be checked without an
    // event loop.
    manual.findChild<QPushButton *>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(manual.isVisible());
}

// ---- About box -------------------------------------------------------------

class AboutTest : public ::testing::Test {
protected:
    // Both hooks capture this and are removed in TearDown, before the fixture is gone. The opener
    // reads openerWorks_ when it is called, so a test can switch from success to failure with the
    // box already open.
    void SetUp() override {
        platform::SetShellOpenHook([this](const std::string &address) {
            opened_.push_back(address);
            return openerWorks_;
        });
        platform::SetMessageHook([this](const platform::MessageRequest &r) {
            messages_.push_back(r);
            return platform::MsgResult::Ok;
        });
    }
    void TearDown() override {
        platform::SetShellOpenHook({});
        platform::SetMessageHook({});
    }
    // Sends the click near the left edge, half-way down. If the link is missing, the ASSERT
    // returns from this helper alone; nothing is opened then, so a caller that expects an address
    // fails too.
    static void ClickLink(TAboutBox &box, const char *name) {
        auto *link = box.findChild<TLinkLabel *>(QString::fromLatin1(name));
        ASSERT_NE(link, nullptr) << name;
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, link->height() / 2));
    }

    bool openerWorks_ = true;
    std::vector<std::string> opened_;
    std::vector<platform::MessageRequest> messages_;
};

TEST_F(AboutTest, CaptionVersionAndTextsAreExact) {
    TAboutBox box(nullptr, TALLIMARK_VERSION);
    box.show();
    EXPECT_EQ(box.objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(box.size(), QSize(329, 354));
    ExpectTexts(box, {
                         {"ProductName", "Tallimark"},
                         {"Label3", "Version"},
                         {"Version", TALLIMARK_VERSION},
                         {"Copyright", common::kCopyright},
                         {"Comments", common::kRightsNotice},
                         {"Label4", "Contact:"},
                         {"Label5", "Web Sites:"},
                         {"EMail", common::kMakerEmail},
                         {"WebSite", common::kMakerWebHost},
                         {"WebSiteTallimark", common::kProductWebHost},
                         {"WebSiteTegulor", common::kSiblingWebHost},
                         {"OKButton", "OK"},
                     });
    EXPECT_EQ(box.EMailAddress, common::kMakerEmail);
    EXPECT_EQ(box.WebSiteAddress, common::kMakerWebHost);
    EXPECT_FALSE(box.findChild<QLabel *>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
}

TEST_F(AboutTest, TextsKeepTheirPlacesOrFlowDownWithoutOverlapInsideThePanel) {
    TAboutBox box(nullptr, TALLIMARK_VERSION);
    box.show();
    const char *column[] = {"Copyright", "Comments", "EMail", "WebSite", "WebSiteTallimark", "WebSiteTegulor"};
    // The smallest y for the label at the same index in column. A label may stand lower, because a
    // taller one above pushes it down.
    const int formTop[] = {89, 108, 144, 167, 192, 216};
    int bottom = 0;
    for (std::size_t i = 0; i < std::size(column); ++i) {
        auto *label = box.findChild<QLabel *>(QString::fromLatin1(column[i]));
        SCOPED_TRACE(column[i]);
        EXPECT_GE(label->y(), formTop[i]);
        EXPECT_GE(label->y(), bottom);
        EXPECT_GE(label->height(), label->sizeHint().height());
        // bottom() names the last row inside the label, so adding 1 gives the first free row. A
        // label at 89 that is 30 high ends at row 118, and the next must start at 119 or below,
        // even though its own minimum is 108.
        bottom = label->geometry().bottom() + 1;
    }
    EXPECT_LE(bottom, box.findChild<QWidget *>(QStringLiteral("Panel1"))->height());
    // The captions must follow their links: when a tall text moves EMail or WebSite down, Label4
    // and Label5 have to move by the same amount.
    EXPECT_EQ(box.findChild<QWidget *>(QStringLiteral("Label4"))->y(),
              box.findChild<QWidget *>(QStringLiteral("EMail"))->y());
    EXPECT_EQ(box.findChild<QWidget *>(QStringLiteral("Label5"))->y(),
              box.findChild<QWidget *>(QStringLiteral("WebSite"))->y());
}

TEST_F(AboutTest, OpensCentredOnTheScreen) {
    TAboutBox box(nullptr, TALLIMARK_VERSION);
    // Moves the box into a corner first, so that a centred result must come from showing it.
    box.move(0, 0);
    box.show();
    const QPoint centre = box.screen()->availableGeometry().center();
    // Integer centres of odd and even sizes can differ by a pixel in both directions, hence the
    // tolerance of 2.
    EXPECT_LE((box.frameGeometry().center() - centre).manhattanLength(), 2);
}

TEST_F(AboutTest, VersionIsTheTextTheMainWindowHandsIn) {
    // A text unlike the built-in version shows that the box displays its argument and not the
    // constant.
    TAboutBox box(nullptr, "9.8.7");
    box.show();
    EXPECT_EQ(box.findChild<QLabel *>(QStringLiteral("Version"))->text(), QStringLiteral("9.8.7"));
}

TEST_F(AboutTest, NoCloseBoxAndOkIsTheFocusedDefaultButton) {
    TAboutBox box(nullptr, TALLIMARK_VERSION);
    box.show();
    const Qt::WindowFlags flags = box.windowFlags();
    // With CustomizeWindowHint set, Qt adds no default title-bar buttons, so the hints given
    // explicitly decide what is there.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    auto *ok = box.findChild<QPushButton *>(QStringLiteral("OKButton"));
    EXPECT_TRUE(ok->isDefault());
    // The box is made active by hand so that the focus check doesn't depend on a window manager
    // doing it.
    QApplication::setActiveWindow(&box);
    EXPECT_EQ(box.focusWidget(), ok);
    // Enter presses the default button, which closes the box.
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    // result() tells acceptance from rejection; a hidden window alone would look the same in both
    // cases.
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST_F(AboutTest, LinksLookLikeLinks) {
    TAboutBox box(nullptr, TALLIMARK_VERSION);
    box.show();
    for (const char *name : {"EMail", "WebSite", "WebSiteTallimark", "WebSiteTegulor"}) {
        auto *link = box.findChild<TLinkLabel *>(QString::fromLatin1(name));
        ASSERT_NE(link, nullptr) << name;
        EXPECT_TRUE(link->font().underline()) << name;
        EXPECT_EQ(link->font().pixelSize(), 15) << name;
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << name;
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue)) << name;
    }
}

// One link, the complete address it must hand to the opener, and the message expected when the
// opener reports failure.
struct LinkCase {
    const char *label;
    std::string address;
    const char *failureText;
};

TEST_F(AboutTest, EachLinkOpensItsAddressAndAFailureIsReportedWithTheBoxStillOpen) {
    const std::string web = "Tallimark could not open web browser";
    const std::vector<LinkCase> cases = {
        {"WebSite", std::string("http://") + common::kMakerWebHost, "Tallimark could not open web browser"},
        {"WebSiteTallimark", std::string("http://") + common::kProductWebHost, "Tallimark could not open web browser"},
        {"WebSiteTegulor", std::string("http://") + common::kSiblingWebHost, "Tallimark could not open web browser"},
        {"EMail", std::string("mailto:") + common::kMakerEmail + "?subject=Tallimark",
         "Tallimark could not open email program"},
    };
    TAboutBox box(nullptr, TALLIMARK_VERSION);
    box.show();
    // The same box serves both rounds, so the failing round also shows that links still respond
    // after having been used.
    for (bool works : {true, false}) {
        openerWorks_ = works;
        for (const LinkCase &c : cases) {
            SCOPED_TRACE(::testing::Message() << c.label << (works ? " works" : " fails"));
            opened_.clear();
            messages_.clear();
            ClickLink(box, c.label);
            // One attempt is expected in either round: a failure leads to a message and not to a
            // second try.
            ASSERT_EQ(opened_.size(), 1u);
            EXPECT_EQ(opened_[0], c.address);
            if (works) {
                EXPECT_TRUE(messages_.empty());
            } else {
                ASSERT_EQ(messages_.size(), 1u);
                EXPECT_EQ(messages_[0].title, "Tallimark Error");
                EXPECT_EQ(messages_[0].text, c.failureText);
                EXPECT_EQ(messages_[0].icon, platform::MsgIcon::Error);
                EXPECT_EQ(messages_[0].buttons, platform::MsgButtons::Ok);
            }
            // Checked after success and failure alike, because following a link must not end the
            // dialog.
            EXPECT_TRUE(box.isVisible());
        }
    }
}

TEST_F(AboutTest, TheTwoWebSitesShowTwoAddresses) {
    TAboutBox box(nullptr, TALLIMARK_VERSION);
    box.show();
    const QString maker = box.findChild<QLabel *>(QStringLiteral("WebSite"))->text();
    const QString product = box.findChild<QLabel *>(QStringLiteral("WebSiteTallimark"))->text();
    EXPECT_FALSE(maker.isEmpty());
    EXPECT_NE(maker, product);
}

struct KeyLinkCase {
    const char *name;
    Qt::Key key;
};

// Runs the keyboard walk once for each key in the table, with the hooks and recorded lists of
// AboutTest.
class AboutKeys : public AboutTest, public ::testing::WithParamInterface<KeyLinkCase> {};

// Tab from OK walks through every link; the key opens the one with the focus
// and leaves the box open.
TEST_P(AboutKeys, TabReachesEachLinkAndTheKeyOpensIt) {
    TAboutBox box(nullptr, TALLIMARK_VERSION);
    box.show();
    QApplication::setActiveWindow(&box);
    auto *ok = box.findChild<QPushButton *>(QStringLiteral("OKButton"));
    ASSERT_EQ(box.focusWidget(), ok);
    // The order is the tab order starting from OK, so EMail comes first, although LinkCase above
    // lists it last. Reordering the widgets' tab chain means reordering this list.
    const std::vector<std::string> expected = {std::string("mailto:") + common::kMakerEmail + "?subject=Tallimark",
                                               std::string("http://") + common::kMakerWebHost,
                                               std::string("http://") + common::kProductWebHost,
                                               std::string("http://") + common::kSiblingWebHost};
    for (const std::string &address : expected) {
        // The key goes to whatever has the focus now, so the walk follows the real tab chain and
        // not a list of names.
        QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
        auto *link = qobject_cast<TLinkLabel *>(box.focusWidget());
        ASSERT_NE(link, nullptr) << "after " << address;
        opened_.clear();
        // The link has to use up the key itself. A Return or Enter it ignored would travel on to
        // the dialog and press the default button, closing the box.
        QTest::keyClick(link, GetParam().key);
        ASSERT_EQ(opened_.size(), 1u) << link->objectName().toStdString();
        EXPECT_EQ(opened_[0], address);
        EXPECT_TRUE(box.isVisible());
    }
    // A fifth Tab closes the circle: after the four links the focus must be back on OK.
    QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(box.focusWidget(), ok);
}

// Qt has separate codes for the main Return key and the keypad's Enter, so a link has to handle
// both as well as Space.
INSTANTIATE_TEST_SUITE_P(Table, AboutKeys,
                         ::testing::Values(KeyLinkCase{"Return", Qt::Key_Return}, KeyLinkCase{"Enter", Qt::Key_Enter},
                                           KeyLinkCase{"Space", Qt::Key_Space}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AboutTest, ALinkWithTheFocusLooksDifferent) {
    TAboutBox box(nullptr, TALLIMARK_VERSION);
    box.show();
    // hasFocus() is true just for a widget in the active window, so without this the ASSERT in the
    // loop would fail.
    QApplication::setActiveWindow(&box);
    for (const char *name : {"EMail", "WebSite", "WebSiteTallimark", "WebSiteTegulor"}) {
        auto *link = box.findChild<TLinkLabel *>(QString::fromLatin1(name));
        // This must be taken while the link is unfocused, or the comparison below would set two
        // focused pictures side by side.
        const QImage before = link->grab().toImage();
        link->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(link->hasFocus()) << name;
        EXPECT_NE(link->grab().toImage(), before) << name;
        // Takes the focus away again, so that the next link doesn't depend on where the previous
        // one left it.
        box.findChild<QPushButton *>(QStringLiteral("OKButton"))->setFocus();
    }
}

TEST_F(AboutTest, EMailLinkWritesToTheSalesAddressWithTheProductAsSubject) {
    TAboutBox box(nullptr, TALLIMARK_VERSION);
    box.show();
    ClickLink(box, "EMail");
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], std::string("mailto:") + common::kMakerEmail + "?subject=Tallimark");
}

TEST_F(AboutTest, PressingALinkAndReleasingElsewhereOpensNothing) {
    TAboutBox box(nullptr, TALLIMARK_VERSION);
    box.show();
    auto *link = box.findChild<TLinkLabel *>(QStringLiteral("WebSite"));
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(3, 5));
    // The release lands 20 pixels beyond the right edge but is still delivered to the link, as
    // happens when a pressed mouse is dragged off a widget. The link must therefore check the
    // position itself.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 20, 5));
    // A complete right click inside the link must not open it either; the one check below covers
    // both gestures.
    QTest::mouseClick(link, Qt::RightButton, {}, QPoint(3, 5));
    EXPECT_TRUE(opened_.empty());
}

}  // namespace
