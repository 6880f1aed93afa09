#include "print/TestSheet.h"

#include <cmath>

#include "engine/CommandTextSafe.h"
#include "print/Calibration.h"
#include "units/NumberFormat.h"

namespace print {

namespace {

// Room left at each end of the long line: printers cannot print to the edge.
constexpr double kEndRoomMm = 23.5;
constexpr double kTickMm = 6.0;

std::string Num(double value) { return units::FixedTrimmed(value, 3); }

std::string Point(double x, double y, char end) { return "LC" + Num(x) + ";" + Num(y) + ";" + end; }

std::string Line(double x1, double y1, double x2, double y2) { return Point(x1, y1, 'M') + Point(x2, y2, 'D'); }

// A name inside a text of the command language: at most 99 bytes, as
// printer names are.
std::string TextSafe(std::string_view name) { return engine::TextForCommand(name, 99); }

}  // namespace

TestSheetLayout TestSheetOn(settings::PaperSize paper) {
    const settings::PaperFacts &facts = settings::Facts(paper);
    TestSheetLayout layout;
    layout.paper = facts.size;
    layout.paperWidthMm = facts.widthMm;
    layout.paperHeightMm = facts.heightMm;
    layout.alongMm = std::floor((facts.heightMm - 2 * kEndRoomMm) / 10.0) * 10.0;
    layout.acrossMm = kAcrossLineMm;
    return layout;
}

std::vector<std::string> TestSheetCommands(const TestSheetLayout &layout, std::string_view queue) {
    const double w = layout.paperWidthMm, h = layout.paperHeightMm;
    const double half = kTickMm / 2;
    // The long line near the right edge, centred on the page's height; the
    // line across near the top, left of it, so the two never cross.
    const double alongX = w - 12.0;
    const double alongY0 = (h - layout.alongMm) / 2, alongY1 = alongY0 + layout.alongMm;
    const double acrossX0 = alongX - 6.0 - layout.acrossMm, acrossX1 = alongX - 6.0;
    const double acrossY = h - 45.0;

    std::vector<std::string> c;
    c.push_back(settings::Facts(layout.paper).pageSetUp);
    c.push_back("SC1;%TH1%TE1%LC1");
    c.push_back(Line(alongX, alongY0, alongX, alongY1));
    c.push_back(Line(alongX - half, alongY0, alongX + half, alongY0));
    c.push_back(Line(alongX - half, alongY1, alongX + half, alongY1));
    c.push_back(Line(acrossX0, acrossY, acrossX1, acrossY));
    c.push_back(Line(acrossX0, acrossY - half, acrossX0, acrossY + half));
    c.push_back(Line(acrossX1, acrossY - half, acrossX1, acrossY + half));
    // Nominal lengths beside their lines.
    c.push_back(Point(alongX - half - 1.0, (alongY0 + alongY1) / 2, 'M') + "TF`Arial`PBCSS12;A90;`" +
                Num(layout.alongMm) + " mm`");
    c.push_back(Point((acrossX0 + acrossX1) / 2, acrossY + half + 1.0, 'M') + "TF`Arial`PBCSS12;A0;`" +
                Num(layout.acrossMm) + " mm`");
    // Heading and instructions.
    const double textX = (acrossX0 + acrossX1) / 2;
    c.push_back(Point(textX, h - 20.0, 'M') + "TF`Arial`PBCSS16;A0;`Printer calibration`");
    const std::string name = TextSafe(queue);
    if (!name.empty()) c.push_back(Point(textX, h - 28.0, 'M') + "TF`Arial`PBCSS10;A0;`Printer: " + name + "`");
    c.push_back(Point(textX, acrossY - 15.0, 'M') +
                "TF`Arial`PTCSS10;A0;`Measure both lines with a steel rule and enter what you measure.`");
    c.push_back(Point(textX, acrossY - 21.0, 'M') +
                "TF`Arial`PTCSS9;A0;`Measure between the end ticks; enter the lengths in Tools > Calibrate Printer.`");
    return c;
}

}  // namespace print
