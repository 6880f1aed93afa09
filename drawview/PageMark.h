// What the view draws over a page: finished measurements, scale lines and
// scale areas, in page points from the upright page's top-left corner.
#pragma once

#include <QPointF>
#include <QString>

#include <vector>

namespace drawview {

enum class MarkKind { Length, Area, ScaleLine, ScaleArea };

struct PageMark {
    MarkKind kind = MarkKind::Length;
    int page = 0;
    std::vector<QPointF> points;  // a scale area: two opposite corners
    QString label;
    bool selected = false;
};

}  // namespace drawview
