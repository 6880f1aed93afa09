// The command language: commands follow each other with nothing between
// them; each is recognised by its leading characters and its arguments end
// where its form says. Every command either applies whole or fails; a
// failure stops the text there and leaves the commands before it applied.
#include "zepline/core/Interpreter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "zepline/core/Engine.h"
#include "zepline/core/EngineHost.h"
#include "zepline/core/Number.h"
#include "zepline/core/TextCodec.h"

namespace zepline {

namespace {

// Bounds every pen position and move in sheet millimetres, checked by InBounds. The text angle
// uses the same number as its bound, there in degrees.
constexpr double kCoordinateLimitMm = 1'000'000.0;
// Counted in bytes, since Quoted compares positions in the text: a UTF-8 letter of two bytes uses
// up two of the 255. Titles share this limit.
constexpr size_t kMaxTextLength = 255;
constexpr size_t kMaxFontNameLength = 63;
constexpr size_t kMaxVariableNameLength = 63;
// Holds for new names only; a variable that already exists can still be set when the table is
// full.
constexpr size_t kMaxVariables = 4096;
// Bounds on memory, far above any sheet (a 1:2500 ruler has some 6,000
// lines and a few dozen texts).
constexpr size_t kMaxLines = 2'000'000;
constexpr size_t kMaxTexts = 100'000;
constexpr double kMaxTextSizePt = 1000.0;

// Widths of %TH1..%TH5 in mm (%TH1 is the start value in DrawingState).
constexpr double kThicknessMm[] = {0.18, 0.35, 0.5, 0.7, 1.0};

// %LC0..%LC9 (%LC1 is the start value in DrawingState).
constexpr Colour kPalette[] = {
    {0, 0, 0},     {0, 0, 0},     {200, 0, 0},  {0, 140, 0},     {0, 0, 200},
    {200, 0, 200}, {0, 150, 150}, {96, 96, 96}, {160, 160, 160}, {230, 120, 0},
};

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A piece of the command text fit for a message: printable ASCII as is,
// anything else as \xNN, cut after max characters.
std::string Shown(std::string_view s, size_t max = 16) {
    std::string out;
    size_t n = 0;
    for (char ch : s) {
        // n counts characters of the input, not of the output, so an escaped byte counts once
        // although it prints as four characters. A piece of exactly max characters leaves the loop
        // without the dots.
        if (n == max) {
            out += "...";
            break;
        }
        // Without the unsigned step a byte such as 0xE9 could be negative where char is signed,
        // and would print as \xFFFFFFE9 instead of \xE9.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7f) {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
        ++n;
    }
    return out;
}

// The settings commands, each of one family that one handler reads. In
// order: output; page; reset; pen style; view options.
struct PercentCommand {
    // The name without the leading '%', which Percent has already passed when it compares.
    std::string_view name;
    enum Kind {
        Print,
        PageSize,
        Portrait,
        Landscape,
        NewPage,
        ShowDrawing,
        Title,
        ResetAll,
        ResetDrawing,
        KeepDrawing,
        BringBackDrawing,
        Thickness,
        LineTypeCmd,
        ColourCmd,
        Aperture,
        TextMode,
        LayerEdit,
        Setting
    } kind;
};

// No name here is the start of another, so the first match is the only one.
const PercentCommand kPercentCommands[] = {
    {"PRINT", PercentCommand::Print},           {"PS", PercentCommand::PageSize},
    {"ORP", PercentCommand::Portrait},          {"ORL", PercentCommand::Landscape},
    {"NWP", PercentCommand::NewPage},           {"SD", PercentCommand::ShowDrawing},
    {"TITLE", PercentCommand::Title},           {"RT", PercentCommand::ResetAll},
    {"RS+", PercentCommand::ResetDrawing},      {"PUSHD", PercentCommand::KeepDrawing},
    {"POPD", PercentCommand::BringBackDrawing}, {"TH", PercentCommand::Thickness},
    {"TE", PercentCommand::LineTypeCmd},        {"LC", PercentCommand::ColourCmd},
    {"APS", PercentCommand::Aperture},          {"TM", PercentCommand::TextMode},
    {"LAE", PercentCommand::LayerEdit},         {"SIEON", PercentCommand::Setting},
    {"SIEOF", PercentCommand::Setting},         {"GRON", PercentCommand::Setting},
    {"GROF", PercentCommand::Setting},          {"SIGON", PercentCommand::Setting},
    {"SIGOF", PercentCommand::Setting},         {"SICON", PercentCommand::Setting},
    {"SICOF", PercentCommand::Setting},         {"ECON", PercentCommand::Setting},
    {"ECOF", PercentCommand::Setting},          {"DSCLCL", PercentCommand::Setting},
    {"UMM", PercentCommand::Setting},           {"CHP", PercentCommand::Setting},
    {"CMS", PercentCommand::Setting},           {"LAR", PercentCommand::Setting},
};

// Works out the sheet from scratch out of size, name and orientation, and leaves the lines and
// texts where they are. For iso 4 the loop goes 594 x 841, 420 x 594, 297 x 420, 210 x 297.
void SetPage(DisplayList &d, int iso, NamedPaper named, bool landscape) {
    // ISO A0 is 841 x 1189 mm; each next size halves the longer side
    // (rounded down as the standard does).
    double shortSide = 841, longSide = 1189;
    for (int i = 0; i < iso; ++i) {
        double half = std::floor(longSide / 2);
        longSide = shortSide;
        shortSide = half;
    }
    // Letter and Legal are defined in inches: 8.5 x 11 and 8.5 x 14.
    if (named == NamedPaper::Letter) {
        // A named paper replaces what the loop found, but the ISO number passed in is still stored
        // beside it.
        shortSide = 215.9;
        longSide = 279.4;
    } else if (named == NamedPaper::Legal) {
        shortSide = 215.9;
        longSide = 355.6;
    }
    d.page.isoSize = iso;
    d.page.named = named;
    d.page.landscape = landscape;
    d.page.widthMm = landscape ? longSide : shortSide;
    d.page.heightMm = landscape ? shortSide : longSide;
    // A painter that keeps a cache compares this number, so a page change has to count even when
    // no line or text changed.
    ++d.revision;
}

}  // namespace

// Reads one command text from front to back. p_ is the only cursor: each reading helper moves it
// past what it took, and a failing one sets the engine's error message and returns false, which
// every caller passes straight up. Handlers read and check all their arguments before they touch
// the engine, which is what makes a command apply whole or not at all; new commands must keep that
// order.
class CommandReader {
public:
    CommandReader(Engine &e, std::string_view text) : e_(e), t_(text) {}

