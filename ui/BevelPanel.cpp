#include "BevelPanel.h"

#include "SystemColors.h"

#include <QPainter>

namespace sw {

BevelPanel::BevelPanel(Bevel bevel, const QColor& background, QWidget* parent)
    : QFrame(parent), bevel_(bevel)
{
    setFrameShape(QFrame::NoFrame);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, background);
    setPalette(colors);
    setAutoFillBackground(true);
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    if (bevel_ == Bevel::None)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Left column and top row (the top-right pixel is left to the shadow).
    painter.setPen(QPen(SystemColors::ButtonHighlight(), 0));
    painter.drawLine(0, bottom - 1, 0, 0);
    painter.drawLine(0, 0, right - 1, 0);
    // Right column and bottom row.
    painter.setPen(QPen(SystemColors::ButtonShadow(), 0));
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(right, bottom, 0, bottom);
}

} // namespace sw
