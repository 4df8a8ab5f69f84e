// A formula as MathML Core markup (math, mrow, mi, mn, mo, mtext, mspace,
// mfrac, msqrt, mroot, msub, msup, msubsup, munder, munderover), which
// Chromium, Firefox and WebKit render natively. A function name is followed
// by the invisible function application (U+2061), so that screen readers
// read "sin i" as a function of i.
#pragma once

#include "assets/Formula.h"

#include <string>

namespace sw::AssetData {

// One <math> element; display: a displayed formula (display="block"),
// otherwise inline.
std::string FormulaMathMl(const FormulaNode& formula, bool display);

// Text with &, < and > as character references.
std::string EscapeMarkup(std::string_view text);

} // namespace sw::AssetData
