// Message boxes look like the forms: their font and plain buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

#include <cstdlib>

#include "platform/MessageBox.h"

namespace {

// What several desktop themes tell Qt: put icons on dialog buttons.
class IconButtonsStyle : public QProxyStyle {
public:
    // Fusion as the base gives the same look on every desktop, so the one hint changed below is
    // the only difference.
    IconButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Filled in while the box is open and checked after it has closed. buttonFontsMatch starts true
// and would stay so with no buttons at all, which is why the test first asserts that there were
// some.
struct Seen {
    QFont font;
    int buttons = 0;
    int buttonsWithIcons = 0;
    bool buttonFontsMatch = true;
};

struct BoxCase {
    const char *name;
    platform::MsgButtons buttons;
    platform::MsgIcon icon;
};

class MessageLook : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageLook, FormsFontAndPlainButtons) {
    QFont forms(QStringLiteral("Liberation Sans"));
    forms.setPixelSize(14);
    forms.setStretch(92);
    platform::SetMessageFont(forms);
    // Set before the box is built, so its buttons are created under a style that asks for icons.
    QApplication::setStyle(new IconButtonsStyle);

    Seen seen;
    // The timer can't fire until ShowMessage runs an event loop, and by then the box is up.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible()) continue;
            seen.font = box->font();
            for (QAbstractButton *b : box->buttons()) {
                ++seen.buttons;
                seen.buttonsWithIcons += !b->icon().isNull();
                seen.buttonFontsMatch = seen.buttonFontsMatch && b->font() == forms;
            }
            // Closes the box; without a click ShowMessage would keep waiting and the test would
            // hang.
            box->buttons().front()->click();
        }
    });
    platform::ShowMessage({"Tallimark", "A message", GetParam().icon, GetParam().buttons});
    // The style is shared by the whole application, so it is reset for the tests that follow.
    QApplication::setStyle(QStringLiteral("Fusion"));

    ASSERT_GT(seen.buttons, 0);
    EXPECT_EQ(seen.font, forms);
    EXPECT_TRUE(seen.buttonFontsMatch);
    EXPECT_EQ(seen.buttonsWithIcons, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageLook,
    ::testing::Values(BoxCase{"ok_error", platform::MsgButtons::Ok, platform::MsgIcon::Error},
                      BoxCase{"yes_no_question", platform::MsgButtons::YesNo, platform::MsgIcon::Question},
                      BoxCase{"ok_ignore", platform::MsgButtons::OkIgnore, platform::MsgIcon::Warning}),
    [](const auto &info) { return std::string(info.param.name); });

// A box told to leave an area clear (its window's buttons) opens over its
// window, above the area, or below it where the screen has no room above.
struct ClearCase {
    const char *name;
    int areaTop;  // in the window, from its top
};

class MessageClear : public ::testing::TestWithParam<ClearCase> {};

TEST_P(MessageClear, LeavesTheAreaClear) {
    QWidget window;
    window.setGeometry(400, 300, 500, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    const QRect area(window.mapToGlobal(QPoint(100, GetParam().areaTop)), QSize(300, 40));
    QRect box;
    QTimer::singleShot(50, [&] {
        if (auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            box = shown->frameGeometry();
            shown->accept();
        }
    });
    platform::ShowMessage({"Tallimark", "A message", platform::MsgIcon::Information, platform::MsgButtons::Ok}, area);
    ASSERT_FALSE(box.isNull());
    EXPECT_FALSE(box.intersects(area)) << GetParam().name;
    EXPECT_LE(std::abs(box.center().x() - window.frameGeometry().center().x()), 2) << GetParam().name;
    EXPECT_TRUE(window.screen()->availableGeometry().contains(box)) << GetParam().name;
}

// The area in the window's middle, where a centred box would lie; near its
// top, where the box goes below.
INSTANTIATE_TEST_SUITE_P(Table, MessageClear, ::testing::Values(ClearCase{"middle", 130}, ClearCase{"bottom", 240}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
