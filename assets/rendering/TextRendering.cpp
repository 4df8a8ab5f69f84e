/*
 * Measures a text, fills its box and draws the glyphs inside it. OpaqueTextBox is the one source
 * of the geometry: DrawOpaqueText fills that box, and RenderTextImage sizes its picture by it, so
 * a text drawn at (0, 0) covers the picture exactly.
 */
#include "assets/rendering/TextRendering.h"

#include <QFontMetrics>
#include <QPainter>

namespace sw {

QFont AxisLabelFont(const QFont& face)
{
    QFont font(face);
    font.setPixelSize(LabelPixelSize);
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont ExportCaptionFont(const QFont& face)
{
    QFont font(face);
    font.setPixelSize(CaptionPixelSize);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QFont FaceFont(TextFace face, const QString& family)
{
    switch (face) {
    case TextFace::AxisLabel:
        return AxisLabelFont(QFont(family));
    case TextFace::ExportCaption:
        return ExportCaptionFont(QFont(family));
    }
    // Reached only for a value outside the enumerators; the font then keeps its default size and
    // style.
    return QFont(family);
}

QRect OpaqueTextBox(const QImage& picture, const QString& text, const QFont& font, int32_t x,
                    int32_t y)
{
    const QFontMetrics metrics(font, &picture);
    return QRect(x, y, metrics.horizontalAdvance(text), metrics.height());
}

void DrawOpaqueText(QImage& picture, const QString& text, const QFont& font, int32_t x, int32_t y,
                    QRgb textColour, QRgb boxColour)
{
    const QRect box = OpaqueTextBox(picture, text, font, x, y);
    const QRect visible = box.intersected(picture.rect());
    if (visible.isEmpty()) {
        return;
    }
    {
        // The inner scope ends this painter before the next one starts, since an image can have
        // only one active painter at a time.
        QPainter fill(&picture);
        // Source mode replaces the pixels, alpha included, instead of blending with them.
        fill.setCompositionMode(QPainter::CompositionMode_Source);
        fill.fillRect(visible, QColor::fromRgb(boxColour));
    }
    if (text.isEmpty()) {
        return;
    }
    const QFontMetrics metrics(font, &picture);
    QPainter painter(&picture);
    painter.setClipRect(visible);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(textColour));
    // drawText takes the baseline, so the ascent moves the glyphs down from the box's top edge.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

QImage RenderTextImage(const QString& text, TextFace face, const QString& family)
{
    const QFont font = FaceFont(face, family);
    // Nothing is drawn on the probe; it only gives the font metrics a device to measure for.
    QImage probe(1, 1, QImage::Format_RGB32);
    const QRect box = OpaqueTextBox(probe, text, font, 0, 0);
    if (box.isEmpty()) {
        return {};
    }
    QImage image(box.size(), QImage::Format_RGB32);
    image.fill(TextBox);
    DrawOpaqueText(image, text, font, 0, 0, TextInk, TextBox);
    return image;
}

} // namespace sw
