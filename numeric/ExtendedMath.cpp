#include "ExtendedMath.h"

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {
namespace {

using X = Extended;

// The steps of Cos and Sin inlined into them: no values passed through
// memory between the steps (an x87 value goes through the stack).
#if defined(__GNUC__)
#define SW_STEP inline __attribute__((always_inline))
#else
#define SW_STEP inline
#endif

constexpr X FromSoft(soft::Bits b)
{
    return X::FromBits(b.SignExp, b.Sig);
}

// 1/n! (to nearest) with the sign (-1)^sign, formed by the exact division of
// the software format, so the coefficient is the same on both back ends.
constexpr X InverseFactorial(int n, bool negative)
{
    int64_t f = 1;
    for (int i = 2; i <= n; ++i) {
        f *= i;
    }
    const soft::Bits q = soft::Div(soft::FromInt64(negative ? -1 : 1), soft::FromInt64(f));
    return FromSoft(q);
}
constexpr X Ratio(int64_t a, int64_t b)
{
    return FromSoft(soft::Div(soft::FromInt64(a), soft::FromInt64(b)));
}

constexpr X DefaultNaN = X::FromBits(0xFFFF, 0xC000000000000000ull);
constexpr X Infinity = X::FromBits(0x7FFF, 0x8000000000000000ull);
// Adding and subtracting 1.5 * 2^63 rounds a value below 2^62 to an
// integer, ties to even.
constexpr X RoundingMagic = X::FromBits(0x403E, 0xC000000000000000ull);

// pi/2 in pieces: 57 + 57 + 64 bits for the multiples k < 2^7 (k * piece
// exact for the first two), 40 + 40 + 40 + 64 bits for k < 2^24.
constexpr X HalfPi57a = X::FromBits(0x3FFF, 0xC90FDAA22168C200ull);
constexpr X HalfPi57b = X::FromBits(0x3FC5, 0xD313198A2E037080ull);
constexpr X HalfPi57c = X::FromBits(0xBF89, 0xCBB5BF6C7DDD660Dull);
constexpr X HalfPi40a = X::FromBits(0x3FFF, 0xC90FDAA221000000ull);
constexpr X HalfPi40b = X::FromBits(0x3FD6, 0xD18469898D000000ull);
constexpr X HalfPi40c = X::FromBits(0xBFAC, 0xEBA3F91F19000000ull);
constexpr X HalfPi40d = X::FromBits(0xBF83, 0xED6FDB1F77598339ull);
constexpr X QuarterPi = X::FromBits(0x3FFE, 0xC90FDAA22168C235ull);
constexpr X TwoOverPi = X::FromBits(0x3FFE, 0xA2F9836E4E44152Aull);

// ln 2 as a 48-bit head (k * head exact for every exponent) and a tail.
constexpr X Ln2Hi = X::FromBits(0x3FFE, 0xB17217F7D1CF0000ull);
constexpr X Ln2Lo = X::FromBits(0x3FCD, 0xF35793C7673007E6ull);
constexpr X InvLn2 = X::FromBits(0x3FFF, 0xB8AA3B295C17F0BCull);
constexpr X Sqrt2 = X::FromBits(0x3FFF, 0xB504F333F9DE6484ull);

constexpr X ExpOverflow = X::FromBits(0x400C, 0xB17217F7D1CF79ABull);  // ln(largest), 11356.52...
constexpr X ExpUnderflow = X::FromBits(0xC00C, 0xB220000000000000ull); // -11400

struct Pair
{
    X Hi, Lo;
};

// s + e = a + b exactly, when |a| >= |b| (or a is zero).
SW_STEP Pair FastTwoSum(X a, X b)
{
    const X s = a + b;
    return {s, b - (s - a)};
}

// s + e = a + b exactly, for finite a and b. The pair is unique: s the
// rounded sum, e its rounding error (+0 when the sum is exact). With the
// software back end two non-zero operands take Dekker's three operations
// with the larger one first, which give that same pair (the x87 unit is
// faster with Knuth's six than with the comparisons); Knuth's six are left
// for zeros, where the two would differ in the sign of a zero e.
SW_STEP Pair TwoSum(X a, X b)
{
#if SW_SOFT_EXTENDED
    if (a != X() && b != X()) {
        return Abs(a) >= Abs(b) ? FastTwoSum(a, b) : FastTwoSum(b, a);
    }
#endif
    const X s = a + b;
    const X bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// x = k pi/2 + (Hi + Lo), |Hi + Lo| <= pi/4 (and a hair), Quadrant = k mod 4.
struct Reduced
{
    X Hi, Lo;
    int Quadrant;
};

SW_STEP Reduced ReduceHalfPi(X x)
{
    if (Abs(x) <= QuarterPi) {
        return {x, X(), 0};
    }
    const X y = x * TwoOverPi;
    Pair r;
    int quadrant = 0;
    if (Abs(x) < X(128)) {
#if SW_SOFT_EXTENDED
        // k = y rounded to an integer, ties to even (+0 for a zero), as the
        // rounding constant gives it (|y| < 82), without its two additions.
        const int32_t n = y.RoundToInt32();
        const X k(n);
        quadrant = n & 3;
#else
        const X k = (y + RoundingMagic) - RoundingMagic;
        quadrant = static_cast<int>(k.ToInt64() & 3);
#endif
        const X t = x - k * HalfPi57a; // exact
        r = TwoSum(t, -(k * HalfPi57b));
        r.Lo = r.Lo - k * HalfPi57c;
    } else {
        const X k = (y + RoundingMagic) - RoundingMagic;
        quadrant = static_cast<int>(k.ToInt64() & 3);
        const X t = x - k * HalfPi40a; // exact for |k| < 2^24
        r = TwoSum(t, -(k * HalfPi40b));
        const Pair c = TwoSum(r.Hi, -(k * HalfPi40c));
        r = {c.Hi, (r.Lo + c.Lo) - k * HalfPi40d};
    }
    r = FastTwoSum(r.Hi, r.Lo);
    return {r.Hi, r.Lo, quadrant};
}

// cos(h + l) for |h + l| <= pi/4:
//   1 - z/2 + z^2 (1/4! - z/6! + ... + z^7/18!),  z = h^2, less h l
SW_STEP X CosKernel(X h, X l)
{
    constexpr X C4 = InverseFactorial(4, false), C6 = InverseFactorial(6, true),
                C8 = InverseFactorial(8, false), C10 = InverseFactorial(10, true),
                C12 = InverseFactorial(12, false), C14 = InverseFactorial(14, true),
                C16 = InverseFactorial(16, false), C18 = InverseFactorial(18, true);
    const X z = h * h;
    const X hz = z * X(0.5);
    const X w = X(1) - hz;
    // The tail by Estrin's scheme: short dependency chains.
    const X z2 = z * z;
    const X z4 = z2 * z2;
    const X tail = z2 * (((C4 + z * C6) + z2 * (C8 + z * C10)) +
                         z4 * ((C12 + z * C14) + z2 * (C16 + z * C18)));
    return w + (((X(1) - w) - hz) + (tail - h * l));
}

// sin(h + l) for |h + l| <= pi/4:
//   h + l - h^3/3! + h^5 (1/5! - z/7! + ... - z^7/19!) - z l / 2
SW_STEP X SinKernel(X h, X l)
{
    constexpr X S3 = InverseFactorial(3, false), S5 = InverseFactorial(5, false),
                S7 = InverseFactorial(7, true), S9 = InverseFactorial(9, false),
                S11 = InverseFactorial(11, true), S13 = InverseFactorial(13, false),
                S15 = InverseFactorial(15, true), S17 = InverseFactorial(17, false),
                S19 = InverseFactorial(19, true);
    const X z = h * h;
    const X v = z * h;
    const X z2 = z * z;
    const X z4 = z2 * z2;
    const X p = ((S5 + z * S7) + z2 * (S9 + z * S11)) + z4 * ((S13 + z * S15) + z2 * (S17 + z * S19));
    return h - ((z * (X(0.5) * l - v * p) - l) + v * S3);
}

SW_STEP bool Reducible(X x)
{
    return Abs(x) < TrigArgumentBound;
}

} // namespace

X ScaleB(X x, int32_t n)
{
    // Steps that stay inside the normal range of the factor 2^step.
    while (n > 16383) {
        x = x * X::FromBits(0x7FFE, 0x8000000000000000ull);
        n -= 16383;
    }
    while (n < -16382) {
        x = x * X::FromBits(0x0001, 0x8000000000000000ull);
        n += 16382;
    }
    return x * X::FromBits(static_cast<uint16_t>(soft::Bias + n), 0x8000000000000000ull);
}

X Cos(X x)
{
    if (IsNaN(x)) {
        return x + x; // quieted
    }
    if (!Reducible(x)) {
        return DefaultNaN;
    }
    const Reduced r = ReduceHalfPi(x);
    switch (r.Quadrant) {
    case 0:
        return CosKernel(r.Hi, r.Lo);
    case 1:
        return -SinKernel(r.Hi, r.Lo);
    case 2:
        return -CosKernel(r.Hi, r.Lo);
    default:
        return SinKernel(r.Hi, r.Lo);
    }
}

X Sin(X x)
{
    if (IsNaN(x)) {
        return x + x;
    }
    if (!Reducible(x)) {
        return DefaultNaN;
    }
    const Reduced r = ReduceHalfPi(x);
    switch (r.Quadrant) {
    case 0:
        return SinKernel(r.Hi, r.Lo);
    case 1:
        return CosKernel(r.Hi, r.Lo);
    case 2:
        return -SinKernel(r.Hi, r.Lo);
    default:
        return -CosKernel(r.Hi, r.Lo);
    }
}

// exp(y) = 2^k exp(r), y = k ln 2 + r, |r| <= ln 2 / 2;
// exp(r) = 1 + r + r^2 (1/2! + r/3! + ... + r^14/16!).
X Exp(X y)
{
    if (IsNaN(y)) {
        return y + y;
    }
    if (y > ExpOverflow) {
        return Infinity;
    }
    if (y < ExpUnderflow) {
        return X();
    }
    constexpr X E2 = InverseFactorial(2, false), E3 = InverseFactorial(3, false),
                E4 = InverseFactorial(4, false), E5 = InverseFactorial(5, false),
                E6 = InverseFactorial(6, false), E7 = InverseFactorial(7, false),
                E8 = InverseFactorial(8, false), E9 = InverseFactorial(9, false),
                E10 = InverseFactorial(10, false), E11 = InverseFactorial(11, false),
                E12 = InverseFactorial(12, false), E13 = InverseFactorial(13, false),
                E14 = InverseFactorial(14, false), E15 = InverseFactorial(15, false),
                E16 = InverseFactorial(16, false);
    const X k = (y * InvLn2 + RoundingMagic) - RoundingMagic;
    const X t = y - k * Ln2Hi; // exact
    const Pair r = TwoSum(t, -(k * Ln2Lo));
    const X h = r.Hi;
    const X q =
        h * h *
        (E2 +
         h * (E3 +
              h * (E4 +
                   h * (E5 +
                        h * (E6 +
                             h * (E7 +
                                  h * (E8 +
                                       h * (E9 +
                                            h * (E10 +
                                                 h * (E11 +
                                                      h * (E12 +
                                                           h * (E13 +
                                                                h * (E14 +
                                                                     h * (E15 +
                                                                          h * E16))))))))))))));
    const Pair one = FastTwoSum(X(1), h);
    const X e = one.Hi + (one.Lo + (q + (r.Lo + r.Lo * h)));
    return ScaleB(e, static_cast<int32_t>(k.ToInt64()));
}

// log(x) = k ln 2 + log(1 + f), x = 2^k (1 + f), 1 + f in [sqrt(1/2), sqrt(2));
// with s = f / (2 + f): log(1 + f) = f - f^2/2 + s (f^2/2 + R),
// R = s^2 (2/3 + 2 s^2/5 + ... + 2 s^24/27).
X Log(X x)
{
    if (IsNaN(x)) {
        return x + x;
    }
    if (x == X()) {
        return -Infinity;
    }
    if (x < X()) {
        return DefaultNaN;
    }
    if (IsInf(x)) {
        return x;
    }
    int32_t k = 0;
    ExtendedBits b = x.Bits();
    if ((b.SignExponent & 0x7FFF) == 0) { // subnormal: scale into the normal range
        b = (x * X::FromBits(soft::Bias + 64, 0x8000000000000000ull)).Bits();
        k = -64;
    }
    k += (b.SignExponent & 0x7FFF) - soft::Bias;
    X m = X::FromBits(soft::Bias, b.Significand);
    if (m > Sqrt2) {
        m = X::FromBits(soft::Bias - 1, b.Significand);
        ++k;
    }
    constexpr X L1 = Ratio(2, 3), L2 = Ratio(2, 5), L3 = Ratio(2, 7), L4 = Ratio(2, 9),
                L5 = Ratio(2, 11), L6 = Ratio(2, 13), L7 = Ratio(2, 15), L8 = Ratio(2, 17),
                L9 = Ratio(2, 19), L10 = Ratio(2, 21), L11 = Ratio(2, 23), L12 = Ratio(2, 25),
                L13 = Ratio(2, 27);
    const X f = m - X(1); // exact
    const X s = f / (X(2) + f);
    const X z = s * s;
    const X R =
        z *
        (L1 +
         z * (L2 +
              z * (L3 +
                   z * (L4 +
                        z * (L5 +
                             z * (L6 +
                                  z * (L7 +
                                       z * (L8 + z * (L9 + z * (L10 +
                                                                z * (L11 +
                                                                     z * (L12 + z * L13))))))))))));
    const X hfsq = X(0.5) * f * f;
    const X dk(k);
    return dk * Ln2Hi - ((hfsq - (s * (hfsq + R) + dk * Ln2Lo)) - f);
}

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
