#include "ruler/CommandText.h"

#include <charconv>
#include <cstring>

namespace ruler {

CommandText &CommandText::Add(std::string_view text) {
    if (overflow_) return *this;
    if (text.size() > kCapacity - length_) {
        overflow_ = true;
        return *this;
    }
    std::memcpy(buffer_ + length_, text.data(), text.size());
    length_ += text.size();
    buffer_[length_] = '\0';
    return *this;
}

CommandText &CommandText::Fixed(double value, int decimals) {
    // Large enough for any double in fixed notation with up to 20 decimals.
    char digits[350];
    auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc{}) {
        overflow_ = true;
        return *this;
    }
    return Add(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

CommandText &CommandText::Int(long value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    if (result.ec != std::errc{}) {
        overflow_ = true;
        return *this;
    }
    return Add(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

}  // namespace ruler
