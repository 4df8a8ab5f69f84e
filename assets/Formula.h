// A formula of the explanatory page as a tree, read from the small subset of
// TeX notation that assets/src/explanation.txt uses: the text versions of
// the page (MathML for the browser, linear Unicode text for screen readers)
// are written from it, and tools/make_assets sets the picture's formulas
// from it (FormulaBoxes.h), so both come from one reading of the source.
//
// Understood: letters (italic variables), numbers with a decimal comma or
// point, + - = ( ) , / and |, groups {...}, sub- and superscripts _ ^,
// \frac{a}{b}, \sqrt{x}, \sqrt[n]{x}, \left( ... \right), \sum, \cdot, the
// lower-case Greek letters (\varphi, \omega, \pi, \sigma, \chi, ...),
// \Delta, \Sigma, \sin, \cos, \tan, \ln, \exp, \log, \mathrm{...} (upright
// letters), \text{...} (upright text) and the spaces \, \; \quad \!.
// Everything else is an error (FormulaError).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sw::AssetData {

class FormulaError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct FormulaNode
{
    enum class Kind
    {
        Row,        // children in a line
        Identifier, // text: a variable (italic when one letter) or upright letters
        Number,     // text: digits with an optional decimal separator
        Operator,   // text: + − = · , / | ( )
        Function,   // text: sin, cos, ...
        Text,       // text: upright words (\text)
        Space,      // width in em (negative: a kern that removes space)
        Fraction,   // children: numerator, denominator
        Radical,    // children: radicand [, index]
        Scripts,    // children: base, subscript (may be null), superscript (may be null)
        Fence,      // text: the two delimiters ("()", "(.", ".)"); children: the content
        BigOperator // text: the operator (∑); children: lower limit, upper limit (may be null)
    };
    Kind kind = Kind::Row;
    std::string text;     // UTF-8
    bool upright = false; // Identifier: \mathrm, not an italic variable
    double width = 0;     // Space
    std::vector<std::unique_ptr<FormulaNode>> children;

    const FormulaNode* Child(std::size_t k) const
    {
        return k < children.size() ? children[k].get() : nullptr;
    }
};

// The whole formula as one row; throws FormulaError on anything it does not
// understand.
std::unique_ptr<FormulaNode> ParseFormula(std::string_view tex);

} // namespace sw::AssetData
