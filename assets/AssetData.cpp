#include "assets/AssetData.h"

namespace sw::AssetData {

std::span<const unsigned char> PictureFileBytes(std::string_view controlName)
{
    for (const PictureFile& file : PictureFiles()) {
        if (file.ControlName == controlName) {
            return file.Bytes;
        }
    }
    return {};
}

PixelImage DiagramBackground()
{
    return Decode(DiagramBackgroundRuns());
}

const TextImage* FindTextImage(TextFace face, std::string_view utf8Text)
{
    for (const TextImage& image : TextImages()) {
        if (image.Face == face && image.Text == utf8Text) {
            return &image;
        }
    }
    return nullptr;
}

} // namespace sw::AssetData
