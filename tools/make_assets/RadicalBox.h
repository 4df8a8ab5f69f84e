// A square or n-th root: radical sign with an overbar over the radicand.
#pragma once

#include "MathBox.h"

namespace sw::tools::math {

// Square root, or an n-th root with its index in the crook of the sign.
class RadicalBox : public Box
{
public:
    RadicalBox(BoxPtr radicand, BoxPtr index);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    BoxPtr radicand_;
    BoxPtr index_;
    qreal signLeft_ = 0;
    qreal signWidth_ = 0;
    qreal barY_ = 0; // top of the overbar, relative to the baseline
    qreal signBottom_ = 0;
    qreal tickY_ = 0; // top of the sign's short tick, relative to the baseline
    qreal thickness_ = 1;
    qreal indexShiftX_ = 0;
    qreal indexBaseline_ = 0;
    QColor colour_;
};

} // namespace sw::tools::math
