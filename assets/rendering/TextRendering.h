// How Qt renders the texts of the diagram and its export: the fonts of the
// two text faces and text on an opaque box. tools/make_assets renders the
// text images of sw_asset_data with these functions once; the tests compare
// the generated images with them.
//
//   box = [x, x + advance width of the text) x [y, y + font height)
//   font height = ascent + descent (QFontMetrics::height)
//   baseline    = y + ascent
//
// The box is filled with the box colour first, then the glyphs are drawn in
// the text colour, clipped to the box, so no ink of a text ever lies outside
// its box. Pixels outside the picture are clipped.
#pragma once

#include "assets/TextFace.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>

#include <cstdint>

namespace sw {

inline constexpr int32_t LabelPixelSize = 15;   // 11 pt at 96 dpi
inline constexpr int32_t CaptionPixelSize = 11; // 8 pt at 96 dpi
inline constexpr QRgb TextInk = 0xff000000u;    // black
inline constexpr QRgb TextBox = 0xffeeeeeeu;    // RGB(238, 238, 238)

// The label font: the face of `face`, 15 pixels, bold, no anti-aliasing.
QFont AxisLabelFont(const QFont& face);

// The export caption's font, a drawing surface's default face: the face of
// `face`, 11 pixels, regular (no italic, underline or strike-out),
// anti-aliased as the platform draws text.
QFont ExportCaptionFont(const QFont& face);

// The font of a text face in the given family.
QFont FaceFont(TextFace face, const QString& family);

// The box that DrawOpaqueText fills for this text, font and corner.
QRect OpaqueTextBox(const QImage& picture, const QString& text, const QFont& font, int32_t x,
                    int32_t y);

void DrawOpaqueText(QImage& picture, const QString& text, const QFont& font, int32_t x, int32_t y,
                    QRgb textColour, QRgb boxColour);

// The whole box of a text in a face, black on RGB(238, 238, 238), as a
// box-sized 32-bit RGB picture (the text drawn at (0, 0)).
QImage RenderTextImage(const QString& text, TextFace face, const QString& family);

} // namespace sw
