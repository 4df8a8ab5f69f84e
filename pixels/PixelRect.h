// A rectangle of picture pixels: columns Left .. Left + Width - 1, rows
// Top .. Top + Height - 1 (pixels, x to the right, y downwards). A width or
// height of zero is the empty rectangle, wherever it lies.
#pragma once

#include <algorithm>
#include <cstdint>

namespace sw {

struct PixelRect
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    // The smallest rectangle holding both (the other one if either is empty).
    PixelRect United(const PixelRect& other) const
    {
        if (other.IsEmpty()) {
            return IsEmpty() ? PixelRect{} : *this;
        }
        if (IsEmpty()) {
            return other;
        }
        const int32_t left = std::min(Left, other.Left);
        const int32_t top = std::min(Top, other.Top);
        const int32_t right = std::max(Left + Width, other.Left + other.Width);
        const int32_t bottom = std::max(Top + Height, other.Top + other.Height);
        return {left, top, right - left, bottom - top};
    }

    bool operator==(const PixelRect&) const = default;
};

} // namespace sw
