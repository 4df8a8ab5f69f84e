#include "SpaceBox.h"

namespace sw::tools::math {

SpaceBox::SpaceBox(qreal em) : em_(em) {}

void SpaceBox::Layout(const Settings& settings, Style style)
{
    width = em_ * PixelSize(settings, style);
    ascent = 0;
    descent = 0;
}

} // namespace sw::tools::math
