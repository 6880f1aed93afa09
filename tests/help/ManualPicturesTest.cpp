// The Manual's first picture teaches the measurement right: the ruler reads
// 42.5 where the dimension line ends, and the whole dialog is shown, the Ok
// button that the Manual's text sends the user to included.
#include "tests/support/Application.h"
#include "help/tools/ManualPictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>

#include <cstdlib>
#include <functional>

namespace {

const auto *const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new testsupport::ApplicationEnvironment("tm_manual_pictures_test"));

bool Red(const QColor &c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
// Black or grey ink; the ruler's brown edge is not part of the drawing.
bool Dark(const QColor &c) { return c.lightness() < 140 && c.hslSaturation() < 60; }

// The rightmost column of area with an unbroken run of at least minRun pixels
// that match; -1 when there is none.
int RightmostRun(const QImage &image, const QRect &area, int minRun, const std::function<bool(const QColor &)> &match) {
    for (int x = area.right(); x >= area.left(); --x) {
        int run = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            run = match(image.pixelColor(x, y)) ? run + 1 : 0;
            if (run >= minRun) return x;
        }
    }
    return -1;
}

TEST(ManualEntryPicture, ShowsTheWholeDialogWithItsOkButton) {
    EntryPictureParts parts;
    const QImage picture = EntryPicture(&parts);
    ASSERT_FALSE(picture.isNull());
    const QRectF all(QPointF(0, 0), QSizeF(picture.size()));
    EXPECT_TRUE(all.contains(parts.dialog)) << "dialog cut off";
    EXPECT_TRUE(parts.dialog.contains(parts.okButton));
    EXPECT_FALSE(parts.okButton.isEmpty());
    // Fits the Manual's place for it.
    EXPECT_LE(picture.width(), 642);
    EXPECT_LE(picture.height(), 282);
}

TEST(ManualEntryPicture, EntriesPointIntoTheExample) {
    EntryPictureParts parts;
    ASSERT_FALSE(EntryPicture(&parts).isNull());
    EXPECT_TRUE(parts.example.contains(parts.dimensionArrowEnd));
    EXPECT_TRUE(parts.example.contains(parts.readingArrowEnd));
    EXPECT_GT(parts.readingArrowEnd.y(), parts.dimensionArrowEnd.y());
}

TEST(ManualEntryPicture, TheRulerReadsAtTheDimensionLinesEnd) {
    EntryPictureParts parts;
    const QImage picture = EntryPicture(&parts);
    ASSERT_FALSE(picture.isNull());
    const QRect example = parts.example.toAlignedRect() & picture.rect();
    // The dimension's right end: its last long dark upright line. The reading:
    // the red upright mark across the ruler.
    const int lineEnd = RightmostRun(picture, example, static_cast<int>(18 * parts.scale), Dark);
    const int reading = RightmostRun(picture, example, static_cast<int>(16 * parts.scale), Red);
    ASSERT_GE(lineEnd, 0);
    ASSERT_GE(reading, 0);
    EXPECT_LE(std::abs(reading - lineEnd), 1) << "mark at " << reading << ", line ends at " << lineEnd;
}

}  // namespace
