// The printer calibration's test sheet: a long line along the sheet's Y and
// one across it, each with end ticks and its nominal length, and a line of
// instructions. Drawn like every other sheet, in the engine's command language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/Paper.h"

namespace print {

struct TestSheetLayout {
    settings::PaperSize paper = settings::PaperSize::A4;
    double paperWidthMm = 210.0;  // portrait
    double paperHeightMm = 297.0;
    double alongMm = 250.0;   // the line along Y
    double acrossMm = 180.0;  // the line across
};

// The test sheet on the paper rulers are printed on (the paper setting), so
// the printer is measured feeding that paper: the line along Y is as long as
// the paper allows in whole centimetres, leaving room for the printer's
// margins (A4 250 mm, Letter 230, Legal 300, A3 370).
TestSheetLayout TestSheetOn(settings::PaperSize paper);

// The commands that draw it, from a new page; queue names the printer in the
// heading (empty: no name).
std::vector<std::string> TestSheetCommands(const TestSheetLayout &layout, std::string_view queue);

}  // namespace print
