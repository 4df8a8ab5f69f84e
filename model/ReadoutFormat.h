// Readout formatting: fixed-point text with precision P (significant digits)
// and D decimals, rounded half away from zero; scientific form when the value
// has more than P digits before the separator.
//
//   FormatReadout(13258.017, 6, 2, ".")   -> "13258.00"
//   FormatReadout(1234567.89, 6, 2, ".")  -> "1.23457E06"
#pragma once

#include "numeric/Backend.h"

#include "ExtendedPrecision.h"

#include <string>
#include <string_view>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

// The separator is the decimal separator of the user's locale ("." or ",").
std::string FormatReadout(Extended value, int precision, int decimals,
                          std::string_view separator);

// Writes into an existing string, reusing its storage (no allocation for
// readout-sized texts).
void FormatReadoutInto(std::string& out, Extended value, int precision, int decimals,
                       std::string_view separator);

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
