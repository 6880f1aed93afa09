/*
 * Finds what a printer's margins or the paper's own edges would cut from a drawn sheet and words
 * it as one yes-or-no question; an empty string means there is nothing to ask. Everything is in
 * millimetres from the paper's bottom-left corner, with Y upwards. ClippingQuestion first compares
 * the sheet's outer extent with the printable area, and only then collects the edges at fault and
 * the marks lost. For a calibrated queue the marks go through OnCorrectedPage first, so that they
 * are judged where they land.
 */
#include "print/PrintableArea.h"

#include "print/Translate.h"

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

// One part stays as it is, two give "a and b", three "a, b and c".
std::string JoinWithAnd(const std::vector<std::string> &parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? Tr(QT_TRANSLATE_NOOP("print", " and ")) : ", ";
        text += parts[i];
    }
    return text;
}

// Whole phrases, so that each language words its own.
std::string Graduations(bool first, int count) {
    // The phrase for a single graduation carries no number, so it is separate from the counted
    // one.
    if (count == 1)
        return first ? Tr(QT_TRANSLATE_NOOP("print", "the ruler's first graduation"))
                     : Tr(QT_TRANSLATE_NOOP("print", "the ruler's last graduation"));
    return Tr(first ? QT_TRANSLATE_NOOP("print", "the ruler's first %1 graduations")
                    : QT_TRANSLATE_NOOP("print", "the ruler's last %1 graduations"),
              {std::to_string(count)});
}

}  // namespace

std::string ClippingQuestion(const engine::SheetMarks &sheet, const PaperOnPrinter &paper) {
    const platform::PaperMargins &m = paper.margins;
    // Without a drawn sheet or a paper size there is nothing to compare, so no question is asked.
    if (!sheet.drawn || paper.widthMm <= 0 || paper.heightMm <= 0) return {};
    // Margins the print system does not state are taken as none: the
    // paper's own edges still cut.
    // The printable area in sheet millimetres: the sheet stands on the paper's bottom-left corner.
    const double top = paper.heightMm - m.top, bottom = m.bottom;
    const double left = m.left, right = paper.widthMm - m.right;
    // The extent decides whether to ask at all; the marks further down only supply the wording.
    const bool cutTop = sheet.maxY > top + kSlackMm, cutBottom = sheet.minY < bottom - kSlackMm;
    const bool cutLeft = sheet.minX<left - kSlackMm, cutRight = sheet.maxX> right + kSlackMm;
    if (!cutTop && !cutBottom && !cutLeft && !cutRight) return {};

    // The edges that cut, each with what the paper loses there. Beyond the
    // paper itself the printer's margin does not matter: the paper ends.
    std::vector<std::string> edges;
    // An edge with no margin is not listed, since "the top 0.0 mm" would explain nothing. A sheet
    // reaching past the paper's top or right is put into words by tooShort and tooNarrow.
    auto edge = [&](bool cut, const char *phrase, double marginMm) {
        if (cut && marginMm > 0) edges.push_back(Tr(phrase, {Mm(marginMm)}));
    };
    edge(cutTop, QT_TRANSLATE_NOOP("print", "the top %1 mm"), m.top);
    edge(cutBottom, QT_TRANSLATE_NOOP("print", "the bottom %1 mm"), m.bottom);
    edge(cutLeft, QT_TRANSLATE_NOOP("print", "the left %1 mm"), m.left);
    edge(cutRight, QT_TRANSLATE_NOOP("print", "the right %1 mm"), m.right);
    // Measured against the paper itself, not the printable area: a sheet reaching 290 mm on paper
    // 279.4 mm high is too short whatever the margins are.
    const bool tooShort = sheet.maxY > paper.heightMm + kSlackMm;
    const bool tooNarrow = sheet.maxX > paper.widthMm + kSlackMm;

    std::vector<std::string> lost;
    // With the ruler's own X outside the printable width every graduation is lost, so "the ruler"
    // replaces the counts.
    const bool rulerCutAcross = sheet.rulerX < left - kSlackMm || sheet.rulerX > right + kSlackMm;
    if (rulerCutAcross && !sheet.graduations.empty()) {
        lost.push_back(Tr(QT_TRANSLATE_NOOP("print", "the ruler")));
    } else {
        int first = 0, last = 0;
        // Each Y is compared by itself, so the list need not be sorted. With a bottom margin of 5,
        // graduations at 0, 2, 4 and 6 give first = 3.
        for (double y : sheet.graduations) {
            if (y < bottom - kSlackMm) ++first;
            if (y > top + kSlackMm) ++last;
        }
        if (first > 0) lost.push_back(Graduations(true, first));
        if (last > 0) lost.push_back(Graduations(false, last));
    }
    // A fold mark counts as lost when either end is cut, even if the rest prints. The span is
    // looked at only when the sheet has that fold.
    auto foldCut = [&](bool has, const engine::SheetSpan &span) {
        return has && (rulerCutAcross || span.low < bottom - kSlackMm || span.high > top + kSlackMm);
    };
    if (foldCut(sheet.hasLowerFold, sheet.lowerFold))
        lost.push_back(Tr(QT_TRANSLATE_NOOP("print", "the lower fold mark")));
    if (foldCut(sheet.hasUpperFold, sheet.upperFold))
        lost.push_back(Tr(QT_TRANSLATE_NOOP("print", "the upper fold mark")));
    // The extent can pass an edge while the ruler and folds stay inside; the question must still
    // name something.
    if (lost.empty()) lost.push_back(Tr(QT_TRANSLATE_NOOP("print", "part of the sheet's edge")));

    const std::string page = paper.name.empty() ? Tr(QT_TRANSLATE_NOOP("print", "page"))
                                                : Tr(QT_TRANSLATE_NOOP("print", "%1 page"), {paper.name});
    std::string why;
    if (!edges.empty())
        why = Tr(QT_TRANSLATE_NOOP("print", "The printer cannot print %1 of the %2"), {JoinWithAnd(edges), page});
    if (tooShort || tooNarrow) {
        const std::string size = tooShort && tooNarrow ? Tr(QT_TRANSLATE_NOOP("print", "too small"))
                                 : tooShort            ? Tr(QT_TRANSLATE_NOOP("print", "too short"))
                                                       : Tr(QT_TRANSLATE_NOOP("print", "too narrow"));
        // The second phrase continues the sentence begun above, so the margins have to be worded
        // first.
        why += why.empty() ? Tr(QT_TRANSLATE_NOOP("print", "The %1 is %2 for the sheet"), {page, size})
                           : Tr(QT_TRANSLATE_NOOP("print", ", and the page is %1 for the sheet"), {size});
    }
    // QueueClippingQuestion looks for " Print anyway?" at the end and inserts its paper hint
    // before it; with any other ending the hint goes last.
    return Tr(QT_TRANSLATE_NOOP("print", "%1: %2 will be missing. Print anyway?"), {why, JoinWithAnd(lost)});
}

// Scales about the bottom-left corner, so a mark shifts more the farther it lies from it: with
// along 1.0024, Y 290 lands at 290.696. The caller's marks are not changed.
engine::SheetMarks OnCorrectedPage(const engine::SheetMarks &sheet, double along, double across) {
    engine::SheetMarks out = sheet;
    out.rulerX *= across;
    for (double &y : out.graduations) y *= along;
    // Pointers, because a list of the spans themselves would hold copies and out would stay
    // unscaled.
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
