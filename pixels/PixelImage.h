// A picture as plain pixels: width x height opaque RGB colours, row by row,
// top to bottom, each row left to right, one 32-bit word per pixel.
//
//   pixel value = 0xFFRRGGBB   (alpha byte always 0xFF, 8 bits per channel)
//   Pixel(x, y) = Bits()[y * Width() + x],  x = 0 .. Width - 1, y = 0 .. Height - 1
//
// The word layout is that of a 32-bit RGB QImage on a little-endian machine
// and of the browser's canvas after swapping red and blue, so a front end can
// show the buffer without converting it (the Qt window wraps it in a QImage
// without copying). Rows are contiguous: the stride is Width() words.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sw {

// An opaque colour 0xFFRRGGBB.
using Rgb = uint32_t;

constexpr Rgb MakeRgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return 0xFF000000u | ((red & 0xFFu) << 16) | ((green & 0xFFu) << 8) | (blue & 0xFFu);
}
constexpr uint32_t RedOf(Rgb c) { return (c >> 16) & 0xFFu; }
constexpr uint32_t GreenOf(Rgb c) { return (c >> 8) & 0xFFu; }
constexpr uint32_t BlueOf(Rgb c) { return c & 0xFFu; }

class PixelImage
{
public:
    // The null picture: no pixels.
    PixelImage() = default;
    // A width x height picture filled with one colour; a size of zero or less
    // in either direction gives the null picture.
    PixelImage(int32_t width, int32_t height, Rgb fill)
    {
        if (width > 0 && height > 0) {
            width_ = width;
            height_ = height;
            pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                           fill);
        }
    }

    bool IsNull() const { return pixels_.empty(); }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // Bytes from one row to the next.
    std::size_t BytesPerLine() const { return static_cast<std::size_t>(width_) * sizeof(Rgb); }

    Rgb* Bits() { return pixels_.data(); }
    const Rgb* Bits() const { return pixels_.data(); }
    Rgb* Line(int32_t y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Rgb* Line(int32_t y) const
    {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }

    bool Contains(int64_t x, int64_t y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }
    // The caller guarantees Contains(x, y).
    Rgb Pixel(int32_t x, int32_t y) const { return Line(y)[x]; }
    // Nothing happens outside the picture.
    void SetPixel(int64_t x, int64_t y, Rgb colour)
    {
        if (Contains(x, y)) {
            Line(static_cast<int32_t>(y))[x] = colour;
        }
    }

    void Fill(Rgb colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

    // Draws `source` with its top-left corner at (x, y): every pixel of the
    // source that lands inside this picture replaces the pixel there; the
    // rest of this picture keeps its pixels. The buffer is never reallocated.
    void DrawPicture(int32_t x, int32_t y, const PixelImage& source)
    {
        const int64_t left = std::max<int64_t>(0, x);
        const int64_t top = std::max<int64_t>(0, y);
        const int64_t right = std::min<int64_t>(width_, int64_t{x} + source.width_);
        const int64_t bottom = std::min<int64_t>(height_, int64_t{y} + source.height_);
        if (left >= right || top >= bottom) {
            return;
        }
        for (int64_t row = top; row < bottom; ++row) {
            const Rgb* from = source.Line(static_cast<int32_t>(row - y)) + (left - x);
            std::copy(from, from + (right - left), Line(static_cast<int32_t>(row)) + left);
        }
    }

    bool operator==(const PixelImage&) const = default;

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<Rgb> pixels_;
};

} // namespace sw
