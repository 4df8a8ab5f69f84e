#include "diagram/PixelSurface.h"

#include <algorithm>

namespace sw {

PixelSurface::PixelSurface(QImage& image, QRgb colour)
    : image_(&image), bits_(nullptr), stride_(image.bytesPerLine()), width_(image.width()),
      height_(image.height()), kind_(Kind::Other), value_(colour | 0xff000000u)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: // opaque colours are the same premultiplied
        kind_ = Kind::Rgb32;
        break;
    case QImage::Format_RGB888:
        kind_ = Kind::Rgb888;
        break;
    default:
        kind_ = Kind::Other;
        break;
    }
    if (!image.isNull()) {
        bits_ = image.bits(); // detaches a shared image once, here
        stride_ = image.bytesPerLine();
    } else {
        width_ = 0;
        height_ = 0;
    }
}

void PixelSurface::FillRect(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    const int32_t x0 = static_cast<int32_t>(std::clamp<int64_t>(left, 0, width_));
    const int32_t x1 = static_cast<int32_t>(std::clamp<int64_t>(right, 0, width_));
    const int32_t y0 = static_cast<int32_t>(std::clamp<int64_t>(top, 0, height_));
    const int32_t y1 = static_cast<int32_t>(std::clamp<int64_t>(bottom, 0, height_));
    for (int32_t y = y0; y < y1; ++y) {
        if (kind_ == Kind::Rgb32) {
            uint32_t* line =
                reinterpret_cast<uint32_t*>(bits_ + static_cast<qsizetype>(y) * stride_);
            std::fill(line + x0, line + x1, value_);
        } else {
            for (int32_t x = x0; x < x1; ++x) {
                SetInside(x, y);
            }
        }
    }
}

} // namespace sw
