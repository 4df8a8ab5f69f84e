// A paragraph of running text with inline formulas, broken into lines of a
// given width and optionally justified.
//
// Markup: $...$ is an inline formula (see FormulaBoxes.h), *...* is bold, \- marks
// a place where a long word may be hyphenated, ~ is a blank that never breaks.
#pragma once

#include "MathBox.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

namespace sw::tools {

struct TextStyle
{
    int pixelSize = 14;
    QColor textColour = Qt::black;
    QColor mathColour = Qt::blue;
    qreal lineSpacing = 1.35; // baseline distance in units of the pixel size
};

class TextFlow
{
public:
    // Throws AssetData::FormulaError for a malformed inline formula.
    TextFlow(const QString& markup, const TextStyle& style);

    // Breaks the text into lines at most `width` wide; justified lines (all
    // but the last) fill the width exactly. Returns the height from the top
    // of the first line to the bottom of the last.
    qreal Layout(qreal width, bool justify);

    // Draws the laid-out text with its first line's top at topLeft.
    void Paint(QPainter& painter, QPointF topLeft) const;

    // Width of the whole text set on one line.
    qreal NaturalWidth() const;

    int LineCount() const { return static_cast<int>(lines_.size()); }

private:
    struct Fragment
    {
        QString text;
        bool bold = false;
        std::shared_ptr<math::Box> formula; // set for an inline formula
        qreal width = 0;
        qreal ascent = 0;
        qreal descent = 0;
    };
    using Segment = std::vector<Fragment>; // part of a word between soft hyphens
    using Word = std::vector<Segment>;

    struct Part
    {
        std::size_t word = 0;
        std::size_t firstSegment = 0;
        std::size_t endSegment = 0;
        bool hyphen = false;
        qreal x = 0;
    };
    struct Line
    {
        std::vector<Part> parts;
        qreal baseline = 0;
        qreal ascent = 0;
        qreal descent = 0;
    };

    void Parse(const QString& markup);
    Fragment MakeText(const QString& text, bool bold) const;
    qreal SegmentsWidth(const Word& word, std::size_t from, std::size_t to) const;
    void FinishLine(Line& line, qreal width, bool justify, bool last) const;

    TextStyle style_;
    QFont regular_;
    QFont bold_;
    qreal spaceWidth_ = 0;
    qreal hyphenWidth_ = 0;
    std::vector<Word> words_;
    std::vector<Line> lines_;
};

} // namespace sw::tools
