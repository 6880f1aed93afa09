// The program's style answers as the style under it, the extension arrows
// included, which it only reads later.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>
#include <tuple>

#include "tests/support/Application.h"
#include "app/ProgramStyle.h"

namespace {

// Compares icons, metrics and a palette from app::TProgramStyle with those of a plain Fusion
// style, icons pixel by pixel. Icons are turned into images in two ways, as a pixmap and through a
// painter, both in premultiplied ARGB so that the comparison never meets two formats. One
// parameterised body covers the extension arrows; two plain tests cover other answers and the
// wrapping of the style the application already has. The tests ask for the application first,
// because pixmaps and styles need one.
QImage Pixels(const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

QImage Painted(const QIcon &icon, const QSize &size, QIcon::Mode mode) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined memory; without this fill the pixels around the icon could
    // differ between two equal paintings.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
    return image;
}

using ArrowCase = std::tuple<QStyle::StandardPixmap, Qt::LayoutDirection, QSize, QIcon::Mode>;

class ExtensionArrow : public ::testing::TestWithParam<ArrowCase> {
protected:
    void SetUp() override { testsupport::Application("program_style_tests"); }
};

TEST_P(ExtensionArrow, IsTheBaseStylesArrow) {
    const auto [which, direction, size, mode] = GetParam();
    QStyle *base = QStyleFactory::create(QStringLiteral("Fusion"));
    ASSERT_NE(base, nullptr);
    // A second Fusion instance, so the answers compared against never come from the object handed
    // to the style under test.
    std::unique_ptr<QStyle> reference(QStyleFactory::create(QStringLiteral("Fusion")));
    app::TProgramStyle style(base);
    QStyleOption option;
    // The direction travels in the option, so right-to-left arrows are asked for without turning
    // the whole application around.
    option.direction = direction;
    const QIcon later = style.standardIcon(which, &option);
    const QIcon now = reference->standardIcon(which, &option);
    ASSERT_FALSE(later.isNull());
    // Sizes are asked before a pixmap has been taken from the icon, so they must be right without
    // a drawing having come first.
    EXPECT_EQ(later.availableSizes(mode), now.availableSizes(mode));
    EXPECT_EQ(later.actualSize(size, mode), now.actualSize(size, mode));
    EXPECT_TRUE(Pixels(later.pixmap(size, 1.0, mode)) == Pixels(now.pixmap(size, 1.0, mode)));
    for (qreal ratio : {1.5, 2.0, 3.0})
        EXPECT_TRUE(Pixels(later.pixmap(size, ratio, mode)) == Pixels(now.pixmap(size, ratio, mode))) << ratio;
    EXPECT_TRUE(Painted(later, size, mode) == Painted(now, size, mode));
    // A copy of the icon made before its first use answers the same.
    const QIcon copy = style.standardIcon(which, &option);
    // Copies of a QIcon share one engine, so this copy has to draw correctly through an engine
    // that has not drawn yet.
    const QIcon copied = copy;
    EXPECT_TRUE(Pixels(copied.pixmap(size, 1.0, mode)) == Pixels(now.pixmap(size, 1.0, mode)));
}

// 2 arrows, 2 directions, 3 sizes and 3 modes make 36 cases; 8 by 16 is the one size that is not
// square.
INSTANTIATE_TEST_SUITE_P(ArrowsSizesLooks, ExtensionArrow,
                         ::testing::Combine(::testing::Values(QStyle::SP_ToolBarHorizontalExtensionButton,
                                                              QStyle::SP_ToolBarVerticalExtensionButton),
                                            ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                                            ::testing::Values(QSize(8, 16), QSize(16, 16), QSize(32, 32)),
                                            ::testing::Values(QIcon::Normal, QIcon::Disabled, QIcon::Active)));

// A sample of icons, metrics and the palette. No option or widget is passed, so both sides answer
// from their defaults.
TEST(ProgramStyle, AnswersEverythingElseAsItsBase) {
    testsupport::Application("program_style_tests");
    std::unique_ptr<QStyle> reference(QStyleFactory::create(QStringLiteral("Fusion")));
    app::TProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QStyle::StandardPixmap which : {QStyle::SP_TitleBarCloseButton, QStyle::SP_MessageBoxWarning,
                                         QStyle::SP_ArrowDown, QStyle::SP_DialogOkButton}) {
        EXPECT_TRUE(Pixels(style.standardIcon(which).pixmap(QSize(16, 16))) ==
                    Pixels(reference->standardIcon(which).pixmap(QSize(16, 16))))
            << which;
    }
    for (QStyle::PixelMetric metric : {QStyle::PM_ToolBarExtensionExtent, QStyle::PM_SmallIconSize,
                                       QStyle::PM_MenuBarHMargin, QStyle::PM_ButtonMargin})
        EXPECT_EQ(style.pixelMetric(metric), reference->pixelMetric(metric)) << metric;
    EXPECT_EQ(style.standardPalette(), reference->standardPalette());
}

TEST(ProgramStyle, KeepsTheStyleTheApplicationHad) {
    testsupport::Application("program_style_tests");
    // Has to come before UseProgramStyle, which is expected to wrap the style in force at that
    // moment. Windows is chosen because it differs from the Fusion base of the other tests.
    QApplication::setStyle(QStringLiteral("Windows"));  // as -style windows would
    app::UseProgramStyle();
    auto *style = dynamic_cast<app::TProgramStyle *>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name().toLower(), QStringLiteral("windows"));
}

}  // namespace
