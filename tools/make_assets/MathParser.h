// Reads a formula written in a small subset of TeX notation and builds its
// boxes, so that the page's formulas stay readable text in the page source.
//
// Understood: letters (italic variables), numbers with decimal commas, + - = ( )
// , / and |, groups {...}, sub- and superscripts _ ^, \frac{a}{b},
// \sqrt{x}, \sqrt[n]{x}, \left( ... \right), \sum, \cdot, the lower-case Greek
// letters (\varphi, \omega, \pi, \sigma, \chi, ...), \Delta, \sin, \cos, \tan,
// \mathrm{...} (upright letters), \text{...} (upright text with blanks), and
// the spaces \, \; \quad \!.
#pragma once

#include "MathBox.h"
#include "RowBox.h"

#include <QString>

#include <stdexcept>

namespace sw::tools::math {

class ParseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class MathParser
{
public:
    explicit MathParser(QString source);

    // The whole formula as one row; throws ParseError on a syntax error.
    BoxPtr Parse();

private:
    enum class Stop
    {
        End,
        Brace,
        Bracket,
        Right
    };

    std::unique_ptr<RowBox> ParseRow(Stop stop);
    BoxPtr ParseAtom();
    BoxPtr ParseArgument();
    BoxPtr ParseCommand(const QString& name);
    QString ReadCommandName();
    QString ReadRawGroup();
    QChar ReadDelimiter();
    void SkipBlanks();
    bool AtEnd() const { return pos_ >= source_.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : source_[pos_]; }
    bool LooksAt(const QString& text) const;
    [[noreturn]] void Fail(const QString& message) const;

    QString source_;
    qsizetype pos_ = 0;
};

// Convenience: parse and lay out a formula in a style.
BoxPtr ParseFormula(const QString& source, const Settings& settings, Style style);

} // namespace sw::tools::math
