// Reads what an SVG file of the engine holds, with Qt's XML reader: the root's
// size, the lines with the style of their group, the texts.
#pragma once

#include <string>
#include <vector>

namespace output_test {

struct SvgLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // user units (mm), Y down
    double strokeWidth = 0;
    std::string dash;  // stroke-dasharray, empty when solid
    std::string stroke;
};

struct SvgText {
    double x = 0, y = 0;  // baseline start, user units, Y down
    double fontSize = 0;
    double textLength = 0;
    std::string transform;
    std::string fontFamily;
    std::string text;
};

struct SvgDoc {
    bool ok = false;
    std::string error;
    std::string width, height, viewBox;
    std::vector<SvgLine> lines;
    std::vector<SvgText> texts;
};

SvgDoc ReadSvg(const std::string &file);

}  // namespace output_test
