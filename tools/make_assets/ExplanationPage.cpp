#include "ExplanationPage.h"

#include "FormulaBoxes.h"
#include "TextFlow.h"
#include "Typeface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace sw::tools {

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 650;
constexpr int kMargin = 36;
constexpr int kGutter = 40;
constexpr int kTitleBaseline = 70;
constexpr int kTitlePixelSize = 26;
constexpr int kRuleY = 86;
constexpr int kColumnsTop = 102;
constexpr int kColumnsBottom = 638;
const QColor kText(0, 0, 0);
const QColor kFormula(0, 0, 204);
const QColor kRule(160, 160, 160);

constexpr int ColumnWidth()
{
    return (kWidth - 2 * kMargin - kGutter) / 2;
}

// Lays out (and, with a painter, draws) one column; returns its height.
qreal SetColumn(const std::vector<PageBlock>& blocks, int pixelSize, qreal left, QPainter* painter)
{
    const qreal width = ColumnWidth();
    const TextStyle textStyle{pixelSize, kText, kFormula, 1.35};
    const math::Settings formulaSettings{pixelSize + 1, kFormula};
    const qreal paragraphGap = std::round(0.6 * pixelSize);
    const qreal formulaGap = std::round(0.65 * pixelSize);

    qreal symbolColumn = 0;
    for (const PageBlock& block : blocks) {
        if (block.kind == PageBlock::Kind::Legend)
            symbolColumn = std::max(symbolColumn, TextFlow(block.symbol, textStyle).NaturalWidth());
    }
    symbolColumn = std::ceil(symbolColumn + 0.9 * pixelSize);

    qreal y = 0;
    const PageBlock* previous = nullptr;
    for (const PageBlock& block : blocks) {
        if (previous) {
            const bool formulaNear = block.kind == PageBlock::Kind::Formula ||
                                     previous->kind == PageBlock::Kind::Formula;
            const bool inList =
                block.kind == PageBlock::Kind::Legend && previous->kind == PageBlock::Kind::Legend;
            const bool listStart = block.kind == PageBlock::Kind::Legend && !inList;
            y += formulaNear ? formulaGap
                 : inList    ? std::round(0.15 * pixelSize)
                 : listStart ? std::round(0.3 * pixelSize)
                             : paragraphGap;
        }
        switch (block.kind) {
        case PageBlock::Kind::Paragraph: {
            TextFlow flow(block.text, textStyle);
            const qreal height = flow.Layout(width, true);
            if (painter)
                flow.Paint(*painter, QPointF(left, kColumnsTop + y));
            y += height;
            break;
        }
        case PageBlock::Kind::Formula: {
            const math::BoxPtr formula =
                math::ParseFormula(block.text, formulaSettings, math::Style::Display);
            if (formula->width > width)
                throw std::runtime_error("formula wider than its column: " +
                                         block.text.toStdString());
            const qreal baseline = std::ceil(y + formula->ascent);
            if (painter)
                formula->Paint(*painter, QPointF(left + std::round((width - formula->width) / 2),
                                                 kColumnsTop + baseline));
            y = baseline + std::ceil(formula->descent);
            break;
        }
        case PageBlock::Kind::Legend: {
            TextFlow symbol(block.symbol, textStyle);
            symbol.Layout(symbolColumn, false);
            TextFlow meaning(block.text, textStyle);
            const qreal height = meaning.Layout(width - symbolColumn, false);
            if (painter) {
                symbol.Paint(*painter, QPointF(left, kColumnsTop + y));
                meaning.Paint(*painter, QPointF(left + symbolColumn, kColumnsTop + y));
            }
            y += height;
            break;
        }
        }
        previous = &block;
    }
    return y;
}

} // namespace

QImage DrawExplanationPage(const ExplanationSource& source)
{
    const qreal leftColumn = kMargin;
    const qreal rightColumn = kMargin + ColumnWidth() + kGutter;
    const qreal available = kColumnsBottom - kColumnsTop;
    int pixelSize = 16;
    qreal leftHeight = 0;
    qreal rightHeight = 0;
    for (; pixelSize >= 11; --pixelSize) {
        leftHeight = SetColumn(source.left, pixelSize, leftColumn, nullptr);
        rightHeight = SetColumn(source.right, pixelSize, rightColumn, nullptr);
        if (leftHeight <= available && rightHeight <= available)
            break;
        std::printf("make_assets: explanatory page at %d px needs %.0f and %.0f of %.0f px\n",
                    pixelSize, leftHeight, rightHeight, available);
    }
    if (pixelSize < 11)
        throw std::runtime_error("the explanatory text does not fit the page");
    std::printf("make_assets: explanatory page set at %d px (%.0f and %.0f of %.0f px)\n",
                pixelSize, leftHeight, rightHeight, available);

    QImage page(kWidth, kHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const QFont titleFont = SansFont(kTitlePixelSize, true);
    const qreal titleWidth = QFontMetricsF(titleFont).horizontalAdvance(source.title);
    if (titleWidth > kWidth - 2 * kMargin)
        throw std::runtime_error("title wider than the page");
    painter.setFont(titleFont);
    painter.setPen(kText);
    painter.drawText(QPointF(std::round((kWidth - titleWidth) / 2), kTitleBaseline), source.title);
    painter.fillRect(QRect(kMargin, kRuleY, kWidth - 2 * kMargin, 1), kRule);

    SetColumn(source.left, pixelSize, leftColumn, &painter);
    SetColumn(source.right, pixelSize, rightColumn, &painter);
    painter.end();
    return page;
}

} // namespace sw::tools