    // Relies on One moving p_ forward whenever it returns true; a command that succeeded without
    // consuming anything would loop here forever. An empty text succeeds at once. Success does not
    // clear an earlier error message.
    bool All() {
        while (p_ < t_.size()) {
            if (!One()) return false;
        }
        return true;
    }

private:
    Engine &e_;
    std::string_view t_;
    size_t p_ = 0;

    // --- reading helpers -------------------------------------------------

    bool AtEnd() const { return p_ >= t_.size(); }
    // Gives NUL past the end, so callers can compare the next character without checking the
    // length first.
    char Peek(size_t ahead = 0) const { return p_ + ahead < t_.size() ? t_[p_ + ahead] : '\0'; }
    // Positions count from 0 and columns from 1. Both count bytes within the text of this run, so
    // each queued text or macro has columns of its own.
    size_t Column(size_t pos) const { return pos + 1; }

    // Returns false in every case, so that a caller can report and stop in one statement.
    bool Fail(const std::string &what, size_t pos) {
        e_.SetError(what + " at column " + std::to_string(Column(pos)));
        return false;
    }

    // Names the unknown command: a settings mnemonic whole ("%XYZ"), a
    // lower-case name whole, otherwise the two letters a command has at
    // most, since the next command follows without a gap.
    bool Unknown(size_t start) {
        // Only builds the message; p_ stays put, as the run ends here. "QABC" is shown as "QA",
        // "L5" as "L", and "%9" as "%9". start must lie inside the text.
        size_t end = start;
        // The plus sign counts as a letter because one settings name, RS+, ends in it.
        auto letter = [&](size_t i) { return IsUpper(t_[i]) || IsLower(t_[i]) || t_[i] == '+'; };
        if (t_[start] == '%') {
            ++end;
            while (end < t_.size() && letter(end)) ++end;
        } else if (IsLower(t_[start])) {
            while (end < t_.size() && (IsLower(t_[end]) || IsDigit(t_[end]) || t_[end] == '_')) ++end;
        } else {
            while (end < t_.size() && end < start + 2 && IsUpper(t_[end])) ++end;
        }
        // Nothing recognisable: show the one character that stopped us.
        if ((end == start || (end == start + 1 && t_[start] == '%')) && end < t_.size()) ++end;
        return Fail("Unknown command \"" + Shown(t_.substr(start, end - start)) + "\"", start);
    }

