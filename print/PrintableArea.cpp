/*
 * Works out whether a drawn sheet fits what a printer can print, and words the question to ask
 * when it does not. ClippingQuestion turns the margins into a printable rectangle in sheet
 * millimetres, compares the sheet's extents with it, then tests the ruler and fold marks to say
 * what is lost. OnCorrectedPage returns a scaled copy of the marks in the same form, so a
 * calibrated print can go through the same test.
 */
#include "print/PrintableArea.h"

#include <cstdio>
#include <vector>

namespace print {
namespace {

// Below this a drawing touches the edge only by rounding.
constexpr double kSlackMm = 0.01;

std::string Mm(double mm) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", mm);
    return text;
}

// Three parts give "a, b and c", two give "a and b", and an empty list gives an empty text.
std::string JoinWithAnd(const std::vector<std::string> &parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

std::string Graduations(const char *which, int count) {
    if (count == 1) return std::string("the ruler's ") + which + " graduation";
    return std::string("the ruler's ") + which + " " + std::to_string(count) + " graduations";
}

}  // namespace

std::string ClippingQuestion(const engine::SheetMarks &sheet, const PaperOnPrinter &paper) {
    const platform::PaperMargins &m = paper.margins;
    if (!sheet.drawn || paper.widthMm <= 0 || paper.heightMm <= 0) return {};
    // Margins the print system does not state are taken as none: the
    // paper's own edges still cut.
    // The printable area in sheet millimetres: the sheet stands on the paper's bottom-left corner.
    const double top = paper.heightMm - m.top, bottom = m.bottom;
    const double left = m.left, right = paper.widthMm - m.right;
    // On Letter, 279.4 mm high with a 12.7 mm top margin, top is 266.7: a sheet reaching 266.705
    // passes, one reaching 270 is cut.
    const bool cutTop = sheet.maxY > top + kSlackMm, cutBottom = sheet.minY < bottom - kSlackMm;
    const bool cutLeft = sheet.minX<left - kSlackMm, cutRight = sheet.maxX> right + kSlackMm;
    if (!cutTop && !cutBottom && !cutLeft && !cutRight) return {};

    // The edges that cut, each with what the paper loses there. Beyond the
    // paper itself the printer's margin does not matter: the paper ends.
    std::vector<std::string> edges;
    auto edge = [&](bool cut, const char *name, double marginMm) {
        if (cut && marginMm > 0) edges.push_back(std::string("the ") + name + " " + Mm(marginMm) + " mm");
    };
    edge(cutTop, "top", m.top);
    edge(cutBottom, "bottom", m.bottom);
    edge(cutLeft, "left", m.left);
    edge(cutRight, "right", m.right);
    const bool tooShort = sheet.maxY > paper.heightMm + kSlackMm;
    const bool tooNarrow = sheet.maxX > paper.widthMm + kSlackMm;

    std::vector<std::string> lost;
    // The ruler's line runs along Y at one X, so an X outside the printable width loses its whole
    // length; counting single graduations would then say too little.
    const bool rulerCutAcross = sheet.rulerX < left - kSlackMm || sheet.rulerX > right + kSlackMm;
    if (rulerCutAcross && !sheet.graduations.empty()) {
        lost.push_back("the ruler");
    } else {
        int first = 0, last = 0;
        for (double y : sheet.graduations) {
            if (y < bottom - kSlackMm) ++first;
            if (y > top + kSlackMm) ++last;
        }
        if (first > 0) lost.push_back(Graduations("first", first));
        if (last > 0) lost.push_back(Graduations("last", last));
    }
    auto foldCut = [&](bool has, const engine::SheetSpan &span) {
        // The flag is tested first because the span of an absent mark means nothing. One end
        // outside is enough: a partly cut mark counts as missing.
        return has && (rulerCutAcross || span.low < bottom - kSlackMm || span.high > top + kSlackMm);
    };
    if (foldCut(sheet.hasLowerFold, sheet.lowerFold)) lost.push_back("the lower fold mark");
    if (foldCut(sheet.hasUpperFold, sheet.upperFold)) lost.push_back("the upper fold mark");
    // An extent can cross the edge while the named marks stay inside: with a left margin of 18,
    // rulerX 20 and minX 17.5, only this applies.
    if (lost.empty()) lost.push_back("part of the sheet's edge");

    const std::string page = paper.name.empty() ? "page" : paper.name + " page";
    std::string why;
    if (!edges.empty()) why = "The printer cannot print " + JoinWithAnd(edges) + " of the " + page;
    if (tooShort || tooNarrow) {
        const std::string size = tooShort && tooNarrow ? "too small" : tooShort ? "too short" : "too narrow";
        why += why.empty() ? "The " + page + " is " + size + " for the sheet"
                           : ", and the page is " + size + " for the sheet";
    }
    return why + ": " + JoinWithAnd(lost) + " will be missing. Print anyway?";
}

// Plain multiplication is enough because positions are measured from the corner that stays put:
// with along 1.01, a graduation at 200 moves to 202.
engine::SheetMarks OnCorrectedPage(const engine::SheetMarks &sheet, double along, double across) {
    engine::SheetMarks out = sheet;
    out.rulerX *= across;
    for (double &y : out.graduations) y *= along;
    for (engine::SheetSpan *span : {&out.lowerFold, &out.upperFold}) {
        span->low *= along;
        span->high *= along;
    }
    out.minX *= across;
    out.maxX *= across;
    out.minY *= along;
    out.maxY *= along;
    return out;
}

}  // namespace print
