// Reading the decimal number at the start of a text, always with "." as the
// decimal point. Shared by the length parser; not part of the public interface.
#pragma once

#include <cstddef>

namespace units {

struct NumberReading {
    double value = 0.0;      // 0 when the text does not begin with a number
    bool tooLarge = false;   // the number does not fit in a double (value is then 0)
    std::size_t length = 0;  // characters consumed, white space included; 0 when nothing was read
};

// Grammar: white space, optional sign, digits with an optional "." fraction
// (at least one digit in all), optional exponent ("e"/"E", optional sign,
// digits). Reading stops at the first character that cannot continue the
// number and never looks at or past end. No hex, no "inf", no "nan".
NumberReading ReadNumber(const char *begin, const char *end);

// The same on a zero-terminated text.
NumberReading ReadNumber(const char *text);

}  // namespace units
