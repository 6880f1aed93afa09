#include "zepline/core/Number.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace zepline {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Most numbers in commands are short ("100", "2500.000000", "-3.5"). When
// the digits form an integer m below 2^53 and there are k <= 22 fraction
// digits, m and 10^k are both exact doubles and m / 10^k is one correctly
// rounded division: the same result as the full conversion, much sooner.
bool FastPath(std::string_view digits, double &v) {
    constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    uint64_t m = 0;
    int fraction = -1;  // digits after the point, -1 before it
    for (char c : digits) {
        if (c == '.') {
            fraction = 0;
            continue;
        }
        m = m * 10 + static_cast<unsigned>(c - '0');
        if (m >= (uint64_t{1} << 53)) return false;
        if (fraction >= 0 && ++fraction > 22) return false;
    }
    v = fraction > 0 ? static_cast<double>(m) / kPow10[fraction] : static_cast<double>(m);
    return true;
}
}  // namespace

bool ReadNumber(std::string_view text, size_t &pos, double &value) {
    size_t i = pos;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t start = i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    // "1..5" or "1.2.3": not a number followed by something else.
    if (i < text.size() && text[i] == '.') return false;
    double v = 0;
    if (FastPath(text.substr(start, i - start), v)) {
        value = negative ? -v : v;
        pos = i;
        return true;
    }
    // from_chars takes no '+' and works in the C locale by definition.
    auto [end, ec] = std::from_chars(text.data() + start, text.data() + i, v, std::chars_format::fixed);
    if (end != text.data() + i) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too large is malformed; too small (only zeros before the point) is 0.
        for (size_t k = start; k < i && text[k] != '.'; ++k)
            if (text[k] != '0') return false;
        v = 0;
    } else if (ec != std::errc()) {
        return false;
    }
    value = negative ? -v : v;
    pos = i;
    return true;
}

}  // namespace zepline
