// The printer calibration's test sheet: a long line along the sheet's Y and
// one across it, each with end ticks and its nominal length, and a line of
// instructions. Drawn like every other sheet, in the engine's command language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace print {

struct TestSheetLayout {
    double paperWidthMm = 210.0;  // portrait
    double paperHeightMm = 297.0;
    int isoSize = 4;          // the page command's A<n>
    double alongMm = 250.0;   // the line along Y
    double acrossMm = 180.0;  // the line across
};

// The test sheet on an ISO A<n> portrait page (A4 unless the paper setting says
// otherwise): the line along Y is as long as the paper allows in whole
// centimetres, leaving room for the printer's margins (250 mm on A4).
TestSheetLayout TestSheetOnIso(int isoSize);

// The commands that draw it, from a new page; queue names the printer in the
// heading (empty: no name).
std::vector<std::string> TestSheetCommands(const TestSheetLayout &layout, std::string_view queue);

}  // namespace print
