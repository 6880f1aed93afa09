/*
 * Turns a length in millimetres into display text and copies it, cut to fit, into the caller's
 * buffer. The unit code picks one of three writers: metric number, decimal feet, or feet with
 * inches. Infinite and NaN lengths are answered before that choice, so the writers receive finite
 * values. The metric and feet-inch writers first round to a graduation and then format, which
 * makes the text agree with the snapped length.
 */
#include "units/FormatLength.h"

#include <cmath>
#include <cstring>
#include <string>

#include "units/NumberFormat.h"

namespace {

// One int carries two meanings: these three values name an inch denominator, so they cannot serve
// as decimal counts, not even for metric text.
bool IsFractionPrecision(int precision) { return precision == 16 || precision == 32 || precision == 64; }

// The caller's precision as a picture: optional decimals for precision >= 1,
// none for 0, negative values and the fraction denominators.
units::NumberPicture PictureFor(int precision) {
    units::NumberPicture picture;
    if (precision >= 1 && !IsFractionPrecision(precision)) picture.decimals = precision;
    return picture;
}

std::string MetricText(const LengthUnit &unit, double lengthMm, int precision) {
    // Snapping comes first, so extra decimals cannot reveal more than the graduation: 1234.4 mm in
    // metres with precision 4 gives 1.234, not 1.2344.
    const double value = unit.Snap(lengthMm) / unit.MmPerUnit;
    return units::FormatPicture(PictureFor(precision), value);
}

std::string DecimalFeetText(const LengthUnit &unit, double lengthMm) {
    const double feet = std::fabs(lengthMm) / (12.0 * unit.MmPerUnit);
    return units::FormatPicture(".##", feet) + "'";
}

std::string FractionInchText(const std::string &feetText, double inches, int denominator) {
    // The comparison is exact on purpose: a plain zero is dropped, while "-0'" stays because it
    // alone carries the minus sign, as in -0'-6" for -152.4 mm.
    std::string text = feetText == "0'" ? std::string() : feetText + "-";

    const double whole = std::floor(inches);
    // inches is a multiple of 1/denominator below 12.5, so n lies in [0, denominator).
    double scaled = (inches - whole) * denominator + 0.5;
    // The negated test also sends NaN to 0, since converting NaN to int is undefined.
    if (!(scaled >= 0.0)) scaled = 0.0;
    if (scaled > denominator - 1) scaled = denominator - 1;
    int n = static_cast<int>(scaled);

    std::string inchText = units::FormatPicture("0", whole);
    // A bare fraction has no leading 0: 12.7 mm gives [1/2]" after a space.
    if (text.empty() && inchText == "0" && n >= 1) inchText.clear();

    if (n == 0) {
        inchText += "\"";
    } else if (2 * n == denominator) {
        inchText += " [1/2]\"";
    } else {
        int d = denominator;
        // Reduces the fraction, for example 12/16 to 6/8 to 3/4. Halves were handled above, so
        // stopping at 4 still leaves lowest terms.
        while (n % 2 == 0 && d > 4) {
            n /= 2;
            d /= 2;
        }
        const char *format = " [%d/64]\"";
        switch (d) {
        case 4: format = " [%d/4]\""; break;
        case 8: format = " [%d/8]\""; break;
        case 16: format = " [%d/16]\""; break;
        case 32: format = " [%d/32]\""; break;
        default: break;
        }
        inchText += units::FormatInt(format, n);
    }
    return text + inchText;
}

std::string FeetInchText(const LengthUnit &unit, double lengthMm, int precision) {
    const double m = unit.MmPerUnit;
    double sign = LengthSign(lengthMm);

    const double totalFeet = std::fabs(lengthMm) / (12.0 * m);
    double feet = std::floor(totalFeet);
    double inches = (totalFeet - feet) * 12.0;

    double d = unit.DivisionsPerUnit;
    if (precision == 32) d = 32.0;
    if (precision == 64) d = 64.0;
    // Rounding can reach a full foot: 11.99 * 16 + 0.5 floors to 192, which is 12 inches. The
    // carry below depends on this having run.
    inches = std::floor(inches * d + 0.5) / d;

    // Precision -1 writes whole inches, so 11.5 would print as 12; the carry gives 1' instead of
    // 0'-12".
    if (precision == -1 && inches >= 11.5 && inches < 12.5) {
        inches = 0.0;
        feet += 1.0;
    }
    if (LengthEquals(inches, 12.0)) {
        inches = 0.0;
        feet += 1.0;
    }
    // Tested after rounding and carries, so -0.5 mm, which rounds to nothing, shows no minus sign.
    if (LengthEquals(feet, 0.0) && LengthEquals(inches, 0.0)) sign = 0.0;

    // A negative length under one foot keeps its sign on the zero feet.
    std::string feetText =
        (sign < 0.0 && feet == 0.0) ? std::string("-0") : units::FormatPicture(PictureFor(precision), sign * feet);
    feetText += "'";

    if (IsFractionPrecision(precision)) return FractionInchText(feetText, inches, precision);

    // Zero inches are left out here, so 304.8 mm reads 1', whereas the fraction form writes 1'-0".
    if (inches > 0.0) return feetText + "-" + units::FormatPicture(PictureFor(precision), inches) + "\"";
    return feetText;
}

}  // namespace

char *FormatLength(const LengthUnit &unit, double lengthMm, char *output, std::size_t outputSize, int precision) {
    if (!output || outputSize == 0) return output;

    std::string text;
    if (!std::isfinite(lengthMm)) {
        text = units::FormatPicture("0", lengthMm);
    } else if (unit.Code == kUnitFeet) {
        text = DecimalFeetText(unit, lengthMm);
    } else if (unit.Code == kUnitImperial) {
        text = FeetInchText(unit, lengthMm, precision);
    } else {
        text = MetricText(unit, lengthMm, precision);
    }

    std::size_t count = text.size();
    // The early return for size 0 keeps this subtraction from wrapping around.
    if (count > outputSize - 1) {
        count = outputSize - 1;
        // Do not leave half of a multi-byte decimal separator at the cut.
        while (count > 0 && (static_cast<unsigned char>(text[count]) & 0xC0u) == 0x80u) --count;
    }
    std::memcpy(output, text.data(), count);
    output[count] = '\0';
    return output;
}
