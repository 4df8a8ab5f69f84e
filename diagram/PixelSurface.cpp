#include "diagram/PixelSurface.h"

#include <algorithm>

namespace sw {

void PixelSurface::FillRect(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    const int32_t x0 = static_cast<int32_t>(std::clamp<int64_t>(left, 0, width_));
    const int32_t x1 = static_cast<int32_t>(std::clamp<int64_t>(right, 0, width_));
    const int32_t y0 = static_cast<int32_t>(std::clamp<int64_t>(top, 0, height_));
    const int32_t y1 = static_cast<int32_t>(std::clamp<int64_t>(bottom, 0, height_));
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    left_ = std::min(left_, x0);
    right_ = std::max(right_, x1 - 1);
    top_ = std::min(top_, y0);
    bottom_ = std::max(bottom_, y1 - 1);
    for (int32_t y = y0; y < y1; ++y) {
        Rgb* line = image_->Line(y);
        std::fill(line + x0, line + x1, value_);
    }
}

} // namespace sw