    bool Number(double &v) {
        // Taken before reading, because ReadNumber gets p_ by reference and the message must point
        // at the start of the number.
        size_t at = p_;
        if (!ReadNumber(t_, p_, v)) return Fail("Malformed number", at);
        return true;
    }

    bool Expect(char c) {
        // Peek also answers NUL at the end of the text, so the second test keeps the end from ever
        // passing as a character that was found.
        if (Peek() != c || AtEnd()) {
            return Fail(std::string("Missing \"") + c + "\"", p_);
        }
        ++p_;
        return true;
    }

    // A number closed by ';'.
    bool Argument(double &v) { return Number(v) && Expect(';'); }

    // Unsigned digits (the single-number settings: %PS4, %TH1), with an
    // optional closing ';'.
    bool Digits(int &v, int lo, int hi, const char *what) {
        // Takes every digit that follows, so "%TH12" is the value 12 and out of range, not %TH1
        // with a 2 behind it. A sign is no digit: "%TH-1" is a malformed number. Leading zeros are
        // accepted.
        size_t at = p_;
        long long n = 0;
        size_t count = 0;
        while (IsDigit(Peek())) {
            // Stops growing once n has reached a million, so a long run of digits cannot overflow
            // and still lies above the limits used here. The remaining digits are consumed all the
            // same.
            if (n < 1'000'000) n = n * 10 + (Peek() - '0');
            ++p_;
            ++count;
        }
        if (count == 0) return Fail("Malformed number", at);
        if (Peek() == ';') ++p_;
        if (n < lo || n > hi) {
            return Fail(std::string(what) + " must be " + std::to_string(lo) + " to " + std::to_string(hi), at);
        }
        v = static_cast<int>(n);
        return true;
    }

    // "LETTER" or "LEGAL" after %PS, with an optional closing ';'.
    bool NamedPageSize(NamedPaper &named) {
        static constexpr struct {
            std::string_view word;
            NamedPaper paper;
        } kNames[] = {{"LETTER", NamedPaper::Letter}, {"LEGAL", NamedPaper::Legal}};
        for (const auto &n : kNames) {
            // substr shortens itself near the end of the text, so a cut-off word simply does not
            // match. It needs p_ no greater than the text size, which the helpers keep.
            if (t_.substr(p_, n.word.size()) != n.word) continue;
            p_ += n.word.size();
            if (Peek() == ';') ++p_;
            named = n.paper;
            return true;
        }
        // No error is set and p_ has not moved, so the caller can go on to try a digit.
        return false;
    }

    // Drawing units to sheet millimetres.
    double ToMm(double units) const {
        // After SC1=100; 250 units are 2.5 mm; after SC2=50; 100 units are 100 * 2 / 50 = 4 mm.
        // Dividing by the stored quotient scale instead would round twice. ScaleCmd lets only
        // positive values in, so the divisor is never zero.
        return e_.drawing_.scaleSheet == 1.0 ? units / e_.drawing_.scaleUnits
                                             : units * e_.drawing_.scaleSheet / e_.drawing_.scaleUnits;
    }

