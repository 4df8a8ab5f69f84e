#include "OrbitModel.h"

#include "DiagramFrame.h"
#include "FitEvaluator.h"
#include "ReadoutFormat.h"
#include "Round.h"
#include "numeric/ExtendedMath.h"

#include <algorithm>
#include <climits>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

void OrbitModel::SelectEntry(const PlanetProfile& entry)
{
    Parameters.Inclination = entry.Inclination;
    Parameters.StarMass = entry.StarMass;
    TimeSpan = entry.TimeSpan;
}

void OrbitModel::ReadOrbitParameters(const SliderPositions& sliders, const PlanetProfile& entry,
                                     std::string_view separator)
{
    sw::ReadOrbitParameters(sliders, entry, separator, Parameters, ParameterReadouts);
}

void OrbitModel::ResetIntegration()
{
    Integration.TrueAnomaly = 0;
    Integration.ElapsedTime = 0;
}

void OrbitModel::Integrate(const PlanetProfile& entry)
{
    using L = Extended;
    const L m = Parameters.PlanetMass;
    const L M = Parameters.StarMass;
    const L T = Parameters.Period;
    const L e = Parameters.Eccentricity;
    const L i = Parameters.Inclination;

    // 1. Semi-major axis, x^(1/3) as exp((1/3) ln x).
    const L x = (m + M) * G * T * T / FourPiSquared;
    const L a = Exp(OneThird * Log(x));
    Integration.SemiMajorAxis = a;

    // 3. Rate factor.
    const L s = Sqrt(1 - e * e);
    const L n = (TwoPi / T) / (s * s * s);
    Integration.RateFactor = n;

    // 4. Amplitude.
    const L K = (Sin(i) * (TwoPi * m) * a) / (Sqrt(1 - e * e) * ((M + m) * T));
    Integration.VelocityAmplitude = K;

    // 6., 7. Integration loop, one sample per pass; the test comes after the
    // sample is stored, so the last sample is the first one past 6 pi. The
    // table's capacity ends a run that would pass it (only parameters outside
    // the slider ranges get there).
    CurveInputs in;
    in.Eccentricity = e;
    in.RateFactor = n;
    in.PeriastronAngle = Parameters.PeriastronAngle;
    in.Amplitude = K;
    in.VelocityScale = L(entry.VelocityScale);
    in.StartAnomaly = Integration.TrueAnomaly;
    in.StartTime = Integration.ElapsedTime;
    in.TimeOffset = Parameters.TimeOffset;
    in.TimeSpan = TimeSpan;
    const CurveEnd end = stages_.Synthesize(in, Curve);

    Integration.TrueAnomaly = end.Anomaly;
    Integration.ElapsedTime = end.Time;
    Integration.LastStep = end.Step;
    Integration.LastVelocity = end.Velocity;
}

void OrbitModel::SynthesizeCurve(const PlanetProfile& entry, const MeasurementSet& set,
                                 std::string_view separator)
{
    const ExtendedPrecisionScope precision;
    Curve.Count = 0;
    Integrate(entry);

    // 2., 5. Readouts of the semi-major axis (AU) and the amplitude (m/s).
    FormatReadoutInto(CurveReadouts.Edit6, Integration.SemiMajorAxis / AstronomicalUnit, 6, 4,
                      separator);
    FormatReadoutInto(CurveReadouts.Edit5, Integration.VelocityAmplitude, 8, 2, separator);

    // 8. The fit, or the blank readout for "keine Daten".
    if (entry.HasData) {
        EvaluateFit(Curve, set, Parameters.TimeOffset, entry.VelocityScale, separator, ChiSquare,
                    CurveReadouts.Edit7);
    } else {
        CurveReadouts.Edit7.assign(11, ' ');
    }
}

void OrbitModel::Recompute(const SliderPositions& sliders, const PlanetProfile& entry,
                           const MeasurementSet& set, std::string_view separator)
{
    const ExtendedPrecisionScope precision;
    ReadOrbitParameters(sliders, entry, separator);
    ResetIntegration();
    SynthesizeCurve(entry, set, separator);
}

int32_t OrbitModel::TraceVelocities(const PlanetProfile& entry, std::span<Extended> velocities)
{
    const ExtendedPrecisionScope precision;
    Curve.Count = 0;
    Integrate(entry);
    stages_.Velocities(velocities.data(),
                       static_cast<int32_t>(std::min<size_t>(velocities.size(), INT32_MAX)));
    return Curve.Count;
}

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
