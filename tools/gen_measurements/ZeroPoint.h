// The velocity zero-point that ties a series of one instrument to a model
// curve: the error-weighted mean deviation
//
//   Z = sum((v_model(t_j) - v_j) / sigma_j^2) / sum(1 / sigma_j^2)     (m/s)
//
// with v_model the suggested curve at the sample of each folded time.
#pragma once

#include "SuggestedCurve.h"

#include <vector>

namespace gen {

struct ZeroPointSample
{
    double Time;     // days, folded
    double Velocity; // m/s, on the instrument's own zero point
    double Sigma;    // m/s
};

long double FitZeroPoint(const std::vector<ZeroPointSample>& samples, const SuggestedCurve& curve);

} // namespace gen