    // The limit itself is allowed, on either side of zero; infinity and NaN are not.
    static bool InBounds(double v) { return std::isfinite(v) && std::fabs(v) <= kCoordinateLimitMm; }

    // To be asked before anything changes, so that a full drawing refuses the command with pen and
    // lines as they were.
    bool RoomForLine(size_t at) {
        if (e_.display_.lines.size() >= kMaxLines)
            return Fail("Drawing full (" + std::to_string(kMaxLines) + " lines)", at);
        return true;
    }
    bool RoomForText(size_t at) {
        if (e_.display_.texts.size() >= kMaxTexts)
            return Fail("Drawing full (" + std::to_string(kMaxTexts) + " texts)", at);
        return true;
    }

    // The current width, type and colour are copied into the line, so a later %TH, %TE or %LC
    // affects only the lines drawn after it. Callers check bounds and room first.
    void AddLine(double x1, double y1, double x2, double y2) {
        LineItem l;
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        l.thicknessMm = e_.drawing_.lineThicknessMm;
        l.type = e_.drawing_.lineType;
        l.colour = e_.drawing_.colour;
        e_.display_.lines.push_back(l);
        // Every added line has to count, or a view comparing revisions would go on showing its old
        // picture.
        ++e_.display_.revision;
    }

    // --- commands --------------------------------------------------------

    bool One() {
        // The start of the command is kept because p_ has moved on by the time an error such as a
        // coordinate out of range is found, and the message should name the command's first
        // column.
        const size_t start = p_;
        const char c = t_[p_];
        switch (c) {
        case ';':  // an empty command: lets macros and texts end in ';'
            ++p_;
            return true;
        case '%': return Percent(start);
        case 'X':
        case 'Y': ++p_; return Move(c == 'X', start);
        case 'L':
            if (Peek(1) == 'C') {
                p_ += 2;
                return LineTo(start);
            }
            return Unknown(start);
        case 'S':
            if (Peek(1) == 'C') {
                p_ += 2;
                return ScaleCmd(start);
            }
            return Unknown(start);
        case 'T': ++p_; return Text(start);
        case 'W':
            if (Peek(1) == 'F') {
                p_ += 2;
                // Without a host the command is accepted and does nothing, so the same text also
                // runs in an engine that has no window.
                if (e_.host_) e_.host_->ZoomPage();
                return true;
            }
            if (Peek(1) == 'E') {
                p_ += 2;
                if (e_.host_) e_.host_->ZoomExtents();
                return true;
            }
            return Unknown(start);
        case 'A':
            if (Peek(1) == 'R') {  // relative moves: the only kind X and Y make
                p_ += 2;
                return true;
            }
            return Unknown(start);
        default:
            if (IsLower(c)) return Variable(start);
            return Unknown(start);
        }
    }

    // The number runs straight into its closing letter, with no ';' between them. With the pen at
    // x = 5 mm and SC1=10; "X100D" moves 100 / 10 = 10 mm and draws to x = 15; y stays.
    bool Move(bool alongX, size_t start) {
        double n;
        char mode;
        if (!Number(n) || !DrawMode(mode)) return false;
        const double d = ToMm(n);
        const double x = alongX ? e_.drawing_.pen.x + d : e_.drawing_.pen.x;
        const double y = alongX ? e_.drawing_.pen.y : e_.drawing_.pen.y + d;
        // The step is checked as well as the position it leads to, and both before the pen moves.
        if (!InBounds(d) || !InBounds(x) || !InBounds(y)) return Fail("Coordinate out of range", start);
        return PenTo(mode, x, y, start);
    }

    // Takes absolute positions measured from the sheet's origin, unlike the relative X and Y.
    // After SC1=10; "LC100;50;D" draws from the pen to (10, 5) mm, and with "M" the pen goes there
    // without a line.
    bool LineTo(size_t start) {
        double xu, yu;
        char mode;
        if (!Argument(xu) || !Argument(yu) || !DrawMode(mode)) return false;
        const double x = ToMm(xu), y = ToMm(yu);
        if (!InBounds(x) || !InBounds(y)) return Fail("Coordinate out of range", start);
        return PenTo(mode, x, y, start);
    }

