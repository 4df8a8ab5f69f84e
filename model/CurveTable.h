// The synthesised velocity curve in diagram pixels. Sample k (1-based) stands
// for the diagram time TimeOffset + 1000 * k seconds.
#pragma once

#include "numeric/Backend.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

struct CurveSample
{
    int32_t X; // pixel column relative to the time axis start (X = 0 is diagram column 40)
    int32_t Y; // diagram row; 250 is zero velocity, positive velocities have smaller Y
};

struct CurveTable
{
    static constexpr int32_t Capacity = 50000;

    // Fixed storage: a synthesis allocates nothing. Entries above Count keep
    // whatever earlier syntheses stored.
    std::array<CurveSample, Capacity> Samples{};
    int32_t Count = 0; // 0 before the first synthesis, afterwards 1 .. Capacity

    const CurveSample& Sample(int32_t k) const { return Samples[static_cast<std::size_t>(k - 1)]; }
    CurveSample& Sample(int32_t k) { return Samples[static_cast<std::size_t>(k - 1)]; }
};

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
