// The boxes of a formula of the explanatory page, built from the formula's
// tree (assets/Formula.h: the small subset of TeX notation that
// assets/src/explanation.txt uses, read by the same parser as the page's
// text versions), so that the picture and the text are set from one reading
// of the source.
//
// Identifiers are italic variables, except upright letters (\mathrm) and the
// capital Greek letters; numbers, function names and text stand upright.
// Operators take the atom class that spaces them: + − · binary, =
// relation, ( opening, ) closing, comma punctuation, / and | ordinary.
#pragma once

#include "MathBox.h"

#include "assets/Formula.h"

#include <QString>

namespace sw::tools::math {

// The boxes of a formula's tree, not yet laid out.
BoxPtr BuildBoxes(const AssetData::FormulaNode& node);

// Convenience: parse a formula and lay out its boxes in a style; throws
// AssetData::FormulaError on anything the parser does not understand.
BoxPtr ParseFormula(const QString& source, const Settings& settings, Style style);

} // namespace sw::tools::math
