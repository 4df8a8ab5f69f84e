// Boxes of a typeset formula, laid out the way a physics book sets formulas:
// italic variables, upright digits and function names, stacked fractions with
// a rule, radical signs with an overbar, sub- and superscripts in smaller
// sizes, parentheses that grow with their content and a large summation sign
// with its limit underneath. Everything is drawn with QPainter in one colour.
//
// Lengths are in pixels; a box has a width, an ascent above its baseline and
// a descent below it. Sizes: display and text style use the base pixel size,
// script style 70 % of it, scriptscript style 55 %.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

namespace sw::tools::math {

enum class Style
{
    Display,
    Text,
    Script,
    ScriptScript
};

// The atom classes that decide the spacing between neighbours.
enum class AtomClass
{
    Ord,   // letters, digits, groups, fractions, radicals
    Op,    // function names and large operators
    Bin,   // + − ·
    Rel,   // =
    Open,  // (
    Close, // )
    Punct, // ,
    Inner  // growing parentheses with their content
};

struct Settings
{
    int basePixelSize = 16;
    QColor colour = Qt::blue;
};

class Box
{
public:
    virtual ~Box() = default;
    // Computes width, ascent and descent for the style.
    virtual void Layout(const Settings& settings, Style style) = 0;
    // Draws the box with its baseline starting at origin.
    virtual void Paint(QPainter& painter, QPointF origin) const = 0;

    AtomClass atomClass = AtomClass::Ord;
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    // Extra room that an italic glyph needs before an upright neighbour or a
    // superscript (its ink leaning beyond its advance).
    qreal italicCorrection = 0;
    // True for a run of italic letters: no italic correction is put before it.
    bool isItalicGlyph = false;
};

using BoxPtr = std::unique_ptr<Box>;

// Helpers shared by the boxes.
int PixelSize(const Settings& settings, Style style);
Style ScriptStyleOf(Style style);
Style FractionStyleOf(Style style);
QFont MathFont(int pixelSize, bool italic);
qreal AxisHeight(const Settings& settings, Style style);
qreal RuleThickness(const Settings& settings, Style style);

// A run of characters in one font: a variable (italic), a number, an
// operator, a function name (upright).
class GlyphBox : public Box
{
public:
    GlyphBox(QString text, bool italic, AtomClass cls);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    QString text_;
    bool italic_;
    QFont font_;
    QColor colour_;
};

// Horizontal space in units of the em of the current size.
class SpaceBox : public Box
{
public:
    explicit SpaceBox(qreal em);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter&, QPointF) const override {}

private:
    qreal em_;
};

// A sequence of boxes with the spacing of their atom classes.
class RowBox : public Box
{
public:
    void Append(BoxPtr box);
    bool Empty() const { return children_.empty(); }
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    std::vector<BoxPtr> children_;
    std::vector<qreal> offsets_;
};

class FractionBox : public Box
{
public:
    FractionBox(BoxPtr numerator, BoxPtr denominator);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    BoxPtr numerator_;
    BoxPtr denominator_;
    qreal numeratorShift_ = 0;
    qreal denominatorShift_ = 0;
    qreal barTop_ = 0;
    qreal barThickness_ = 1;
    qreal padding_ = 0;
    QColor colour_;
};

// Square root, or an n-th root with its index in the crook of the sign.
class RadicalBox : public Box
{
public:
    RadicalBox(BoxPtr radicand, BoxPtr index);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    BoxPtr radicand_;
    BoxPtr index_;
    qreal signLeft_ = 0;
    qreal signWidth_ = 0;
    qreal barY_ = 0; // top of the overbar, relative to the baseline
    qreal signBottom_ = 0;
    qreal tickY_ = 0; // top of the sign's short tick, relative to the baseline
    qreal thickness_ = 1;
    qreal indexShiftX_ = 0;
    qreal indexBaseline_ = 0;
    QColor colour_;
};

// A nucleus with a subscript, a superscript or both.
class ScriptsBox : public Box
{
public:
    ScriptsBox(BoxPtr nucleus, BoxPtr subscript, BoxPtr superscript);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;
    // Adds a script after construction (a_i^2 is read in two steps).
    void SetSubscript(BoxPtr subscript) { subscript_ = std::move(subscript); }
    void SetSuperscript(BoxPtr superscript) { superscript_ = std::move(superscript); }
    bool HasSubscript() const { return subscript_ != nullptr; }
    bool HasSuperscript() const { return superscript_ != nullptr; }

private:
    BoxPtr nucleus_;
    BoxPtr subscript_;
    BoxPtr superscript_;
    qreal subShift_ = 0;
    qreal supShift_ = 0;
    qreal scriptX_ = 0;
    qreal supExtraX_ = 0;
};

// Content between parentheses that are as tall as the content.
class FenceBox : public Box
{
public:
    FenceBox(QChar left, BoxPtr content, QChar right);
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    void PaintDelimiter(QPainter& painter, QChar delimiter, qreal left, qreal baseline) const;

    QChar left_;
    QChar right_;
    BoxPtr content_;
    BoxPtr leftGlyph_;
    BoxPtr rightGlyph_;
    bool drawn_ = false; // true: delimiters drawn as curves, false: font glyphs
    qreal delimiterWidth_ = 0;
    qreal delimiterTop_ = 0;    // relative to the baseline (negative: above)
    qreal delimiterBottom_ = 0; // relative to the baseline
    qreal strokeWidth_ = 1;
    qreal contentX_ = 0;
    QColor colour_;
};

// A large operator (the summation sign) with limits: underneath and above in
// display style, beside it in smaller styles.
class BigOperatorBox : public Box
{
public:
    explicit BigOperatorBox(QString symbol);
    void SetLower(BoxPtr lower) { lower_ = std::move(lower); }
    void SetUpper(BoxPtr upper) { upper_ = std::move(upper); }
    void Layout(const Settings& settings, Style style) override;
    void Paint(QPainter& painter, QPointF origin) const override;

private:
    QString symbol_;
    BoxPtr lower_;
    BoxPtr upper_;
    QFont font_;
    QColor colour_;
    bool limitsBeside_ = false;
    qreal symbolX_ = 0;
    qreal symbolBaseline_ = 0;
    qreal symbolWidth_ = 0;
    qreal lowerX_ = 0;
    qreal lowerBaseline_ = 0;
    qreal upperX_ = 0;
    qreal upperBaseline_ = 0;
};

} // namespace sw::tools::math
