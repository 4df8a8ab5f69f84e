#include "FractionBox.h"

#include <algorithm>
#include <cmath>

namespace sw::tools::math {

FractionBox::FractionBox(BoxPtr numerator, BoxPtr denominator)
    : numerator_(std::move(numerator)), denominator_(std::move(denominator))
{
}

void FractionBox::Layout(const Settings& settings, Style style)
{
    const Style inner = FractionStyleOf(style);
    numerator_->Layout(settings, inner);
    denominator_->Layout(settings, inner);
    colour_ = settings.colour;

    const qreal px = PixelSize(settings, style);
    const bool display = style == Style::Display;
    const qreal axis = AxisHeight(settings, style);
    barThickness_ = RuleThickness(settings, style);
    const qreal clearance = display ? std::max(3 * barThickness_, std::round(0.16 * px))
                                    : std::max(barThickness_, std::round(0.08 * px));

    // Bar: its top edge on a whole pixel, centred on the axis.
    barTop_ = std::round(-axis - barThickness_ / 2);
    const qreal barBottom = barTop_ + barThickness_;
    numeratorShift_ = std::ceil(
        std::max(display ? 0.677 * px : 0.394 * px, -barTop_ + clearance + numerator_->descent));
    denominatorShift_ = std::ceil(
        std::max(display ? 0.686 * px : 0.345 * px, barBottom + clearance + denominator_->ascent));

    padding_ = std::round(0.12 * px);
    width = std::max(numerator_->width, denominator_->width) + 2 * padding_;
    ascent = numeratorShift_ + numerator_->ascent;
    descent = denominatorShift_ + denominator_->descent;
    atomClass = AtomClass::Ord;
}

void FractionBox::Paint(QPainter& painter, QPointF origin) const
{
    const qreal inner = width - 2 * padding_;
    painter.fillRect(
        QRectF(origin.x() + padding_ * 0.5, origin.y() + barTop_, inner + padding_, barThickness_),
        colour_);
    numerator_->Paint(painter, QPointF(origin.x() + (width - numerator_->width) / 2,
                                       origin.y() - numeratorShift_));
    denominator_->Paint(painter, QPointF(origin.x() + (width - denominator_->width) / 2,
                                         origin.y() + denominatorShift_));
}

} // namespace sw::tools::math
