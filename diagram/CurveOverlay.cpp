#include "diagram/CurveOverlay.h"

#include "diagram/DiagramColours.h"
#include "diagram/LineRaster.h"
#include "diagram/PixelSurface.h"
#include "model/DiagramFrame.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace sw {

CurveOverlay::CurveOverlay()
    : bitmap_(DiagramFrame::Width, DiagramFrame::Height, QImage::Format_RGB32)
{
    bitmap_.fill(DiagramColours::Background);
}

CurveOverlay::CurveOverlay(const QImage& diagramPicture) : CurveOverlay()
{
    CopyPicture(diagramPicture);
}

void CurveOverlay::CopyPicture(const QImage& picture)
{
    if (picture.size() == bitmap_.size() && picture.format() == bitmap_.format()) {
        uchar* dst = bitmap_.bits();
        const qsizetype dstStride = bitmap_.bytesPerLine();
        const qsizetype rowBytes = qsizetype{bitmap_.width()} * 4;
        for (int32_t y = 0; y < bitmap_.height(); ++y) {
            std::memcpy(dst + y * dstStride, picture.constScanLine(y),
                        static_cast<size_t>(rowBytes));
        }
        return;
    }
    // Another size or format: draw it at (0, 0), converting on the way; what
    // a smaller picture does not cover keeps its old pixels.
    QPainter painter(&bitmap_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
}

void CurveOverlay::Draw(const QImage& diagramPicture, const CurveTable& curve,
                        int32_t lineWidthMode)
{
    CopyPicture(diagramPicture);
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
        DrawLine(pen, penX, penY, x, y, penWidth_);
        penX = x;
        penY = y;
    }
}

} // namespace sw
