// The diagram's pixel data for front ends without Qt, written as C++ sources
// into assets/data (committed, compiled into sw_asset_data):
//
//   DiagramBackgroundData.cpp  Image1.png decoded, as runs of palette colours
//   TextImageData.cpp          every text the diagram draws (each axis label
//                              of the catalogue, AxisLabel face) and the
//                              export caption "Rv (m/s) " (ExportCaption
//                              face), each the whole opaque box as Qt renders
//                              it with the bundled fonts (assets/rendering/TextRendering.h)
#pragma once

#include "assets/TextFace.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace sw::tools {

struct DiagramText
{
    TextFace face;
    std::string text; // UTF-8
};

// The texts, each (face, text) once, in the order of the catalogue's entries
// and labels (time labels before velocity labels), the caption last.
std::vector<DiagramText> DiagramTexts();

// The source of DiagramBackgroundData.cpp for the decoded picture.
std::string DiagramBackgroundSource(const QImage& background);

// The source of TextImageData.cpp, the texts rendered in the family.
std::string TextImageSource(const QString& family);

// Writes a source file; false with a message on failure.
bool WriteSource(const QString& path, const std::string& source);

} // namespace sw::tools
