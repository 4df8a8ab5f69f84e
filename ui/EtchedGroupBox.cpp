#include "EtchedGroupBox.h"

#include "SystemColors.h"

#include <QFontMetrics>
#include <QPainter>

namespace sw {

EtchedGroupBox::EtchedGroupBox(const QString& caption, const QFont& captionFont,
                               const QColor& captionColor, QWidget* parent)
    : QGroupBox(caption, parent), captionFont_(captionFont), captionColor_(captionColor)
{
    setAutoFillBackground(true);
    setFlat(true);
}

int EtchedGroupBox::FrameTop() const
{
    return QFontMetrics(captionFont_).height() / 2 - 1;
}

QRect EtchedGroupBox::CaptionRect() const
{
    const QFontMetrics metrics(captionFont_);
    return {8, 0, metrics.horizontalAdvance(title()), metrics.height()};
}

void EtchedGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // A rectangle outline of one pixel along the inside of r (right and
    // bottom edges exclusive).
    const auto frame = [&painter](const QRect& r, const QColor& color) {
        painter.setPen(QPen(color, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    };
    const QRect outer(0, FrameTop(), width(), height() - FrameTop());
    frame(outer.adjusted(1, 1, 0, 0), SystemColors::ButtonHighlight());
    frame(outer.adjusted(0, 0, -1, -1), SystemColors::ButtonShadow());

    if (title().isEmpty())
        return;
    const QRect box = CaptionRect();
    painter.fillRect(box, palette().color(QPalette::Window));
    painter.setFont(captionFont_);
    painter.setPen(captionColor_);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

} // namespace sw
