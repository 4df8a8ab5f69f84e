// Small fixtures for the diagram tests: clean pictures, pixel
// comparisons and an independent, unclipped statement of the line rule.
#pragma once

#include "diagram/DiagramColours.h"
#include "pixels/PixelImage.h"
#include "pixels/PixelRect.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sw::test {

using Pixel = std::pair<int32_t, int32_t>; // (x, y)
using PixelSet = std::set<Pixel>;

inline constexpr Rgb Bg = DiagramColours::Background;
inline constexpr Rgb Black = DiagramColours::Ink;

inline Rgb At(const PixelImage& image, int32_t x, int32_t y)
{
    return image.Pixel(x, y) | 0xff000000u;
}

// 740 x 500, all background colour: every drawn pixel shows.
inline PixelImage BlankPicture()
{
    return PixelImage(740, 500, Bg);
}

// The clean diagram without its two titles: border, axis line x = 40, zero
// line y = 250 from x = 40 to 739.
inline PixelImage FramePicture()
{
    PixelImage image = BlankPicture();
    for (int32_t x = 0; x < 740; ++x) {
        image.SetPixel(x, 0, Black);
        image.SetPixel(x, 499, Black);
        if (x >= 40) {
            image.SetPixel(x, 250, Black);
        }
    }
    for (int32_t y = 0; y < 500; ++y) {
        image.SetPixel(0, y, Black);
        image.SetPixel(739, y, Black);
        image.SetPixel(40, y, Black);
    }
    return image;
}

// Pixels where two images of the same size differ.
inline PixelSet Differences(const PixelImage& a, const PixelImage& b)
{
    PixelSet out;
    for (int32_t y = 0; y < a.Height(); ++y) {
        for (int32_t x = 0; x < a.Width(); ++x) {
            if (At(a, x, y) != At(b, x, y)) {
                out.insert({x, y});
            }
        }
    }
    return out;
}

// The bounding rectangle of a set of pixels (empty for none).
inline PixelRect BoundsOf(const PixelSet& pixels)
{
    PixelRect bounds;
    for (const Pixel& p : pixels) {
        bounds = bounds.United({p.first, p.second, 1, 1});
    }
    return bounds;
}

// Pixels of one colour.
inline PixelSet PixelsOf(const PixelImage& image, Rgb colour)
{
    PixelSet out;
    for (int32_t y = 0; y < image.Height(); ++y) {
        for (int32_t x = 0; x < image.Width(); ++x) {
            if (At(image, x, y) == (colour | 0xff000000u)) {
                out.insert({x, y});
            }
        }
    }
    return out;
}

// The line rule written out directly, without clipping: L pixels k = 0 .. L-1
// along the major axis, minor offset floor((2kl + L - 1) / 2L); width 2 adds
// the neighbour at +1 across the major axis.
inline std::vector<Pixel> ReferenceLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                                        int32_t width)
{
    std::vector<Pixel> out;
    const int64_t dx = x1 - x0;
    const int64_t dy = y1 - y0;
    const int64_t adx = std::llabs(dx);
    const int64_t ady = std::llabs(dy);
    const bool xMajor = adx >= ady;
    const int64_t major = xMajor ? adx : ady;
    const int64_t minor = xMajor ? ady : adx;
    for (int64_t k = 0; k < major; ++k) {
        const int64_t o = (2 * k * minor + major - 1) / (2 * major);
        int64_t x;
        int64_t y;
        if (xMajor) {
            x = x0 + (dx < 0 ? -k : k);
            y = y0 + (dy < 0 ? -o : o);
        } else {
            y = y0 + (dy < 0 ? -k : k);
            x = x0 + (dx < 0 ? -o : o);
        }
        out.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
        if (width == 2) {
            out.push_back(xMajor ? Pixel{static_cast<int32_t>(x), static_cast<int32_t>(y + 1)}
                                 : Pixel{static_cast<int32_t>(x + 1), static_cast<int32_t>(y)});
        }
    }
    return out;
}

inline void Plot(PixelImage& image, const std::vector<Pixel>& pixels, Rgb colour)
{
    for (const Pixel& p : pixels) {
        if (p.first >= 0 && p.second >= 0 && p.first < image.Width() && p.second < image.Height()) {
            image.SetPixel(p.first, p.second, colour);
        }
    }
}

// A gtest-safe name: letters and digits only.
inline std::string TestName(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            out += c;
        }
    }
    return out;
}

} // namespace sw::test
