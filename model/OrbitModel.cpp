#include "OrbitModel.h"

#include "DiagramFrame.h"
#include "numeric/CosineCache.h"
#include "numeric/ExtendedMath.h"
#include "FitEvaluator.h"
#include "ReadoutFormat.h"
#include "Round.h"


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

template <typename Sink> void OrbitModel::Integrate(const PlanetProfile& entry, Sink&& sink)
{
    using L = Extended;
    const L m = Parameters.PlanetMass;
    const L M = Parameters.StarMass;
    const L T = Parameters.Period;
    const L e = Parameters.Eccentricity;
    const L omega = Parameters.PeriastronAngle;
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

    // 6., 7. Integration loop: one sample per pass; the test comes after the
    // sample is stored, so the last sample is the first one past 6 pi. The
    // table's capacity ends a run that would pass it (only parameters outside
    // the slider ranges get there).
    const L scale(entry.VelocityScale);
    const L timeSpan(TimeSpan);
    const L offset = Parameters.TimeOffset;
    const L eCosOmega = e * Cos(omega); // the same value on every pass
    // Work whose result is known bit for bit is not repeated:
    // - With omega = 0, phi + omega is phi, so Cos(phi) of one pass has the
    //   argument of Cos(phi + omega) of the pass before; the cache keyed on
    //   the argument's bits returns that result.
    // - With e = 0 (+0 or -0), e * cos phi is a zero for every finite
    //   cosine (|phi| below the trigonometric bound, not NaN) and
    //   1 + e * cos phi is exactly 1; the step (1 * 1 * n) * TimeStep is
    //   then the same product on every pass.
    CosineCache cos;
    const bool circular = e == 0;
    const L circularStep = L(1) * L(1) * n * TimeStep;
    L phi = Integration.TrueAnomaly;
    L elapsed = Integration.ElapsedTime;
    L step = 0;
    L v = 0;
    int32_t count = 0;
    do {
        ++count;
        if (circular && Abs(phi) < TrigArgumentBound) {
            step = circularStep;
        } else {
            const L c = 1 + e * cos(phi);
            step = c * c * n * TimeStep;
        }
        phi = phi + step;
        v = K * (cos(phi + omega) + eCosOmega);
        elapsed = elapsed + TimeStep;
        const int32_t X = Round((offset + elapsed) * 700 / timeSpan);
        const int32_t Y = DiagramFrame::ZeroLine - Round(scale * v);
        sink(count, X, Y, v);
    } while (phi <= StopBound && count < CurveTable::Capacity);

    Integration.TrueAnomaly = phi;
    Integration.ElapsedTime = elapsed;
    Integration.LastStep = step;
    Integration.LastVelocity = v;
    Curve.Count = count;
}

void OrbitModel::SynthesizeCurve(const PlanetProfile& entry, const MeasurementSet& set,
                                 std::string_view separator)
{
    const ExtendedPrecisionScope precision;
    Curve.Count = 0;
    CurveSample* samples = Curve.Samples.data();
    Integrate(entry, [samples](int32_t k, int32_t X, int32_t Y, Extended) {
        samples[k - 1] = {X, Y};
    });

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
    CurveSample* samples = Curve.Samples.data();
    Integrate(entry, [&](int32_t k, int32_t X, int32_t Y, Extended v) {
        samples[k - 1] = {X, Y};
        if (static_cast<size_t>(k) <= velocities.size()) {
            velocities[static_cast<size_t>(k - 1)] = v;
        }
    });
    return Curve.Count;
}

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