    // The letter that ends a move or line: "D" draws, "M" only moves.
    bool DrawMode(char &mode) {
        // At the end of the text this is NUL, so a move that breaks off early fails here too.
        mode = Peek();
        if (mode != 'D' && mode != 'M') return Fail("Missing \"D\" or \"M\"", p_);
        ++p_;
        return true;
    }

    // Takes the pen to (x, y) in mm, drawing on the way for "D".
    bool PenTo(char mode, double x, double y, size_t start) {
        if (mode == 'D') {
            // Comes before the pen is touched: a refused line leaves the pen at its old place. The
            // line starts from the old pen position, so the pen may be updated only after AddLine.
            if (!RoomForLine(start)) return false;
            AddLine(e_.drawing_.pen.x, e_.drawing_.pen.y, x, y);
        }
        e_.drawing_.pen.x = x;
        e_.drawing_.pen.y = y;
        return true;
    }

    // "SC1=100;" gives a = 1 and s = 100, and "SC100;" means the same. "SC2=50;" gives 50 / 2 = 25
    // drawing units to the sheet millimetre.
    bool ScaleCmd(size_t start) {
        double a, s;
        const size_t at = p_;
        if (!Number(a)) return false;
        if (Peek() == '=') {
            ++p_;
            if (!Argument(s)) return false;
        } else {
            if (!Expect(';')) return false;
            // SC<s>; is SC1=<s>;
            s = a;
            a = 1.0;
        }
        (void)start;
        // Written as negated comparisons because each comparison with NaN is false; "a <= 0" would
        // let a NaN through.
        if (!(a > 0) || !(s > 0) || !std::isfinite(a) || !std::isfinite(s))
            return Fail("Scale must be a finite positive number", at);
        const double scale = s / a;
        // Two finite numbers can still have a useless quotient: 1e300 / 1e-300 overflows to
        // infinity, and 1e-300 / 1e300 becomes zero.
        if (!std::isfinite(scale) || !(scale > 0)) return Fail("Scale must be a finite positive number", at);
        // The three fields describe one scale and must change together. What is already drawn, and
        // the pen, are held in millimetres and do not move.
        e_.drawing_.scaleSheet = a;
        e_.drawing_.scaleUnits = s;
        e_.drawing_.scale = scale;
        return true;
    }

    // One has seen a lower-case letter at start, so a name is never empty. Names cannot hold '$',
    // so a text cannot set the "$px" and "$py" that GetVariable answers from the pen.
    bool Variable(size_t start) {
        while (IsLower(Peek()) || IsDigit(Peek()) || Peek() == '_') ++p_;
        std::string_view name = t_.substr(start, p_ - start);
        if (Peek() != '=') return Unknown(start);
        if (name.size() > kMaxVariableNameLength) return Fail("Variable name too long", start);
        ++p_;
        double v;
        if (!Argument(v)) return false;
        // The map compares without building a std::string, so the view is enough for the search; a
        // string is made only when a new name is stored.
        auto it = e_.variables_.find(name);
        if (it != e_.variables_.end()) {
            it->second = v;
        } else {
            // Checked only here, as setting an existing name adds no entry.
            if (e_.variables_.size() >= kMaxVariables) return Fail("Too many variables", start);
            e_.variables_.emplace(std::string(name), v);
        }
        return true;
    }

    // Reads a backquoted text at p_ (on the opening backquote).
    bool Quoted(std::string_view &out, size_t limit, const char *what) {
        const size_t open = p_;
        ++p_;
        // The next backquote closes the text whatever stands before it. There is no escape, so a
        // text cannot contain one; ';' and '%' inside are plain characters. Two backquotes in a
        // row give an empty text, which callers treat each in their own way.
        size_t close = t_.find('`', p_);
        if (close == std::string_view::npos) return Fail("Missing closing backquote", open);
        if (close - p_ > limit) {
            return Fail(std::string(what) + " longer than " + std::to_string(limit) + " characters", open);
        }
        // A view into the command text, not a copy; callers turn it into strings of their own
        // before keeping it.
        out = t_.substr(p_, close - p_);
        p_ = close + 1;
        return true;
    }

