// Phase folding of observation times onto a diagram's time axis:
//
//   t = start + ((JD - epoch - start) mod P)     days, in [start, start + P)
//
// epoch: a time that folds to 0; P: the orbital period (days); start: where
// the folded window begins on the axis (0 for a window [0, P)). All values
// are exact decimals, so the folded time is exact.
#pragma once

#include "Fixed.h"

namespace gen {

struct Folding
{
    Fixed Epoch;                   // days (JD/BJD/HJD as the table gives them)
    Fixed Period;                  // days
    Fixed Start = Fixed::Whole(0); // days on the axis

    Fixed operator()(Fixed jd) const { return Start + (jd - Epoch - Start).Modulo(Period); }
};

} // namespace gen
