#include "ReadoutEdit.h"

#include <QPainter>

namespace sw {

ReadoutEdit::ReadoutEdit(const QRect& bounds, const QFont& font, const QColor& text,
                         const QColor& background, QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
    setContentsMargins(1, 1, 1, 1);
    setFont(font);
    QPalette colors = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Base, background);
        colors.setColor(group, QPalette::Text, text);
    }
    setPalette(colors);
    setAutoFillBackground(true);
    setGeometry(bounds);
}

void ReadoutEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace sw
