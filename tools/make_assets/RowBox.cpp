#include "RowBox.h"

#include <algorithm>
#include <array>

namespace sw::tools::math {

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

} // namespace sw::tools::math
