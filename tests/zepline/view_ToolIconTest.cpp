// The toolbar's icons, each size drawn when first asked, answer every
// question as the icon of all four drawn sizes does: sizes held and not,
// both pixel ratios, every look and state, fitted sizes and painting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "tests/support/Application.h"
#include "zepline/view/ToolIcons.h"

namespace {

using zepline::view::ToolPicture;

// QPixmap and QIcon painting need a running GUI application, so the test calls this before it
// makes an icon.
QApplication &App() { return testsupport::Application("tool_icon_test"); }

// QImage's == treats pictures of different formats as unequal, so both sides are brought to one
// format first.
QImage Pixels(const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

struct Asked {
    int width, height;
    qreal ratio;
    QIcon::Mode mode;
    QIcon::State state;
};

// Labels a failure with its row. The first row reads "24x24 @1.000000 mode 0 state 1", since
// QIcon::Off has the value 1.
std::string Name(const Asked &a) {
    return std::to_string(a.width) + "x" + std::to_string(a.height) + " @" + std::to_string(a.ratio) + " mode " +
           std::to_string(a.mode) + " state " + std::to_string(a.state);
}

// Width and height are before the ratio: 24 at 1.5 asks for 36 device pixels and 16 at 3 asks for
// 48. The uneven sizes, 30 by 20 and 8 by 40, test how a square picture is fitted.
const std::vector<Asked> kAsked = {
    {24, 24, 1, QIcon::Normal, QIcon::Off},   {24, 24, 1, QIcon::Normal, QIcon::On},
    {24, 24, 2, QIcon::Normal, QIcon::Off},   {24, 24, 2, QIcon::Normal, QIcon::On},
    {16, 16, 1, QIcon::Normal, QIcon::Off},   {16, 16, 3, QIcon::Normal, QIcon::Off},
    {32, 32, 1, QIcon::Normal, QIcon::Off},   {48, 48, 1, QIcon::Normal, QIcon::Off},
    {20, 20, 1, QIcon::Normal, QIcon::Off},   {30, 30, 1, QIcon::Normal, QIcon::Off},
    {64, 64, 1, QIcon::Normal, QIcon::Off},   {24, 24, 1.5, QIcon::Normal, QIcon::Off},
    {30, 20, 1, QIcon::Normal, QIcon::Off},   {8, 40, 1, QIcon::Normal, QIcon::Off},
    {24, 24, 1, QIcon::Active, QIcon::Off},   {24, 24, 1, QIcon::Active, QIcon::On},
    {24, 24, 1, QIcon::Disabled, QIcon::Off}, {24, 24, 2, QIcon::Disabled, QIcon::On},
    {24, 24, 1, QIcon::Selected, QIcon::Off}, {40, 40, 1, QIcon::Disabled, QIcon::Off},
};

// Shares its name with the function that makes the icon, so the test calls that one by its full
// namespace.
class ToolIcon : public ::testing::TestWithParam<ToolPicture> {};

TEST_P(ToolIcon, AnswersAsTheIconOfAllItsSizes) {
    App();
    // One icon serves all rows, so later questions reach it with some sizes already drawn.
    const QIcon lazy = zepline::view::ToolIcon(GetParam());
    const QIcon all = zepline::view::ToolIconOfPixmaps(GetParam());
    // Two empty icons would agree on everything, so this must hold before the comparison means
    // anything.
    ASSERT_FALSE(lazy.isNull());
    for (const Asked &a : kAsked) {
        const QSize size(a.width, a.height);
        const QPixmap shown = lazy.pixmap(size, a.ratio, a.mode, a.state);
        const QPixmap drawn = all.pixmap(size, a.ratio, a.mode, a.state);
        EXPECT_EQ(shown.size(), drawn.size()) << Name(a);
        // Pixmaps with equal pixels still show at different sizes if their ratios differ.
        EXPECT_EQ(shown.devicePixelRatio(), drawn.devicePixelRatio()) << Name(a);
        EXPECT_TRUE(Pixels(shown) == Pixels(drawn)) << Name(a);
        EXPECT_EQ(lazy.actualSize(size, a.mode, a.state), all.actualSize(size, a.mode, a.state)) << Name(a);
        EXPECT_EQ(lazy.availableSizes(a.mode, a.state), all.availableSizes(a.mode, a.state)) << Name(a);
        // Painted into a picture of that pixel ratio.
        QImage into[2];
        const QIcon *icons[2] = {&lazy, &all};
        for (int i = 0; i < 2; ++i) {
            // The 8 extra units leave a margin of 4 on each side, so painting outside the
            // rectangle is noticed too. For 24 at ratio 1.5 the picture is 48 pixels wide.
            into[i] = QImage(QSize(a.width + 8, a.height + 8) * a.ratio, QImage::Format_ARGB32_Premultiplied);
            into[i].setDevicePixelRatio(a.ratio);
            // A new QImage holds uninitialised memory; without the fill the two pictures could
            // differ where nothing was painted.
            into[i].fill(Qt::transparent);
            // Ends its painting when it goes out of scope at the close of each round, before the
            // pictures are compared.
            QPainter painter(&into[i]);
            icons[i]->paint(&painter, QRect(QPoint(4, 4), size), Qt::AlignCenter, a.mode, a.state);
        }
        EXPECT_TRUE(into[0] == into[1]) << "painted " << Name(a);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ToolIcon,
                         ::testing::Values(ToolPicture::Drag, ToolPicture::ZoomIn, ToolPicture::ZoomOut,
                                           ToolPicture::Crosshair, ToolPicture::ZoomExtents, ToolPicture::ZoomPage));

}  // namespace
