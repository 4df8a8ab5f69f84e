#include "diagram/CurveOverlay.h"

#include "diagram/DiagramColours.h"
#include "diagram/LineRaster.h"
#include "diagram/PixelSurface.h"
#include "model/DiagramFrame.h"

#include <algorithm>
#include <cstddef>

namespace sw {

CurveOverlay::CurveOverlay()
    : bitmap_(DiagramFrame::Width, DiagramFrame::Height, DiagramColours::Background),
      changed_(Whole())
{
}

CurveOverlay::CurveOverlay(const PixelImage& diagramPicture) : CurveOverlay()
{
    CopyPicture(diagramPicture);
}

void CurveOverlay::CopyPicture(const PixelImage& picture)
{
    // Same size: one copy of the whole buffer; otherwise drawn at (0, 0),
    // clipped, the rest keeping its pixels. The buffer is never reallocated.
    if (picture.Width() == bitmap_.Width() && picture.Height() == bitmap_.Height()) {
        const std::size_t count =
            static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
        std::copy(picture.Bits(), picture.Bits() + count, bitmap_.Bits());
    } else {
        bitmap_.DrawPicture(0, 0, picture);
    }
    curve_ = {};
    changed_ = Whole();
}

PixelRect CurveOverlay::TakeChanges()
{
    const PixelRect changed = changed_;
    changed_ = {};
    return changed;
}

void CurveOverlay::Draw(const PixelImage& diagramPicture, const CurveTable& curve,
                        int32_t lineWidthMode, std::optional<uint64_t> pictureVersion)
{
    const bool samePicture = pictureVersion && pictureVersion == pictureVersion_ &&
                             diagramPicture.Width() == bitmap_.Width() &&
                             diagramPicture.Height() == bitmap_.Height();
    if (samePicture) {
        // Only the previous curve's pixels differ from the picture.
        for (int32_t y = curve_.Top; y < curve_.Top + curve_.Height; ++y) {
            const Rgb* from = diagramPicture.Line(y) + curve_.Left;
            std::copy(from, from + curve_.Width, bitmap_.Line(y) + curve_.Left);
        }
        changed_ = changed_.United(curve_);
        curve_ = {};
    } else {
        CopyPicture(diagramPicture);
    }
    pictureVersion_ = pictureVersion;
    if (lineWidthMode == 1) {
        penWidth_ = 1;
    } else if (lineWidthMode == 2) {
        penWidth_ = 2;
    }

    const int32_t count = std::min(curve.Count, CurveTable::Capacity);
    if (count < 1) {
        return; // no synthesis yet: the plain copy
    }
    PixelSurface pen(bitmap_, DiagramColours::Curve);
    const int64_t width = bitmap_.Width();
    int64_t penX = int64_t{curve.Sample(1).X} + CurveOffset;
    int64_t penY = curve.Sample(1).Y;
    int32_t previousX = curve.Sample(1).X;
    DrawLine(pen, penX, penY, penX, penY, penWidth_); // sample 1: zero length
    for (int32_t k = 2; k <= count; ++k) {
        const CurveSample& s = curve.Sample(k);
        if (s.X == previousX) {
            continue;
        }
        previousX = s.X;
        const int64_t x = int64_t{s.X} + CurveOffset;
        const int64_t y = s.Y;
        // A line wholly left or right of the bitmap (even with the bold
        // neighbour) draws nothing: most of a long period's samples lie
        // beyond the time axis.
        const bool beyond = (penX >= width && x >= width) || (penX < -1 && x < -1);
        if (!beyond) {
            DrawLine(pen, penX, penY, x, y, penWidth_);
        }
        penX = x;
        penY = y;
    }
    curve_ = pen.Written();
    changed_ = changed_.United(curve_);
}

} // namespace sw
