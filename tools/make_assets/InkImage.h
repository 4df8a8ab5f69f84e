// Text rendered into its own small picture and cut down to its ink, so that it
// can be placed pixel-exactly into a larger picture.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace sw::tools {

// The smallest rectangle holding every pixel of image that differs from
// background; an empty rectangle if there is none.
QRect InkBounds(const QImage& image, QRgb background);

// text in black on a background-coloured picture (QImage::Format_RGB32),
// cropped to its ink. Anti-aliased edge pixels, if any, count as ink.
QImage RenderTextInk(const QString& text, const QFont& font, QRgb background, bool antialiased);

// The picture turned a quarter turn counter-clockwise: a text that read left
// to right reads bottom to top afterwards. Pixel (x, y) goes to (y, w-1-x).
QImage RotateCounterClockwise(const QImage& image);

} // namespace sw::tools
