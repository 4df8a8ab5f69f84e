// Parentheses that grow with their content, drawn as curves when the font's are too small.
#pragma once

#include "MathBox.h"

namespace sw::tools::math {

// Content between parentheses that are as tall as the content.
class FenceBox : public Box
{
public:
    FenceBox(QChar left, BoxPtr content, QChar right);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    void PaintDelimiter(QPainter& painter, QChar delimiter, qreal left, qreal baseline) const;

    QChar left_;
    QChar right_;
    BoxPtr content_;
    BoxPtr leftGlyph_;
    BoxPtr rightGlyph_;
    bool drawn_ = false; // true: delimiters drawn as curves, false: font glyphs
    qreal delimiterWidth_ = 0;
    qreal delimiterTop_ = 0;    // relative to the baseline (negative: above)
    qreal delimiterBottom_ = 0; // relative to the baseline
    qreal strokeWidth_ = 1;
    qreal contentX_ = 0;
    QColor colour_;
};

} // namespace sw::tools::math
