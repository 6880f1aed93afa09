/*
 * Works out a ruler's ratio, engine scale and caption value from its two lengths.
 */
#include "ruler/ScaleMath.h"

namespace ruler {

RulerScale ComputeRulerScale(double actualMm, double dimensionMm, int32_t imperialMode) {
    RulerScale out;
    out.ratio = dimensionMm / actualMm;
    if (imperialMode == kMetricRuler) {
        out.engineScale = out.ratio;
        out.captionValue = out.engineScale;
    } else {
        out.engineScale = static_cast<double>(static_cast<long double>(out.ratio) * kFeetPerMetre);
        // For decimal feet a ratio of 120 gives 10: one inch on paper stands for ten feet.
        if (imperialMode == kFeetInchRuler)
            out.captionValue = 1.0 / out.ratio;
        else
            out.captionValue = static_cast<double>(static_cast<long double>(out.ratio) * kOneTwelfth);
    }
    return out;
}

}  // namespace ruler
