// The two small pictures of the Options dialog that show what a ruler does
// with numbers that would stand too close together. They are worked out with
// the ruler's own graduation rule (common/Graduations.h) at an engine scale
// of 500, so they always match what the ruler draws.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace settings::crowded {

struct Tick {
    int position;   // drawing units along the ruler
    double length;  // millimetres across the ruler
};

struct Number {
    int position;  // drawing units along the ruler
    std::string text;
    int size;         // text size in points
    double distance;  // millimetres from the ruler's edge to the number's near side
};

struct Strip {
    std::vector<Tick> ticks;
    std::vector<Number> numbers;
};

// The graduations from 0 to lastPosition (drawing units) at engine scale s,
// as a ruler on the A4 sheet draws them. largeText true: crowded numbers are
// moved 5 mm further out; false: every number becomes size 8 from the first
// crowded one on.
Strip BuildStrip(double s, int lastPosition, bool largeText);

}  // namespace settings::crowded

// Draws a strip at its own size (bitmapWidth x bitmapHeight) from the widget's
// top-left corner; the rest of the widget stays empty.
class TCrowdedNumbersPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool largeText READ LargeText WRITE SetLargeText)
    Q_PROPERTY(QSize bitmapSize READ BitmapSize WRITE SetBitmapSize)
public:
    explicit TCrowdedNumbersPicture(QWidget *parent = nullptr);

    bool LargeText() const { return largeText_; }
    void SetLargeText(bool on);
    QSize BitmapSize() const { return bitmapSize_; }
    void SetBitmapSize(const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool largeText_ = true;
    QSize bitmapSize_{79, 50};
};
