// The stages of the curve synthesis, kept from one synthesis to the next.
// Each stage is keyed by exactly the inputs it depends on and is computed
// again only when one of them changed, with the same operations in the same
// order as the synthesis written as one loop, so every bit is the same:
//
//   angles   phi_k = phi_(k-1) + dphi_k,  dphi_k = (1 + e cos phi_(k-1))^2 * n * 1000
//            until phi_k > 6 pi                       keyed on e, n, phi_0
//   shapes   S_k = cos(phi_k + omega) + e cos omega    angles, omega
//   rows     Y_k = 250 - Round(VelocityScale * (K * S_k))   shapes, K, VelocityScale
//            (from the shapes' doubles where they decide it, CurveRow.h)
//   columns  X_k = Round((TimeOffset + t_k) * 700 / TimeSpan),  t_k = t_(k-1) + 1000
//                                                     TimeOffset, t_0, TimeSpan
//
// (phi in rad, n in rad/s, K and the velocity K * S_k in m/s, t in s, X and Y
// in pixels.) So a mass event recomputes the rows alone, a time-offset event
// the columns alone and a periastron-angle event the shapes and rows, with
// no cosine of the angles. The columns are exact integer arithmetic where
// that gives the same integers (see Columns in CurveStages.cpp).
//
// Memory: the angles, their cosines and the shapes are three arrays of
// CurveTable::Capacity extended values (16 bytes each on x86-64 and in the
// software format: 2.4 MB), the shapes' doubles one of 8 bytes (0.4 MB), the
// rows and columns two arrays of 32-bit integers (0.4 MB), allocated once
// with the stages.
#pragma once

#include "numeric/Backend.h"

#include "CurveTable.h"
#include "ExtendedPrecision.h"

#include <cstdint>
#include <vector>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

// What one synthesis reads.
struct CurveInputs
{
    Extended Eccentricity;    // e
    Extended RateFactor;      // n, rad/s
    Extended PeriastronAngle; // omega, rad
    Extended Amplitude;       // K, m/s
    Extended VelocityScale;   // pixels per m/s
    Extended StartAnomaly;    // phi_0, rad (0 after the reset of the integration)
    Extended StartTime;       // t_0, s (0 after the reset of the integration)
    int32_t TimeOffset;       // s
    double TimeSpan;          // s covered by the 700-pixel time axis
};

// The integration state after the last pass.
struct CurveEnd
{
    int32_t Count = 0;     // samples stored
    Extended Anomaly = 0;  // phi_Count, rad
    Extended Time = 0;     // t_Count, s
    Extended Step = 0;     // the last dphi, rad
    Extended Velocity = 0; // the last v = K * S_Count, m/s
};

class CurveStages
{
public:
    CurveStages();

    // Brings every stage up to date with `in`, writes samples 1 .. Count of
    // `curve` and its Count, and returns the state after the last pass.
    CurveEnd Synthesize(const CurveInputs& in, CurveTable& curve);

    // The velocity v_k = K * S_k of every stored sample of the last
    // synthesis, sample k at index k - 1, as far as `velocities` reaches.
    void Velocities(Extended* velocities, int32_t size) const;

    // The next synthesis computes every stage anew.
    void Forget();

private:
    void Angles(const CurveInputs& in);
    void Shapes(const CurveInputs& in);
    void Rows(const CurveInputs& in);
    void Columns(const CurveInputs& in);

    // Angles: phi_k at index k - 1 and cos phi_(k-1) at index k - 1 (where
    // the step needed it), the count and the last step.
    std::vector<Extended> phi_;
    std::vector<Extended> cosPhi_;
    bool anglesValid_ = false;
    bool anglesHaveCosines_ = false;
    ExtendedBits anglesE_{}, anglesN_{}, anglesStart_{};
    int32_t count_ = 0;
    Extended lastStep_ = 0;

    // Shapes S_k at index k - 1, for the angles above.
    std::vector<Extended> shape_;
    bool shapesValid_ = false;
    // The shapes truncated to doubles (CurveRowShortcut::ShapeDouble), for
    // the rows; valid with the shapes.
    std::vector<double> shapeDouble_;
    bool shapeDoublesValid_ = false;
    ExtendedBits shapesOmega_{};
    // Angles left cos(phi_k + omega) in shape_ for this omega (Shapes adds
    // e cos omega).
    bool shapeCosinesReady_ = false;
    ExtendedBits shapeCosinesOmega_{};
    Extended amplitude_ = 0; // K of the rows below

    // Rows Y_k at index k - 1, for the shapes above.
    std::vector<int32_t> row_;
    bool rowsValid_ = false;
    ExtendedBits rowsK_{}, rowsScale_{};

    // Columns X_k at index k - 1, valid for k = 1 .. columnsCount_ (they do
    // not depend on where the angles stop).
    std::vector<int32_t> column_;
    int32_t columnsCount_ = 0;
    int32_t columnsOffset_ = 0;
    ExtendedBits columnsStart_{};
    double columnsSpan_ = 0;
};

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
