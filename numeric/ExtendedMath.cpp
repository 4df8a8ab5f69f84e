#include "ExtendedMath.h"

#include "RoundedTrig.h"

#include <cstring>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {
namespace {

using X = Extended;

// Small steps inlined into their callers: no values passed through memory
// between them (an x87 value goes through the stack).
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

// |x| < TrigArgumentBound (2^63), checked on the bits: a biased exponent
// below the bound's (the x87 unit would need a slow classification).
constexpr uint16_t TrigBoundExponent = TrigArgumentBound.Bits().SignExponent;
SW_STEP bool Reducible(ExtendedBits b)
{
    return (b.SignExponent & 0x7FFF) < TrigBoundExponent;
}

// Cos and Sin beyond the reduction: a NaN quieted, else the default NaN.
X NotReducible(X x)
{
    return IsNaN(x) ? x + x : DefaultNaN;
}

// The bits of a value in memory, read and written in place: on both back
// ends the significand takes bytes 0 .. 7 and the sign and exponent bytes
// 8 and 9 (the x87 format in little-endian memory, soft::Bits).
static_assert(sizeof(X) == 16);
SW_STEP ExtendedBits LoadBits(const X* p)
{
    ExtendedBits b;
    std::memcpy(&b.Significand, reinterpret_cast<const unsigned char*>(p), 8);
    std::memcpy(&b.SignExponent, reinterpret_cast<const unsigned char*>(p) + 8, 2);
    return b;
}
SW_STEP void StoreBits(X* p, ExtendedBits b)
{
    std::memcpy(reinterpret_cast<unsigned char*>(p), &b.Significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(p) + 8, &b.SignExponent, 2);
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

// Correctly rounded in integer fixed point (RoundedTrig.h): the same bits on
// every back end by construction.
X Cos(X x)
{
    const ExtendedBits b = x.Bits();
    return Reducible(b) ? X::FromBits(trig::RoundedCos(b)) : NotReducible(x);
}

void CosInPlace(X* values, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        X* const p = values + i;
        const ExtendedBits b = LoadBits(p);
        if (Reducible(b)) {
            StoreBits(p, trig::RoundedCos(b));
        } else {
            *p = NotReducible(*p);
        }
    }
}

X Sin(X x)
{
    const ExtendedBits b = x.Bits();
    return Reducible(b) ? X::FromBits(trig::RoundedSin(b)) : NotReducible(x);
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
