#include "BigOperatorBox.h"

#include <algorithm>
#include <cmath>

namespace sw::tools::math {

BigOperatorBox::BigOperatorBox(QString symbol) : symbol_(std::move(symbol))
{
    atomClass = AtomClass::Op;
}

void BigOperatorBox::Layout(const Settings& settings, Style style)
{
    colour_ = settings.colour;
    const qreal px = PixelSize(settings, style);
    const qreal axis = AxisHeight(settings, style);
    limitsBeside_ = style != Style::Display;
    font_ = MathFont(static_cast<int>(std::lround(px * (limitsBeside_ ? 1.1 : 1.5))), false);
    const QRectF ink = InkRect(font_, symbol_);
    symbolWidth_ = ink.width();
    symbolBaseline_ = std::round(-axis - (ink.top() + ink.bottom()) / 2);
    const qreal inkTop = symbolBaseline_ + ink.top();
    const qreal inkBottom = symbolBaseline_ + ink.bottom();
    const Style limitStyle = ScriptStyleOf(style);
    if (lower_)
        lower_->Layout(settings, limitStyle);
    if (upper_)
        upper_->Layout(settings, limitStyle);

    ascent = -inkTop;
    descent = inkBottom;
    if (limitsBeside_) {
        symbolX_ = -ink.left();
        width = symbolWidth_ + 0.1 * px;
        qreal scripts = 0;
        if (lower_) {
            lowerX_ = width;
            lowerBaseline_ = std::round(inkBottom - lower_->descent + 0.1 * px);
            scripts = std::max(scripts, lower_->width);
            descent = std::max(descent, lowerBaseline_ + lower_->descent);
        }
        if (upper_) {
            upperX_ = width;
            upperBaseline_ = std::round(inkTop + upper_->ascent);
            scripts = std::max(scripts, upper_->width);
            ascent = std::max(ascent, -(upperBaseline_ - upper_->ascent));
        }
        width += scripts + 0.05 * px;
        return;
    }

    const qreal gap = std::round(0.15 * px);
    width = symbolWidth_;
    if (lower_)
        width = std::max(width, lower_->width);
    if (upper_)
        width = std::max(width, upper_->width);
    symbolX_ = (width - symbolWidth_) / 2 - ink.left();
    if (lower_) {
        lowerX_ = (width - lower_->width) / 2;
        lowerBaseline_ = std::ceil(inkBottom + gap + lower_->ascent);
        descent = lowerBaseline_ + lower_->descent;
    }
    if (upper_) {
        upperX_ = (width - upper_->width) / 2;
        upperBaseline_ = std::floor(inkTop - gap - upper_->descent);
        ascent = -(upperBaseline_ - upper_->ascent);
    }
}

void BigOperatorBox::Paint(QPainter& painter, QPointF origin) const
{
    painter.setFont(font_);
    painter.setPen(colour_);
    painter.drawText(QPointF(origin.x() + symbolX_, origin.y() + symbolBaseline_), symbol_);
    if (lower_)
        lower_->Paint(painter, QPointF(origin.x() + lowerX_, origin.y() + lowerBaseline_));
    if (upper_)
        upper_->Paint(painter, QPointF(origin.x() + upperX_, origin.y() + upperBaseline_));
}

} // namespace sw::tools::math
