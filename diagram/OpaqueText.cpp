#include "diagram/OpaqueText.h"

#include "diagram/PixelSurface.h"

#include <QFontMetrics>
#include <QPainter>

namespace sw {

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
    {
        PixelSurface fill(picture, boxColour);
        fill.FillRect(box.left(), box.top(), int64_t{box.left()} + box.width(),
                      int64_t{box.top()} + box.height());
    }
    const QRect visible = box.intersected(picture.rect());
    if (visible.isEmpty() || text.isEmpty()) {
        return;
    }
    const QFontMetrics metrics(font, &picture);
    QPainter painter(&picture);
    painter.setClipRect(visible);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(textColour));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

} // namespace sw
