// Number texts for display: picture formatting of doubles ("0", "0.##...",
// ".##") and "%d" formatting of integers. The decimal separator comes from one
// place, so the user interface can make it follow the user's locale.
#pragma once

#include <string>

namespace units {

// Decimal separator used by FormatPicture; "." until someone sets another.
const std::string &DecimalSeparator();
void SetDecimalSeparator(const std::string &separator);

// A picture pattern: up to `decimals` optional decimals; with leadingZero false
// a whole part of 0 is not written (.5 rather than 0.5).
struct NumberPicture {
    int decimals = 0;
    bool leadingZero = true;
};

// Parses "0", "0." followed by "#" marks, or "." followed by "#" marks.
// Anything else counts as "0".
NumberPicture ParsePicture(const char *pattern);

// Writes value rounded to picture.decimals decimals, half away from zero,
// trailing zeros of the decimals dropped (and the separator with them).
// Rounding works on the shortest decimal text that reads back as the same
// double, so 0.125 with two decimals gives 0.13 and 1.005 gives 1.01, as a
// reader of those numbers expects. A result of zero has no minus sign; a
// result that would otherwise be empty (0 with ".##") is "0". Infinities and
// NaN give "INF", "-INF" and "NAN".
std::string FormatPicture(const NumberPicture &picture, double value);
std::string FormatPicture(const char *pattern, double value);

// value with at most decimals decimals (rounded as printf rounds), trailing
// zeros dropped and the point with them, always with "." whatever the locale
// or the display's separator: for stored values and command texts. "0" when
// the value cannot be written in 64 characters.
std::string FixedTrimmed(double value, int decimals);

// Replaces each "%d" of format with value in decimal ("%%" gives "%").
std::string FormatInt(const char *format, int value);

}  // namespace units
