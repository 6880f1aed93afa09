// The list of finished measurements as the user takes it away: CSV for a
// spreadsheet, tab-separated text for the clipboard.
#pragma once

#include <string>
#include <vector>

#include "drawing/Geometry.h"
#include "drawing/Scale.h"

namespace drawing {

struct Measurement {
    MeasureKind kind = MeasureKind::Length;
    int page = 1;                 // 1 for the first page
    std::vector<PointMm> points;  // on the shown page; an area's last point joins its first
    Measured measured;
};

// "kind,value,page" then one line a measurement: "Length", "Area"; the value
// as FormatMeasured writes it; the page number. Fields with a comma, a quote,
// a line break or a leading = + - @ (a spreadsheet formula) are quoted
// (quotes doubled; a formula's first character kept behind a leading
// apostrophe). Lines end with CR LF, as RFC 4180 says. UTF-8.
std::string MeasurementsCsv(const std::vector<Measurement> &list,
                            settings::CaptionWording wording = settings::kDefaultCaptionWording);
// The same rows separated by tabs, lines by line feeds, with no header; tabs
// and line breaks inside a field become blanks.
std::string MeasurementsTabText(const std::vector<Measurement> &list,
                                settings::CaptionWording wording = settings::kDefaultCaptionWording);

// One CSV field as written above.
std::string CsvField(const std::string &field);

}  // namespace drawing
