// cos, sin, exp and log of the extended type, the same bits on both back
// ends: cos and sin in integer fixed point (RoundedTrig.h), exp and log
// written once in terms of the type's own operations.
//
// Accuracy (checked against MPFR on a million arguments each):
//   Cos, Sin  correctly rounded (to nearest) for |x| < 2^63; larger
//             arguments, infinities and NaN give NaN
//   Exp       within 1 ulp over the whole range; overflow to +inf, underflow
//             through the subnormals to +0
//   Log       within 1 ulp for every positive argument, subnormals included;
//             Log(0) = -inf, negative arguments give NaN
#pragma once

#include "numeric/Backend.h"

#include "Extended.h"

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

Extended Cos(Extended x);
Extended Sin(Extended x);

// Cos of each of the `count` values from `values` on, the result replacing
// its argument: the bits of Cos, value by value. The arguments reach the
// integer code of the cosine through memory, and the results go back the
// same way, so a value stored long before (a whole array of arguments
// written first) is read without waiting for its store; Cos, called value
// by value, waits for each (an x87 value goes through memory).
void CosInPlace(Extended* values, int32_t count);

// Cos and Sin give a finite value in [-1, 1] exactly for |x| below this
// bound, 2^63 (and NaN otherwise).
inline constexpr Extended TrigArgumentBound = Extended::FromBits(0x403E, 0x8000000000000000ull);
Extended Exp(Extended x);
Extended Log(Extended x);

// x * 2^n, exact unless the result leaves the range of normal numbers.
Extended ScaleB(Extended x, int32_t n);

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
