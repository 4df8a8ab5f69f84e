// A nucleus with sub- and superscripts in the smaller script size.
#pragma once

#include "MathBox.h"

namespace sw::tools::math {

// A nucleus with a subscript, a superscript or both.
class ScriptsBox : public Box
{
public:
    ScriptsBox(BoxPtr nucleus, BoxPtr subscript, BoxPtr superscript);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;
    // Adds a script after construction (a_i^2 is read in two steps).
    void SetSubscript(BoxPtr subscript) { subscript_ = std::move(subscript); }
    void SetSuperscript(BoxPtr superscript) { superscript_ = std::move(superscript); }
    bool HasSubscript() const { return subscript_ != nullptr; }
    bool HasSuperscript() const { return superscript_ != nullptr; }

private:
    BoxPtr nucleus_;
    BoxPtr subscript_;
    BoxPtr superscript_;
    qreal subShift_ = 0;
    qreal supShift_ = 0;
    qreal scriptX_ = 0;
    qreal supExtraX_ = 0;
};

} // namespace sw::tools::math
