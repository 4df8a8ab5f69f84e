// Text drawn with its top-left corner at (x, y) on an opaque box.
//
//   box = [x, x + Width) x [y, y + Height), the size of the text's image
//
// The pixels of the whole box, box colour RGB(238, 238, 238) and black text,
// are the text's image in sw_asset_data (assets/AssetData.h): rendered once
// from the bundled fonts by tools/make_assets exactly as Qt draws the text
// (box filled first, then the glyphs clipped to the box; the axis labels
// without anti-aliasing, the export caption anti-aliased). Every axis label
// of the catalogue and the export caption "Rv (m/s) " have an image; a text
// without one has the size 0 x 0 and draws nothing. Pixels outside the
// picture are clipped.
#pragma once

#include "assets/TextFace.h"
#include "pixels/PixelImage.h"

#include <cstdint>
#include <string_view>

namespace sw {

struct TextBoxSize
{
    int32_t Width = 0;  // pixels: the text's advance width
    int32_t Height = 0; // pixels: the face's ascent + descent

    bool operator==(const TextBoxSize&) const = default;
};

// The size of the box DrawOpaqueText fills for this text in this face.
TextBoxSize OpaqueTextSize(std::string_view utf8Text, TextFace face);

void DrawOpaqueText(PixelImage& picture, std::string_view utf8Text, int32_t x, int32_t y,
                    TextFace face);

} // namespace sw
