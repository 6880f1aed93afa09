/*
 * Works out a short piece of ruler as plain data in millimetres and points, then paints it to fit
 * a small bitmap. BuildStrip asks the graduation rule about each step, and paintEvent measures the
 * result, picks one scale for both directions and draws ticks and numbers with it. The strip is
 * built anew at each paint, so the setters only store a value and ask for a repaint.
 */
#include "settings/CrowdedNumbersPicture.h"

#include "common/Graduations.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace settings::crowded {

// The ruler's own rule, one step of 100 drawing units at a time, for a
// ruler that reaches as far as one on the A4 sheet.
Strip BuildStrip(double s, int lastPosition, bool largeText) {
    namespace graduation = common::graduation;
    const graduation::Ladder ladder =
        graduation::ChooseLadder(graduation::Face::Tenths, s, 1, graduation::Reach{}, largeText);
    Strip strip;
    // Lives outside the loop because a reduction lasts: after the first crowded number the later
    // ones stay small too. The distance is set afresh at each mark, so only the crowded numbers
    // move out.
    int numberSize = graduation::kNumberSize;
    for (int p = 0; p <= lastPosition; p += 100) {
        if (!graduation::IsMajor(ladder, p)) {
            const double length = graduation::MinorTickMm(ladder, p);
            if (length > 0) strip.ticks.push_back({p, length});
            continue;
        }
        strip.ticks.push_back({p, graduation::kMajorTickMm});
        const graduation::NumberMark mark = graduation::NumberAt(ladder, p);
        double distance = graduation::kNumberDistanceMm;
        // Looked at before mark.written, so a crowded mark without a number still reduces the
        // numbers after it.
        if (mark.crowded) {
            if (largeText)
                distance += graduation::kOffsetMm;
            else
                numberSize = graduation::kReducedNumberSize;
        }
        if (mark.written)
            strip.numbers.push_back({p, std::to_string(graduation::NumberValue(ladder, p)), numberSize, distance});
    }
    return strip;
}

}  // namespace settings::crowded

namespace {

// The pictures show a 1:500 ruler from 0 to 12 m: numbers every 2 m, every
// second one of them crowded.
constexpr double kScale = 500.0;
constexpr int kLastPosition = 12000;

// 72 points make one inch, so 72 gives 25.4 mm.
double PointsToMm(double points) { return points / 72.0 * 25.4; }

}  // namespace

TCrowdedNumbersPicture::TCrowdedNumbersPicture(QWidget *parent) : QWidget(parent) {}

void TCrowdedNumbersPicture::SetLargeText(bool on) {
    largeText_ = on;
    update();
}

void TCrowdedNumbersPicture::SetBitmapSize(const QSize &size) {
    bitmapSize_ = size;
    update();
}

void TCrowdedNumbersPicture::paintEvent(QPaintEvent *) {
    const settings::crowded::Strip strip = settings::crowded::BuildStrip(kScale, kLastPosition, largeText_);
    const QRectF bitmap(QPointF(0, 0), QSizeF(bitmapSize_));

    // Measure the numbers at a reference size, then scale the sheet so the
    // whole strip fits the bitmap with a small margin.
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    constexpr double kRefPx = 100.0;
    font.setPixelSize(static_cast<int>(kRefPx));
    const QFontMetricsF refMetrics(font);
    // The height of the digits as a share of the font size: 72 pixels measured at 100 give 0.72.
    const double digitHeight = refMetrics.tightBoundingRect(QStringLiteral("0123456789")).height() / kRefPx;

    const double mmPerUnit = 1.0 / kScale;
    double left = 0.0;
    double right = kLastPosition * mmPerUnit;
    // The strip counts as at least 8 mm deep, which also keeps the division by bottom away from
    // zero.
    double bottom = 8.0;
    for (const auto &n : strip.numbers) {
        const double em = PointsToMm(n.size);
        const double half = refMetrics.horizontalAdvance(QString::fromStdString(n.text)) / kRefPx * em / 2.0;
        left = std::min(left, n.position * mmPerUnit - half);
        right = std::max(right, n.position * mmPerUnit + half);
        bottom = std::max(bottom, n.distance + digitHeight * em);
    }
    const double margin = 2.0;  // pixels
    // The tighter direction decides. With 79 x 50 pixels, a strip 24 mm wide and 8 mm deep allows
    // 75 / 24 = 3.125 across and 46 / 8 = 5.75 down, so 3.125 is taken.
    const double pxPerMm =
        std::min((bitmap.width() - 2 * margin) / (right - left), (bitmap.height() - 2 * margin) / bottom);
    // Centres the strip in the width left over. left is zero or negative, so subtracting it makes
    // room for the half of the first number that hangs over position 0.
    const double x0 = margin + (bitmap.width() - 2 * margin - (right - left) * pxPerMm) / 2.0 - left * pxPerMm;
    const double y0 = margin;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(bitmap, Qt::white);
    painter.setPen(QPen(Qt::black, 1.0));
    for (const auto &t : strip.ticks) {
        const double x = std::round(x0 + t.position * mmPerUnit * pxPerMm) + 0.5;
        painter.drawLine(QPointF(x, y0), QPointF(x, y0 + t.length * pxPerMm));
    }
    for (const auto &n : strip.numbers) {
        QFont numberFont = font;
        // QFont refuses a pixel size of zero, which a tiny bitmap could round to.
        numberFont.setPixelSize(std::max(1, static_cast<int>(std::lround(PointsToMm(n.size) * pxPerMm))));
        painter.setFont(numberFont);
        const QFontMetricsF fm(numberFont);
        const QString text = QString::fromStdString(n.text);
        const QRectF ink = fm.tightBoundingRect(text);
        const double x = x0 + n.position * mmPerUnit * pxPerMm - fm.horizontalAdvance(text) / 2.0;
        const double top = y0 + n.distance * pxPerMm;
        // drawText wants the baseline. ink.top() is negative for digits, so subtracting it puts
        // their upper edge at top.
        painter.drawText(QPointF(x, top - ink.top()), text);
    }
}
