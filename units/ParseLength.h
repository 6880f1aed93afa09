// Reading typed lengths into millimetres. Never fails: unreadable text reads as 0.
// Wide texts (what edit fields and the command line deliver) are first mapped
// to the marks the reader knows: typographic primes and quotes, no-break and
// thin spaces, vulgar fractions, the fraction slash. Any other character
// outside ASCII makes the text unreadable.
#pragma once

#include <string>

#include "units/LengthUnit.h"

double ParseLength(const LengthUnit &unit, const char16_t *text, bool snap);
double ParseLengthText(const LengthUnit &unit, const char *text, bool snap);
double ParseInchNumber(const char *text);

// A length typed as the ruler entry takes it: millimetres unless the text
// says otherwise (cm, m, ', "); 0 when it is not a length.
double ParseTypedLength(const std::u16string &text);

// What a typed length reads as, and whether every character of it was used.
struct TypedLengthReading {
    double mm = 0;          // what the entry dialog takes (as ParseTypedLength does)
    bool whole = false;     // every character was used by the reader (a length the command line accepts)
    std::string unread;     // the part not read, UTF-8, for messages ("furlongs"); empty when whole
    bool imperial = false;  // holds a foot or inch mark, typed or pasted (6′ as 6')
};
TypedLengthReading ReadTypedLength(const std::u16string &text);
