// The orbit model: forms the orbit parameters from the sliders, synthesises
// the star's radial-velocity curve over three orbits by integrating the true
// anomaly with a fixed step of 1000 s, and measures the fit.
//
//   a   = ((m + M) * G * T * T / 4pi^2)^(1/3)                  semi-major axis (m)
//   n   = (2pi / T) / s^3,  s = sqrt(1 - e^2)                  rate factor (rad/s)
//   K   = (sin i * (2pi * m) * a) / (sqrt(1 - e^2) * ((M + m) * T))   amplitude (m/s)
//   dphi = (1 + e cos phi)^2 * n * 1000                        Euler step (rad)
//   v   = K * (cos(phi + omega) + e cos omega)                 radial velocity (m/s)
//   X   = Round((TimeOffset + t) * 700 / TimeSpan),  Y = 250 - Round(VelocityScale * v)
//
// All arithmetic in 80-bit extended precision, in this operation order. The
// curve's stages are kept from one synthesis to the next and only those whose
// inputs changed are computed again (CurveStages.h), with the same bits.
#pragma once

#include "numeric/Backend.h"

#include "CurveStages.h"
#include "CurveTable.h"
#include "ExtendedPrecision.h"
#include "OrbitParameters.h"
#include "catalogue/Measurement.h"
#include "catalogue/PlanetProfile.h"

#include <span>
#include <string>
#include <string_view>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

struct IntegrationState
{
    Extended TrueAnomaly = 0;       // rad, phi
    Extended ElapsedTime = 0;       // s since the start of the curve
    Extended SemiMajorAxis = 0;     // m, a (last computed)
    Extended VelocityAmplitude = 0; // m/s, K
    Extended RateFactor = 0;        // rad/s, n
    Extended LastStep = 0;          // rad, the last dphi
    Extended LastVelocity = 0;      // m/s, the last v
};

// Texts of the readouts Edit5 .. Edit7.
struct CurveTexts
{
    std::string Edit5; // velocity amplitude (m/s), precision 8, 2 decimals
    std::string Edit6; // semi-major axis (AU), precision 6, 4 decimals
    std::string Edit7; // sum of squared deviations, precision 6, 2 decimals; 11 blanks for no data
};

class OrbitModel
{
public:
    // Model constants (extended precision).
    static constexpr Extended G = 6.6738e-11_x; // m^3 kg^-1 s^-2
    static constexpr Extended FourPiSquared = 39.478417604357434_x;
    static constexpr Extended AstronomicalUnit = 1.49598e11_x; // m
    static constexpr Extended TwoPi = 6.283185307179586_x;
    static constexpr Extended TimeStep = 1000;                  // s
    static constexpr Extended StopBound = 18.849555921538759_x; // 6 pi: three orbits
    static constexpr Extended OneThird = Extended(1) / Extended(3);

    OrbitParameters Parameters{};
    IntegrationState Integration{};
    double TimeSpan = 0; // s covered by the 700-pixel time axis (from the selection)
    CurveTable Curve{};
    double ChiSquare = 0;
    ParameterTexts ParameterReadouts;
    CurveTexts CurveReadouts;

    // Copies the entry's star mass, inclination and time span into the model
    // (the model part of a selection).
    void SelectEntry(const PlanetProfile& entry);

    void ReadOrbitParameters(const SliderPositions& sliders, const PlanetProfile& entry,
                             std::string_view separator);

    // TrueAnomaly := 0, ElapsedTime := 0.
    void ResetIntegration();

    // Semi-major axis, amplitude, the curve table and its readouts, then the
    // fit (or eleven blanks in Edit7 for an entry without data). Expects
    // ReadOrbitParameters and ResetIntegration to have run.
    void SynthesizeCurve(const PlanetProfile& entry, const MeasurementSet& set,
                         std::string_view separator);

    // The model part of one recompute: ReadOrbitParameters, ResetIntegration,
    // SynthesizeCurve.
    void Recompute(const SliderPositions& sliders, const PlanetProfile& entry,
                   const MeasurementSet& set, std::string_view separator);

    // The full-precision velocity v of every sample the synthesis stores,
    // sample k at index k - 1 (for the data generator); returns the count.
    // Runs the same integration as SynthesizeCurve and leaves the curve table
    // and the integration state as SynthesizeCurve would.
    int32_t TraceVelocities(const PlanetProfile& entry, std::span<Extended> velocities);

    // The next synthesis computes every stage of the curve anew (the same
    // bits as reusing them).
    void ForgetStages() { stages_.Forget(); }

private:
    // Semi-major axis, rate factor and amplitude, then the curve's stages:
    // the curve table and the integration state.
    void Integrate(const PlanetProfile& entry);

    CurveStages stages_;
};

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
