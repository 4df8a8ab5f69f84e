// A formula as one line of plain Unicode text, for screen readers and
// accessible descriptions: the operators and Greek letters as characters
// (− · ∑ √ ∛ φ ω), digit superscripts as ² ³, other scripts after _ and ^,
// a fraction as numerator/denominator with parentheses where a part has
// more than one term. For example
//   v_z(φ) = −(2π a m sin i)/(T (M + m) √(1 − e²)) (cos(φ + ω) + e cos ω)
#pragma once

#include "assets/Formula.h"

#include <string>

namespace sw::AssetData {

std::string FormulaText(const FormulaNode& formula);

} // namespace sw::AssetData
