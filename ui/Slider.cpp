#include "Slider.h"

#include <QKeyEvent>
#include <QPainter>

namespace sw {

Slider::Slider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void Slider::keyPressEvent(QKeyEvent* event)
{
    // Qt's scroll bars invert the horizontal arrows (Right lowers); a slider
    // follows its thumb instead. Arrows with Ctrl, Alt or Meta stay Qt's.
    const Qt::KeyboardModifiers plain = event->modifiers() & ~Qt::KeypadModifier;
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (orientation() == Qt::Horizontal && arrow &&
        (plain == Qt::NoModifier || plain == Qt::ShiftModifier)) {
        triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void Slider::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    const int w = FocusFrameWidth;
    painter.fillRect(0, 0, width(), w, highlight);
    painter.fillRect(0, height() - w, width(), w, highlight);
    painter.fillRect(0, 0, w, height(), highlight);
    painter.fillRect(width() - w, 0, w, height(), highlight);
}

void Slider::focusInEvent(QFocusEvent* event)
{
    QScrollBar::focusInEvent(event);
    update();
}

void Slider::focusOutEvent(QFocusEvent* event)
{
    QScrollBar::focusOutEvent(event);
    update();
}

} // namespace sw
