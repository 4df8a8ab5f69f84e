// Text drawn with its top-left corner at (x, y) on an opaque box.
//
//   box = [x, x + advance width of the text) x [y, y + font height)
//   font height = ascent + descent (QFontMetrics::height)
//   baseline    = y + ascent
//
// The box is filled with the box colour first, then the glyphs are drawn in
// the text colour, clipped to the box, so no ink of a label ever lies outside
// its box. Pixels outside the picture are clipped.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>

#include <cstdint>

namespace sw {

// The box that DrawOpaqueText fills for this text, font and corner.
QRect OpaqueTextBox(const QImage& picture, const QString& text, const QFont& font, int32_t x,
                    int32_t y);

void DrawOpaqueText(QImage& picture, const QString& text, const QFont& font, int32_t x, int32_t y,
                    QRgb textColour, QRgb boxColour);

} // namespace sw
