#include "ZeroPoint.h"

namespace gen {

long double FitZeroPoint(const std::vector<ZeroPointSample>& samples, const SuggestedCurve& curve)
{
    long double weighted = 0;
    long double weights = 0;
    for (const ZeroPointSample& s : samples) {
        const long double w = 1.0L / (static_cast<long double>(s.Sigma) * s.Sigma);
        weighted += w * (curve.VelocityAt(s.Time) - s.Velocity);
        weights += w;
    }
    return weighted / weights;
}

} // namespace gen
