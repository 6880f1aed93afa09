// From the two typed lengths to the ratio, the engine scale and the caption value.
#pragma once

#include <cstdint>

namespace ruler {

// Feet in a metre, from the double nearest 0.3048, kept at extended precision:
// a feet-and-inches ratio of 762 must give an engine scale of exactly 2500.
inline constexpr long double kFeetPerMetre = 1.0L / static_cast<long double>(0.3048);
// One twelfth at extended precision (0.083333333333333333336).
inline constexpr long double kOneTwelfth = 0.083333333333333333336L;
// The largest engine scale drawn; "Maximum Scale is 1:2500" above it.
inline constexpr double kMaxEngineScale = 2500.0;

enum RulerKind : int32_t { kMetricRuler = 0, kFeetInchRuler = 1, kDecimalFeetRuler = 2 };

// The ruler the main window shows when it opens, before the user's first:
// 1 mm on the paper for 100 mm, metric, no comment. The command line draws
// it too, to leave the engine as the window does.
struct FirstRuler {
    double actualMm;
    double dimensionMm;
    RulerKind kind;
};
inline constexpr FirstRuler kFirstRuler{1.0, 100.0, kMetricRuler};

struct RulerScale {
    double ratio = 0.0;
    // Drawing units per millimetre of paper: millimetres for metric rulers,
    // thousandths of a foot for imperial ones.
    double engineScale = 0.0;
    double captionValue = 0.0;
};

RulerScale ComputeRulerScale(double actualMm, double dimensionMm, int32_t imperialMode);

// True when the engine scale may be drawn. NaN (only from two infinite
// lengths) is refused like a scale that is too large.
inline bool ScaleWithinLimit(double engineScale) { return engineScale <= kMaxEngineScale; }

}  // namespace ruler
