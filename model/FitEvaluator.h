// Goodness of fit: the sum of squared, error-normalised deviations between
// the measurements and the synthesised curve, read back from its pixels.
//
//   k = Round(86.4 * Time - TimeOffset / 1000)      nearest curve sample
//   h = 250 - Y(k)                                  curve height in pixels
//   q = (Velocity - h / s) / Sigma                  s = VelocityScale (px per m/s)
//   ChiSquare = sum of q^2, rounded to double after every addition
//
// A measurement whose sample k lies outside 1 .. Count is compared with the
// zero line (h = 0): a curve that misses measurements never scores better
// than one that covers them.
#pragma once

#include "numeric/Backend.h"

#include "CurveTable.h"
#include "ExtendedPrecision.h"
#include "catalogue/Measurement.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

// Writes the sum into `chiSquare` and its readout text (precision 6,
// 2 decimals) into `edit7`.
void EvaluateFit(const CurveTable& curve, const MeasurementSet& set, int32_t timeOffset,
                 double velocityScale, std::string_view separator, double& chiSquare,
                 std::string& edit7);

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
