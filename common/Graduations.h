// Which graduations and numbers a ruler carries at a given engine scale: the
// one rule behind the ruler sheet, the Options dialog's picture of crowded
// numbers and the benchmarks. Plain code without Qt.
//
// Positions count thousandths of the unit the numbers are written in (metre,
// foot, inch; a hundredth of a millimetre on a fine metric ruler). At engine
// scale s, 1000 positions are 1000 / s millimetres of paper.
#pragma once

#include <cmath>
#include <string>

namespace common::graduation {

// Two lines or two numbers closer than this on paper print as one.
inline constexpr double kMinGapMm = 0.5;
// How far the top of a number's line stands from the ruler's edge; a
// crowded number offset by the user's option stands kOffsetMm further out.
inline constexpr double kNumberDistanceMm = 10.0;
inline constexpr double kOffsetMm = 5.0;
inline constexpr int kNumberSize = 12;
inline constexpr int kReducedNumberSize = 8;
inline constexpr double kMajorTickMm = 8.0;

enum class Face {
    Tenths,          // metric and decimal feet: steps of 100 positions
    FeetInches,      // steps of an inch (83.33 positions) between feet
    InchSixteenths,  // fine feet-and-inches: steps of a sixteenth between inches
};

// The rule for one ruler, chosen once before its first graduation.
struct Ladder {
    Face face = Face::Tenths;
    double scale = 0.0;       // the engine scale the ticks are chosen for
    int level = 0;            // 0 densest; each level leaves out more ticks
    long majorPeriod = 1000;  // 8 mm ticks; the ruler may only end on one
    long numberPeriod = 1000;
    long crowdedPeriod = 0;     // numbers at multiples of this crowd; 0 never
    long numberFactor = 1;      // number written = position / 1000 x this
    bool offsetCrowded = true;  // crowded numbers offset (true) or all smaller (false)
};

// How far the ruler reaches, in millimetres from its start: a major
// graduation beyond lastMajorMm ends it, and nothing is drawn beyond endMm.
// The defaults are the A4 sheet's.
struct Reach {
    double lastMajorMm = 245.0;
    double endMm = 265.0;
};

namespace detail {

// Liberation Sans (the engine's face for Arial) digits, in font units of
// 2048 to the em: every digit advances 1139; ink from its left to its right.
inline constexpr int kUnitsPerEm = 2048;
inline constexpr int kDigitAdvance = 1139;
inline constexpr int kDigitInkLeft[10] = {80, 156, 103, 78, 47, 82, 104, 105, 89, 96};
inline constexpr int kDigitInkRight[10] = {1059, 1039, 1036, 1049, 1079, 1053, 1049, 1036, 1050, 1042};
inline constexpr int kKernOneOne = -152;  // the face's one kerning pair among digits

// Tick gaps in positions, by level: the closest two graduations of a level.
inline constexpr int kLevels = 5;
inline constexpr double kTenthsGap[kLevels] = {100, 200, 500, 1000, 2000};
inline constexpr double kFeetInchGap[kLevels] = {1000.0 / 12.0, 1000.0 / 6.0, 500, 1000, 2000};
inline constexpr double kSixteenthGap = 62.5;
// From this level on the whole unit is a minor graduation and the 8 mm ticks
// stand ten units apart: the dense levels again, one decade further out.
inline constexpr int kFirstCoarseLevel = 3;
inline constexpr double kTolerance = 1e-9;

inline long NextRoundPeriod(long period) {
    // 1, 2, 5, 10, 20, 50 ... units
    long decade = 1000;
    while (period >= decade * 10) decade *= 10;
    if (period < 2 * decade) return 2 * decade;
    if (period < 5 * decade) return 5 * decade;
    return 10 * decade;
}

}  // namespace detail

// The width of a number's ink along the ruler, in millimetres, at size points.
inline double NumberInkMm(long value, int size) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    double units = static_cast<double>(detail::kDigitAdvance) * static_cast<double>(digits.size());
    for (std::size_t i = 1; i < digits.size(); ++i)
        if (digits[i - 1] == '1' && digits[i] == '1') units += detail::kKernOneOne;
    units -= detail::kDigitInkLeft[digits.front() - '0'];
    units -= detail::kDigitAdvance - detail::kDigitInkRight[digits.back() - '0'];
    const double emMm = size * 25.4 / 72.0;
    return units / detail::kUnitsPerEm * emMm;
}

// The widest number a ruler writes at multiples of period up to maxPosition.
inline double WidestNumberMm(const Ladder &l, long period, long maxPosition, int size) {
    double widest = 0.0;
    for (long p = 0; p <= maxPosition; p += period) {
        const double w = NumberInkMm(p / 1000 * l.numberFactor, size);
        if (w > widest) widest = w;
    }
    return widest;
}

