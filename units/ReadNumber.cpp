#include "units/ReadNumber.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace units {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

NumberReading ReadNumber(const char *begin, const char *end) {
    NumberReading r;
    if (!begin || !end || begin >= end) return r;

    const char *p = begin;
    while (p < end && IsSpace(*p)) ++p;

    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    const char *mantissa = p;
    // Decimal exponent of the leading significant digit, to tell an overflow
    // from an underflow when the conversion reports a value out of range.
    long long magnitude = 0;
    bool seenSignificant = false;
    std::size_t digits = 0;
    while (p < end && IsDigit(*p)) {
        if (seenSignificant) {
            ++magnitude;
        } else if (*p != '0') {
            seenSignificant = true;
        }
        ++digits;
        ++p;
    }
    if (p < end && *p == '.') {
        ++p;
        while (p < end && IsDigit(*p)) {
            if (!seenSignificant) {
                --magnitude;
                if (*p != '0') seenSignificant = true;
            }
            ++digits;
            ++p;
        }
    }
    if (digits == 0) return r;

    long long exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char *q = p + 1;
        bool expNegative = false;
        if (q < end && (*q == '+' || *q == '-')) {
            expNegative = *q == '-';
            ++q;
        }
        if (q < end && IsDigit(*q)) {
            while (q < end && IsDigit(*q)) {
                // Saturate: the exact size of an absurd exponent does not matter.
                if (exponent < 1000000000LL) exponent = exponent * 10 + (*q - '0');
                ++q;
            }
            if (expNegative) exponent = -exponent;
            p = q;
        }
    }

    double value = 0.0;
    // The span handed over holds only what the grammar above accepted, so the
    // conversion cannot see a sign, hex, "inf" or "nan"; it rounds correctly
    // and does not depend on the locale.
    const std::from_chars_result fc = std::from_chars(mantissa, p, value, std::chars_format::general);
    if (fc.ec == std::errc::result_out_of_range) {
        if (seenSignificant && magnitude + exponent > 0) {
            r.tooLarge = true;
            r.length = static_cast<std::size_t>(p - begin);
            return r;
        }
        value = 0.0;  // below the smallest double: it is zero for any length
    } else if (fc.ec != std::errc() || fc.ptr != p) {
        return r;  // cannot happen for an accepted span; read as no number
    }
    r.value = negative ? -value : value;
    r.length = static_cast<std::size_t>(p - begin);
    return r;
}

NumberReading ReadNumber(const char *text) {
    if (!text) return NumberReading{};
    return ReadNumber(text, text + std::strlen(text));
}

}  // namespace units
