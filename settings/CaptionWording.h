// How the scale caption of an imperial ruler is worded; the stored value of
// the "ImperialRulerOutput" option.
#pragma once

#include <cstdint>

namespace settings {

enum class CaptionWording : int32_t {
    Sixteenths = 0,     // Scale 3/16"=1'
    ThirtySeconds = 1,  // Scale 7/32"=1'
    SixtyFourths = 2,   // Scale 13/64"=1'
    StandardRatio = 3,  // Scale 1=75
};

inline constexpr CaptionWording kDefaultCaptionWording = CaptionWording::ThirtySeconds;
// How many wordings there are: the stored numbers are 0 to kCaptionWordings - 1.
inline constexpr int32_t kCaptionWordings = static_cast<int32_t>(CaptionWording::StandardRatio) + 1;

// The stored number as a wording; anything unknown reads as the default.
inline CaptionWording CaptionWordingFrom(int32_t stored) {
    return stored >= 0 && stored < kCaptionWordings ? static_cast<CaptionWording>(stored) : kDefaultCaptionWording;
}

// The denominator of the fraction an imperial caption is written with.
inline int CaptionFraction(CaptionWording wording) {
    switch (wording) {
    case CaptionWording::Sixteenths: return 16;
    case CaptionWording::SixtyFourths: return 64;
    default: return 32;
    }
}

}  // namespace settings
