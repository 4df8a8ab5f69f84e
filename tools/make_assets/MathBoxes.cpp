#include "MathBoxes.h"

#include "Typeface.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <array>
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

namespace {

// The exact outline bounds of a text (relative to its baseline origin); the
// font metrics' tight rectangle is only whole-pixel accurate.
QRectF InkRect(const QFont& font, const QString& text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.boundingRect();
}

} // namespace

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

// ---------------------------------------------------------------- GlyphBox

GlyphBox::GlyphBox(QString text, bool italic, AtomClass cls)
    : text_(std::move(text)), italic_(italic)
{
    atomClass = cls;
    isItalicGlyph = italic;
}

void GlyphBox::Layout(const Settings& settings, Style style)
{
    font_ = MathFont(PixelSize(settings, style), italic_);
    colour_ = settings.colour;
    const QFontMetricsF metrics(font_);
    const QRectF ink = InkRect(font_, text_);
    width = metrics.horizontalAdvance(text_);
    ascent = std::max(0.0, -ink.top());
    descent = std::max(0.0, ink.bottom());
    italicCorrection = italic_ ? std::max(0.0, ink.right() - width) : 0.0;
}

void GlyphBox::Paint(QPainter& painter, QPointF origin) const
{
    painter.setFont(font_);
    painter.setPen(colour_);
    painter.drawText(origin, text_);
}

// ---------------------------------------------------------------- SpaceBox

SpaceBox::SpaceBox(qreal em) : em_(em) {}

void SpaceBox::Layout(const Settings& settings, Style style)
{
    width = em_ * PixelSize(settings, style);
    ascent = 0;
    descent = 0;
}

// ---------------------------------------------------------------- RowBox

namespace {

// Space between neighbours in eighteenths of an em: 1 thin, 2 medium,
// 3 thick; +10 means only in display and text style.
constexpr std::array<std::array<int, 8>, 8> kSpacing = {{
    //  Ord Op  Bin Rel Open Close Punct Inner
    {{0, 1, 12, 13, 0, 0, 0, 11}},     // Ord
    {{1, 1, 0, 13, 0, 0, 0, 11}},      // Op
    {{12, 12, 0, 0, 12, 0, 0, 12}},    // Bin
    {{13, 13, 0, 0, 13, 0, 0, 13}},    // Rel
    {{0, 0, 0, 0, 0, 0, 0, 0}},        // Open
    {{0, 1, 12, 13, 0, 0, 0, 11}},     // Close
    {{11, 11, 0, 11, 11, 11, 11, 11}}, // Punct
    {{11, 1, 12, 13, 11, 0, 11, 11}},  // Inner
}};

qreal SpacingEm(AtomClass left, AtomClass right, Style style)
{
    int code = kSpacing[static_cast<int>(left)][static_cast<int>(right)];
    if (code >= 10) {
        if (style == Style::Script || style == Style::ScriptScript)
            return 0;
        code -= 10;
    }
    static constexpr std::array<qreal, 4> kMu = {0.0, 3.0, 4.0, 5.0};
    return kMu[code] / 18.0;
}

} // namespace

void RowBox::Append(BoxPtr box)
{
    children_.push_back(std::move(box));
}

void RowBox::Layout(const Settings& settings, Style style)
{
    for (BoxPtr& child : children_)
        child->Layout(settings, style);

    // A binary operator without a left operand (a leading minus) or before a
    // relation or closing parenthesis is set as an ordinary symbol.
    std::vector<AtomClass> classes;
    for (const BoxPtr& child : children_)
        classes.push_back(child->atomClass);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (classes[i] != AtomClass::Bin)
            continue;
        const bool noLeft = i == 0 || classes[i - 1] == AtomClass::Bin ||
                            classes[i - 1] == AtomClass::Op || classes[i - 1] == AtomClass::Rel ||
                            classes[i - 1] == AtomClass::Open || classes[i - 1] == AtomClass::Punct;
        const bool noRight = i + 1 == classes.size() || classes[i + 1] == AtomClass::Rel ||
                             classes[i + 1] == AtomClass::Close ||
                             classes[i + 1] == AtomClass::Punct;
        if (noLeft || noRight)
            classes[i] = AtomClass::Ord;
    }

    const qreal em = PixelSize(settings, style);
    offsets_.clear();
    qreal x = 0;
    ascent = 0;
    descent = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const Box& child = *children_[i];
        if (i > 0) {
            const Box& previous = *children_[i - 1];
            if (!child.isItalicGlyph)
                x += previous.italicCorrection;
            x += SpacingEm(classes[i - 1], classes[i], style) * em;
        }
        offsets_.push_back(x);
        x += child.width;
        ascent = std::max(ascent, child.ascent);
        descent = std::max(descent, child.descent);
    }
    if (!children_.empty())
        x += children_.back()->italicCorrection;
    width = x;
    atomClass = AtomClass::Ord;
}

void RowBox::Paint(QPainter& painter, QPointF origin) const
{
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->Paint(painter, origin + QPointF(offsets_[i], 0));
}

// ---------------------------------------------------------------- FractionBox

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

// ---------------------------------------------------------------- RadicalBox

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

// ---------------------------------------------------------------- ScriptsBox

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

// ---------------------------------------------------------------- FenceBox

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

// ---------------------------------------------------------------- BigOperatorBox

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
