/*
 * Turns typed text into a drawing scale, measures with it and writes the results as text. Both
 * ways of setting a scale convert the two sides to millimetres, divide them and refuse a ratio
 * outside fixed bounds. Measuring multiplies paper geometry by the scale's factors and carries the
 * uncertainty of the clicks along in the same units. The formatters then use that uncertainty to
 * decide how many digits or how fine a fraction to show. Lengths stay in millimetres throughout;
 * the unit kind affects only wording and rounding.
 */
#include "drawing/Scale.h"

#include <cmath>

#include "units/FormatLength.h"
#include "units/NumberFormat.h"
#include "units/ParseLength.h"

namespace drawing {

namespace {

constexpr double kShortestMm = 0.001;  // as the ruler entry refuses shorter lengths
constexpr double kMmPerFoot = 304.8;
// Scales outside these are no drawing's: a typo, or a page distance of almost nothing.
constexpr double kSmallestRatio = 1e-4, kLargestRatio = 1e7;

std::string Utf8(const std::u16string &text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A surrogate pair is joined into one code point and the second half consumed: D83D DE00
        // gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes for up to 11 bits: U+00B2 becomes C2 B2.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Widens byte by byte, which is right for ASCII only; the callers pass formatted numbers.
std::u16string Wide(const std::string &ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// A scale's number as the ruler's caption writes it: whole without decimals, else with two.
std::string CaptionNumber(double value) { return units::FixedTrimmed(value, value == std::floor(value) ? 0 : 2); }

std::string Imperial(double mm, int precision) {
    LengthUnit unit{};
    unit.SetName("IMPERIAL");
    char text[64] = {};
    FormatLength(unit, mm, text, sizeof text, precision);
    return text;
}

// Feet and inches as people type them: 19' 6", 1 1/2", 3/16", 8'.
std::string FeetInchText(double mm, int precision) {
    std::string text = Imperial(mm, precision);
    // A dash between feet and inches becomes a blank, so 19'-6" reads 19' 6".
    if (const auto dash = text.find("'-"); dash != std::string::npos) text.replace(dash, 2, "' ");
    std::string out;
    for (char c : text)
        if (c != '[' && c != ']') out += c;
    // Zero inches are dropped but the foot mark stays: 8' 0" loses its last three characters and
    // becomes 8'.
    if (out.size() >= 4 && out.ends_with("' 0\"")) out.resize(out.size() - 3);
    const auto first = out.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : out.substr(first, out.find_last_not_of(' ') - first + 1);
}

bool Usable(double ratio) { return std::isfinite(ratio) && ratio >= kSmallestRatio && ratio <= kLargestRatio; }

ScaleResult Refused(std::string why) { return {false, {}, std::move(why)}; }

// Words for units, as /R texts and people write them: "1 in = 10 ft".
std::u16string UnitWordsAsMarks(const std::u16string &side) {
    // The order does not matter: the test for a following letter keeps "in" from matching the
    // front of "inches".
    static const std::pair<std::u16string, std::u16string> kWords[] = {
        {u"inches", u"\""}, {u"inch", u"\""}, {u"in", u"\""}, {u"feet", u"'"}, {u"foot", u"'"}, {u"ft", u"'"}};
    std::u16string out;
    std::size_t i = 0;
    while (i < side.size()) {
        bool replaced = false;
        // A word counts only after a digit or blank, and before the end or a non-letter.
        if (i > 0 && (side[i - 1] == u' ' || (side[i - 1] >= u'0' && side[i - 1] <= u'9'))) {
            for (const auto &[word, mark] : kWords) {
                if (side.compare(i, word.size(), word) != 0) continue;
                const std::size_t end = i + word.size();
                const bool letterAfter =
                    end < side.size() && ((side[end] | 0x20) >= u'a' && (side[end] | 0x20) <= u'z');
                if (letterAfter) continue;
                while (!out.empty() && out.back() == u' ') out.pop_back();
                // The blanks before the word are gone by now, so the mark sits right against its
                // number: "10 ft" becomes 10'.
                out += mark;
                i = end;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += side[i++];
    }
    return out;
}

std::u16string Trimmed(const std::u16string &text) {
    const auto first = text.find_first_not_of(u" \t");
    if (first == std::u16string::npos) return {};
    return text.substr(first, text.find_last_not_of(u" \t") - first + 1);
}

// The tolerance absorbs the rounding of a trip through millimetres. It grows with the value above
// 1: for 20 it is 2e-8.
bool Whole(double v) { return std::fabs(v - std::round(v)) < 1e-9 * std::fmax(1.0, std::fabs(v)); }

// The decimals that show a value known to within uncertainty: none finer than
// it, at most most; and the power of ten to round to when it is coarser than one.
struct Digits {
    int decimals;
    double roundTo;  // 0: round to the decimals only
};
Digits DigitsFor(double uncertainty, int most) {
    // An uncertainty of zero means exact points and gets the most decimals; the negated test sends
    // NaN the same way.
    if (!(uncertainty > 0) || !std::isfinite(uncertainty)) return {most, 0};
    // k is the exponent of the smallest power of ten not below the uncertainty: 0.03 gives -1, so
    // one decimal; 30 gives 2, so rounding to hundreds. The tiny subtraction keeps an exact power
    // such as 0.01 from slipping up to the next one through rounding.
    const int k = static_cast<int>(std::ceil(std::log10(uncertainty) - 1e-12));
    if (k > 0) return {0, std::pow(10.0, k)};
    return {std::min(most, -k), 0};
}

std::string Number(double value, Digits digits) {
    // With roundTo 100, 6234 becomes 6200.
    if (digits.roundTo > 0) value = std::round(value / digits.roundTo) * digits.roundTo;
    return units::FormatPicture(units::NumberPicture{digits.decimals, true}, value);
}

}  // namespace

std::string Caption(const DrawingScale &scale, settings::CaptionWording wording) {
    if (scale.kind == UnitKind::Metric) return "Scale 1:" + CaptionNumber(scale.ratio);
    if (wording == settings::CaptionWording::StandardRatio)
        return "Scale 1:" + CaptionNumber(scale.ratio) + (scale.kind == UnitKind::FeetInches ? " (Imperial)" : "");
    // The ratio over 12 is feet per inch of paper: 240 gives 1" = 20'.
    if (scale.kind == UnitKind::DecimalFeet) return "Scale 1\" = " + CaptionNumber(scale.ratio / 12) + "' (Decimal ft)";
    // The paper length that stands for one foot: at a ratio of 48 it is 304.8 / 48 = 6.35 mm, or
    // 1/4".
    return "Scale " + FeetInchText(kMmPerFoot * (1.0 / scale.ratio), settings::CaptionFraction(wording)) + " = 1'";
}

ScaleResult ScaleFromTwoPoints(PointMm p1, PointMm p2, const std::u16string &dimension, Reading reading,
                               UnitKind imperialKind) {
    const TypedLengthReading read = ReadTypedLength(dimension);
    // Only Whole refuses text that was read in part; with Entry the length that was read goes on
    // to the same checks below.
    if (reading == Reading::Whole && !read.whole)
        return Refused(read.unread.empty() ? "the dimension is not a length"
                                           : "the dimension is not a length (cannot read \"" + read.unread + "\")");
    // Written as a negated comparison so that NaN is refused too. The same form for the distance
    // below also rules out a division by zero.
    if (!(read.mm >= kShortestMm)) return Refused("the dimension must be at least 0.001 mm");
    const double distance = DistanceMm(p1, p2);
    if (!(distance >= kShortestMm)) return Refused("the two points must be at least 0.001 mm apart on the page");
    // A typed 6000 mm over 60 mm of paper gives 100.
    const double ratio = read.mm / distance;
    if (!Usable(ratio)) return Refused("a scale of 1:" + CaptionNumber(ratio) + " is no drawing's scale");
    UnitKind kind = UnitKind::Metric;
    // imperialKind matters only when the text was imperial, and anything but DecimalFeet, even
    // Metric, then means feet and inches.
    if (read.imperial) kind = imperialKind == UnitKind::DecimalFeet ? UnitKind::DecimalFeet : UnitKind::FeetInches;
    return {true, {ratio, kind}, {}};
}

ScaleResult ParseTypedScale(const std::u16string &text) {
    // Exactly one separator is accepted, so "1:100:2" is refused instead of being read in part.
    const std::size_t sep = text.find_first_of(u":=");
    if (sep == std::u16string::npos || text.find_first_of(u":=", sep + 1) != std::u16string::npos)
        return Refused("a scale is written 1:100, 1/4\"=1' or 1\"=20'");
    // Trimmed: the length reader takes a blank after a fraction as the start of one.
    const std::u16string left = Trimmed(UnitWordsAsMarks(text.substr(0, sep)));
    const std::u16string right = Trimmed(UnitWordsAsMarks(text.substr(sep + 1)));
    const TypedLengthReading paper = ReadTypedLength(left), drawn = ReadTypedLength(right);
    if (!paper.whole || !drawn.whole || !(paper.mm >= kShortestMm) || !(drawn.mm >= kShortestMm))
        return Refused("cannot read \"" + Utf8(text) + "\" as a scale (1:100, 1/4\"=1', 1\"=20')");
    // Both sides are in millimetres, so mixed units work out: 1/4"=1' is 304.8 / 6.35 = 48.
    const double ratio = drawn.mm / paper.mm;
    if (!Usable(ratio)) return Refused("a scale of 1:" + CaptionNumber(ratio) + " is no drawing's scale");
    // One imperial side is enough to make the scale imperial.
    if (!paper.imperial && !drawn.imperial) return {true, {ratio, UnitKind::Metric}, {}};
    // An engineer's scale gives feet to the inch in tens (1"=20') or feet with decimals.
    const bool feetOnly = right.find(u'"') == std::u16string::npos && right.find(u'\'') != std::u16string::npos;
    const double inches = paper.mm / kMmPerInch, feet = drawn.mm / kMmPerFoot;
    // 1"=20' has whole inches and at least 10 feet, so it is decimal feet, as is 1"=2.5' for its
    // fraction. 1"=8' and 1/4"=1' stay feet and inches. An inch mark on the right rules decimal
    // feet out.
    const bool engineer = feetOnly && (!Whole(feet) || (Whole(inches) && feet >= 10));
    return {true, {ratio, engineer ? UnitKind::DecimalFeet : UnitKind::FeetInches}, {}};
}

std::optional<DrawingScale> ScaleAt(const PageScales &scales, PointMm point) {
    // Walks backwards because later areas lie on top; the first hit is the topmost.
    for (auto area = scales.areas.rbegin(); area != scales.areas.rend(); ++area)
        if (area->rect.Contains(point)) return area->scale;
    return scales.page;
}

double DistanceRatio(const DrawingScale &scale) { return scale.distanceRatio > 0 ? scale.distanceRatio : scale.ratio; }

// Without a factor of its own the area goes by the square: a ratio of 100 gives 10000.
double AreaRatio(const DrawingScale &scale) {
    return scale.areaRatio > 0 ? scale.areaRatio : scale.ratio * scale.ratio;
}

Measured MeasurePolyline(const std::vector<PointMm> &points, const DrawingScale &scale, double paperMmPerClick) {
    const double r = DistanceRatio(scale);
    // The uncertainty takes the same factor as the length: 0.1 mm of paper per click at 1:100 is
    // 10 mm of the drawn thing.
    return {scale, PathLengthMm(points) * r, paperMmPerClick * r};
}

Measured MeasureArea(const std::vector<PointMm> &points, const DrawingScale &scale, double paperMmPerClick) {
    std::vector<PointMm> closed = points;
    // The first point is repeated so that the perimeter includes the closing side; front() on an
    // empty list would be undefined. A 10 mm square at 1:100 with 0.1 mm per click gives 1 m² and
    // an uncertainty of 40 * 0.1 * 10000 mm², or 0.04 m².
    if (!closed.empty()) closed.push_back(closed.front());
    const double r2 = AreaRatio(scale);
    return {scale, PolygonAreaMm2(points) * r2, PathLengthMm(closed) * paperMmPerClick * r2};
}

namespace {

// A measurement with the scale where its first point lies.
std::optional<Measured> MeasureWhereItStarts(const PageScales &scales, const std::vector<PointMm> &points,
                                             double paperMmPerClick,
                                             Measured (*measure)(const std::vector<PointMm> &, const DrawingScale &,
                                                                 double)) {
    // Must come before front(). The scale found there holds for the whole measurement, even where
    // later points lie in another area.
    if (points.empty()) return std::nullopt;
    const auto scale = ScaleAt(scales, points.front());
    if (!scale) return std::nullopt;
    return measure(points, *scale, paperMmPerClick);
}

}  // namespace

std::optional<Measured> MeasurePolylineOn(const PageScales &scales, const std::vector<PointMm> &points,
                                          double paperMmPerClick) {
    return MeasureWhereItStarts(scales, points, paperMmPerClick, MeasurePolyline);
}

std::optional<Measured> MeasureAreaOn(const PageScales &scales, const std::vector<PointMm> &points,
                                      double paperMmPerClick) {
    return MeasureWhereItStarts(scales, points, paperMmPerClick, MeasureArea);
}

std::string FormatDrawingLength(double mm, UnitKind kind, double uncertaintyMm, settings::CaptionWording wording) {
    if (!std::isfinite(mm)) return "?";
    // The uncertainty is converted with the same divisor as the value, so that the digits are
    // chosen in the unit shown.
    if (kind == UnitKind::DecimalFeet) return Number(mm / kMmPerFoot, DigitsFor(uncertaintyMm / kMmPerFoot, 3)) + "'";
    if (kind == UnitKind::FeetInches) {
        // The finest fraction the caption wording writes, coarser when the click knows less.
        int denominator = settings::CaptionFraction(wording);
        // The fraction is halved until it is no finer than the uncertainty: from 16, an
        // uncertainty of 0.2 inch goes to 8 and stops at 4, since 0.2 is not above 1/4. At 1 the
        // step is a whole inch.
        const double inches = uncertaintyMm / kMmPerInch;
        while (denominator > 1 && inches > 1.0 / denominator) denominator /= 2;
        double step = kMmPerInch / denominator;
        if (inches > 6) step = kMmPerFoot;  // not even the inches are known
        // Rounding to the step happens here. The text is then asked for at least sixteenths, so a
        // coarser result such as 1/4, being 4/16, can be written as it stands.
        const double rounded = std::round(mm / step) * step;
        return FeetInchText(rounded, denominator > 16 ? denominator : 16);
    }
    // The unit is chosen by the value before rounding. 12346 mm known to 10 mm takes the metre
    // branch with an uncertainty of 0.01, hence two decimals: 12.35 m.
    if (std::fabs(mm) < 10000) return Number(mm, DigitsFor(uncertaintyMm, 3)) + " mm";
    return Number(mm / 1000, DigitsFor(uncertaintyMm / 1000, 3)) + " m";
}

std::string FormatDrawingArea(double mm2, UnitKind kind, double uncertaintyMm2) {
    if (!std::isfinite(mm2)) return "?";
    // An uncertainty of 0.04 m² leaves one decimal; exact points give up to six.
    if (kind == UnitKind::Metric) return Number(mm2 / 1e6, DigitsFor(uncertaintyMm2 / 1e6, 6)) + " m\u00b2";
    constexpr double kMm2PerFt2 = kMmPerFoot * kMmPerFoot;
    return Number(mm2 / kMm2PerFt2, DigitsFor(uncertaintyMm2 / kMm2PerFt2, 4)) + " ft\u00b2";
}

std::string FormatMeasured(const Measured &m, MeasureKind kind, settings::CaptionWording wording) {
    if (kind == MeasureKind::Area) return FormatDrawingArea(m.value, m.scale.kind, m.uncertainty);
    return FormatDrawingLength(m.value, m.scale.kind, m.uncertainty, wording);
}

double FitFactor(double pageWidthMm, double pageHeightMm, double printableWidthMm, double printableHeightMm) {
    // Returns 0 when there is no usable factor: a side that is zero, negative or NaN, including
    // paper whose margins use it up.
    if (!(pageWidthMm > 0) || !(pageHeightMm > 0) || !(printableWidthMm > 0) || !(printableHeightMm > 0)) return 0;
    // The paper turned to the page's orientation.
    const bool landscape = pageWidthMm > pageHeightMm;
    // Which printable side was passed as the width does not matter; a square page is treated as
    // upright.
    const double longSide = std::fmax(printableWidthMm, printableHeightMm);
    const double shortSide = std::fmin(printableWidthMm, printableHeightMm);
    const double w = landscape ? longSide : shortSide, h = landscape ? shortSide : longSide;
    // The smaller factor is the one at which both sides fit. A 297 x 210 page on 410 x 287 gives
    // 1.380 and 1.367, so 1.367 is used.
    return std::fmin(w / pageWidthMm, h / pageHeightMm);
}

double FitToPaperFactor(double pageWidthMm, double pageHeightMm, settings::PaperSize paper, double marginMm) {
    const settings::PaperFacts &facts = settings::Facts(paper);
    // The margin comes off both sides of each dimension, so 297 x 420 paper with 5 mm leaves 287 x
    // 410.
    return FitFactor(pageWidthMm, pageHeightMm, facts.widthMm - 2 * marginMm, facts.heightMm - 2 * marginMm);
}

RulerEntry RulerEntryFor(const std::u16string &dimension, double pageDistanceMm, UnitKind kind, double factor,
                         const std::u16string &fileName, int page, const std::u16string &printedAs) {
    RulerEntry entry;
    entry.dimension = dimension;
    // A factor of 1 leaves the distance as on the page; 60 mm printed at 1.367 becomes 82.02 mm.
    entry.actualMm = pageDistanceMm * factor;
    // The shortest text that reads back as the same double: the ruler is the
    // one the entry makes from these very numbers.
    entry.actual = Wide(units::Fixed(entry.actualMm, units::kShortestDecimals));
    entry.comment = fileName + u" p." + Wide(std::to_string(page));
    if (!printedAs.empty()) entry.comment += u", printed fit to " + printedAs;
    // Metric also gives 0, the same as feet and inches.
    entry.imperialItem = kind == UnitKind::DecimalFeet ? 1 : 0;
    return entry;
}

}  // namespace drawing
