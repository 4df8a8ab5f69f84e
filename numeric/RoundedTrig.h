// Correctly rounded cosine and sine of the extended format, computed in
// integer fixed point from the argument's bits, so that every back end gives
// the same bits by construction.
//
// For an argument x with |x| < 2^63 (finite, the bits as stored):
//   RoundedCos(x) = cos x and RoundedSin(x) = sin x rounded to nearest.
//
// How: below 32, r = x - n pi/2 in fixed point (pi/2 to 2^-124); above,
// x 2/pi = n + f with 192 bits of 2/pi and r = f pi/2 (|f| <= 1/2, f to
// 2^-128). Then r = a + d with a = j/256 from a table of cos a and sin a
// (127 bits), and cos d and sin d as short polynomials in 128- and 64-bit
// fixed point. The value's error is below 2^-87.7 absolutely; when that
// cannot decide the rounding (the value lies within 2^-87 of a midpoint
// between two extended numbers, or it is smaller than 2^-22), the wide path
// takes over: the reduction with 1280 bits of 2/pi and Taylor series in
// 384-bit fixed point, error below 2^-370 absolutely. That decides the
// rounding of every argument whose cosine or sine is not within 2^-370 of
// a midpoint; no argument is known to come that close (the closest cases of
// a 64-bit format are expected near 2^-128 relative), and cos and sin of a
// non-zero rational number are never exactly a midpoint.
#pragma once

#include "numeric/Backend.h"

#include "Extended.h"

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {
namespace trig {

// Finite |x| < 2^63 only (the callers pass NaN, infinities and larger values
// elsewhere).
ExtendedBits RoundedCos(ExtendedBits x);
ExtendedBits RoundedSin(ExtendedBits x);

// The wide path alone, for the tests: the same results, slower.
ExtendedBits WideCos(ExtendedBits x);
ExtendedBits WideSin(ExtendedBits x);

} // namespace trig
} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
