// A stacked fraction with its bar on the math axis.
#pragma once

#include "MathBox.h"

namespace sw::tools::math {

class FractionBox : public Box
{
public:
    FractionBox(BoxPtr numerator, BoxPtr denominator);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    BoxPtr numerator_;
    BoxPtr denominator_;
    qreal numeratorShift_ = 0;
    qreal denominatorShift_ = 0;
    qreal barTop_ = 0;
    qreal barThickness_ = 1;
    qreal padding_ = 0;
    QColor colour_;
};

} // namespace sw::tools::math
