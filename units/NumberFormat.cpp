/*
 * Turns numbers into text along two separate paths. Display text runs from a pattern through
 * ParsePicture to FormatPicture, which rounds the shortest decimal digits of the value as
 * characters and joins the parts with a separator held in one process-wide string. Command and
 * stored text goes through WriteFixed, which relies on std::to_chars and never looks at that
 * separator; Fixed and FixedTrimmed wrap it with local buffers. FormatInt stands apart and fills
 * an integer into a template.
 */
#include "units/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace units {

namespace {

// The function-local static is built on first use, so formatting works even during static
// initialization elsewhere. Nothing here locks it, so setting the separator must not overlap with
// formatting on another thread.
std::string &SeparatorStore() {
    static std::string separator = ".";
    return separator;
}

// value (finite, > 0) as its shortest round-trip digits: value = 0.d1d2d3... * 10^point.
void ShortestDigits(double value, std::string &digits, long &point) {
    char buf[64];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const char *p = buf;
    const char *end = r.ptr;
    digits.clear();
    while (p < end && *p != 'e') {
        // Skips the point, leaving bare digits: 142.5 is written as 1.425e+02 and gives "1425"
        // with point 3.
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
        ++p;
    }
    long exponent = 0;
    if (p < end && *p == 'e') {
        ++p;
        // std::from_chars rejects a leading plus sign, which std::to_chars writes for exponents of
        // zero or more.
        std::from_chars(*p == '+' ? p + 1 : p, end, exponent);
    }
    point = exponent + 1;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

}  // namespace

const std::string &DecimalSeparator() { return SeparatorStore(); }

void SetDecimalSeparator(const std::string &separator) { SeparatorStore() = separator; }

NumberPicture ParsePicture(const char *pattern) {
    NumberPicture picture;
    if (!pattern) return picture;
    const char *p = pattern;
    bool leadingZero = false;
    if (*p == '0') {
        leadingZero = true;
        ++p;
    }
    if (*p == '\0') return leadingZero ? picture : NumberPicture{};
    if (*p != '.') return picture;
    ++p;
    int hashes = 0;
    while (*p == '#') {
        // The cap keeps a very long pattern from overflowing the counter; the surplus marks are
        // still consumed.
        if (hashes < 1000) ++hashes;
        ++p;
    }
    if (*p != '\0') return NumberPicture{};
    picture.decimals = hashes;
    picture.leadingZero = leadingZero;
    return picture;
}

std::string FormatPicture(const NumberPicture &picture, double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // No double has more than 767 significant decimals after the point, and
    // shortest digits have at most 17, so larger counts change nothing.
    const long decimals = picture.decimals < 0 ? 0 : (picture.decimals > 400 ? 400 : picture.decimals);

    std::string digits;
    long point = 0;
    if (magnitude != 0.0) ShortestDigits(magnitude, digits, point);

    // Keep the digits in front of position point + decimals, rounding half away from zero.
    if (!digits.empty()) {
        const long keep = point + decimals;
        // The value is below a tenth of the last kept place, so it cannot round up: 0.004 with one
        // decimal has point -2 and keep -1. A keep of 0 still goes on, since 0.05 must become 0.1.
        if (keep < 0) {
            digits.clear();
        } else if (keep < static_cast<long>(digits.size())) {
            const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
            digits.resize(static_cast<std::size_t>(keep));
            if (up) {
                long i = keep - 1;
                while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                    digits[static_cast<std::size_t>(i)] = '0';
                    --i;
                }
                if (i >= 0) {
                    ++digits[static_cast<std::size_t>(i)];
                } else {
                    // Every kept digit was a 9, or none was kept, so the carry adds a place in
                    // front. 9.996 with two decimals goes from "999" to "1000" with point 2, which
                    // is stripped to "1" and written as 10.
                    digits.insert(digits.begin(), '1');
                    ++point;
                }
            }
            while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
    }

    std::string whole;
    std::string fraction;
    if (!digits.empty()) {
        const long n = static_cast<long>(digits.size());
        if (point > 0) {
            whole = digits.substr(0, static_cast<std::size_t>(point < n ? point : n));
            // Puts back zeros that the digit string does not hold: 100 is "1" with point 3.
            if (point > n) whole.append(static_cast<std::size_t>(point - n), '0');
            if (point < n) fraction = digits.substr(static_cast<std::size_t>(point));
        } else {
            fraction.assign(static_cast<std::size_t>(-point), '0');
            fraction += digits;
        }
    }

    std::string text;
    // Tested after rounding, so -0.001 with two decimals gives "0" without a sign.
    if (!digits.empty() && negative) text += '-';
    if (!whole.empty()) {
        text += whole;
    } else if (picture.leadingZero || fraction.empty()) {
        text += '0';
    }
    if (!fraction.empty()) {
        text += DecimalSeparator();
        text += fraction;
    }
    return text;
}

std::string FormatPicture(const char *pattern, double value) { return FormatPicture(ParsePicture(pattern), value); }

char *WriteFixed(char *out, char *end, double value, int decimals) {
    const std::to_chars_result written = decimals < 0
                                             ? std::to_chars(out, end, value, std::chars_format::fixed)
                                             : std::to_chars(out, end, value, std::chars_format::fixed, decimals);
    return written.ec == std::errc() ? written.ptr : nullptr;
}

std::string Fixed(double value, int decimals) {
    // Large enough for any double in fixed notation with up to 20 decimals.
    char digits[350];
    const char *end = WriteFixed(digits, digits + sizeof digits, value, decimals);
    return end ? std::string(static_cast<const char *>(digits), end) : std::string("0");
}

std::string FixedTrimmed(double value, int decimals) {
    char digits[64];
    const char *end = WriteFixed(digits, digits + sizeof digits, value, decimals);
    if (!end) return "0";
    std::string text(static_cast<const char *>(digits), end);
    // Without a point the zeros belong to the whole part, and "100" must stay intact.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string FormatInt(const char *format, int value) {
    std::string text;
    if (!format) return text;
    char number[16];
    const std::to_chars_result r = std::to_chars(number, number + sizeof number, value);
    for (const char *p = format; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 'd') {
            text.append(number, r.ptr);
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            text += '%';
            ++p;
        } else {
            // Any other character is copied, including a lone % at the end; reading p[1] there
            // meets only the terminator.
            text += *p;
        }
    }
    return text;
}

}  // namespace units
