#include "FenceBox.h"

#include "GlyphBox.h"
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace sw::tools::math {

FenceBox::FenceBox(QChar left, BoxPtr content, QChar right)
    : left_(left), right_(right), content_(std::move(content))
{
}

void FenceBox::Layout(const Settings& settings, Style style)
{
    content_->Layout(settings, style);
    colour_ = settings.colour;
    const qreal px = PixelSize(settings, style);
    const qreal axis = AxisHeight(settings, style);
    const qreal halfHeight = std::max(content_->ascent - axis, content_->descent + axis);
    const qreal needed = 2 * halfHeight + 0.1 * px;

    // The font's parentheses serve as long as the content stays within them.
    const QRectF paren = InkRect(MathFont(PixelSize(settings, style), false), QStringLiteral("("));
    const qreal tolerance = 0.08 * px;
    drawn_ = content_->ascent > -paren.top() + tolerance ||
             content_->descent > paren.bottom() + tolerance;

    atomClass = AtomClass::Inner;
    if (!drawn_) {
        leftGlyph_ = std::make_unique<GlyphBox>(QString(left_), false, AtomClass::Open);
        rightGlyph_ = std::make_unique<GlyphBox>(QString(right_), false, AtomClass::Close);
        leftGlyph_->Layout(settings, style);
        rightGlyph_->Layout(settings, style);
        const qreal leftWidth = left_ == QLatin1Char('.') ? 0 : leftGlyph_->width;
        const qreal rightWidth = right_ == QLatin1Char('.') ? 0 : rightGlyph_->width;
        contentX_ = leftWidth;
        width = leftWidth + content_->width + content_->italicCorrection + rightWidth;
        ascent = std::max({content_->ascent, leftGlyph_->ascent, rightGlyph_->ascent});
        descent = std::max({content_->descent, leftGlyph_->descent, rightGlyph_->descent});
        return;
    }

    delimiterTop_ = std::round(-axis - needed / 2);
    delimiterBottom_ = std::round(needed / 2 - axis);
    delimiterWidth_ = std::round(0.28 * px + 0.06 * needed);
    strokeWidth_ = std::max(1.0, 0.09 * px);
    const qreal gap = std::round(0.06 * px);
    const qreal leftWidth = left_ == QLatin1Char('.') ? 0 : delimiterWidth_ + gap;
    const qreal rightWidth = right_ == QLatin1Char('.') ? 0 : delimiterWidth_ + gap;
    contentX_ = leftWidth;
    width = leftWidth + content_->width + content_->italicCorrection + rightWidth;
    ascent = std::max(content_->ascent, -delimiterTop_);
    descent = std::max(content_->descent, delimiterBottom_);
}

void FenceBox::PaintDelimiter(QPainter& painter, QChar delimiter, qreal left, qreal baseline) const
{
    if (delimiter == QLatin1Char('.'))
        return;
    const bool opening = delimiter == QLatin1Char('(');
    const qreal w = delimiterWidth_;
    const qreal top = baseline + delimiterTop_;
    const qreal bottom = baseline + delimiterBottom_;
    const qreal h = bottom - top;
    const qreal s = strokeWidth_;
    // Drawn as an opening parenthesis in local coordinates, mirrored for ')'.
    auto at = [&](qreal x, qreal y) { return QPointF(opening ? left + x : left + w - x, y); };
    const qreal tip = 0.9 * w;
    const qreal bulge = 0.1 * w;
    QPainterPath path(at(tip, top));
    path.cubicTo(at(bulge, top + 0.22 * h), at(bulge, bottom - 0.22 * h), at(tip, bottom));
    path.lineTo(at(tip + 0.35 * s, bottom - 0.2 * s));
    path.cubicTo(at(bulge + 2.0 * s, bottom - 0.25 * h), at(bulge + 2.0 * s, top + 0.25 * h),
                 at(tip + 0.35 * s, top + 0.2 * s));
    path.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    painter.drawPath(path);
    painter.restore();
}

void FenceBox::Paint(QPainter& painter, QPointF origin) const
{
    if (!drawn_) {
        if (left_ != QLatin1Char('.'))
            leftGlyph_->Paint(painter, origin);
        content_->Paint(painter, origin + QPointF(contentX_, 0));
        if (right_ != QLatin1Char('.'))
            rightGlyph_->Paint(painter,
                               QPointF(origin.x() + width - rightGlyph_->width, origin.y()));
        return;
    }
    PaintDelimiter(painter, left_, origin.x(), origin.y());
    content_->Paint(painter, origin + QPointF(contentX_, 0));
    PaintDelimiter(painter, right_, origin.x() + width - delimiterWidth_, origin.y());
}

} // namespace sw::tools::math
