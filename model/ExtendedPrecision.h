// The model computes in the 80-bit x87 extended format: long double with GCC
// on x86-64, a 64-bit significand.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the orbit model needs long double with a 64-bit significand (x87 extended)");
static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE binary64");
