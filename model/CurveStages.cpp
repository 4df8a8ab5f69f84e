#include "CurveStages.h"

#include "CurveRow.h"
#include "DiagramFrame.h"
#include "Round.h"
#include "numeric/ExtendedMath.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

namespace {

constexpr Extended TimeStep = 1000;                  // s
constexpr Extended StopBound = 18.849555921538759_x; // 6 pi: three orbits
constexpr std::size_t Capacity = CurveTable::Capacity;
constexpr int32_t ShapeBlock = 256; // samples per block of Shapes

} // namespace

CurveStages::CurveStages()
    : phi_(Capacity), cosPhi_(Capacity), shape_(Capacity), shapeDouble_(Capacity), row_(Capacity),
      column_(Capacity)
{
}

void CurveStages::Forget()
{
    anglesValid_ = false;
    shapesValid_ = false;
    shapeDoublesValid_ = false;
    shapeCosinesReady_ = false;
    rowsValid_ = false;
    columnsCount_ = 0;
}

CurveEnd CurveStages::Synthesize(const CurveInputs& in, CurveTable& curve)
{
    const ExtendedPrecisionScope precision;
    Angles(in);
    Shapes(in);
    Rows(in);
    Columns(in);

    const std::size_t count = static_cast<std::size_t>(count_);
    for (std::size_t j = 0; j < count; ++j) {
        curve.Samples[j] = {column_[j], row_[j]};
    }
    curve.Count = count_;

    CurveEnd end;
    end.Count = count_;
    end.Anomaly = phi_[count - 1];
    end.Step = lastStep_;
    end.Velocity = amplitude_ * shape_[count - 1];
    // t_Count: the sum of the passes' steps, one at a time as the loop adds
    // them (exact for every start time the program uses, t_0 = 0).
    Extended t = in.StartTime;
    if (t == 0) {
        t = Extended(int64_t{1000} * count_);
    } else {
        for (std::size_t j = 0; j < count; ++j) {
            t = t + TimeStep;
        }
    }
    end.Time = t;
    return end;
}

void CurveStages::Velocities(Extended* velocities, int32_t size) const
{
    const int32_t n = std::min(size, count_);
    for (int32_t j = 0; j < n; ++j) {
        velocities[j] = amplitude_ * shape_[static_cast<std::size_t>(j)];
    }
}

// Euler steps of the true anomaly from phi_0 until it passes 6 pi (or the
// table is full). With e = 0 (+0 or -0) and a finite cosine
// (|phi| < TrigArgumentBound) 1 + e cos phi is exactly 1, so the step is the
// same product (1 * 1 * n) * 1000 on every pass and no cosine is needed.
//
// New angles always bring new shapes. When the steps take cosines and the
// shapes cannot take theirs from the steps (omega is not 0), the cosines
// cos(phi_k + omega) of the shapes are taken here too, one pass behind, and
// left in the shapes for Shapes to add e cos omega (the same Cos of the same
// arguments as there, so the same bits). The steps are a chain, each
// waiting for the cosine before it; the shape's cosine waits for nothing and
// fills that time. Its place in the pass is between the step's cosine and
// the read of it: the x87 unit gives every cosine its argument and takes its
// value through memory (CosInPlace), and a load of bytes that a store has
// not yet written to the cache waits for it.
void CurveStages::Angles(const CurveInputs& in)
{
    const ExtendedBits e = in.Eccentricity.Bits();
    const ExtendedBits n = in.RateFactor.Bits();
    const ExtendedBits start = in.StartAnomaly.Bits();
    if (anglesValid_ && e == anglesE_ && n == anglesN_ && start == anglesStart_) {
        return;
    }
    const Extended ecc = in.Eccentricity;
    const Extended rate = in.RateFactor;
    const bool circular = ecc == 0;
    const Extended circularStep = Extended(1) * Extended(1) * rate * TimeStep;
    const Extended omega = in.PeriastronAngle;
    const bool withShapes = !circular && omega != 0;
    Extended* phis = phi_.data();
    Extended* cosines = cosPhi_.data();
    Extended* shapes = shape_.data();
    Extended phi = in.StartAnomaly;
    Extended step = 0;
    int32_t count = 0;
    if (withShapes) {
        do {
            // cos phi in place, then the shape's cosine of the last pass
            // while the step's cosine lands in memory.
            cosines[count] = phi;
            CosInPlace(cosines + count, 1);
            if (count >= 1) {
                CosInPlace(shapes + (count - 1), 1);
            }
            const Extended c = cosines[count];
            const Extended f = 1 + ecc * c;
            step = f * f * rate * TimeStep;
            phi = phi + step;
            phis[count] = phi;
            shapes[count] = phi + omega;
            ++count;
        } while (phi <= StopBound && count < CurveTable::Capacity);
        CosInPlace(shapes + (count - 1), 1);
    } else {
        do {
            if (circular && Abs(phi) < TrigArgumentBound) {
                step = circularStep;
            } else {
                const Extended c = Cos(phi);
                cosines[count] = c;
                const Extended f = 1 + ecc * c;
                step = f * f * rate * TimeStep;
            }
            phi = phi + step;
            phis[count] = phi;
            ++count;
        } while (phi <= StopBound && count < CurveTable::Capacity);
    }

    count_ = count;
    lastStep_ = step;
    anglesHaveCosines_ = !circular;
    anglesE_ = e;
    anglesN_ = n;
    anglesStart_ = start;
    anglesValid_ = true;
    shapesValid_ = false;
    shapeCosinesReady_ = withShapes;
    shapeCosinesOmega_ = omega.Bits();
}

