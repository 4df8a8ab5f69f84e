#include "FitEvaluator.h"

#include "DiagramFrame.h"
#include "ReadoutFormat.h"
#include "Round.h"

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

void EvaluateFit(const CurveTable& curve, const MeasurementSet& set, int32_t timeOffset,
                 double velocityScale, std::string_view separator, double& chiSquare,
                 std::string& edit7)
{
    using L = Extended;
    const ExtendedPrecisionScope precision;
    const double s = velocityScale;
    chiSquare = 0;
    for (int32_t j = 1; j <= set.Count; ++j) {
        const Measurement& m = set.Record(j);
        const int32_t k = Round(86.4_x * L(m.Time) - L(timeOffset) / 1000);
        const int32_t h =
            k >= 1 && k <= curve.Count ? DiagramFrame::ZeroLine - curve.Sample(k).Y : 0;
        const L q = (L(m.Velocity) - L(h) / L(s)) / L(m.Sigma);
        chiSquare = (L(chiSquare) + q * q).ToDouble();
    }
    FormatReadoutInto(edit7, Extended(chiSquare), 6, 2, separator);
}

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
