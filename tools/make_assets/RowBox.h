// A row of formula boxes with the spacing of their atom classes.
#pragma once

#include "MathBox.h"

#include <vector>

namespace sw::tools::math {

// A sequence of boxes with the spacing of their atom classes.
class RowBox : public Box
{
public:
    void Append(BoxPtr box);
    bool Empty() const { return children_.empty(); }
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    std::vector<BoxPtr> children_;
    std::vector<qreal> offsets_;
};

} // namespace sw::tools::math
