// Reading typed lengths into millimetres. Never fails: unreadable text reads as 0.
#pragma once

#include <string>

#include "units/LengthUnit.h"

double ParseLength(const LengthUnit &unit, const char16_t *text, bool snap);
double ParseLengthText(const LengthUnit &unit, const char *text, bool snap);
double ParseInchNumber(const char *text);

// A length typed as the ruler entry takes it: millimetres unless the text
// says otherwise (cm, m, ', "); 0 when it is not a length.
double ParseTypedLength(const std::u16string &text);
