#include "diagram/MeasurementPlot.h"

#include "diagram/DiagramColours.h"
#include "diagram/LineRaster.h"
#include "diagram/PixelSurface.h"
#include "model/DiagramFrame.h"
#include "model/Round.h"

#include <algorithm>
#include <limits>

namespace sw {
namespace {

int32_t Saturate(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

PlotPoint MeasurementPlotPoint(const Measurement& record, const PlanetProfile& entry)
{
    const ExtendedPrecisionScope precision;
    const Extended time(record.Time);
    const Extended span = entry.SpanDays;
    const Extended scale(entry.VelocityScale);
    PlotPoint p{};
    p.X = Round(time * DiagramFrame::TimeAxisLength / span + DiagramFrame::TimeOrigin);
    // 64-bit difference: a saturated Round cannot overflow the row.
    p.Y = Saturate(int64_t{DiagramFrame::ZeroLine} - Round(Extended(record.Velocity) * scale));
    p.H = Round(Extended(record.Sigma) * scale);
    return p;
}

void DrawMeasurementMarker(PixelImage& picture, int32_t x, int32_t y)
{
    const int64_t cx = x;
    const int64_t cy = y;
    {
        PixelSurface outline(picture, DiagramColours::Marker);
        for (int64_t d = -1; d <= 1; ++d) {
            outline.Set(cx + d, cy - 2); // top side
            outline.Set(cx + d, cy + 2); // bottom side
            outline.Set(cx - 2, cy + d); // left side
            outline.Set(cx + 2, cy + d); // right side
        }
    }
    {
        PixelSurface fill(picture, DiagramColours::Background);
        fill.FillRect(cx - 1, cy - 1, cx + 2, cy + 2);
    }
    PixelSurface centre(picture, DiagramColours::Marker);
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dy = -1; dy <= 1; ++dy) {
            centre.Set(cx + dx, cy + dy);
        }
    }
}

void PlotMeasurements(PixelImage& picture, const MeasurementSet& set, const PlanetProfile& entry)
{
    const int32_t count = std::clamp<int32_t>(set.Count, 0, MeasurementSet::MaxMeasurements);
    for (int32_t k = 1; k <= count; ++k) {
        const PlotPoint p = MeasurementPlotPoint(set.Record(k), entry);
        {
            PixelSurface bar(picture, DiagramColours::ErrorBar);
            DrawLine(bar, p.X, int64_t{p.Y} + p.H, p.X, int64_t{p.Y} - p.H - 1);
        }
        DrawMeasurementMarker(picture, p.X, p.Y);
    }
}

} // namespace sw
