#include "zepline/core/Number.h"

#include <charconv>
#include <system_error>

namespace zepline {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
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
    // from_chars takes no '+' and works in the C locale by definition.
    auto [end, ec] = std::from_chars(text.data() + start, text.data() + i, v,
                                     std::chars_format::fixed);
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
