#include "GlyphBox.h"

#include <QFontMetricsF>

#include <algorithm>

namespace sw::tools::math {

GlyphBox::GlyphBox(QString text, bool italic, AtomClass cls)
    : text_(std::move(text)), italic_(italic)
{
    atomClass = cls;
    isItalicGlyph = italic;
}

void GlyphBox::Layout(const Settings& settings, Style style)
{
    font_ = MathFont(PixelSize(settings, style), italic_);
    colour_ = settings.colour;
    const QFontMetricsF metrics(font_);
    const QRectF ink = InkRect(font_, text_);
    width = metrics.horizontalAdvance(text_);
    ascent = std::max(0.0, -ink.top());
    descent = std::max(0.0, ink.bottom());
    italicCorrection = italic_ ? std::max(0.0, ink.right() - width) : 0.0;
}

void GlyphBox::Paint(QPainter& painter, QPointF origin) const
{
    painter.setFont(font_);
    painter.setPen(colour_);
    painter.drawText(origin, text_);
}

} // namespace sw::tools::math
