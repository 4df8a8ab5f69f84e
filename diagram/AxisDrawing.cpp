#include "diagram/AxisDrawing.h"

#include "diagram/DiagramColours.h"
#include "diagram/LineRaster.h"
#include "diagram/OpaqueText.h"
#include "diagram/PixelSurface.h"
#include "model/DiagramFrame.h"
#include "model/Round.h"

namespace sw {

int32_t TimeTickColumn(const AxisLayout& layout, int32_t i)
{
    // i * 700 / (num / den) = i * 700 * den / num; the integers are exact and
    // a quotient that is not a half lies far from one, so Round decides as on
    // the exact value.
    const ExtendedPrecisionScope precision;
    const Extended scaled = Extended(i) * DiagramFrame::TimeAxisLength * layout.UnitsDenominator /
                            layout.UnitsNumerator;
    return DiagramFrame::TimeOrigin + Round(scaled);
}

std::vector<int32_t> VelocityTickRows(VelocityTickPattern pattern)
{
    std::vector<int32_t> rows;
    switch (pattern) {
    case VelocityTickPattern::Sixteenths:
        for (int32_t i = 1; i <= 15; ++i) {
            rows.push_back(Round(Extended(i) * DiagramFrame::Height / 16));
        }
        break;
    case VelocityTickPattern::Fifty:
        for (int32_t i = 1; i <= 9; ++i) {
            rows.push_back(50 * i);
        }
        break;
    case VelocityTickPattern::TwentySix:
        for (int32_t i = 0; i <= 18; ++i) {
            rows.push_back(16 + 26 * i);
        }
        break;
    case VelocityTickPattern::Thirteen:
        for (int32_t i = 0; i <= 37; ++i) {
            rows.push_back(16 + 13 * i);
        }
        break;
    }
    return rows;
}

void DrawAxes(PixelImage& picture, const AxisLayout& layout)
{
    for (const TimeLabel& label : layout.TimeLabels) {
        DrawOpaqueText(picture, label.Text, label.X, TimeLabelRow, TextFace::AxisLabel);
    }
    {
        PixelSurface pen(picture, DiagramColours::Ink);
        if (layout.UnitsNumerator > 0 && layout.UnitsDenominator > 0) {
            for (int32_t i = layout.FirstTick; i <= layout.LastTick; ++i) {
                const int32_t x = TimeTickColumn(layout, i);
                DrawLine(pen, x, TimeTickTop, x, TimeTickEnd);
            }
        }
        const std::vector<int32_t> rows = VelocityTickRows(layout.Pattern);
        for (int32_t y : rows) {
            DrawLine(pen, LeftTickStart, y, LeftTickEnd, y);
        }
        for (int32_t y : rows) {
            DrawLine(pen, RightTickStart, y, RightTickEnd, y);
        }
    }
    for (const VelocityLabel& label : layout.VelocityLabels) {
        DrawOpaqueText(picture, label.Text, label.X, label.Y, TextFace::AxisLabel);
    }
}

} // namespace sw
