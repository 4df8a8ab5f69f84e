// Fixed horizontal space in a formula.
#pragma once

#include "MathBox.h"

namespace sw::tools::math {

// Horizontal space in units of the em of the current size.
class SpaceBox : public Box
{
public:
    explicit SpaceBox(qreal em);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter&, QPointF) const override {}

private:
    qreal em_;
};

} // namespace sw::tools::math
