// The colours of the diagram drawing, as opaque 0xFFRRGGBB values.
#pragma once

#include "model/DiagramFrame.h"
#include "pixels/PixelImage.h"

namespace sw::DiagramColours {

// Picture background and the opaque boxes behind the axis labels; also the
// fill of the measurement markers (the brush the axis drawing leaves behind).
inline constexpr Rgb Background = MakeRgb(
    DiagramFrame::BackgroundRed, DiagramFrame::BackgroundGreen, DiagramFrame::BackgroundBlue);

// Frame lines, tick marks and label text.
inline constexpr Rgb Ink = MakeRgb(0, 0, 0);

// Error bars of the measurements.
inline constexpr Rgb ErrorBar = MakeRgb(120, 120, 255);

// Outline and centre of the measurement markers.
inline constexpr Rgb Marker = MakeRgb(0, 0, 255);

// The synthesised curve on the overlay.
inline constexpr Rgb Curve = MakeRgb(180, 0, 0);

} // namespace sw::DiagramColours
