#include "PushButton.h"

#include <QKeyEvent>

namespace sw {

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers plain = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && plain == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat() && isEnabled())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace sw
