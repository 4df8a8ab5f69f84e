// The extended-precision cosine of the x87 unit (fcos). It is about an order
// of magnitude faster than the library's cosl and agrees with it to the last
// bit or two, which never moves a curve pixel (the tests check it).
#pragma once

#include "ExtendedPrecision.h"

#include <cmath>

namespace sw {

inline long double ExtendedCos(long double x)
{
    // fcos accepts |x| < 2^63; the synthesis never comes near, but the model
    // may be called with any parameters.
    if (!(std::fabs(x) < 0x1p62L)) {
        return std::cos(x);
    }
    __asm__("fcos" : "+t"(x));
    return x;
}

} // namespace sw
