// The PDF objects behind Drawing.h, through libqpdf: a page's box and turn,
// its viewports' scales, and the /Measure dictionaries written into a copy.
// Used inside the drawing room only.
#pragma once

#include <optional>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <vector>

#include "drawing/Drawing.h"

namespace drawing {

// The shown box: /CropBox within /MediaBox (both inherited), /Rotate
// (inherited), /UserUnit. None when the page has no usable /MediaBox.
std::optional<PageBox> BoxOfPage(QPDFPageObjectHelper &page);
// The /VP entries whose /Measure is rectilinear, in order; others skipped.
std::vector<ScaleArea> ViewportsOfPage(QPDFPageObjectHelper &page, const PageBox &box);
// A /Measure dictionary's parts; none when it is not /RL or has no usable /X.
std::optional<RlMeasure> RlMeasureOf(QPDFObjectHandle measure);
// The /Measure dictionary for a scale.
QPDFObjectHandle MeasureDictionary(const DrawingScale &scale, double userUnit, settings::CaptionWording wording);

}  // namespace drawing