// The ladder of a ruler at engine scale s (after the fine factor), writing
// position / 1000 x numberFactor, reaching as far as reach says, with the
// user's choice for crowded numbers (offset: true; smaller: false).
//
// Up to engine scale 599 the ticks and numbers are the long-standing bands
// (199, 299, 599); a band whose ticks would stand closer than kMinGapMm takes
// the next sparser level. Numbers wider than their spacing are first crowded
// by the user's option, then written on every 2nd, 5th, 10th ... major only,
// so the numbers stay round and evenly stepped.
inline Ladder ChooseLadder(Face face, double s, long numberFactor, const Reach &reach, bool offsetCrowded) {
    Ladder l;
    l.face = face;
    l.scale = s;
    l.numberFactor = numberFactor;
    l.offsetCrowded = offsetCrowded;

    l.level = s > 299 ? 2 : s > 199 ? 1 : 0;
    auto gap = [&](int level) {
        if (face == Face::InchSixteenths && level == 0) return detail::kSixteenthGap;
        return face == Face::Tenths ? detail::kTenthsGap[level] : detail::kFeetInchGap[level];
    };
    while (l.level + 1 < detail::kLevels && gap(l.level) / s < kMinGapMm - detail::kTolerance) ++l.level;

    if (l.level >= detail::kFirstCoarseLevel) {
        l.majorPeriod = 10000;
        l.numberPeriod = 10000;
        l.crowdedPeriod = l.level == detail::kFirstCoarseLevel ? 0 : 20000;
    } else if (s > 599) {
        l.numberPeriod = 5000;
        l.crowdedPeriod = 10000;
    } else if (s > 299) {
        l.numberPeriod = 2000;
        l.crowdedPeriod = 4000;
    } else if (s > 199) {
        l.crowdedPeriod = 2000;
    }

    // The last major graduation the ruler can reach.
    const double reachPositions = reach.lastMajorMm * s;
    long maxPosition =
        (static_cast<long>(std::floor(reachPositions / static_cast<double>(l.majorPeriod))) + 1) * l.majorPeriod;
    const long endPosition = static_cast<long>(std::floor(reach.endMm * s)) + 100;
    if (endPosition < maxPosition) maxPosition = endPosition;

    auto fits = [&](long number, long crowded) {
        const double spacing = static_cast<double>(number) / s;
        if (crowded == 0) return spacing >= WidestNumberMm(l, number, maxPosition, kNumberSize) + kMinGapMm;
        if (offsetCrowded) return 2.0 * spacing >= WidestNumberMm(l, number, maxPosition, kNumberSize) + kMinGapMm;
        return spacing >= WidestNumberMm(l, number, maxPosition, kReducedNumberSize) + kMinGapMm;
    };
    if (!fits(l.numberPeriod, l.crowdedPeriod) && l.crowdedPeriod == 0) l.crowdedPeriod = 2 * l.numberPeriod;
    while (!fits(l.numberPeriod, l.crowdedPeriod)) {
        l.numberPeriod = detail::NextRoundPeriod(l.numberPeriod);
        l.crowdedPeriod = 2 * l.numberPeriod;
    }
    return l;
}

inline bool IsMajor(const Ladder &l, long position) { return position % l.majorPeriod == 0; }

// The tick at a position that is not a major graduation, in millimetres
// across the ruler; 0 for none.
inline double MinorTickMm(const Ladder &l, long position) {
    const bool half = position % 500 == 0;
    if (l.level >= detail::kFirstCoarseLevel) {
        // A decade out: units, fives and tens, or every second unit.
        if (l.level == detail::kFirstCoarseLevel) {
            if (position % 1000 != 0) return 0;
            return position % 5000 == 0 ? 5 : 3;
        }
        return position % 2000 == 0 ? 3 : 0;
    }
    if (l.face == Face::Tenths) {
        switch (l.level) {
        case 0: return half ? 5 : 3;
        case 1: return position % 200 == 0 ? 3 : 0;
        default: return half ? 3 : 0;
        }
    }
    const long r = position % 1000;
    const bool evenInch = r == 167 || r == 333 || r == 667 || r == 833;
    const bool eighth = r == 125 || r == 250 || r == 375 || r == 625 || r == 750 || r == 875;
    switch (l.level) {
    case 0:
        if (half) return 5;
        if (evenInch || (l.face == Face::InchSixteenths && eighth)) return 3.5;
        return 2.5;
    case 1:
        if (evenInch) return 3.5;
        return half ? 5 : 0;
    default: return half ? 3 : 0;
    }
}

// What a major graduation's number does.
struct NumberMark {
    bool written = false;
    bool crowded = false;  // stands too close to its neighbours: offset or smaller
};

inline NumberMark NumberAt(const Ladder &l, long position) {
    NumberMark m;
    m.written = position % l.numberPeriod == 0;
    m.crowded = m.written && l.crowdedPeriod != 0 && position % l.crowdedPeriod == 0;
    return m;
}

inline long NumberValue(const Ladder &l, long position) { return position / 1000 * l.numberFactor; }

}  // namespace common::graduation
