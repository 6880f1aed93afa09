// One ruler sheet as engine commands: page set-up, graduations, fold marks,
// scale caption, comment and footer. Plain code with no widget: the entry
// dialog, the main window, a command-line caller and the tests all drive it
// the same way, each through its own command sink.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <QtGlobal>

#include "common/Graduations.h"
#include "engine/CommandSink.h"
#include "engine/SheetMarks.h"
#include "ruler/ScaleMath.h"
#include "settings/CaptionWording.h"
#include "settings/Paper.h"

namespace ruler {

class CommandText;

// A point on the sheet in millimetres.
struct SheetPoint {
    double x = 0.0;
    double y = 0.0;
};

// Where things stand on the sheet, in millimetres. The defaults are the A4
// portrait sheet that every stored ruler was drawn on.
struct SheetLayout {
    const char *pageSetUp = "%NWP%PS4%ORP";  // new page, A4, portrait
    SheetPoint rulerStart{20, 20};           // the ruler runs from here along Y
    double rulerEndY = 285;                  // no graduation beyond this sheet Y
    double lastMajorY = 265;                 // a major graduation past this ends the ruler
    SheetPoint caption{45, 145};
    SheetPoint comment{55, 145};
    // The stretch along Y a comment is written within: A4's clearance at the
    // ruler's far end, kept at both ends. A longer comment is written smaller.
    engine::SheetSpan commentSpan{12, 285};
    SheetPoint fineLabel{26, 21};  // "16ths" beside the start of a fine feet-and-inches ruler
    SheetPoint footer{150, 150};
    SheetPoint copyright{160, 150};
};

// The sheet laid on a paper. The ruler starts where it does on A4 and runs
// as far as the paper allows with A4's clearance at the top (no graduation
// within 12 mm of the top edge, the last major one past 32 mm below it); the
// places that sit at A4's mid-height move to the paper's in proportion. A4
// gives the default layout exactly.
SheetLayout LayoutForPaper(settings::PaperSize paper);

// How far a pen reading may lie beyond a limit and still count as on it: far
// below any graduation step, far above the drift of thousands of summed moves.
inline constexpr double kPenToleranceMm = 1e-9;

// The user's options that change a sheet.
struct SheetOptions {
    // Numbers that would stand too close: offset beside the tick (true) or
    // written smaller (false).
    bool largeText = true;
    settings::CaptionWording wording = settings::kDefaultCaptionWording;
};

// The text shown instead of a sheet whose scale is beyond the limit.
inline constexpr char kScaleTooLargeText[] = QT_TRANSLATE_NOOP("TfrmScaleRuleEntry", "Maximum Scale is 1:2500");

class RulerSheet {
public:
    // The comment as the engine gets it: UTF-8, no backticks, no NULs, at most
    // kMaxCommentBytes bytes, never cut inside a character.
    static constexpr std::size_t kMaxCommentBytes = 240;
    // Steps of one graduation loop before it gives up on an engine whose pen
    // never reaches the sheet's end. The longest real ruler takes about 8,000.
    static constexpr int kMaxGraduationSteps = 20000;

    explicit RulerSheet(engine::CommandSink &engine, SheetOptions options = {}, SheetLayout layout = {});

    // The whole sheet but the footer, for two lengths in millimetres (the
    // measured paper length first) or for their scale. False, and nothing
    // sent, when the scale is beyond the limit (kScaleTooLargeText).
    bool Draw(double actualMm, double dimensionMm, RulerKind kind, std::string_view comment);
    bool Draw(const RulerScale &scale, RulerKind kind, std::string_view comment);
    void DrawFooter();

    // The graduations alone, from the pen at the ruler start; they leave the
    // pen one step past the last graduation and the sheet scale back at 1.
    void DrawDecimalGraduations(double engineScale, RulerKind kind);
    void DrawFeetInchGraduations(double engineScale);

    // Whether the last graduations were the fine ones (engine scale 5 or less).
    bool FineGraduation() const { return fineGraduation_; }

    // Where the last Draw put its graduations and fold marks: what a
    // printer's unprintable edges could cut off.
    const engine::SheetMarks &Marks() const { return marks_; }

    static std::string CommentForEngine(std::string_view utf8);
    // The title of the files written of the sheet: "Ruler 1:141.18", and
    // " – " and the comment (as the engine gets it) when there is one; UTF-8,
    // at most kMaxTitleBytes bytes (its command's room), never cut inside a
    // character.
    static constexpr std::size_t kMaxTitleBytes = 247;
    static std::string DocumentTitle(double ratio, std::string_view comment);

private:
    struct Graduation;

    void Run(const char *command);
    void Run(const CommandText &command);
    int Probe(const char *command);
    void MoveTo(SheetPoint point);
    double ReadPenY(double last);

    bool FoldMark(const char *gap, const char *line, const char *toText);
    void SendScaleCaption(const RulerScale &scale, RulerKind kind);
    // The comment's text size in points.
    double CommentSize(std::string_view text) const;
    void MajorStep(Graduation &g);
    void MinorStep(const Graduation &g);
    common::graduation::Reach Reach() const;
    // Moves one step along the ruler and reads the pen; clears goOn at the end.
    void StepOn(Graduation &g, const CommandText &scaleCommand, const char *move);

    engine::CommandSink &engine_;
    SheetOptions options_;
    SheetLayout layout_;
    bool fineGraduation_ = false;
    engine::SheetMarks marks_;
    double graduationY_ = 0.0;  // the pen's sheet Y at the graduation being drawn
    bool inGraduations_ = false;
};

}  // namespace ruler
