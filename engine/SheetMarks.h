// What a drawn sheet holds where, in sheet millimetres: whoever draws the
// sheet keeps it and hands it to whoever prints it, so that the print can
// tell what a printer would cut off.
#pragma once

#include <vector>

namespace engine {

// A stretch of the sheet along Y.
struct SheetSpan {
    double low = 0, high = 0;
};

struct SheetMarks {
    bool drawn = false;               // false: nothing known about the sheet
    double rulerX = 0;                // the ruler's line, where every graduation starts
    std::vector<double> graduations;  // Y of every graduation, from the ruler's start
    bool hasLowerFold = false, hasUpperFold = false;
    SheetSpan lowerFold, upperFold;  // each fold mark with its "Fold here" label
    // Everything drawn, labels included as far as they are known.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

}  // namespace engine
