// A large operator (the summation sign) with its limits.
#pragma once

#include "MathBox.h"

namespace sw::tools::math {

// A large operator (the summation sign) with limits: underneath and above in
// display style, beside it in smaller styles.
class BigOperatorBox : public Box
{
public:
    explicit BigOperatorBox(QString symbol);
    void SetLower(BoxPtr lower) { lower_ = std::move(lower); }
    void SetUpper(BoxPtr upper) { upper_ = std::move(upper); }
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    QString symbol_;
    BoxPtr lower_;
    BoxPtr upper_;
    QFont font_;
    QColor colour_;
    bool limitsBeside_ = false;
    qreal symbolX_ = 0;
    qreal symbolBaseline_ = 0;
    qreal symbolWidth_ = 0;
    qreal lowerX_ = 0;
    qreal lowerBaseline_ = 0;
    qreal upperX_ = 0;
    qreal upperBaseline_ = 0;
};

} // namespace sw::tools::math
