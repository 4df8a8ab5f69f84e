// The decimal digits of a real, from its exact binary value, and their
// rounding half away from zero. Shared by the readout and table formats.
#pragma once

#include "numeric/Backend.h"

#include "numeric/Extended.h"

#include <array>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

struct DecimalDigits
{
    // Enough significant digits of an extended (or double) value that a
    // rounding decision at any display precision is the exact one.
    static constexpr int ExactCount = 80;

    std::array<char, ExactCount + 8> Digits{}; // '0' .. '9', Digits[0] is the first significant one
    int Count = 0;    // number of valid digits; 0 means the value is (or rounds to) zero
    int Exponent = 0; // power of ten of Digits[0]
};

// The first ExactCount significant digits of a finite, non-negative value,
// rounded to nearest (ties to even) from its exact decimal expansion.
DecimalDigits ExactDecimalDigits(Extended magnitude);

// Keeps `keep` significant digits, rounding half away from zero (a keep of 0
// or less rounds at the digit before the first one), then drops trailing zeros.
void RoundHalfAwayFromZero(DecimalDigits& d, int keep);

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
