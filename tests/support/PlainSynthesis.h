// The curve synthesis written plainly in long double, with the standard library's cosl and
// the three cosines of every pass evaluated as the formulas read. It is the
// yardstick for the model's faster synthesis: both must give the same curve
// table, and the benchmarks compare their speed.
#pragma once

#include "model/CurveTable.h"
#include "model/OrbitParameters.h"

#include <cmath>
#include <cstdint>

namespace sw::test {

// The model's extended value as the platform's long double (exact where long
// double is the x87 format or wider).
inline long double ToLongDouble(Extended x)
{
    const ExtendedBits b = x.Bits();
    const int field = b.SignExponent & 0x7FFF;
    const long double m = ::ldexpl(static_cast<long double>(b.Significand),
                                      (field == 0 ? 1 : field) - 16383 - 63);
    return (b.SignExponent & 0x8000) ? -m : m;
}

inline int32_t PlainRound(long double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// Fills `curve` for the given parameters; returns the semi-major axis (m).
inline long double PlainSynthesis(const OrbitParameters& p, double timeSpan, double velocityScale,
                                  CurveTable& curve)
{
    using L = long double;
    const L G = 6.6738e-11L, FourPiSquared = 39.478417604357434L, TwoPi = 6.283185307179586L;
    const L SixPi = 18.849555921538759L;
    const L m = ToLongDouble(p.PlanetMass), M = ToLongDouble(p.StarMass), T = ToLongDouble(p.Period);
    const L e = ToLongDouble(p.Eccentricity), omega = ToLongDouble(p.PeriastronAngle);
    const L i = ToLongDouble(p.Inclination);
    const L a = std::exp((1.0L / 3.0L) * std::log((m + M) * G * T * T / FourPiSquared));
    const L s = std::sqrt(1 - e * e);
    const L n = (TwoPi / T) / (s * s * s);
    const L K = (std::sin(i) * (TwoPi * m) * a) / (std::sqrt(1 - e * e) * ((M + m) * T));
    L phi = 0, elapsed = 0;
    curve.Count = 0;
    do {
        curve.Count = curve.Count + 1;
        const L dphi = (1 + e * cosl(phi)) * (1 + e * cosl(phi)) * n * 1000;
        phi = phi + dphi;
        const L v = K * (cosl(phi + omega) + e * cosl(omega));
        elapsed = elapsed + 1000;
        CurveSample& sample = curve.Sample(curve.Count);
        sample.X = PlainRound((L(p.TimeOffset) + elapsed) * 700 / L(timeSpan));
        sample.Y = 250 - PlainRound(L(velocityScale) * v);
    } while (phi <= SixPi && curve.Count < CurveTable::Capacity);
    return a;
}

} // namespace sw::test
