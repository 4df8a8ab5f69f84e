// Round: a real to the nearest signed 32-bit integer, ties to even.
// Every real-to-pixel conversion of the program uses it.
#pragma once

#include "numeric/Backend.h"

#include "ExtendedPrecision.h"

#include <cstdint>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

// Round to nearest, ties to even. Values beyond the 32-bit range saturate;
// NaN gives INT32_MIN.
inline int32_t Round(Extended x) { return x.RoundToInt32(); }

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
