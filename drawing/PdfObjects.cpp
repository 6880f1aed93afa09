/*
 * Reads page boxes and viewport scales from qpdf objects, and builds /Measure dictionaries from
 * scales. BoxOfPage comes first when reading, because ViewportsOfPage needs its box to place a
 * /BBox and its user unit to work out a ratio. A viewport's measure goes through RlMeasureOf into
 * plain fields and then through ScaleOfMeasure into a scale. Writing runs the other way:
 * MeasureDictionary takes /X from MeasureOfScale and adds /D and /A itself. Malformed entries are
 * passed over or give no value.
 */
#include "drawing/PdfObjects.h"

#include <cmath>

#include "units/NumberFormat.h"

namespace drawing {

namespace {

struct UnitFacts {
    const char *label;
    double mm;
    // Steers the UnitKind in ScaleOfMeasure. Points count as imperial, so a measure in pt is read
    // as feet and inches.
    bool imperial;
};
constexpr UnitFacts kUnits[] = {{"mm", 1, false},    {"cm", 10, false},     {"m", 1000, false},
                                {"km", 1e6, false},  {"in", 25.4, true},    {"ft", 304.8, true},
                                {"yd", 914.4, true}, {"mi", 1609344, true}, {"pt", 25.4 / 72, true}};

// The match is exact and the table is lower case, so "FT" is found only after Label has lowered
// it. Null means an unknown unit.
const UnitFacts *Unit(const std::string &label) {
    for (const UnitFacts &u : kUnits)
        if (label == u.label) return &u;
    return nullptr;
}

std::optional<double> Number(QPDFObjectHandle o) {
    double v = 0;
    // Infinity and NaN are refused here, so the boxes and factors built on this hold finite
    // numbers only.
    if (!o.getValueAsNumber(v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<QPDFObjectHandle::Rectangle> Box(QPDFObjectHandle o) {
    if (!o.isArray() || o.getArrayNItems() != 4) return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        const auto n = Number(o.getArrayItem(i));
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    // A PDF rectangle may name either pair of opposite corners, so they are sorted: [612 792 0 0]
    // becomes 0 0 612 792.
    return QPDFObjectHandle::Rectangle(std::fmin(v[0], v[2]), std::fmin(v[1], v[3]), std::fmax(v[0], v[2]),
                                       std::fmax(v[1], v[3]));
}

// An area unit's size in mm²: a length unit squared ("sqm", "m²", "ft2"),
// hectares or acres.
std::optional<double> AreaUnitMm2(const std::string &label) {
    if (label == "ha") return 1e10;
    if (label == "acre" || label == "acres" || label == "ac") return 4046.8564224e6;
    std::string unit = label;
    // The mark of a square is required, so a bare "m" is no area unit. "sqft" leaves "ft", which
    // gives 304.8 * 304.8 = 92903.04 mm².
    if (unit.starts_with("sq"))
        unit = unit.substr(2);
    else if (unit.ends_with("\u00b2"))
        unit.resize(unit.size() - 2);  // the UTF-8 of ²
    else if (unit.ends_with("2"))
        unit.pop_back();
    else
        return std::nullopt;
    const UnitFacts *u = Unit(unit);
    if (!u) return std::nullopt;
    return u->mm * u->mm;
}

std::string Label(QPDFObjectHandle format) {
    if (!format.isDictionary()) return {};
    QPDFObjectHandle u = format.getKey("/U");
    if (!u.isString()) return {};
    // Labels are often written with blanks or capitals ("FT", " m").
    std::string label;
    // Only ASCII capitals are lowered; the bytes of ² pass unchanged, as AreaUnitMm2 needs them.
    // Dropping blanks also lets the "sq m" that MeasureDictionary writes read back as "sqm".
    for (char c : u.getUTF8Value())
        if (c != ' ') label += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (label == "\"" || label == "inch" || label == "inches") return "in";
    if (label == "'" || label == "feet" || label == "foot") return "ft";
    return label;
}

QPDFObjectHandle Format(const char *unit, double factor, const char *style, int denominator) {
    QPDFObjectHandle f = QPDFObjectHandle::newDictionary();
    f.replaceKey("/Type", QPDFObjectHandle::newName("/NumberFormat"));
    f.replaceKey("/U", QPDFObjectHandle::newUnicodeString(unit));
    // The shortest text that reads back as the same double: a scale read from
    // the copy is the scale written.
    f.replaceKey("/C", QPDFObjectHandle::newReal(units::Fixed(factor, units::kShortestDecimals)));
    f.replaceKey("/F", QPDFObjectHandle::newName(style));
    f.replaceKey("/D", QPDFObjectHandle::newInteger(denominator));
    return f;
}

}  // namespace

std::optional<PageBox> BoxOfPage(QPDFPageObjectHelper &page) {
    // getAttribute also finds values inherited from the page tree, where /MediaBox, /CropBox and
    // /Rotate may stand.
    const auto media = Box(page.getAttribute("/MediaBox", false));
    if (!media) return std::nullopt;
    QPDFObjectHandle::Rectangle shown = *media;
    if (const auto crop = Box(page.getAttribute("/CropBox", false))) {
        // Viewers show the crop box within the media box.
        shown = QPDFObjectHandle::Rectangle(std::fmax(crop->llx, media->llx), std::fmax(crop->lly, media->lly),
                                            std::fmin(crop->urx, media->urx), std::fmin(crop->ury, media->ury));
        // A crop box wholly outside the media box leaves an inverted overlap, for example 700 to
        // 612, and the media box is used instead.
        if (!(shown.urx > shown.llx && shown.ury > shown.lly)) shown = *media;
    }
    if (!(shown.urx - shown.llx > 0) || !(shown.ury - shown.lly > 0)) return std::nullopt;
    PageBox box{shown.llx, shown.lly, shown.urx, shown.ury, 0, 1.0};
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    if (rotate.isInteger()) {
        const long long r = rotate.getIntValue();
        // The remainder keeps its sign: 450 becomes 90, but -90 stays -90, which the geometry code
        // folds to three quarter turns. Taking it before the cast keeps a huge value within int.
        box.rotation = r % 90 == 0 ? static_cast<int>(r % 360) : 0;
    }
    // /UserUnit is not inheritable, so it is read from the page itself. A value outside the range
    // leaves the unit at 1.
    if (const auto unit = Number(page.getObjectHandle().getKey("/UserUnit")); unit && *unit > 0 && *unit <= 75000)
        box.userUnit = *unit;
    return box;
}

std::optional<RlMeasure> RlMeasureOf(QPDFObjectHandle measure) {
    if (!measure.isDictionary()) return std::nullopt;
    QPDFObjectHandle subtype = measure.getKey("/Subtype");
    // /RL is the default subtype.
    if (!subtype.isNull() && !subtype.isNameAndEquals("/RL")) return std::nullopt;
    QPDFObjectHandle x = measure.getKey("/X");
    if (!x.isArray() || x.getArrayNItems() < 1) return std::nullopt;
    RlMeasure m;
    QPDFObjectHandle first = x.getArrayItem(0);
    const auto factor = first.isDictionary() ? Number(first.getKey("/C")) : std::nullopt;
    // The scale rests on this factor, so without it the whole measure is dropped, whereas a bad /D
    // or /A is merely left out.
    if (!factor) return std::nullopt;
    m.xFactor = *factor;
    m.xUnit = Label(first);
    if (x.getArrayNItems() > 1) m.xSubUnit = Label(x.getArrayItem(1));
    // The first format of /D and /A; absent ones follow /X.
    const auto firstFormat = [&](const char *key, std::string &unit, double &factor) {
        QPDFObjectHandle formats = measure.getKey(key);
        if (!formats.isArray() || formats.getArrayNItems() < 1) return;
        QPDFObjectHandle f = formats.getArrayItem(0);
        const auto c = f.isDictionary() ? Number(f.getKey("/C")) : std::nullopt;
        // Returning early leaves the factor at 0, which ScaleOfMeasure takes as absent.
        if (!c) return;
        unit = Label(f);
        factor = *c;
    };
    firstFormat("/D", m.dUnit, m.dFactor);
    firstFormat("/A", m.aUnit, m.aFactor);
    QPDFObjectHandle r = measure.getKey("/R");
    if (r.isString()) m.ratioText = r.getUTF8Value();
    return m;
}

std::vector<ScaleArea> ViewportsOfPage(QPDFPageObjectHelper &page, const PageBox &box) {
    std::vector<ScaleArea> areas;
    QPDFObjectHandle vp = page.getObjectHandle().getKey("/VP");
    if (!vp.isArray()) return areas;
    for (int i = 0; i < vp.getArrayNItems(); ++i) {
        QPDFObjectHandle viewport = vp.getArrayItem(i);
        if (!viewport.isDictionary()) continue;
        const auto bbox = Box(viewport.getKey("/BBox"));
        const auto measure = RlMeasureOf(viewport.getKey("/Measure"));
        // One unusable viewport is skipped and the rest are still read. Their order is kept
        // because later areas lie on top.
        if (!bbox || !measure) continue;
        const auto scale = ScaleOfMeasure(*measure, box.userUnit);
        if (!scale) continue;
        ScaleArea area;
        area.rect = ShownRectFromUser(box, {bbox->llx, bbox->lly}, {bbox->urx, bbox->ury});
        area.scale = *scale;
        QPDFObjectHandle name = viewport.getKey("/Name");
        if (name.isString()) area.name = name.getUTF8Value();
        areas.push_back(area);
    }
    return areas;
}

std::optional<DrawingScale> ScaleOfMeasure(const RlMeasure &measure, double userUnit) {
    const UnitFacts *unit = Unit(measure.xUnit);
    if (!unit || !(measure.xFactor > 0) || !std::isfinite(measure.xFactor) || !(userUnit > 0)) return std::nullopt;
    const double paperMmPerUnit = userUnit * kMmPerInch / kPointsPerInch;
    // Real millimetres per unit over paper millimetres per unit. For 1 in = 10 ft at user unit 1,
    // /C is 10/72 ft: 0.138889 * 304.8 / 0.352778 = 120, so 1:120.
    const double ratio = measure.xFactor * unit->mm / paperMmPerUnit;
    if (!std::isfinite(ratio) || !(ratio > 0)) return std::nullopt;
    UnitKind kind = UnitKind::Metric;
    // Feet without inches under them mean decimal feet; the other imperial units, yards and miles
    // included, become feet and inches.
    if (unit->imperial)
        kind = measure.xUnit == "ft" && measure.xSubUnit != "in" ? UnitKind::DecimalFeet : UnitKind::FeetInches;
    DrawingScale scale{ratio, kind};
    // Kept only where the file's factors differ from the /X ratio, so that a
    // measure written from a scale reads back as that scale.
    const auto differs = [](double own, double fromX) { return std::fabs(own - fromX) > fromX * 1e-9; };
    if (const UnitFacts *d = Unit(measure.dUnit); d && measure.dFactor > 0) {
        // /D's factor applies to a value already in /X's unit, hence the product. At 1:120 in
        // feet, a /D of 12 in gives 120 again and is not stored, while 1.1 ft gives 132 and is.
        const double r = measure.xFactor * measure.dFactor * d->mm / paperMmPerUnit;
        if (std::isfinite(r) && r > 0 && differs(r, ratio)) scale.distanceRatio = r;
    }
    if (const auto a = AreaUnitMm2(measure.aUnit); a && measure.aFactor > 0) {
        // Areas grow with the square of the length factor. An acre factor of 1/43560 over feet
        // comes to one square foot, so at 1:120 the result is 14400, the plain square, and nothing
        // is stored.
        const double r = measure.xFactor * measure.xFactor * measure.aFactor * *a / (paperMmPerUnit * paperMmPerUnit);
        if (std::isfinite(r) && r > 0 && differs(r, ratio * ratio)) scale.areaRatio = r;
    }
    return scale;
}

RlMeasure MeasureOfScale(const DrawingScale &scale, double userUnit, settings::CaptionWording wording) {
    RlMeasure m;
    const double paperMmPerUnit = userUnit * kMmPerInch / kPointsPerInch;
    std::string caption = Caption(scale, wording);
    m.ratioText = caption.starts_with("Scale ") ? caption.substr(6) : caption;
    if (scale.kind == UnitKind::Metric) {
        m.xUnit = scale.ratio <= 20 ? "mm" : "m";
    } else {
        m.xUnit = "ft";
        if (scale.kind == UnitKind::FeetInches) m.xSubUnit = "in";
    }
    // The inverse of the ratio in ScaleOfMeasure: 1:100 at user unit 1 gives 0.352778 * 100 / 1000
    // = 0.0352778 m. Unit cannot return null here, as mm, m and ft are all in kUnits.
    m.xFactor = paperMmPerUnit * scale.ratio / Unit(m.xUnit)->mm;
    return m;
}

QPDFObjectHandle MeasureDictionary(const DrawingScale &scale, double userUnit, settings::CaptionWording wording) {
    const RlMeasure m = MeasureOfScale(scale, userUnit, wording);
    // A scale read from a file with factors of its own keeps them in the copy.
    const double dFactor = DistanceRatio(scale) / scale.ratio;
    const double aFactor = AreaRatio(scale) / (scale.ratio * scale.ratio);
    QPDFObjectHandle x = QPDFObjectHandle::newArray(), d = QPDFObjectHandle::newArray(),
                     a = QPDFObjectHandle::newArray();
    if (m.xUnit == "ft") {
        // With inches below, feet are cut to whole ones and the rest passes to the next format:
        // 6.5 ft becomes 6 ft and 0.5 * 12 = 6 in. Rounding the feet would spoil that remainder.
        // Decimal feet have no second format and show hundredths.
        x.appendItem(Format("ft", m.xFactor, m.xSubUnit.empty() ? "/D" : "/T", m.xSubUnit.empty() ? 100 : 1));
        d.appendItem(Format("ft", dFactor, m.xSubUnit.empty() ? "/D" : "/T", m.xSubUnit.empty() ? 100 : 1));
        if (!m.xSubUnit.empty()) {
            const int fraction = settings::CaptionFraction(wording);
            x.appendItem(Format("in", 12, "/F", fraction));
            d.appendItem(Format("in", 12, "/F", fraction));
        }
        // aFactor is relative to the square of /X's unit, so the label here must be that unit
        // squared, or the area would read back at another ratio.
        a.appendItem(Format("sq ft", aFactor, "/D", 100));
    } else {
        // Metres are shown to the thousandth, which is a millimetre, and millimetres as whole
        // numbers.
        const int decimals = m.xUnit == "m" ? 1000 : 1;
        x.appendItem(Format(m.xUnit.c_str(), m.xFactor, "/D", decimals));
        d.appendItem(Format(m.xUnit.c_str(), dFactor, "/D", decimals));
        a.appendItem(Format(m.xUnit == "m" ? "sq m" : "sq mm", aFactor, "/D", m.xUnit == "m" ? 100 : 1));
    }
    QPDFObjectHandle measure = QPDFObjectHandle::newDictionary();
    measure.replaceKey("/Type", QPDFObjectHandle::newName("/Measure"));
    measure.replaceKey("/Subtype", QPDFObjectHandle::newName("/RL"));
    measure.replaceKey("/R", QPDFObjectHandle::newUnicodeString(m.ratioText));
    measure.replaceKey("/X", x);
    measure.replaceKey("/D", d);
    measure.replaceKey("/A", a);
    return measure;
}

}  // namespace drawing
