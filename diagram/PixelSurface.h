// Direct, pixel-exact writes of one colour into a QImage.
//
// Coordinates are picture pixels: x = 0 .. width - 1 to the right,
// y = 0 .. height - 1 downwards. Every write outside the picture is dropped,
// so callers may pass any coordinates (64-bit, no overflow for 32-bit inputs).
// 32-bit RGB formats and RGB888 are written on the image's bits; other
// formats go through QImage::setPixelColor.
#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>

namespace sw {

class PixelSurface
{
public:
    // The image must outlive the surface and must not be reallocated or
    // shared (copy-on-write) while the surface writes into it.
    PixelSurface(QImage& image, QRgb colour);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    bool Contains(int64_t x, int64_t y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    // One pixel; the caller guarantees Contains(x, y).
    void SetInside(int32_t x, int32_t y)
    {
        uchar* line = bits_ + static_cast<qsizetype>(y) * stride_;
        switch (kind_) {
        case Kind::Rgb32:
            reinterpret_cast<uint32_t*>(line)[x] = value_;
            break;
        case Kind::Rgb888:
            line[3 * x] = static_cast<uchar>(qRed(value_));
            line[3 * x + 1] = static_cast<uchar>(qGreen(value_));
            line[3 * x + 2] = static_cast<uchar>(qBlue(value_));
            break;
        case Kind::Other:
            image_->setPixelColor(x, y, QColor::fromRgb(value_));
            break;
        }
    }

    // One pixel; nothing happens outside the picture.
    void Set(int64_t x, int64_t y)
    {
        if (Contains(x, y)) {
            SetInside(static_cast<int32_t>(x), static_cast<int32_t>(y));
        }
    }

    // The rectangle with the corners (left, top) inclusive and (right, bottom)
    // exclusive, clipped to the picture.
    void FillRect(int64_t left, int64_t top, int64_t right, int64_t bottom);

private:
    enum class Kind
    {
        Rgb32,
        Rgb888,
        Other
    };

    QImage* image_;
    uchar* bits_;
    qsizetype stride_;
    int32_t width_;
    int32_t height_;
    Kind kind_;
    QRgb value_;
};

} // namespace sw