// S_k = cos(phi_k + omega) + e cos omega. Where phi_k + omega equals phi_k
// (omega = 0) its cosine is the one the step of pass k + 1 took, already
// known for every k below the count when the steps took cosines; Cos is a
// function of its argument alone, so the remembered value has the same bits.
// Equal values of other bits are only +0 and -0, whose cosine is 1 for both.
//
// In blocks of ShapeBlock samples, each in three passes over the block's
// shapes: the arguments, then their cosines in place (or the known ones),
// then the sums. Each pass reads what the one before wrote a whole block
// earlier, so no load waits for a store still on its way (the x87 unit
// passes every value to and from the integer code of the cosine through
// memory). Where Angles took the cosines along the steps (for this omega),
// only the sums are left.
void CurveStages::Shapes(const CurveInputs& in)
{
    const ExtendedBits omegaBits = in.PeriastronAngle.Bits();
    if (shapesValid_ && omegaBits == shapesOmega_) {
        return;
    }
    const Extended omega = in.PeriastronAngle;
    const Extended eCosOmega = in.Eccentricity * Cos(omega);
    const Extended* phis = phi_.data();
    const Extended* cosines = cosPhi_.data();
    Extended* shapes = shape_.data();
    const int32_t known = anglesHaveCosines_ ? count_ - 1 : 0; // cos phi_k known for k <= known
    const bool cosinesThere = shapeCosinesReady_ && omegaBits == shapeCosinesOmega_; // (Angles)
    for (int32_t j = 0; cosinesThere && j < count_; ++j) {
        shapes[j] = shapes[j] + eCosOmega;
    }
    for (int32_t first = 0; !cosinesThere && first < count_; first += ShapeBlock) {
        const int32_t size = std::min(ShapeBlock, count_ - first);
        Extended* const block = shapes + first;
        for (int32_t i = 0; i < size; ++i) {
            block[i] = phis[first + i] + omega;
        }
        if (first >= known) {
            CosInPlace(block, size);
        } else {
            for (int32_t i = 0; i < size; ++i) {
                const int32_t j = first + i;
                if (j < known && block[i] == phis[j]) {
                    block[i] = cosines[j + 1];
                } else {
                    CosInPlace(block + i, 1);
                }
            }
        }
        for (int32_t i = 0; i < size; ++i) {
            block[i] = block[i] + eCosOmega;
        }
    }
    shapeCosinesReady_ = false;
    shapesOmega_ = omegaBits;
    shapesValid_ = true;
    shapeDoublesValid_ = false;
    rowsValid_ = false;
}

// Y_k = 250 - Round(VelocityScale * v_k) with v_k = K * S_k: decided from
// the shapes' doubles where they can (CurveRow.h), which then serve every
// later amplitude and scale until the shapes change, else in the extended
// format.
void CurveStages::Rows(const CurveInputs& in)
{
    const ExtendedBits k = in.Amplitude.Bits();
    const ExtendedBits scaleBits = in.VelocityScale.Bits();
    if (rowsValid_ && k == rowsK_ && scaleBits == rowsScale_) {
        return;
    }
    const Extended K = in.Amplitude;
    const Extended scale = in.VelocityScale;
    const Extended* shapes = shape_.data();
    int32_t* rows = row_.data();
    const int32_t count = count_;
    const CurveRowShortcut shortcut(scale, K);
    if (shortcut.Usable()) {
        double* doubles = shapeDouble_.data();
        if (!shapeDoublesValid_) {
            for (int32_t j = 0; j < count; ++j) {
                doubles[j] = CurveRowShortcut::ShapeDouble(shapes[j]);
            }
            shapeDoublesValid_ = true;
        }
        for (int32_t j = 0; j < count; ++j) {
            const std::optional<int32_t> row = shortcut.Row(doubles[j]);
            rows[j] = row ? *row : CurveRow(scale, K, shapes[j]);
        }
    } else {
        for (int32_t j = 0; j < count; ++j) {
            rows[j] = CurveRow(scale, K, shapes[j]);
        }
    }
    amplitude_ = K;
    rowsK_ = k;
    rowsScale_ = scaleBits;
    rowsValid_ = true;
}

