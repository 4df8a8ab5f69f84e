// The measured points on the diagram picture: a vertical error bar and a round
// marker per record, in record order, each bar before its marker.
//
//   x = Round(Time * 700 / SpanDays + 40)   Time in days; product, quotient
//                                            and sum in extended precision
//   y = 250 - Round(Velocity * s)           Velocity in m/s, s = VelocityScale
//                                            (pixels per m/s), extended product
//   h = Round(Sigma * s)                    Sigma in m/s, extended product
//   error bar: RGB(120, 120, 255), a line from (x, y + h) to (x, y - h - 1),
//              end point excluded: rows y - h .. y + h of column x
//
// Round is sw::Round (ties to even). Pixels outside the picture are clipped.
//
// The marker stands in the 5 x 5 square x - 2 .. x + 2, y - 2 .. y + 2:
//
//     . O O O .      O  outline, blue RGB(0, 0, 255)
//     O f f f O      f  fill, the background colour RGB(238, 238, 238)
//     O f f f O      .  corner, left as it was
//     O f f f O
//     . O O O .
//
// then the nine centre pixels x - 1 .. x + 1, y - 1 .. y + 1 are set to blue,
// column by column. The outline is what a 1-pixel ellipse pen gives for a
// 5 x 5 box: the middle three pixels of each side, the corners left out.
#pragma once

#include "catalogue/Measurement.h"
#include "catalogue/PlanetProfile.h"
#include "pixels/PixelImage.h"

#include <cstdint>

namespace sw {

// Where a record is drawn: column, row and the half-length of its bar.
struct PlotPoint
{
    int32_t X; // picture column
    int32_t Y; // picture row
    int32_t H; // half-length of the error bar in pixels (0 or more for Sigma >= 0)

    bool operator==(const PlotPoint&) const = default;
};

PlotPoint MeasurementPlotPoint(const Measurement& record, const PlanetProfile& entry);

// Draws records 1 .. Count of the set (at most MaxMeasurements) for the entry.
void PlotMeasurements(PixelImage& picture, const MeasurementSet& set, const PlanetProfile& entry);

// One marker centred on the pixel (x, y).
void DrawMeasurementMarker(PixelImage& picture, int32_t x, int32_t y);

} // namespace sw
