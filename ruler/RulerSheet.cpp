#include "ruler/RulerSheet.h"

#include <algorithm>
#include <cmath>

#include "common/Graduations.h"
#include "common/ProductInfo.h"
#include "engine/CommandTextSafe.h"
#include "ruler/CommandText.h"
#include "ruler/TextWidth.h"
#include "units/FormatLength.h"
#include "units/LengthUnit.h"

namespace ruler {

namespace graduation = common::graduation;

namespace {

constexpr double kInchStep = 1000.0 / 12.0;       // 83.33333333333333, one inch in 0.001 ft
constexpr double kSixteenthStep = 1000.0 / 16.0;  // 62.5, 1/16 inch in 0.001 in
constexpr char kFoldText[] = "TPBCA90;F`Arial,Italic`SS6;`Fold here`";

// Pen readings beyond a limit by no more than rounding drift are on it.
bool Beyond(double penY, double limit) { return penY > limit + kPenToleranceMm; }

constexpr double kCommentSize = 12.0;  // points

}  // namespace

SheetLayout LayoutForPaper(settings::PaperSize paper) {
    SheetLayout layout;
    const SheetLayout a4;
    constexpr double kA4Height = 297.0;
    const double height = settings::Facts(paper).heightMm;
    layout.pageSetUp = settings::Facts(paper).pageSetUp;
    layout.rulerEndY = height - (kA4Height - a4.rulerEndY);
    layout.lastMajorY = height - (kA4Height - a4.lastMajorY);
    layout.commentSpan.high = height - (kA4Height - a4.commentSpan.high);
    auto inProportion = [&](double y) { return settings::InProportion(paper, y); };
    layout.caption.y = inProportion(a4.caption.y);
    layout.comment.y = inProportion(a4.comment.y);
    layout.footer.y = inProportion(a4.footer.y);
    layout.copyright.y = inProportion(a4.copyright.y);
    return layout;
}

// The walk along the ruler. Positions count thousandths of the unit that the
// numbers are written in (metre, foot, inch; millimetre on a fine metric ruler).
struct RulerSheet::Graduation {
    double tickScale = 0.0;     // the engine scale, times 12 or 100 on fine rulers: picks the tick density
    long position = 0;          // along the ruler
    graduation::Ladder ladder;  // which ticks and numbers, from the engine scale
    int numberSize = graduation::kNumberSize;  // text size of the numbers; smaller once they crowd
    double penY = 20.0;                        // the pen's sheet Y after the last step
    bool goOn = true;
};

RulerSheet::RulerSheet(engine::CommandSink &engine, SheetOptions options, SheetLayout layout)
    : engine_(engine), options_(options), layout_(layout) {}

void RulerSheet::Run(const char *command) {
    // A tick drawn out from the ruler's edge ("X3D", "X5D", "X8D") is a graduation.
    if (inGraduations_ && command[0] == 'X' && command[1] >= '1' && command[1] <= '9' && command[2] == 'D')
        marks_.graduations.push_back(graduationY_);
    engine_.Run(command);
}

void RulerSheet::Run(const CommandText &command) {
    if (command.Fits()) engine_.Run(command.c_str());
}

int RulerSheet::Probe(const char *command) { return engine_.Probe(command); }

void RulerSheet::MoveTo(SheetPoint point) {
    Run(CommandText("LC").Shortest(point.x).Add(";").Shortest(point.y).Add(";M"));
}

double RulerSheet::ReadPenY(double last) {
    double y = last;
    engine_.ReadNumber("$py", y);
    return y;
}

std::string RulerSheet::CommentForEngine(std::string_view utf8) {
    return engine::TextForCommand(utf8, kMaxCommentBytes);
}

bool RulerSheet::Draw(double actualMm, double dimensionMm, RulerKind kind, std::string_view comment) {
    return Draw(ComputeRulerScale(actualMm, dimensionMm, kind), kind, comment);
}

bool RulerSheet::Draw(const RulerScale &scale, RulerKind kind, std::string_view comment) {
    if (!ScaleWithinLimit(scale.engineScale)) return false;

    Run(layout_.pageSetUp);
    Run("SC1;");
    MoveTo(layout_.rulerStart);
    marks_ = {};
    if (kind == kFeetInchRuler)
        DrawFeetInchGraduations(scale.engineScale);
    else
        DrawDecimalGraduations(scale.engineScale, kind);
    const double endY = graduationY_;

    // Each fold mark's line, 3 mm off the ruler's end, 10 mm long; its label lies within.
    if (FoldMark("Y3M", "%TH1%TE3Y10D", "Y-5M")) {  // past the end
        marks_.hasUpperFold = true;
        marks_.upperFold = {endY + 3, endY + 13};
    }
    MoveTo(layout_.rulerStart);
    if (FoldMark("Y-3M", "%TH1%TE3Y-10D", "Y5M")) {  // before the start
        marks_.hasLowerFold = true;
        marks_.lowerFold = {layout_.rulerStart.y - 13, layout_.rulerStart.y - 3};
    }
    marks_.drawn = true;
    marks_.rulerX = layout_.rulerStart.x;
    // Across: the fold labels just left of the ruler's line, the ticks and
    // numbers right of it. Along: the fold marks and graduations.
    marks_.minX = layout_.rulerStart.x - 2.5;
    marks_.maxX = layout_.rulerStart.x + 20;
    marks_.minY = marks_.hasLowerFold ? marks_.lowerFold.low : layout_.rulerStart.y;
    marks_.maxY = marks_.hasUpperFold ? marks_.upperFold.high : endY;
    for (double y : marks_.graduations) {
        if (y < marks_.minY) marks_.minY = y;
        if (y > marks_.maxY) marks_.maxY = y;
    }
    MoveTo(layout_.rulerStart);
    Run("%TE1%TH2TPF`Arial`SS12;``");
    MoveTo(layout_.caption);
    SendScaleCaption(scale, kind);

    if (kind == kFeetInchRuler && fineGraduation_) {
        MoveTo(layout_.fineLabel);
        Run("TPMLSS6;A90;`16ths`");
    }

    const std::string text = CommentForEngine(comment);
    Run(CommandText("%TITLE`").Add(DocumentTitle(scale.ratio, text)).Add("`"));
    if (!text.empty()) {
        MoveTo(layout_.comment);
        const double size = CommentSize(text);
        if (size == kCommentSize) {
            Run(CommandText("TPTCSS12;A90;`").Add(text).Add("`"));
        } else {
            // The style on its own: a longest comment leaves no room for a size with decimals.
            Run(CommandText("TPTCSS").Shortest(size).Add(";A90;``"));
            Run(CommandText("T`").Add(text).Add("`"));
        }
    }
    Run("%SD");
    return true;
}

std::string RulerSheet::DocumentTitle(double ratio, std::string_view comment) {
    CommandText ratioText;
    ratioText.Fixed(ratio, ratio == std::floor(ratio) ? 0 : 2);
    std::string title = "Ruler 1:" + std::string(ratioText.view());
    if (!comment.empty()) title.append(" \xE2\x80\x93 ").append(comment);  // an en dash
    engine::CutAtCharacter(title, kMaxTitleBytes);
    return title;
}

// The comment is centred on its place and written along Y at 12 points, or
// smaller (to a tenth of a point below what would just fit) when it would
// reach past its stretch of the sheet. Smaller rather than on two lines: two
// lines would still not hold the widest 240 bytes, and one rule for every
// length keeps the comment a single line in its one place.
double RulerSheet::CommentSize(std::string_view text) const {
    constexpr double kMmPerPoint = 25.4 / 72.0;
    const double lengthMm = ArialWidthEm(text) * kCommentSize * kMmPerPoint;
    const double room =
        2 * std::min(layout_.comment.y - layout_.commentSpan.low, layout_.commentSpan.high - layout_.comment.y);
    if (lengthMm <= room || !(room > 0)) return kCommentSize;
    return std::max(0.1, std::floor(kCommentSize * room / lengthMm * 10) / 10);
}

// A fold mark: a gap, the fold line, and its text beside it. Probing
// throughout, so a refused one shows nothing and only loses its text.
bool RulerSheet::FoldMark(const char *gap, const char *line, const char *toText) {
    Probe(gap);
    if (!Probe(line)) return false;
    Probe(toText);
    Probe(kFoldText);
    return true;
}

void RulerSheet::SendScaleCaption(const RulerScale &scale, RulerKind kind) {
    auto number = [](CommandText &text, double value) {
        // Whole numbers without decimals, others with two.
        text.Fixed(value, value == std::floor(value) ? 0 : 2);
    };

    CommandText caption("TPTCSS12;A90;`");
    if (kind == kMetricRuler || options_.wording == settings::CaptionWording::StandardRatio) {
        double value = scale.engineScale;
        std::string_view suffix;
        if (kind != kMetricRuler) {
            value = scale.engineScale * 0.3048;  // back to the ratio, as a double
            if (kind == kFeetInchRuler) suffix = " (Imperial)";
        }
        caption.Add("Scale 1=");
        number(caption, value);
        caption.Add(suffix).Add("`");
    } else if (kind == kDecimalFeetRuler) {
        caption.Add("Scale 1\"=");
        number(caption, scale.captionValue);
        caption.Add("' (Decimal ft)`");
    } else {
        // One foot of the drawing, measured on the sheet in feet, inches and a fraction.
        LengthUnit imperial{};
        imperial.SetName("IMPERIAL");
        char text[64] = {};
        FormatLength(imperial, 304.8 * (1.0 / scale.ratio), text, sizeof text,
                     settings::CaptionFraction(options_.wording));
        caption.Add("Scale ").Add(text).Add("=1'`");
    }
    Run(caption);
}

// The footer's texts must fit their commands with room to spare.
static_assert(sizeof "TCBPA90;SS12;`" + sizeof common::kProductWebHost + sizeof "Sponsored by:\n" +
                  sizeof common::kSiblingWebHost + sizeof common::kSiblingDescription <
              CommandText::kCapacity);
static_assert(sizeof "TF`Arial,Italic`CTPA90;SS8;`" + sizeof common::kCopyright < CommandText::kCapacity);

void RulerSheet::DrawFooter() {
    Run("SC1;");
    MoveTo(layout_.footer);
    CommandText footer("TCBPA90;SS12;`");
    footer.Add(common::kProductWebHost)
        .Add("\n")
        .Add("Sponsored by:\n")
        .Add(common::kSiblingWebHost)
        .Add("\n")
        .Add(common::kSiblingDescription)
        .Add("`");
    Run(footer);
    MoveTo(layout_.copyright);
    Run(CommandText("TF`Arial,Italic`CTPA90;SS8;`").Add(common::kCopyright).Add("`"));
}

// The major graduation: an 8 mm tick, its number (thinned and, when numbers
// crowd, offset or made smaller), and the pen back on the ruler's edge.
void RulerSheet::MajorStep(Graduation &g) {
    Run("X8D");
    Run("X2M");
    const graduation::NumberMark mark = graduation::NumberAt(g.ladder, g.position);
    bool crowded = mark.crowded;
    if (crowded) {
        if (options_.largeText) {
            Run("X5M");
        } else {
            g.numberSize = graduation::kReducedNumberSize;
            crowded = false;
        }
    }
    if (mark.written)
        Run(CommandText("TF`Arial`PTCSS")
                .Int(g.numberSize)
                .Add(";A90;`")
                .Int(graduation::NumberValue(g.ladder, g.position))
                .Add("`"));
    Run("X-10M");
    if (crowded) Run("X-5M");
    if (Beyond(g.penY, layout_.lastMajorY)) g.goOn = false;
}

void RulerSheet::StepOn(Graduation &g, const CommandText &scaleCommand, const char *move) {
    Run(scaleCommand);
    if (!Probe(move)) g.goOn = false;
    Run("SC1;");
    g.penY = ReadPenY(g.penY);
    graduationY_ = g.penY;
    if (Beyond(g.penY, layout_.rulerEndY)) g.goOn = false;
}

// A tick between major graduations, drawn out from the ruler's edge and back.
void RulerSheet::MinorStep(const Graduation &g) {
    const double length = graduation::MinorTickMm(g.ladder, g.position);
    if (length == 2.5) {
        Run("X2.5D");
        Run("X-2.5M");
    } else if (length == 3) {
        Run("X3D");
        Run("X-3M");
    } else if (length == 3.5) {
        Run("X3.5D");
        Run("X-3.5M");
    } else if (length == 5) {
        Run("X5D");
        Run("X-5M");
    }
}

graduation::Reach RulerSheet::Reach() const {
    return {layout_.lastMajorY - layout_.rulerStart.y, layout_.rulerEndY - layout_.rulerStart.y};
}

void RulerSheet::DrawDecimalGraduations(double engineScale, RulerKind kind) {
    Graduation g;
    g.tickScale = engineScale;
    fineGraduation_ = false;
    if (g.tickScale <= 5) {
        fineGraduation_ = true;
        g.tickScale *= kind != kMetricRuler ? 12 : 100;
    }
    // Numbers in millimetres on a fine metric ruler, else metres, feet or inches.
    const long factor = (fineGraduation_ && kind == kMetricRuler) ? 10 : 1;
    g.ladder = graduation::ChooseLadder(graduation::Face::Tenths, g.tickScale, factor, Reach(), options_.largeText);
    const CommandText scaleCommand = CommandText("SC1=").Fixed(g.tickScale, 6).Add(";");

    g.penY = graduationY_ = layout_.rulerStart.y;
    inGraduations_ = true;
    for (int step = 0; g.goOn && step < kMaxGraduationSteps; ++step) {
        if (graduation::IsMajor(g.ladder, g.position))
            MajorStep(g);
        else
            MinorStep(g);
        g.position += 100;
        StepOn(g, scaleCommand, "Y100M");
    }
    inGraduations_ = false;
}

void RulerSheet::DrawFeetInchGraduations(double engineScale) {
    Graduation g;
    g.tickScale = engineScale;
    fineGraduation_ = false;
    if (g.tickScale <= 5) {
        g.tickScale *= 12;
        fineGraduation_ = true;
    }
    // Steps of an inch (or a sixteenth) summed as doubles and rounded, so
    // thirds of a foot land on whole thousandths.
    const double step = fineGraduation_ ? kSixteenthStep : kInchStep;
    const char *move = fineGraduation_ ? "Y62.5M" : "Y83.33333333333333333333M";
    const CommandText scaleCommand = CommandText("SC1=").Fixed(g.tickScale, 6).Add(";");
    g.ladder =
        graduation::ChooseLadder(fineGraduation_ ? graduation::Face::InchSixteenths : graduation::Face::FeetInches,
                                 g.tickScale, 1, Reach(), options_.largeText);

    double travelled = 0.0;
    g.penY = graduationY_ = layout_.rulerStart.y;
    inGraduations_ = true;
    for (int n = 0; g.goOn && n < kMaxGraduationSteps; ++n) {
        if (graduation::IsMajor(g.ladder, g.position))
            MajorStep(g);
        else
            MinorStep(g);
        travelled += step;
        g.position = static_cast<long>(travelled + 0.5);
        StepOn(g, scaleCommand, move);
    }
    inGraduations_ = false;
}

}  // namespace ruler
