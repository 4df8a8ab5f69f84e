// Pixel geometry of the velocity-time diagram, shared by the curve synthesis,
// the fit, the measurement plot and the curve overlay.
//
//   picture: 740 x 500 pixels, x to the right (0 .. 739), y downwards (0 .. 499)
//   time axis: from column 40, 700 pixels wide, covering the entry's TimeSpan
//   zero-velocity row: 250; a velocity v (m/s) lies at y = 250 - Round(v * scale)
#pragma once

#include <cstdint>

namespace sw::DiagramFrame {

inline constexpr int32_t Width = 740;           // pixels
inline constexpr int32_t Height = 500;          // pixels
inline constexpr int32_t TimeOrigin = 40;       // column of time zero (the axis line)
inline constexpr int32_t TimeAxisLength = 700;  // pixels for the entry's TimeSpan
inline constexpr int32_t ZeroLine = 250;        // row of velocity zero
inline constexpr int32_t BackgroundRed = 238;   // RGB(238, 238, 238)
inline constexpr int32_t BackgroundGreen = 238;
inline constexpr int32_t BackgroundBlue = 238;

// The curve overlay area (PaintBox1): 698 x 500 from the picture's column 40.
inline constexpr int32_t OverlayWidth = 698;
inline constexpr int32_t OverlayHeight = 500;

} // namespace sw::DiagramFrame
