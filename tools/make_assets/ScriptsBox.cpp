#include "ScriptsBox.h"

#include <algorithm>
#include <cmath>

namespace sw::tools::math {

ScriptsBox::ScriptsBox(BoxPtr nucleus, BoxPtr subscript, BoxPtr superscript)
    : nucleus_(std::move(nucleus)), subscript_(std::move(subscript)),
      superscript_(std::move(superscript))
{
}

void ScriptsBox::Layout(const Settings& settings, Style style)
{
    nucleus_->Layout(settings, style);
    const Style scriptStyle = ScriptStyleOf(style);
    const qreal px = PixelSize(settings, style);
    const qreal spx = PixelSize(settings, scriptStyle);
    const qreal xHeight = 0.52 * px;
    const qreal rule = RuleThickness(settings, style);

    supShift_ = 0;
    subShift_ = 0;
    if (superscript_) {
        superscript_->Layout(settings, scriptStyle);
        supShift_ =
            std::max({style == Style::Display ? 0.413 * px : 0.363 * px,
                      nucleus_->ascent - 0.386 * spx, superscript_->descent + 0.25 * xHeight});
    }
    if (subscript_) {
        subscript_->Layout(settings, scriptStyle);
        if (superscript_) {
            subShift_ = std::max(0.247 * px, nucleus_->descent + 0.05 * spx);
            const qreal gap =
                (supShift_ - superscript_->descent) - (subscript_->ascent - subShift_);
            if (gap < 4 * rule)
                subShift_ += 4 * rule - gap;
        } else {
            subShift_ = std::max(
                {0.15 * px, nucleus_->descent + 0.05 * spx, subscript_->ascent - 0.8 * xHeight});
        }
    }
    supShift_ = std::round(supShift_);
    subShift_ = std::round(subShift_);

    scriptX_ = nucleus_->width;
    supExtraX_ = nucleus_->italicCorrection;
    qreal scriptsWidth = 0;
    if (superscript_)
        scriptsWidth = std::max(scriptsWidth, supExtraX_ + superscript_->width);
    if (subscript_)
        scriptsWidth = std::max(scriptsWidth, subscript_->width);
    width = nucleus_->width + scriptsWidth + 0.05 * px;
    ascent = nucleus_->ascent;
    descent = nucleus_->descent;
    if (superscript_)
        ascent = std::max(ascent, supShift_ + superscript_->ascent);
    if (subscript_)
        descent = std::max(descent, subShift_ + subscript_->descent);
    atomClass = nucleus_->atomClass;
    italicCorrection = 0;
    isItalicGlyph = false;
}

void ScriptsBox::Paint(QPainter& painter, QPointF origin) const
{
    nucleus_->Paint(painter, origin);
    if (superscript_)
        superscript_->Paint(painter,
                            QPointF(origin.x() + scriptX_ + supExtraX_, origin.y() - supShift_));
    if (subscript_)
        subscript_->Paint(painter, QPointF(origin.x() + scriptX_, origin.y() + subShift_));
}

} // namespace sw::tools::math
