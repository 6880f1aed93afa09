// Number reading for the command language: '.' as the point, whatever the
// locale; the accepted span is converted correctly rounded.
#pragma once

#include <cstddef>
#include <string_view>

namespace zepline {

// Reads [sign] digits [. digits] | [sign] . digits at text[pos]. On success
// stores the value, advances pos past the number and returns true. Exponents
// are not part of the language.
bool ReadNumber(std::string_view text, size_t &pos, double &value);

}  // namespace zepline
