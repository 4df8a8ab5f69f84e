#include "MathBox.h"

#include "Typeface.h"

#include <QPainterPath>

#include <cmath>

namespace sw::tools::math {

int PixelSize(const Settings& settings, Style style)
{
    switch (style) {
    case Style::Display:
    case Style::Text:
        return settings.basePixelSize;
    case Style::Script:
        return static_cast<int>(std::lround(settings.basePixelSize * 0.70));
    case Style::ScriptScript:
        break;
    }
    return static_cast<int>(std::lround(settings.basePixelSize * 0.55));
}

Style ScriptStyleOf(Style style)
{
    return (style == Style::Display || style == Style::Text) ? Style::Script : Style::ScriptScript;
}

Style FractionStyleOf(Style style)
{
    switch (style) {
    case Style::Display:
        return Style::Text;
    case Style::Text:
        return Style::Script;
    default:
        return Style::ScriptScript;
    }
}

QFont MathFont(int pixelSize, bool italic)
{
    return SansFont(pixelSize, false, italic);
}

QRectF InkRect(const QFont& font, const QString& text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.boundingRect();
}

// Height of the math axis above the baseline: the middle of the minus sign,
// where fraction bars sit and around which parentheses grow.
qreal AxisHeight(const Settings& settings, Style style)
{
    const QRectF minus =
        InkRect(MathFont(PixelSize(settings, style), false), QString(QChar(0x2212)));
    return -(minus.top() + minus.bottom()) / 2;
}

qreal RuleThickness(const Settings& settings, Style style)
{
    return std::max(1.0, std::round(PixelSize(settings, style) * 0.065));
}

} // namespace sw::tools::math
