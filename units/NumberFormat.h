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

// The one writer of numbers for command texts and stored values, always with
// "." whatever the locale or the display's separator. With decimals of 0 or
// more: fixed notation with that many, rounded as printf's "%.<n>f" in the C
// locale ("100.000000"); with kShortestDecimals the fewest decimals that read
// back as value ("20", "142.5"). Writes into [out, end) without a
// terminator and returns the end of the number, or nullptr when it does not fit.
inline constexpr int kShortestDecimals = -1;
char *WriteFixed(char *out, char *end, double value, int decimals);
// The same as a string; "0" when the value cannot be written in 350 characters.
std::string Fixed(double value, int decimals);
// Fixed with trailing zeros dropped, and the point with them ("1.0024", "1");
// "0" when the value cannot be written in 64 characters.
std::string FixedTrimmed(double value, int decimals);

// Replaces each "%d" of format with value in decimal ("%%" gives "%").
std::string FormatInt(const char *format, int value);

}  // namespace units
