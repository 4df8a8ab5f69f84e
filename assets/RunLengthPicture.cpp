/*
 * Expands palette runs into pixels in two passes: the first checks the palette indices and the
 * summed length, and the second writes through a bare pointer that relies on those checks.
 */
#include "assets/RunLengthPicture.h"

#include <algorithm>
#include <cstddef>

namespace sw {

PixelImage Decode(const RunLengthPicture& picture)
{
    if (picture.Width <= 0 || picture.Height <= 0) {
        return {};
    }
    const std::size_t total =
        static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height);
    // Check first, so a damaged table gives the null picture, never a partial one.
    std::size_t covered = 0;
    for (uint32_t run : picture.Runs) {
        const uint32_t index = run >> RunLengthPicture::LengthBits;
        if (index >= picture.Palette.size()) {
            return {};
        }
        // The run 0x02000005 means five pixels of palette colour 2.
        covered += run & RunLengthPicture::LengthMask;
    }
    // Equality also guarantees that the second pass stops exactly at the end of the buffer.
    if (covered != total) {
        return {};
    }
    PixelImage out(picture.Width, picture.Height, 0xFF000000u);
    Rgb* pixel = out.Bits();
    for (uint32_t run : picture.Runs) {
        const Rgb colour = picture.Palette[run >> RunLengthPicture::LengthBits];
        const uint32_t length = run & RunLengthPicture::LengthMask;
        std::fill(pixel, pixel + length, colour);
        pixel += length;
    }
    return out;
}

} // namespace sw
