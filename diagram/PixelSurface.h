// Direct, pixel-exact writes of one colour into a PixelImage.
//
// Coordinates are picture pixels: x = 0 .. width - 1 to the right,
// y = 0 .. height - 1 downwards. Every write outside the picture is dropped,
// so callers may pass any coordinates (64-bit, no overflow for 32-bit inputs).
// The surface keeps the bounding rectangle of the pixels it has written
// (Written()), so a drawing can say which part of the picture it touched.
#pragma once

#include "pixels/PixelImage.h"
#include "pixels/PixelRect.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace sw {

class PixelSurface
{
public:
    // The picture must outlive the surface.
    PixelSurface(PixelImage& image, Rgb colour)
        : image_(&image), width_(image.Width()), height_(image.Height()),
          value_(colour | 0xFF000000u)
    {
    }

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    bool Contains(int64_t x, int64_t y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    // One pixel; the caller guarantees Contains(x, y).
    void SetInside(int32_t x, int32_t y)
    {
        image_->Line(y)[x] = value_;
        left_ = std::min(left_, x);
        right_ = std::max(right_, x);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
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

    // The bounding rectangle of every pixel written through this surface so
    // far (empty when none was).
    PixelRect Written() const
    {
        if (left_ > right_) {
            return {};
        }
        return {left_, top_, right_ - left_ + 1, bottom_ - top_ + 1};
    }

private:
    PixelImage* image_;
    int32_t width_;
    int32_t height_;
    Rgb value_;
    // Written pixels' extremes, inclusive; left_ > right_ while none was.
    int32_t left_ = INT32_MAX;
    int32_t right_ = INT32_MIN;
    int32_t top_ = INT32_MAX;
    int32_t bottom_ = INT32_MIN;
};

} // namespace sw
