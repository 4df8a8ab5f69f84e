// A run of characters of a formula in one font.
#pragma once

#include "MathBox.h"

namespace sw::tools::math {

// A run of characters in one font: a variable (italic), a number, an
// operator, a function name (upright).
class GlyphBox : public Box
{
public:
    GlyphBox(QString text, bool italic, AtomClass cls);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    QString text_;
    bool italic_;
    QFont font_;
    QColor colour_;
};

} // namespace sw::tools::math
