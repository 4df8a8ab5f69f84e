#include "InfoCardPainter.h"

#include "TextFlow.h"
#include "Typeface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace sw::tools {

namespace {

constexpr int kMargin = 14;
constexpr int kBodyPixelSize = 14;
constexpr int kSubscriptPixelSize = 10;
constexpr int kSourcePixelSize = 12;
constexpr int kFirstBaseline = 23;
constexpr int kRowPitch = 19;
constexpr int kDataGap = 24; // last row's baseline to the data heading's baseline
constexpr int kRuleTop = 8;
constexpr qreal kPartGap = 12; // between the two parts of a right-block line
const QColor kInk(0, 0, 0);
const QColor kRule(128, 128, 128);

// Draws (with a painter) or measures a value: *...* bold, a trailing _word as
// a subscript. Returns the width.
qreal SetValue(QPainter* painter, const QString& markup, qreal x, qreal baseline)
{
    QString main = markup;
    QString subscript;
    const qsizetype underscore = markup.lastIndexOf(QLatin1Char('_'));
    if (underscore > 0) {
        main = markup.left(underscore);
        subscript = markup.mid(underscore + 1);
    }
    const qreal start = x;
    bool bold = false;
    for (const QString& run : main.split(QLatin1Char('*'))) {
        if (!run.isEmpty()) {
            const QFont font = SansFont(kBodyPixelSize, bold);
            if (painter) {
                painter->setFont(font);
                painter->setPen(kInk);
                painter->drawText(QPointF(x, baseline), run);
            }
            x += QFontMetricsF(font).horizontalAdvance(run);
        }
        bold = !bold;
    }
    if (!subscript.isEmpty()) {
        const QFont font = SansFont(kSubscriptPixelSize);
        x += 0.5;
        if (painter) {
            painter->setFont(font);
            painter->setPen(kInk);
            painter->drawText(QPointF(x, baseline + 3), subscript);
        }
        x += QFontMetricsF(font).horizontalAdvance(subscript);
    }
    return x - start;
}

qreal LabelColumnWidth(const std::vector<InfoCardText>& cards)
{
    qreal width = 0;
    for (const InfoCardText& card : cards) {
        for (const auto& row : card.left)
            width = std::max(width, SetValue(nullptr, row.first, 0, 0));
    }
    return width;
}

void Require(bool condition, const InfoCardText& card, const char* what)
{
    if (!condition)
        throw std::runtime_error("card " + card.name.toStdString() + ": " + what);
}

} // namespace

CardGeometry MeasureCards(const std::vector<InfoCardText>& cards)
{
    CardGeometry geometry;
    geometry.valueX = std::round(kMargin + LabelColumnWidth(cards) + 8);
    qreal leftEnd = 0;
    for (const InfoCardText& card : cards) {
        for (const auto& row : card.left)
            leftEnd = std::max(leftEnd, geometry.valueX + SetValue(nullptr, row.second, 0, 0));
    }
    geometry.ruleX = std::round(leftEnd + 14);
    geometry.rightX = geometry.ruleX + 14;
    return geometry;
}

QImage DrawInfoCard(const InfoCardText& card, const CardGeometry& geometry)
{
    QImage image(card.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const qreal rightLimit = card.size.width() - kMargin + 4;

    // Left block.
    qreal baseline = kFirstBaseline;
    for (const auto& [label, value] : card.left) {
        SetValue(&painter, label, kMargin, baseline);
        const qreal width = SetValue(&painter, value, geometry.valueX, baseline);
        Require(geometry.valueX + width < geometry.ruleX, card, "left value runs into the rule");
        baseline += kRowPitch;
    }
    const qreal lastRow = baseline - kRowPitch;

    // Right block, its lines on the rows of the left block.
    baseline = kFirstBaseline;
    for (const QStringList& parts : card.right) {
        qreal x = geometry.rightX;
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0)
                x += kPartGap;
            x += SetValue(&painter, parts[i], x, baseline);
        }
        Require(x <= rightLimit, card, "right block wider than the card");
        baseline += kRowPitch;
    }
    const qreal blockBottom = std::max(lastRow, baseline - kRowPitch) + 6;
    painter.fillRect(QRectF(geometry.ruleX, kRuleTop, 1, blockBottom - kRuleTop), kRule);

    // Data heading and sources.
    baseline = std::max(lastRow, baseline - kRowPitch) + kDataGap;
    SetValue(&painter, card.dataHeading, kMargin, baseline);
    const TextStyle sourceStyle{kSourcePixelSize, kInk, kInk, 1.35};
    qreal labelWidth = 0;
    for (const auto& source : card.sources) {
        if (!source.first.isEmpty())
            labelWidth =
                std::max(labelWidth, TextFlow(source.first, sourceStyle).NaturalWidth() + 6);
    }
    const qreal sourceIndent = kMargin + 8;
    qreal top = baseline + 5;
    for (const auto& [label, text] : card.sources) {
        TextFlow body(text, sourceStyle);
        const qreal height =
            body.Layout(card.size.width() - kMargin - sourceIndent - labelWidth, false);
        if (!label.isEmpty()) {
            TextFlow heading(label, sourceStyle);
            heading.Layout(labelWidth, false);
            heading.Paint(painter, QPointF(sourceIndent, top));
        }
        body.Paint(painter, QPointF(sourceIndent + labelWidth, top));
        top += height + 1;
    }
    Require(top <= card.size.height() - 2, card, "data sources run off the bottom");
    painter.end();
    return image;
}

} // namespace sw::tools
