// A length unit: code, millimetres per unit and graduations per unit.
#pragma once

#include <cstdint>

struct LengthUnit {
    uint32_t Code;
    double MmPerUnit;
    double DivisionsPerUnit;

    LengthUnit &SetCode(uint32_t code);
    LengthUnit &SetName(const char *name);
    LengthUnit &Assign(const LengthUnit &other);
    bool IsImperial() const;
    double Snap(double lengthMm) const;
};

// Unit codes.
enum : uint32_t {
    kUnitMetric = 16,
    kUnitMetre = 17,
    kUnitMm = 18,
    kUnitCm = 19,
    kUnitImperial = 32,
    kUnitFeet = 33,
};

// Absolute tolerance of the sign and equality tests: 2^-23.
inline constexpr double kLengthTolerance = 1.1920928955078125e-7;

double LengthSign(double x);
bool LengthEquals(double a, double b);
