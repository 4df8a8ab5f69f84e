#include "diagram/OpaqueText.h"

#include "assets/AssetData.h"

#include <algorithm>

namespace sw {

TextBoxSize OpaqueTextSize(std::string_view utf8Text, TextFace face)
{
    const AssetData::TextImage* image = AssetData::FindTextImage(face, utf8Text);
    if (image == nullptr) {
        return {};
    }
    return {image->Picture.Width, image->Picture.Height};
}

void DrawOpaqueText(PixelImage& picture, std::string_view utf8Text, int32_t x, int32_t y,
                    TextFace face)
{
    const AssetData::TextImage* image = AssetData::FindTextImage(face, utf8Text);
    if (image == nullptr || image->Picture.Width <= 0) {
        return;
    }
    // Decoded straight into the picture, run by run, clipped to it.
    const RunLengthPicture& runs = image->Picture;
    int64_t position = 0; // pixel index within the box
    for (uint32_t run : runs.Runs) {
        const uint32_t index = run >> RunLengthPicture::LengthBits;
        const int64_t length = run & RunLengthPicture::LengthMask;
        if (index >= runs.Palette.size()) {
            return;
        }
        const Rgb colour = runs.Palette[index];
        for (int64_t end = position + length; position < end;) {
            const int64_t row = position / runs.Width;
            const int64_t column = position % runs.Width;
            const int64_t span = std::min<int64_t>(end - position, runs.Width - column);
            const int64_t py = int64_t{y} + row;
            if (row < runs.Height && py >= 0 && py < picture.Height()) {
                const int64_t left = std::max<int64_t>(0, int64_t{x} + column);
                const int64_t right =
                    std::min<int64_t>(picture.Width(), int64_t{x} + column + span);
                if (left < right) {
                    Rgb* line = picture.Line(static_cast<int32_t>(py));
                    std::fill(line + left, line + right, colour);
                }
            }
            position += span;
        }
    }
}

} // namespace sw
