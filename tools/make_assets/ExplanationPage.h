// The explanatory page Image7 (1000 x 650, white): a centred bold title, a
// thin grey rule, and two columns of running text with displayed formulas in
// blue. The title sits below y = 40 so that the window's title strip, which
// covers the top of the page around x 304..440, never hides it.
#pragma once

#include "ExplanationSource.h"

#include <QImage>

namespace sw::tools {

// Draws the page at the largest body size (16 px down to 11 px) at which both
// columns fit above the bottom margin. Throws std::runtime_error if they never
// fit or a formula is wider than its column.
QImage DrawExplanationPage(const ExplanationSource& source);

} // namespace sw::tools
