/*
 * Ties a unit code to its two factors and supplies the rounding and tolerance tests used on
 * lengths. Codes and names both end in SetCode, which sets all three fields together so that the
 * factors match the code. Snap divides by both factors, so a unit must be set before it is used.
 */
#include "units/LengthUnit.h"

#include <cmath>
#include <cstring>

namespace {

struct Factors {
    double mmPerUnit;
    double divisionsPerUnit;
};

// Both imperial codes take the inch as their unit, with sixteenths as graduations; code that wants
// feet multiplies by 12 itself.
Factors FactorsOf(uint32_t code) {
    switch (code) {
    case kUnitMetric:
    case kUnitMetre: return {1000.0, 1000.0};
    case kUnitMm: return {1.0, 1.0};
    case kUnitCm: return {10.0, 10.0};
    case kUnitImperial:
    case kUnitFeet: return {25.4, 16.0};
    default:
        // Unknown codes behave like the metre, so a stray code still gives sane lengths.
        return {1000.0, 1000.0};
    }
}

}  // namespace

LengthUnit &LengthUnit::SetCode(uint32_t code) {
    const Factors f = FactorsOf(code);
    // An unknown code is stored as given, although its factors are those of the metre.
    Code = code;
    MmPerUnit = f.mmPerUnit;
    DivisionsPerUnit = f.divisionsPerUnit;
    return *this;
}

LengthUnit &LengthUnit::SetName(const char *name) {
    // Names are short; anything longer than the longest known name cannot match.
    char upper[16] = {};
    bool tooLong = false;
    if (name) {
        std::size_t i = 0;
        for (; name[i] != '\0'; ++i) {
            // Stops at 15 characters so the last byte stays zero, which strcmp below relies on.
            if (i + 1 >= sizeof upper) {
                tooLong = true;
                break;
            }
            const char c = name[i];
            upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    struct Entry {
        const char *name;
        uint32_t code;
    };
    static constexpr Entry kNames[] = {
        {"IMPERIAL", kUnitImperial}, {"FT_IN", kUnitImperial}, {"FEET", kUnitFeet}, {"METRIC", kUnitMetric},
        {"METRE", kUnitMetre},       {"MM", kUnitMm},          {"CM", kUnitCm},
    };
    // Null, overlong and unmatched names all end up as kUnitMetric.
    uint32_t code = kUnitMetric;
    if (!tooLong) {
        for (const Entry &e : kNames) {
            if (std::strcmp(upper, e.name) == 0) {
                code = e.code;
                break;
            }
        }
    }
    return SetCode(code);
}

LengthUnit &LengthUnit::Assign(const LengthUnit &other) {
    Code = other.Code;
    MmPerUnit = other.MmPerUnit;
    DivisionsPerUnit = other.DivisionsPerUnit;
    return *this;
}

bool LengthUnit::IsImperial() const {
    if (Code >= kUnitMetric && Code <= kUnitCm) return false;
    // Codes 32 and 33 share this bit, so one test covers both.
    return (Code & 32u) != 0;
}

// Rounds to the nearest graduation and returns millimetres: 10 mm in inches is 6.3 sixteenths, so
// 6/16 * 25.4 = 9.525. With millimetres, -2.5 becomes -2.
double LengthUnit::Snap(double lengthMm) const {
    // Left to right on purpose: half-way lengths go up, also when negative.
    return std::floor(lengthMm / MmPerUnit * DivisionsPerUnit + 0.5) / DivisionsPerUnit * MmPerUnit;
}

// Values within the tolerance count as zero, both limits included, and so does NaN.
double LengthSign(double x) {
    if (x < -kLengthTolerance) return -1.0;
    if (x > kLengthTolerance) return 1.0;
    return 0.0;
}

bool LengthEquals(double a, double b) { return std::fabs(a - b) <= kLengthTolerance; }
