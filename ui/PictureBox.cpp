#include "PictureBox.h"

#include <QPainter>

namespace sw {

PictureBox::PictureBox(const QImage& picture, const QRect& bounds, QWidget* parent)
    : QWidget(parent), picture_(picture)
{
    setAutoFillBackground(false);
    setGeometry(bounds);
}

void PictureBox::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
    Q_EMIT PictureChanged();
}

QImage& PictureBox::Canvas()
{
    update();
    Q_EMIT PictureChanged();
    return picture_;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

} // namespace sw
