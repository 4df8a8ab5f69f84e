// The colours of the diagram drawing, as opaque 32-bit RGB values.
#pragma once

#include "model/DiagramFrame.h"

#include <QRgb>

namespace sw::DiagramColours {

// Picture background and the opaque boxes behind the axis labels; also the
// fill of the measurement markers (the brush the axis drawing leaves behind).
inline constexpr QRgb Background =
    qRgb(DiagramFrame::BackgroundRed, DiagramFrame::BackgroundGreen, DiagramFrame::BackgroundBlue);

// Frame lines, tick marks and label text.
inline constexpr QRgb Ink = qRgb(0, 0, 0);

// Error bars of the measurements.
inline constexpr QRgb ErrorBar = qRgb(120, 120, 255);

// Outline and centre of the measurement markers.
inline constexpr QRgb Marker = qRgb(0, 0, 255);

// The synthesised curve on the overlay.
inline constexpr QRgb Curve = qRgb(180, 0, 0);

} // namespace sw::DiagramColours
