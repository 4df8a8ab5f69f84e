// Straight lines with line-to semantics: a line covers its start point up to,
// but not including, its end point.
//
// Pixels of the line from (x0, y0) to (x1, y1), dx = x1 - x0, dy = y1 - y0:
//   - x-major when |dx| >= |dy| (diagonals too), else y-major; the major
//     length L = max(|dx|, |dy|) and the minor length l = min(|dx|, |dy|).
//   - L pixels, k = 0 .. L - 1: the major coordinate steps by one per pixel
//     from the start; the minor coordinate is the start's plus
//         o(k) = floor((2 k l + L - 1) / (2 L)),
//     the nearest integer to k l / L with exact halves taken towards the start.
//   - A zero-length line (both points equal) covers nothing, with any width.
//   - Width 2 adds, to every pixel of the width-1 line, its neighbour one step
//     in the positive minor direction of the picture: the pixel below (y + 1)
//     for an x-major line, the pixel to the right (x + 1) for a y-major line.
//     So a bold line is exactly two pixels thick across its major direction,
//     and its end point stays excluded. Any other width counts as 1.
//   - Pixels outside the picture are clipped. The clipping is computed, not
//     tested pixel by pixel: a line of any length costs only its visible
//     pixels plus a logarithmic search, and one that lies wholly beyond an
//     edge of the picture costs a few comparisons.
#pragma once

#include "diagram/PixelSurface.h"

#include <cstdint>

namespace sw {

void DrawLine(PixelSurface& surface, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
              int32_t width = 1);

} // namespace sw
