#include "TextFlow.h"

#include "FormulaBoxes.h"
#include "Typeface.h"

#include <QFontMetricsF>

#include <cmath>

namespace sw::tools {

TextFlow::TextFlow(const QString& markup, const TextStyle& style)
    : style_(style), regular_(SansFont(style.pixelSize)), bold_(SansFont(style.pixelSize, true))
{
    const QFontMetricsF metrics(regular_);
    spaceWidth_ = metrics.horizontalAdvance(QLatin1Char(' '));
    hyphenWidth_ = metrics.horizontalAdvance(QLatin1Char('-'));
    Parse(markup);
}

TextFlow::Fragment TextFlow::MakeText(const QString& text, bool bold) const
{
    Fragment fragment;
    fragment.text = text;
    fragment.bold = bold;
    const QFontMetricsF metrics(bold ? bold_ : regular_);
    fragment.width = metrics.horizontalAdvance(text);
    fragment.ascent = metrics.ascent();
    fragment.descent = metrics.descent();
    return fragment;
}

void TextFlow::Parse(const QString& markup)
{
    Word word(1);
    QString run;
    bool bold = false;

    auto flushRun = [&] {
        if (!run.isEmpty())
            word.back().push_back(MakeText(run, bold));
        run.clear();
    };
    auto flushWord = [&] {
        flushRun();
        if (!word.front().empty() || word.size() > 1)
            words_.push_back(word);
        word = Word(1);
    };

    const math::Settings settings{style_.pixelSize, style_.mathColour};
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        if (c.isSpace()) {
            flushWord();
        } else if (c == QLatin1Char('$')) {
            const qsizetype end = markup.indexOf(QLatin1Char('$'), i + 1);
            if (end < 0)
                throw AssetData::FormulaError("unclosed $ in: " + markup.toStdString());
            flushRun();
            Fragment fragment;
            fragment.formula =
                math::ParseFormula(markup.mid(i + 1, end - i - 1), settings, math::Style::Text);
            fragment.width = fragment.formula->width + fragment.formula->italicCorrection;
            fragment.ascent = fragment.formula->ascent;
            fragment.descent = fragment.formula->descent;
            word.back().push_back(std::move(fragment));
            i = end;
        } else if (c == QLatin1Char('*')) {
            flushRun();
            bold = !bold;
        } else if (c == QLatin1Char('\\') && i + 1 < markup.size() &&
                   markup[i + 1] == QLatin1Char('-')) {
            flushRun();
            word.emplace_back();
            ++i;
        } else if (c == QLatin1Char('~')) {
            run += QChar(0x00A0);
        } else {
            run += c;
        }
    }
    flushWord();
}

qreal TextFlow::SegmentsWidth(const Word& word, std::size_t from, std::size_t to) const
{
    qreal width = 0;
    for (std::size_t s = from; s < to; ++s) {
        for (const Fragment& fragment : word[s])
            width += fragment.width;
    }
    return width;
}

qreal TextFlow::NaturalWidth() const
{
    qreal width = 0;
    for (std::size_t w = 0; w < words_.size(); ++w)
        width += (w > 0 ? spaceWidth_ : 0) + SegmentsWidth(words_[w], 0, words_[w].size());
    return width;
}

void TextFlow::FinishLine(Line& line, qreal width, bool justify, bool last) const
{
    qreal natural = 0;
    for (const Part& part : line.parts) {
        natural += SegmentsWidth(words_[part.word], part.firstSegment, part.endSegment);
        if (part.hyphen)
            natural += hyphenWidth_;
    }
    const std::size_t gaps = line.parts.empty() ? 0 : line.parts.size() - 1;
    qreal space = spaceWidth_;
    if (justify && !last && gaps > 0) {
        const qreal stretched = (width - natural) / static_cast<qreal>(gaps);
        if (stretched <= 3.5 * spaceWidth_)
            space = stretched;
    }
    qreal x = 0;
    const QFontMetricsF metrics(regular_);
    line.ascent = metrics.ascent();
    line.descent = metrics.descent();
    for (Part& part : line.parts) {
        part.x = x;
        x += SegmentsWidth(words_[part.word], part.firstSegment, part.endSegment) + space;
        if (part.hyphen)
            x += hyphenWidth_;
        for (std::size_t s = part.firstSegment; s < part.endSegment; ++s) {
            for (const Fragment& fragment : words_[part.word][s]) {
                line.ascent = std::max(line.ascent, fragment.ascent);
                line.descent = std::max(line.descent, fragment.descent);
            }
        }
    }
}

qreal TextFlow::Layout(qreal width, bool justify)
{
    lines_.clear();
    Line line;
    qreal used = 0;
    for (std::size_t w = 0; w < words_.size(); ++w) {
        const Word& word = words_[w];
        std::size_t from = 0;
        while (from < word.size()) {
            const qreal gap = line.parts.empty() ? 0 : spaceWidth_;
            const qreal rest = SegmentsWidth(word, from, word.size());
            if (used + gap + rest <= width) {
                line.parts.push_back({w, from, word.size(), false, 0});
                used += gap + rest;
                break;
            }
            // The longest hyphenated beginning that still fits.
            std::size_t split = 0;
            for (std::size_t to = word.size() - 1; to > from; --to) {
                if (used + gap + SegmentsWidth(word, from, to) + hyphenWidth_ <= width) {
                    split = to;
                    break;
                }
            }
            if (split > 0) {
                line.parts.push_back({w, from, split, true, 0});
                lines_.push_back(std::move(line));
                line = Line();
                used = 0;
                from = split;
                continue;
            }
            if (line.parts.empty()) { // too long for any line: let it stick out
                line.parts.push_back({w, from, word.size(), false, 0});
                used = rest;
                break;
            }
            lines_.push_back(std::move(line));
            line = Line();
            used = 0;
        }
    }
    if (!line.parts.empty())
        lines_.push_back(std::move(line));

    const qreal pitch = std::round(style_.lineSpacing * style_.pixelSize);
    const qreal minimumGap = std::round(0.2 * style_.pixelSize);
    qreal baseline = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        FinishLine(lines_[i], width, justify, i + 1 == lines_.size());
        if (i == 0)
            baseline = std::ceil(lines_[i].ascent);
        else
            baseline +=
                std::max(pitch, std::ceil(lines_[i - 1].descent + lines_[i].ascent + minimumGap));
        lines_[i].baseline = baseline;
    }
    return lines_.empty() ? 0 : std::ceil(baseline + lines_.back().descent);
}

void TextFlow::Paint(QPainter& painter, QPointF topLeft) const
{
    for (const Line& line : lines_) {
        const qreal baseline = std::round(topLeft.y() + line.baseline);
        for (const Part& part : line.parts) {
            qreal x = topLeft.x() + part.x;
            for (std::size_t s = part.firstSegment; s < part.endSegment; ++s) {
                for (const Fragment& fragment : words_[part.word][s]) {
                    if (fragment.formula) {
                        fragment.formula->Paint(painter, QPointF(x, baseline));
                    } else {
                        painter.setFont(fragment.bold ? bold_ : regular_);
                        painter.setPen(style_.textColour);
                        painter.drawText(QPointF(x, baseline), fragment.text);
                    }
                    x += fragment.width;
                }
            }
            if (part.hyphen) {
                painter.setFont(regular_);
                painter.setPen(style_.textColour);
                painter.drawText(QPointF(x, baseline), QStringLiteral("-"));
            }
        }
    }
}

} // namespace sw::tools
