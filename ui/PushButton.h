// A push button that Enter and Return click, as Space does: the button with
// the keyboard focus runs its click when either key goes down (a held key
// clicks once). The window's buttons are never default buttons, so the keys
// reach only the focused one.
#pragma once

#include <QPushButton>

namespace sw {

class PushButton : public QPushButton
{
    Q_OBJECT
public:
    PushButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace sw
