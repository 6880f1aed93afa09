// Writing millimetres as text in a unit (metric number, decimal feet, feet-inches-fraction).
#pragma once

#include <cstddef>

#include "units/LengthUnit.h"

// Writes a zero-terminated text into output (never more than outputSize bytes,
// terminator included) and returns output.
char *FormatLength(const LengthUnit &unit, double lengthMm, char *output, std::size_t outputSize, int precision);
