// Per-entry axis layout of the velocity-time diagram: where the time ticks,
// the time labels, the velocity ticks and the velocity labels stand.
// Pixel coordinates are those of the 740 x 500 diagram picture.
#pragma once

#include "numeric/Backend.h"

#include <cstdint>
#include <span>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

// A time label: text drawn with its top-left corner at (X, 256).
struct TimeLabel
{
    const char* Text;
    int32_t X;
};

// A velocity label: text drawn with its top-left corner at (X, Y).
struct VelocityLabel
{
    const char* Text;
    int32_t X;
    int32_t Y;
};

// The four y-position patterns of the velocity ticks (drawn on both edges).
enum class VelocityTickPattern {
    Sixteenths, // y = round(i * 500 / 16), i = 1 .. 15
    Fifty,      // y = 50 * i, i = 1 .. 9
    TwentySix,  // y = 16 + 26 * i, i = 0 .. 18
    Thirteen,   // y = 16 + 13 * i, i = 0 .. 37
};

struct AxisLayout
{
    // Unit count n across the 700-pixel time axis, as the fraction
    // UnitsNumerator / UnitsDenominator (6.5 = 13 / 2 for HD 85512 b).
    // Tick i lies at x = 40 + round(i * 700 / n).
    int32_t UnitsNumerator;
    int32_t UnitsDenominator;
    int32_t FirstTick;
    int32_t LastTick;
    std::span<const TimeLabel> TimeLabels;
    VelocityTickPattern Pattern;
    std::span<const VelocityLabel> VelocityLabels;
};

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
