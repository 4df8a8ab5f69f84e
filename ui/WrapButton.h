// A push button whose caption wraps at word boundaries onto as many lines as
// the button's width needs, centred as a block.
#pragma once

#include "PushButton.h"

namespace sw {

class WrapButton : public PushButton
{
    Q_OBJECT
public:
    WrapButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sw
