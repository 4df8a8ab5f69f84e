// One measured radial-velocity point and the single set of points that the
// selection loads.
#pragma once

#include "numeric/Backend.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

struct Measurement
{
    double Time;     // days from the left end of the time axis, in [0, SpanDays)
    double Velocity; // m/s, systemic velocity removed; positive = above the zero line
    double Sigma;    // m/s, measurement error (> 0); half-length of the error bar
};

// Records are numbered 1 .. Count; records above Count keep whatever an
// earlier set left there and are never read.
struct MeasurementSet
{
    static constexpr int32_t MaxMeasurements = 190;

    std::array<Measurement, MaxMeasurements> Points{};
    int32_t Count = 0;

    // Record k, 1-based.
    const Measurement& Record(int32_t k) const { return Points[static_cast<std::size_t>(k - 1)]; }
    Measurement& Record(int32_t k) { return Points[static_cast<std::size_t>(k - 1)]; }
};

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
