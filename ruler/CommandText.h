// A command text for the drawing engine, built in a fixed buffer.
//
// Numbers are written by units::WriteFixed and so always get "." as the
// decimal point, whatever LC_NUMERIC says: the program's toolkit may switch
// the C locale to the user's, and the engine reads only ".". Nothing is written past the buffer; a text that would not
// fit is marked as overflowed and is never sent.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ruler {

class CommandText {
public:
    // The engine's longest command text, terminator not counted.
    static constexpr std::size_t kCapacity = 255;

    CommandText() = default;
    explicit CommandText(std::string_view text) { Add(text); }

    CommandText &Add(std::string_view text);
    // Fixed-point with the given number of decimals, as printf's "%.<n>f" in the C locale.
    CommandText &Fixed(double value, int decimals);
    CommandText &Int(long value);
    // The fewest decimals that read back as value ("20", "142.5").
    CommandText &Shortest(double value);

    bool Fits() const { return !overflow_; }
    std::size_t size() const { return length_; }
    const char *c_str() const { return buffer_; }
    std::string_view view() const { return {buffer_, length_}; }

private:
    // Appends what to_chars wrote into digits, or marks the text overflowed.
    CommandText &AddDigits(const char *digits, std::to_chars_result written);
    // Appends value as units::WriteFixed writes it, or marks the text overflowed.
    CommandText &AddNumber(double value, int decimals);

    char buffer_[kCapacity + 1] = {};
    std::size_t length_ = 0;
    bool overflow_ = false;
};

}  // namespace ruler
