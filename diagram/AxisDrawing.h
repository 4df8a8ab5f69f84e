// The per-entry tick marks and axis labels of the velocity-time diagram,
// drawn onto the diagram picture (740 x 500) over the clean background.
//
//   time tick i:   x = 40 + Round(i * 700 / n), n = UnitsNumerator / UnitsDenominator,
//                  a line from (x, 245) to (x, 255): rows 245 .. 254
//   time label:    text with its top-left corner at (X, 256)
//   velocity tick: for every row y of the pattern a line from (40, y) to (45, y),
//                  columns 40 .. 44; then for every y a line from (734, y) to
//                  (740, y), columns 734 .. 739
//   velocity label: text with its top-left corner at (X, Y)
//
// Labels are black on opaque boxes of the background colour RGB(238, 238, 238)
// (see OpaqueText.h), in the AxisLabel face: the bundled sans family at
// 15 pixels (11 points at 96 dpi), bold, without anti-aliasing.
#pragma once

#include "catalogue/AxisLayout.h"
#include "pixels/PixelImage.h"

#include <cstdint>
#include <vector>

namespace sw {

inline constexpr int32_t TimeLabelRow = 256;   // top of every time label
inline constexpr int32_t TimeTickTop = 245;    // first row of a time tick
inline constexpr int32_t TimeTickEnd = 255;    // end row of a time tick (not drawn)
inline constexpr int32_t LeftTickStart = 40;   // first column of a left velocity tick
inline constexpr int32_t LeftTickEnd = 45;     // end column (not drawn)
inline constexpr int32_t RightTickStart = 734; // first column of a right velocity tick
inline constexpr int32_t RightTickEnd = 740;   // end column (not drawn)

// Column of time tick i: 40 + Round(i * 700 / n), exact for every n of the
// catalogue (the quotient is formed in extended precision).
int32_t TimeTickColumn(const AxisLayout& layout, int32_t i);

// The rows of a velocity tick pattern, top to bottom.
std::vector<int32_t> VelocityTickRows(VelocityTickPattern pattern);

// Draws the entry's time labels, time ticks, velocity ticks (left edge, then
// right edge) and velocity labels, in this order. Clears nothing.
void DrawAxes(PixelImage& picture, const AxisLayout& layout);

} // namespace sw
