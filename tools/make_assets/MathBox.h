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
#include <QRectF>
#include <QString>

#include <memory>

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
// The exact outline bounds of a text relative to its baseline origin (the
// font metrics' tight rectangle is only whole-pixel accurate).
QRectF InkRect(const QFont& font, const QString& text);

} // namespace sw::tools::math
