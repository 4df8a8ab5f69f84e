// The diagram row of a curve sample,
//
//   Y = 250 - Round(c * (K * S))
//
// with S the sample's shape term, K the velocity amplitude (m/s), c the
// velocity scale (pixels per m/s), both products rounded to the extended
// format and Round to nearest, ties to even (Y in pixels).
//
// CurveRowShortcut decides the same integer from doubles where they can:
// d = c' * (K' * S') in double arithmetic, c' and K' rounded to double, S'
// truncated to a double's 53 bits (ShapeDouble: cheaper, and each of the
// three within 2^-52 of its operand, relatively). With all three normal
// doubles, d and the extended product w = c * (K * S) both lie within a few
// roundings of the exact c K S:
//
//   |d - cKS| <= |cKS| ((1 + 2^-52)^3 (1 + 2^-53)^2 - 1) < 8.01 * 2^-53 |cKS|
//                (three conversions, two products; an intermediate product
//                below the normal range adds less than 2^-1074 * c' <= 2^-50)
//   |w - cKS| <= |cKS| ((1 + 2^-64)^2 - 1) < 2.01 * 2^-64 |cKS|
//
// so for |d| < 2^30, |d - w| < 2^-19. Where d lies at least 2^-16 from every
// half-integer, w lies on the same side of each of them, and Round(w) is the
// integer nearest d (no tie, no saturation). Everywhere else (|d| >= 2^30, a
// NaN or infinity, an operand that is zero, subnormal or beyond the double
// range, d near a half-integer) the caller computes the row in the extended
// format. The integers are the same either way.
#pragma once

#include "numeric/Backend.h"

#include "DiagramFrame.h"
#include "ExtendedPrecision.h"
#include "Round.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

// Y = 250 - Round(scale * (amplitude * shape)) in the extended format.
inline int32_t CurveRow(Extended scale, Extended amplitude, Extended shape)
{
    const Extended v = amplitude * shape;
    return DiagramFrame::ZeroLine - Round(scale * v);
}

class CurveRowShortcut
{
public:
    // The scale (pixels per m/s) and the amplitude K (m/s) of the rows.
    CurveRowShortcut(Extended scale, Extended amplitude)
        : scale_(scale.ToDouble()), amplitude_(amplitude.ToDouble()),
          usable_(std::isnormal(scale_) && std::isnormal(amplitude_))
    {
    }

    // Whether any row can be decided from doubles (both factors normal).
    bool Usable() const { return usable_; }

    // The shape as Row takes it: its significand truncated to 53 bits, where
    // it is a normal double; 0 otherwise (NaN, infinities, zeros, and values
    // beyond the double range or below its normal range), which Row leaves
    // to the extended format.
    static double ShapeDouble(Extended shape)
    {
        const ExtendedBits b = shape.Bits();
        const int32_t exponent = (b.SignExponent & 0x7FFF) - 16383 + 1023;
        if (exponent < 1 || exponent > 2046 || (b.Significand >> 63) == 0) {
            return 0;
        }
        const uint64_t sign = uint64_t{b.SignExponent & 0x8000u} << 48;
        const uint64_t fraction = (b.Significand >> 11) & 0x000FFFFFFFFFFFFFull;
        return soft::BitCast<double>(sign | (uint64_t(exponent) << 52) | fraction);
    }

    // The row of the shape whose ShapeDouble is `shape`, when the doubles
    // decide it; nothing where the extended format must.
    std::optional<int32_t> Row(double shape) const
    {
        if (!usable_ || !std::isnormal(shape)) {
            return std::nullopt;
        }
        const double d = scale_ * (amplitude_ * shape);
        if (!(std::fabs(d) < Limit)) {
            return std::nullopt;
        }
        const double below = std::floor(d);
        // Exact, but for -1/2 < d < 0, where it errs by at most 2^-53.
        const double fraction = d - below;
        if (std::fabs(fraction - 0.5) <= Margin) {
            return std::nullopt;
        }
        const int32_t nearest = static_cast<int32_t>(below) + (fraction > 0.5 ? 1 : 0);
        return DiagramFrame::ZeroLine - nearest;
    }

    static constexpr double Limit = 1073741824.0;   // 2^30
    static constexpr double Margin = 1.0 / 65536.0; // 2^-16

private:
    double scale_;
    double amplitude_;
    bool usable_;
};

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
