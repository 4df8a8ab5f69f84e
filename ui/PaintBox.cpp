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
    copy_ = image;
    Show(x, y, &copy_);
}

void PaintBox::DrawBorrowed(int x, int y, const QImage& image)
{
    if (&image != &copy_)
        copy_ = QImage();
    Show(x, y, &image);
}

void PaintBox::Show(int x, int y, const QImage* image)
{
    drawing_ = image;
    origin_ = {x, y};
    // A drawing without transparency that covers the whole box hides what
    // lies beneath: leave it unpainted.
    const bool opaque = !image->hasAlphaChannel() && QRect(origin_, image->size()).contains(rect());
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    repaint();
}

void PaintBox::Clear()
{
    drawing_ = nullptr;
    copy_ = QImage();
    origin_ = {};
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void PaintBox::Invalidate()
{
    Clear();
    repaint();
}

const QImage& PaintBox::Drawing() const
{
    static const QImage none;
    return drawing_ ? *drawing_ : none;
}

void PaintBox::paintEvent(QPaintEvent*)
{
    ++paintCount_;
    if (!drawing_)
        return;
    QPainter painter(this);
    painter.drawImage(origin_, *drawing_);
}

} // namespace sw
