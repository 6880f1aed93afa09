/*
 * Numbers are first written to a local array, then pass through Add, the one place that copies
 * into the buffer and checks the room left. A piece that does not fit is dropped whole and sets a
 * flag no method here clears, so a chain needs only one Fits() at its end.
 */
#include "ruler/CommandText.h"

#include <charconv>
#include <cstring>

#include "units/NumberFormat.h"

namespace ruler {

CommandText &CommandText::Add(std::string_view text) {
    // Later pieces are refused too, even short ones that would fit, so the buffer never holds a
    // text with a gap.
    if (overflow_) return *this;
    // length_ never exceeds kCapacity, so the subtraction cannot wrap: with 250 bytes held, 5 more
    // fit and 6 overflow.
    if (text.size() > kCapacity - length_) {
        overflow_ = true;
        return *this;
    }
    // An empty view may hold no pointer at all, which memcpy must not get.
    if (!text.empty()) std::memcpy(buffer_ + length_, text.data(), text.size());
    length_ += text.size();
    buffer_[length_] = '\0';
    return *this;
}

CommandText &CommandText::Fixed(double value, int decimals) { return AddNumber(value, decimals < 0 ? 0 : decimals); }

CommandText &CommandText::Shortest(double value) { return AddNumber(value, units::kShortestDecimals); }

CommandText &CommandText::AddNumber(double value, int decimals) {
    // Large enough for any double in fixed notation with up to 20 decimals.
    char digits[350];
    const char *end = units::WriteFixed(digits, digits + sizeof digits, value, decimals);
    if (!end) {
        overflow_ = true;
        return *this;
    }
    return Add(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

CommandText &CommandText::Int(long value) {
    // A 64-bit long takes at most 20 characters, sign included.
    char digits[24];
    return AddDigits(digits, std::to_chars(digits, digits + sizeof digits, value));
}

CommandText &CommandText::AddDigits(const char *digits, std::to_chars_result written) {
    if (written.ec != std::errc{}) {
        overflow_ = true;
        return *this;
    }
    return Add(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

}  // namespace ruler