// X_k = Round((TimeOffset + t_k) * 700 / TimeSpan), t_k = t_(k-1) + 1000.
//
// When t_0 and the time span D are whole numbers (every entry's span is a
// whole number of days in seconds, and t_0 = 0 after the reset), this is
// done in integers: N_k = (TimeOffset + t_0 + 1000 k) * 700 is exact both
// ways, and the integer nearest N_k / D (ties to even) follows from the
// quotient and remainder, carried from one sample to the next. It equals
// Round of the extended quotient q = N_k / D rounded to 64 bits: where
// N_k / D is not a half-integer h, it lies at least 1 / (2D) from every h,
// while q lies within 2^-64 |N_k / D| < 1 / (4D) of it (|N_k| < 2^62), so q
// stays on the same side of every h; where N_k / D is a half-integer, q is
// that value exactly. The range check keeps every quotient below 2^30 in
// magnitude, where Round does not saturate.
void CurveStages::Columns(const CurveInputs& in)
{
    const ExtendedBits start = in.StartTime.Bits();
    if (columnsCount_ > 0 && (in.TimeOffset != columnsOffset_ || start != columnsStart_ ||
                              in.TimeSpan != columnsSpan_)) {
        columnsCount_ = 0;
    }
    if (columnsCount_ >= count_) {
        return;
    }
    columnsOffset_ = in.TimeOffset;
    columnsStart_ = start;
    columnsSpan_ = in.TimeSpan;

    int32_t* columns = column_.data();
    const int32_t first = columnsCount_; // index of the first sample to compute
    const double span = in.TimeSpan;
    const Extended t0 = in.StartTime;
    constexpr double MaxSpan = 4294967296.0; // 2^32
    constexpr int64_t MaxStart = int64_t{1} << 40;
    const bool wholeSpan =
        span >= 1 && span <= MaxSpan && span == static_cast<double>(static_cast<int64_t>(span));
    const int64_t start64 = t0.ToInt64();
    const bool wholeStart = start64 > -MaxStart && start64 < MaxStart && Extended(start64) == t0;
    if (wholeSpan && wholeStart) {
        const int64_t d = static_cast<int64_t>(span);
        const int64_t base = int64_t{in.TimeOffset} + start64; // s
        const int64_t nFirst = (base + int64_t{1000} * (first + 1)) * 700;
        const int64_t nLast = (base + int64_t{1000} * count_) * 700;
        const int64_t limit = (int64_t{1} << 30) * d;
        if (nFirst > -limit && nFirst < limit && nLast > -limit && nLast < limit) {
            // Floor division: N = q d + r with 0 <= r < d.
            int64_t q = nFirst / d;
            int64_t r = nFirst % d;
            if (r < 0) {
                r += d;
                --q;
            }
            constexpr int64_t Step = 1000 * 700;
            const int64_t stepQ = Step / d;
            const int64_t stepR = Step % d;
            for (int32_t j = first; j < count_; ++j) {
                const int64_t twice = 2 * r;
                const int64_t x = twice < d ? q : twice > d ? q + 1 : q + (q & 1);
                columns[j] = static_cast<int32_t>(x);
                q += stepQ;
                r += stepR;
                if (r >= d) {
                    r -= d;
                    ++q;
                }
            }
            columnsCount_ = count_;
            return;
        }
    }

    // Any other start time or span: the extended formula, t_k step by step.
    const Extended offset = in.TimeOffset;
    const Extended timeSpan(span);
    Extended t = t0;
    for (int32_t j = 0; j < first; ++j) {
        t = t + TimeStep;
    }
    for (int32_t j = first; j < count_; ++j) {
        t = t + TimeStep;
        columns[j] = Round((offset + t) * 700 / timeSpan);
    }
    columnsCount_ = count_;
}

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
