// Round: a real to the nearest signed 32-bit integer, ties to even.
// Every real-to-pixel conversion of the program uses it.
#pragma once

#include "ExtendedPrecision.h"

#include <cstdint>

namespace sw {

// Rounds with the x87 unit's default mode, round to nearest, ties to even
// (the same result as std::nearbyint in the default rounding mode, without
// the library call). Values beyond the 32-bit range saturate; NaN gives
// INT32_MIN.
inline int32_t Round(long double x)
{
    if (!(x < 2147483647.5L)) {
        return x != x ? INT32_MIN : INT32_MAX; // beyond the range, or NaN
    }
    if (!(x > -2147483648.5L)) {
        return INT32_MIN;
    }
    long long r;
    __asm__("fistpll %0" : "=m"(r) : "t"(x) : "st");
    return static_cast<int32_t>(r);
}

} // namespace sw
