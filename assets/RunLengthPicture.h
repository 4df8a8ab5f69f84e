// A picture stored as runs of palette colours, for pictures that are mostly
// flat colour (the diagram background, the text boxes).
//
//   Runs[i] = (palette index << 24) | run length,  run length 1 .. 2^24 - 1
//
// The runs cover the pixels row by row from the top, each row from the left,
// and may continue from one row into the next; together they cover exactly
// Width x Height pixels.
#pragma once

#include "pixels/PixelImage.h"

#include <cstdint>
#include <span>

namespace sw {

struct RunLengthPicture
{
    static constexpr uint32_t LengthBits = 24;
    static constexpr uint32_t LengthMask = (1u << LengthBits) - 1u;

    int32_t Width = 0;
    int32_t Height = 0;
    std::span<const Rgb> Palette;
    std::span<const uint32_t> Runs;
};

// The pixels; the null picture if the runs do not cover exactly
// Width x Height pixels or name a colour beyond the palette.
PixelImage Decode(const RunLengthPicture& picture);

} // namespace sw