    bool Font(TextStyle &style) {
        const size_t at = p_;
        std::string_view fontText;
        if (!Quoted(fontText, kMaxFontNameLength, "Font name")) return false;
        // "Family[,Style[,Style]]" with styles Italic, Bold, BoldItalic, Regular.
        auto trim = [](std::string_view s) {
            while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
            while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
            return s;
        };
        auto lower = [](std::string_view s) {
            std::string r(s);
            for (char &ch : r)
                if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
            return r;
        };
        size_t comma = fontText.find(',');
        std::string_view family = trim(fontText.substr(0, comma));
        if (family.empty()) return Fail("Missing font name", at);
        // Both start off, so naming a font without style words also ends an earlier italic or
        // bold.
        bool italic = false, bold = false;
        // For "Arial,Bold" the comma is at 5: six characters are dropped, "Bold" remains, no
        // further comma is found, and the loop ends after this word. Words add up in any order, so
        // "Italic,Bold" equals "BoldItalic". "Regular" and empty words change nothing.
        while (comma != std::string_view::npos) {
            fontText.remove_prefix(comma + 1);
            comma = fontText.find(',');
            std::string word = lower(trim(fontText.substr(0, comma)));
            if (word == "italic") {
                italic = true;
            } else if (word == "bold") {
                bold = true;
            } else if (word == "bolditalic") {
                bold = italic = true;
            } else if (word != "regular" && !word.empty()) {
                return Fail("Unknown font style \"" + Shown(word) + "\"", at);
            }
        }
        // Written only after every style word was accepted, so a bad word leaves style untouched.
        style.family = Latin1OrUtf8ToUtf8(family);
        style.italic = italic;
        style.bold = bold;
        return true;
    }

    bool Text(size_t start) {
        // The options work on a copy, which becomes the current style only once the closing text
        // is accepted. In "TSS12;X" the size is read but the X fails, and the current style keeps
        // its old size.
        TextStyle style = e_.drawing_.textStyle;
        for (;;) {
            if (AtEnd()) return Fail("Missing text", start);
            const size_t at = p_;
            const char c = t_[p_];
            switch (c) {
            case '`': {
                std::string_view body;
                if (!Quoted(body, kMaxTextLength, "Text")) return false;
                // An empty text draws nothing but still reaches the line that stores the style, so
                // "TSS12;``" only sets the size for later texts.
                if (!body.empty()) {
                    if (!RoomForText(start)) return false;
                    TextItem item;
                    // The anchor is the pen position, and drawing a text does not move the pen.
                    item.x = e_.drawing_.pen.x;
                    item.y = e_.drawing_.pen.y;
                    item.text = NormaliseText(body);
                    item.style = style;
                    item.colour = e_.drawing_.colour;
                    e_.display_.texts.push_back(std::move(item));
                    ++e_.display_.revision;
                }
                // The item took its own copy above, so the style can be moved from here. The next
                // T command starts from these options.
                e_.drawing_.textStyle = std::move(style);
                return true;
            }
            case 'F':
                ++p_;
                if (Peek() != '`') return Fail("Missing font name", p_);
                if (!Font(style)) return false;
                break;
            case 'S': {
                if (Peek(1) != 'S') return Fail("Unknown text option \"" + Shown(t_.substr(at, 2)) + "\"", at);
                p_ += 2;
                const size_t num = p_;
                double size;
                if (!Argument(size)) return false;
                // The first test is negated so that NaN is refused along with zero and negative
                // sizes.
                if (!(size > 0) || size > kMaxTextSizePt)
                    return Fail("Text size must be above 0 and at most 1000 points", num);
                style.sizePt = size;
                break;
            }
            case 'A': {
                ++p_;
                const size_t num = p_;
                double angle;
                if (!Argument(angle)) return false;
                if (std::fabs(angle) > kCoordinateLimitMm) return Fail("Angle out of range", num);
                // Stored as typed, not brought into one turn: 450 stays 450.
                style.angleDeg = angle;
                break;
            }
            case 'L':
                // L, C and R set the place along the text; B, M and T set the place across it. The
                // two are independent, and if one kind is given twice the last one wins.
                style.hjust = HJust::Left;
                ++p_;
                break;
            case 'C':
                style.hjust = HJust::Centre;
                ++p_;
                break;
            case 'R':
                style.hjust = HJust::Right;
                ++p_;
                break;
            case 'B':
                style.vjust = VJust::Bottom;
                ++p_;
                break;
            case 'M':
                style.vjust = VJust::Middle;
                ++p_;
                break;
            case 'T':
                style.vjust = VJust::Top;
                ++p_;
                break;
            case 'P': ++p_; break;  // at the pen: the only placement there is
            default: return Fail("Unknown text option \"" + Shown(t_.substr(at, 1)) + "\"", at);
            }
        }
    }

