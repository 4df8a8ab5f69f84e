#include "RadicalBox.h"

#include <algorithm>
#include <cmath>

namespace sw::tools::math {

RadicalBox::RadicalBox(BoxPtr radicand, BoxPtr index)
    : radicand_(std::move(radicand)), index_(std::move(index))
{
}

void RadicalBox::Layout(const Settings& settings, Style style)
{
    radicand_->Layout(settings, style);
    colour_ = settings.colour;
    const qreal px = PixelSize(settings, style);
    thickness_ = RuleThickness(settings, style);
    const qreal clearance =
        std::max(thickness_ + 1, std::round((style == Style::Display ? 0.2 : 0.14) * px));

    barY_ = -std::ceil(radicand_->ascent + clearance + thickness_);
    signBottom_ = std::ceil(std::max(radicand_->descent, 0.1 * px) + 1);
    const qreal height = signBottom_ - barY_;
    signWidth_ = std::round(0.6 * px + 0.06 * height);

    tickY_ = signBottom_ - std::min(0.5 * height, 0.6 * px);
    signLeft_ = 0;
    indexShiftX_ = 0;
    indexBaseline_ = 0;
    qreal top = -barY_;
    if (index_) {
        index_->Layout(settings, ScriptStyleOf(style));
        // The index sits in the crook of the sign, raised to 60 % of its height.
        const qreal crook = 0.5 * signWidth_;
        signLeft_ = std::max(0.0, std::ceil(index_->width - crook + 1));
        indexShiftX_ = signLeft_ + crook - index_->width;
        indexBaseline_ = std::round(signBottom_ - 0.6 * height - index_->descent);
        top = std::max(top, -(indexBaseline_ - index_->ascent));
    }
    width = signLeft_ + signWidth_ + radicand_->width + std::round(0.1 * px);
    ascent = top;
    descent = signBottom_;
    atomClass = AtomClass::Ord;
}

void RadicalBox::Paint(QPainter& painter, QPointF origin) const
{
    const qreal x0 = origin.x() + signLeft_;
    const qreal bottom = origin.y() + signBottom_;
    const qreal barTop = origin.y() + barY_;
    const qreal tickY = origin.y() + tickY_;

    const QPointF a(x0, tickY + 0.2 * signWidth_);
    const QPointF b(x0 + 0.24 * signWidth_, tickY);
    const QPointF c(x0 + 0.5 * signWidth_, bottom);
    const QPointF d(x0 + signWidth_, barTop + thickness_ / 2);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour_, thickness_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawLine(a, b);
    painter.drawLine(c, d);
    pen.setWidthF(thickness_ * 2.0);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(b, c);
    painter.fillRect(QRectF(d.x() - thickness_ / 2, barTop,
                            origin.x() + width - (d.x() - thickness_ / 2), thickness_),
                     colour_);
    painter.restore();

    const qreal radicandX = x0 + signWidth_ + std::round(0.05 * signWidth_);
    radicand_->Paint(painter, QPointF(radicandX, origin.y()));
    if (index_)
        index_->Paint(painter, QPointF(origin.x() + indexShiftX_, origin.y() + indexBaseline_));
}

} // namespace sw::tools::math
