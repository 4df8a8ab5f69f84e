// The five parameter sliders ScrollBar1 .. ScrollBar5: range, steps and the
// position at start. A front end gives its slider controls exactly these
// values; the program clamps every position it is given into the range.
//
//   ScrollBar1  eccentricity       0 .. 950       (0.001 per position)
//   ScrollBar2  periastron angle   0 .. 3600      (0.1 degree per position)
//   ScrollBar3  period             100 .. 120000  (0.001 day per position)
//   ScrollBar4  planet mass        100 .. 15000   (0.001 mass unit per position)
//   ScrollBar5  time offset        -900000 .. 600000 (OffsetFactor seconds per position)
#pragma once

#include <array>
#include <cstdint>

namespace sw {

struct SliderRange
{
    int32_t Minimum;
    int32_t Maximum;
    int32_t Start;     // position at start
    int32_t ArrowStep; // one arrow key or arrow button
    int32_t PageStep;  // Page Up / Page Down, a click beside the thumb

    constexpr int32_t Clamp(int32_t position) const
    {
        return position < Minimum ? Minimum : position > Maximum ? Maximum : position;
    }
};

inline constexpr int32_t SliderCount = 5;

// Index 0 is ScrollBar1, ... index 4 is ScrollBar5.
inline constexpr std::array<SliderRange, SliderCount> SliderRanges{{
    {0, 950, 0, 1, 10},
    {0, 3600, 0, 1, 10},
    {100, 120000, 4000, 1, 100},
    {100, 15000, 1000, 1, 10},
    {-900000, 600000, 0, 200, 1000},
}};

} // namespace sw
