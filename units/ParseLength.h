// Reading typed lengths into millimetres. Never fails: unreadable text reads as 0.
#pragma once

#include "units/LengthUnit.h"

double ParseLength(const LengthUnit &unit, const char16_t *text, bool snap);
double ParseLengthText(const LengthUnit &unit, const char *text, bool snap);
double ParseInchNumber(const char *text);
