#include "PaintBox.h"

#include <QPainter>

namespace sw {

PaintBox::PaintBox(const QRect& bounds, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(bounds);
}

void PaintBox::Draw(int x, int y, const QImage& image)
{
    drawing_ = image;
    origin_ = {x, y};
    repaint();
}

void PaintBox::Invalidate()
{
    if (drawing_.isNull())
        return;
    drawing_ = QImage();
    origin_ = {};
    repaint();
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (drawing_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(origin_, drawing_);
}

} // namespace sw
