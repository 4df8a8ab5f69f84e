// The faces of the texts that the diagram and its export draw.
//
//   AxisLabel      the bundled sans family (Liberation Sans), 15 px (11 pt at
//                  96 dpi), bold, without anti-aliasing: the tick labels
//   ExportCaption  the bundled sans family, 11 px (8 pt at 96 dpi), regular,
//                  anti-aliased: the caption "Rv (m/s) " of the diagram export
//
// Each text is drawn black on an opaque box of RGB(238, 238, 238); its
// pixels are the text images of the asset data (assets/AssetData.h,
// TextImages()), rendered once by tools/make_assets.
#pragma once

#include <cstdint>

namespace sw {

enum class TextFace : int32_t
{
    AxisLabel = 0,
    ExportCaption = 1,
};

} // namespace sw
