#include "InkImage.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace sw::tools {

QRect InkBounds(const QImage& image, QRgb background)
{
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffffu) == (background & 0xffffffu))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage RenderTextInk(const QString& text, const QFont& font, QRgb background, bool antialiased)
{
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    QImage canvas(metrics.horizontalAdvance(text) + 2 * margin, 3 * metrics.height(),
                  QImage::Format_RGB32);
    canvas.fill(background);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        QFont drawFont = font;
        if (!antialiased)
            drawFont.setStyleStrategy(
                QFont::StyleStrategy(drawFont.styleStrategy() | QFont::NoAntialias));
        painter.setFont(drawFont);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(margin, margin + metrics.ascent()), text);
    }
    const QRect ink = InkBounds(canvas, background);
    return ink.isEmpty() ? QImage() : canvas.copy(ink);
}

QImage RotateCounterClockwise(const QImage& image)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage turned(source.height(), source.width(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x)
            turned.setPixel(y, source.width() - 1 - x, source.pixel(x, y));
    }
    return turned;
}

} // namespace sw::tools