    bool Percent(size_t start) {
        ++p_;
        const PercentCommand *cmd = nullptr;
        for (const PercentCommand &pc : kPercentCommands) {
            // Compares only as many characters as the name has, so arguments may follow directly:
            // "PS4" matches "PS" and leaves the 4 for the handler.
            if (t_.substr(p_, pc.name.size()) == pc.name) {
                cmd = &pc;
                break;
            }
        }
        if (!cmd) return Unknown(start);
        p_ += cmd->name.size();
        switch (cmd->kind) {
        case PercentCommand::Print: return PrintCmd(start);
        case PercentCommand::PageSize:
        case PercentCommand::Portrait:
        case PercentCommand::Landscape:
        case PercentCommand::NewPage:
        case PercentCommand::ShowDrawing: return PageCmd(*cmd);
        case PercentCommand::Title: return TitleCmd();
        case PercentCommand::ResetAll:
        // %RT drops the variables too, %RS+ keeps them. Neither touches a drawing put aside with
        // %PUSHD, which %POPD can still bring back.
        case PercentCommand::ResetDrawing: e_.ResetDrawing(cmd->kind == PercentCommand::ResetAll); return true;
        // There is one level only: a second %PUSHD replaces the drawing kept by the first.
        case PercentCommand::KeepDrawing: e_.KeepDrawing(); return true;
        case PercentCommand::BringBackDrawing:
            // Bringing back empties the store, so a second %POPD without a new %PUSHD fails here.
            if (!e_.BringBackDrawing()) return Fail("Nothing kept for \"%POPD\"", start);
            return true;
        case PercentCommand::Thickness:
        case PercentCommand::LineTypeCmd:
        case PercentCommand::ColourCmd: return PenStyleCmd(*cmd);
        case PercentCommand::Aperture:
        case PercentCommand::TextMode:
        case PercentCommand::LayerEdit:
        case PercentCommand::Setting: return ViewSettingCmd(*cmd);
        }
        return Unknown(start);
    }

    bool PrintCmd(size_t start) {
        if (!e_.host_) return Fail("No output available for \"%PRINT\"", start);
        if (!e_.printer_.set) return Fail("No printer set for \"%PRINT\"", start);
        std::string message;
        if (!e_.host_->Print(message)) {
            if (message.empty()) message = "Printing failed";
            // Set without a column, unlike Fail: the reason comes from the output side and not
            // from a place in the text.
            e_.SetError(message);
            return false;
        }
        return true;
    }

