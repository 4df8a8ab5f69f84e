#include "diagram/LineRaster.h"

#include <algorithm>
#include <cstdlib>

namespace sw {
namespace {

__extension__ typedef __int128 Wide; // k * l * 2 for 33-bit spans

// o(k) = floor((2 k l + L - 1) / (2 L)); all terms are non-negative.
int64_t MinorOffset(int64_t k, int64_t l, int64_t major)
{
    const Wide numerator = Wide{2} * k * l + (major - 1);
    return static_cast<int64_t>(numerator / (Wide{2} * major));
}

// Smallest k in [lo, hi] with pred(k) true, for a predicate that is false
// then true along k; hi + 1 if there is none.
template <typename Pred> int64_t FirstTrue(int64_t lo, int64_t hi, Pred pred)
{
    int64_t first = hi + 1;
    while (lo <= hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (pred(mid)) {
            first = mid;
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return first;
}

} // namespace

void DrawLine(PixelSurface& surface, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int32_t width)
{
    const int64_t dx = x1 - x0;
    const int64_t dy = y1 - y0;
    if (dx == 0 && dy == 0) {
        return;
    }
    const bool bold = width == 2;
    const int64_t w = surface.Width();
    const int64_t h = surface.Height();

    // Wholly beyond one edge (the bold neighbour reaches one pixel further
    // towards +x and +y): nothing to draw.
    const int64_t reach = bold ? 1 : 0;
    if ((x0 < -reach && x1 < -reach) || (x0 >= w && x1 >= w) || (y0 < -reach && y1 < -reach) ||
        (y0 >= h && y1 >= h)) {
        return;
    }

    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int64_t m0 = xMajor ? x0 : y0; // major start
    const int64_t n0 = xMajor ? y0 : x0; // minor start
    const int64_t sm = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t sn = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t majorSize = xMajor ? w : h;
    const int64_t minorSize = xMajor ? h : w;

    int64_t kLo = 0;
    int64_t kHi = major - 1;
    // Both ends inside the picture (the curve's lines, nearly always): every
    // step lies inside, since the minor coordinate runs monotonically from
    // one end's towards the other's, and the clipping would keep them all.
    const bool inside =
        x0 >= 0 && x0 < w && x1 >= 0 && x1 < w && y0 >= 0 && y0 < h && y1 >= 0 && y1 < h;
    if (!inside) {
        // Steps whose major coordinate lies inside the picture.
        if (sm > 0) {
            kLo = std::max(kLo, -m0);
            kHi = std::min(kHi, majorSize - 1 - m0);
        } else {
            kLo = std::max(kLo, m0 - (majorSize - 1));
            kHi = std::min(kHi, m0);
        }
        if (kLo > kHi) {
            return;
        }

        // Steps whose minor coordinate (or, bold, its neighbour) lies inside:
        // the minor coordinate is monotonic in k, so these form one interval.
        const int64_t minorLo = -reach;
        const int64_t minorHi = minorSize - 1;
        auto minorAt = [&](int64_t k) { return n0 + sn * MinorOffset(k, minor, major); };
        if (sn > 0) {
            kLo = FirstTrue(kLo, kHi, [&](int64_t k) { return minorAt(k) >= minorLo; });
            kHi = FirstTrue(kLo, kHi, [&](int64_t k) { return minorAt(k) > minorHi; }) - 1;
        } else {
            kLo = FirstTrue(kLo, kHi, [&](int64_t k) { return minorAt(k) <= minorHi; });
            kHi = FirstTrue(kLo, kHi, [&](int64_t k) { return minorAt(k) < minorLo; }) - 1;
        }
        if (kLo > kHi) {
            return;
        }
    }

    // Walk the visible steps with an integer error term: numerator(k) =
    // 2 k l + L - 1 = q (2 L) + r (from k = 0: q = 0, r = L - 1).
    const int64_t twoMajor = 2 * major;
    int64_t q = 0;
    int64_t r = major - 1;
    if (kLo > 0) {
        const Wide numerator = Wide{2} * kLo * minor + (major - 1);
        q = static_cast<int64_t>(numerator / twoMajor);
        r = static_cast<int64_t>(numerator % twoMajor);
    }
    const int64_t twoMinor = 2 * minor;
    for (int64_t k = kLo; k <= kHi; ++k) {
        const int64_t mc = m0 + sm * k;
        const int64_t nc = n0 + sn * q;
        const int64_t x = xMajor ? mc : nc;
        const int64_t y = xMajor ? nc : mc;
        if (nc >= 0 && nc < minorSize) {
            surface.SetInside(static_cast<int32_t>(x), static_cast<int32_t>(y));
        }
        if (bold) {
            if (xMajor) {
                surface.Set(x, y + 1);
            } else {
                surface.Set(x + 1, y);
            }
        }
        r += twoMinor;
        if (r >= twoMajor) {
            r -= twoMajor;
            ++q;
        }
    }
}

} // namespace sw