    // %PS<n>, %ORP, %ORL, %NWP, %SD.
    bool PageCmd(const PercentCommand &cmd) {
        DisplayList &d = e_.display_;
        switch (cmd.kind) {
        case PercentCommand::PageSize: {
            NamedPaper named = NamedPaper::None;
            if (NamedPageSize(named)) {
                // The orientation carries over to the new size, and the ISO number stays stored
                // under the named paper.
                SetPage(d, d.page.isoSize, named, d.page.landscape);
                return true;
            }
            int n;
            // Catches words such as "%PSA4", which Digits would report only as a malformed number.
            if (!IsDigit(Peek()) && IsUpper(Peek())) return Fail("Page size must be 0 to 5, LETTER or LEGAL", p_);
            if (!Digits(n, 0, 5, "Page size")) return false;
            SetPage(d, n, NamedPaper::None, d.page.landscape);
            return true;
        }
        case PercentCommand::Portrait:
        case PercentCommand::Landscape:
            // The page is worked out again from its stored size rather than by swapping the sides,
            // so a repeated %ORL stays landscape.
            SetPage(d, d.page.isoSize, d.page.named, cmd.kind == PercentCommand::Landscape);
            return true;
        // Page size, pen, scale and styles outlast a new sheet; the title does not, so a %TITLE
        // has to follow the %NWP of its page.
        case PercentCommand::NewPage: d.NewSheet(); return true;
        default:  // ShowDrawing
            if (e_.host_) e_.host_->Redraw();
            return true;
        }
    }

    // %TITLE`text`: the title of the files written of this page. Nothing is
    // drawn, so the page and its revision stay as they are.
    bool TitleCmd() {
        if (Peek() != '`') return Fail("Missing title", p_);
        std::string_view body;
        if (!Quoted(body, kMaxTextLength, "Title")) return false;
        // An empty pair of backquotes is accepted and removes the title.
        e_.display_.title = Latin1OrUtf8ToUtf8(body);
        return true;
    }

    // %TH<n>, %TE<n>, %LC<n>: what the next lines look like.
    bool PenStyleCmd(const PercentCommand &cmd) {
        DrawingState &s = e_.drawing_;
        int n;
        switch (cmd.kind) {
        case PercentCommand::Thickness:
            if (!Digits(n, 1, 5, "Line thickness")) return false;
            s.thicknessCode = n;
            // The range given to Digits is what keeps this index inside the table: %TH3 reads
            // entry 2, 0.5 mm. A longer table needs a wider range, and the reverse.
            s.lineThicknessMm = kThicknessMm[n - 1];
            return true;
        case PercentCommand::LineTypeCmd:
            if (!Digits(n, 1, 5, "Line type")) return false;
            // The cast is valid because LineType numbers its values 1 to 5, the very range Digits
            // lets through.
            s.lineType = static_cast<LineType>(n);
            return true;
        default:  // ColourCmd
            if (!Digits(n, 0, 9, "Colour")) return false;
            s.colourCode = n;
            // Ten entries for the codes 0 to 9, so the code is the index itself.
            s.colour = kPalette[n];
            return true;
        }
    }

    // %APS, %TM, %LAE and the on/off settings of the start and reset: their
    // arguments are checked and nothing is kept, as the view draws the same
    // whatever they say.
    bool ViewSettingCmd(const PercentCommand &cmd) {
        switch (cmd.kind) {
        case PercentCommand::Aperture: {
            double v[4];
            // Four numbers, each closed by its own ';'. They have to be consumed although they are
            // dropped, or they would be read as the next commands.
            for (double &x : v)
                if (!Argument(x)) return false;
            return true;
        }
        case PercentCommand::TextMode: {
            double v;
            return Argument(v);
        }
        case PercentCommand::LayerEdit: {
            double v;
            const size_t at = p_;
            if (!Argument(v)) return false;
            // Comparing with the floor refuses fractions: 12 passes, 12.5 does not.
            if (v < 0 || v > 255 || v != std::floor(v)) return Fail("Layer must be 0 to 255", at);
            return true;
        }
        default:  // an on/off setting
            return true;
        }
    }
};

// Each run gets a fresh reader, so nothing but the engine's state carries over from one text to
// the next. The reader holds only a view, so the text must stay alive until Run returns.
bool Interpreter::Run(std::string_view text) { return CommandReader(e_, text).All(); }

}  // namespace zepline
