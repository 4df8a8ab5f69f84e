#include "RoundedTrig.h"

#include "RoundedTrigTables.h"
#include "UInt128.h"

#include <array>
#include <cstddef>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {
namespace trig {
namespace {

using wide::MulHigh64Short;
using wide::UInt128;

constexpr uint64_t TopBit = 0x8000000000000000ull;
constexpr int Bias = 16383;

// What to compute for x = n pi/2 + r, r = +-R (R >= 0): the cosine or the
// sine of R, and whether the result is negated.
struct Choice
{
    bool Sine;
    bool Negate;
};

// cos x = cos(n pi/2 + r) and sin x; cos is even, sin odd in r.
inline Choice Choose(bool sine, unsigned quadrant, bool rNegative)
{
    if (!sine) {
        switch (quadrant & 3) {
        case 0:
            return {false, false}; // cos r
        case 1:
            return {true, !rNegative}; // -sin r
        case 2:
            return {false, true}; // -cos r
        default:
            return {true, rNegative}; // sin r
        }
    }
    switch (quadrant & 3) {
    case 0:
        return {true, rNegative}; // sin r
    case 1:
        return {false, false}; // cos r
    case 2:
        return {true, !rNegative}; // -sin r
    default:
        return {false, true}; // -cos r
    }
}

struct Rounded
{
    ExtendedBits Bits;
    bool Decided;
};

// ---- The fast path: 128-bit fixed point ----

// |x| = n pi/2 + r, r = +-R, R in [0, pi/4] (and a hair) as Q0.128.
struct Reduction
{
    UInt128 R;
    unsigned Quadrant; // n mod 4 (the lowest two bits)
    bool RNegative;
    bool Valid;
};

#if defined(__GNUC__)
#define SW_TRIG_INLINE inline __attribute__((always_inline))
#else
#define SW_TRIG_INLINE inline
#endif

// For |x| = m 2^(e - 63) < 32 (e <= 4): n = x 2/pi rounded (from 64 bits of
// 2/pi, maybe one off near a tie, which leaves R within the table), and
// r = x - n pi/2 in Q5.123, x exact, pi/2 to nearest: R errs by less than
// 10 units of 2^-123, 320 of 2^-128.
SW_TRIG_INLINE Reduction ReduceSmall(uint64_t m, int e)
{
    unsigned n = 0;
    if (e >= -1) {                                           // below 1/2 n is 0
        const uint64_t q = MulHigh64Short(m, TwoOverPi[19]); // x 2/pi 2^(63 - e), 2 units low
        n = static_cast<unsigned>(((q >> (62 - e)) + 1) >> 1);
    }
    const UInt128 x = UInt128(m, 0) >> (4 - e);
    const UInt128 halfPi = UInt128::FromWords(HalfPiQ123);
    const UInt128 np = UInt128::Product(n, halfPi.Lo()) + UInt128(n * halfPi.Hi(), 0);
    UInt128 r = x - np;
    const bool rNegative = (r.Hi() & TopBit) != 0;
    if (rNegative) {
        r = UInt128() - r;
    }
    return {r << 5, n, rNegative, true};
}

// For |x| = m 2^(e - 63), e in [-32, 62]: x 2/pi = m C 2^(e - 255),
// C = floor(2/pi 2^192), P = m C in 256 bits, its bit 255 - e has the weight
// 1. The 2/pi bits left out, and the lowest word's product taken short, move
// the fraction f by less than 2 units of its last place (2^-128); R = 2f pi/4
// then errs by less than 12 units of 2^-128.
SW_TRIG_INLINE Reduction ReduceLarge(uint64_t m, int e)
{
    const uint64_t p0 = MulHigh64Short(m, TwoOverPi[17]);
    const UInt128 p1 = UInt128::Product(m, TwoOverPi[18]);
    const UInt128 p2 = UInt128::Product(m, TwoOverPi[19]);
    const UInt128 t1 = UInt128(0, p0) + UInt128(0, p1.Lo());
    const UInt128 t2 = UInt128(0, t1.Hi()) + UInt128(0, p1.Hi()) + UInt128(0, p2.Lo());
    const UInt128 high(t2.Hi() + p2.Hi(), t2.Lo());
    const UInt128 low(t1.Lo(), 0);
    const int s = 127 - e; // 65 .. 159: f = the 128 bits below bit s + 128
    unsigned n = 0;
    UInt128 f;
    if (s < 128) {
        n = static_cast<unsigned>((high >> s).Lo());
        f = (high << (128 - s)) + (low >> s);
    } else {
        f = high >> (s - 128);
    }
    // f in [0, 1/2] (Q0.128), the nearer multiple of pi/2.
    bool rNegative = false;
    if (f.Hi() & TopBit) {
        ++n;
        f = UInt128() - f;
        rNegative = true;
    }
    if (f.Hi() == TopBit && f.Lo() == 0) {
        return {{}, 0, false, false}; // exactly halfway at this precision: 2f would not fit
    }
    return {UInt128::MulHigh(f << 1, UInt128::FromWords(PiOver4)), n, rNegative, true};
}

// cos or sin of |x| = m 2^(e - 63), e in [-32, 62], m with its top bit set.
// Inlined into its callers: the result stays in registers.
SW_TRIG_INLINE Rounded FastCosSin(uint64_t m, int e, bool sine)
{
    const Reduction reduced = e <= 4 ? ReduceSmall(m, e) : ReduceLarge(m, e);
    if (!reduced.Valid) {
        return {{}, false};
    }
    const UInt128 R = reduced.R;
    const Choice choice = Choose(sine, reduced.Quadrant, reduced.RNegative);

    // R = a +- d, a = j/256, d = |R - a| <= 2^-9 (one unit less at the end,
    // so that d 2^9 fits).
    const unsigned j = static_cast<unsigned>(((R + (UInt128(0, 1) << 119)) >> 120).Lo());
    const UInt128 a(static_cast<uint64_t>(j) << 56, 0);
    const bool dNegative = R < a;
    UInt128 d = dNegative ? a - R : R - a;
    if (d.Hi() >> 55) {
        d = (UInt128(0, 1) << 119) - UInt128(0, 1);
    }
    // The polynomials in d scaled to [0, 1): Ds = d 2^9 and Zs = d^2 2^18
    // (64 bits), Z = d^2 2^18 also to 128 bits.
    const UInt128 d9 = d << 9;
    const uint64_t Ds = d9.Hi();
    const UInt128 Z = UInt128::Product(Ds, Ds) + (UInt128(0, MulHigh64Short(Ds, d9.Lo())) << 1);
    const uint64_t Zs = Z.Hi();
    const uint64_t Z2 = MulHigh64Short(Zs, Zs);
    // 1 - cos d = d^2/2 - (d^4/4! - d^6/6! + d^8/8!)
    //           = Z 2^-19 - Zs^2 2^-40 (16/4! - Zs 2^-14/6! + Zs^2 2^-32/8!)
    const uint64_t A = CosA0 - MulHigh64Short(Zs, CosA1) + MulHigh64Short(Z2, CosA2);
    const uint64_t TA = MulHigh64Short(Z2, A);
    // d - sin d = d^3/3! - d^5/5! + d^7/7!
    //           = Ds Zs 2^-29 (4/3! - Zs 2^-16 4/5! + Zs^2 2^-34 4/7!)
    const uint64_t DZ = MulHigh64Short(Ds, Zs);
    const uint64_t B = SinB0 - MulHigh64Short(Zs, SinB1) + MulHigh64Short(Z2, SinB2);
    const uint64_t SB = MulHigh64Short(DZ, B);

    // cos(a + d) = cos a - cos a (1 - cos d) - sin a sin d,
    // sin(a + d) = sin a - sin a (1 - cos d) + cos a sin d   (Q1.127),
    // each product of a table value with the two parts of (1 - cos d) and
    // of sin d: the large parts to 128 bits, the tails to 64 bits.
    const UInt128 ca(Nodes[j][1], Nodes[j][0]);
    const UInt128 sa(Nodes[j][3], Nodes[j][2]);
    const UInt128 u = choice.Sine ? sa : ca; // the function of a wanted
    const UInt128 w = choice.Sine ? ca : sa; // the other one
    const UInt128 uCosTail =
        UInt128::MulHigh(u, Z >> 19) - (UInt128(0, MulHigh64Short(u.Hi(), TA)) << 24);
    const UInt128 wSin = UInt128::MulHigh(w, d) - (UInt128(0, MulHigh64Short(w.Hi(), SB)) << 35);
    const bool add = choice.Sine != dNegative; // + w sin d
    const UInt128 v = add ? u - uCosTail + wSin : u - uCosTail - wSin;

    // The error, in units of 2^-127: the 64-bit tails err by less than 19
    // units of 2^-64 each, which weigh 2^35 (w sin d) and 2^24 (u (1 - cos d))
    // here; the terms left out (d^9/9!, d^10/10!) stay below 2^28, the table's
    // half units, R's error and the 128-bit products' few units below 200. All
    // together less than 2^39.3; the margin is 2^40.
    constexpr int marginLog2 = 40;
    const int lz = v.CountLeadingZeros();
    if (lz > 62 - marginLog2) {
        return {{}, false}; // too small a value for this precision
    }
    const UInt128 normal = v << lz;
    uint64_t significand = normal.Hi();
    const uint64_t rest = normal.Lo();
    const uint64_t distance = rest >= TopBit ? rest - TopBit : TopBit - rest;
    if (distance <= (uint64_t(1) << (marginLog2 + lz))) {
        return {{}, false};
    }
    int exponent = Bias - lz;
    if (rest > TopBit && ++significand == 0) {
        significand = TopBit;
        ++exponent;
    }
    return {{significand, static_cast<uint16_t>((choice.Negate ? 0x8000 : 0) | exponent)}, true};
}

// ---- The wide path: 384-bit fixed point ----

constexpr int Words = 6;
using Wide = std::array<uint64_t, Words>; // Q0.384, least significant word first

bool IsZero(const Wide& a)
{
    for (const uint64_t w : a) {
        if (w != 0) {
            return false;
        }
    }
    return true;
}

Wide Add(const Wide& a, const Wide& b)
{
    Wide r{};
    uint64_t carry = 0;
    for (int i = 0; i < Words; ++i) {
        const uint64_t s = a[i] + carry;
        const uint64_t c1 = s < carry ? 1 : 0;
        r[i] = s + b[i];
        carry = c1 + (r[i] < s ? 1 : 0);
    }
    return r;
}

Wide Sub(const Wide& a, const Wide& b)
{
    Wide r{};
    uint64_t borrow = 0;
    for (int i = 0; i < Words; ++i) {
        const uint64_t d = a[i] - b[i];
        const uint64_t b1 = a[i] < b[i] ? 1 : 0;
        r[i] = d - borrow;
        borrow = b1 + (d < borrow ? 1 : 0);
    }
    return r;
}

// The upper half of the 768-bit product (truncated: less than one unit low).
Wide Mul(const Wide& a, const Wide& b)
{
    std::array<uint64_t, 2 * Words> p{};
    for (int i = 0; i < Words; ++i) {
        uint64_t carry = 0;
        for (int k = 0; k < Words; ++k) {
            const UInt128 t =
                UInt128::Product(a[i], b[k]) + UInt128(0, p[i + k]) + UInt128(0, carry);
            p[i + k] = t.Lo();
            carry = t.Hi();
        }
        p[i + Words] = carry;
    }
    Wide r{};
    for (int i = 0; i < Words; ++i) {
        r[i] = p[i + Words];
    }
    return r;
}

// a / q for 0 < q < 2^32 (truncated), in 32-bit digits.
Wide DivSmall(const Wide& a, uint64_t q)
{
    Wide r{};
    uint64_t rem = 0;
    for (int i = Words - 1; i >= 0; --i) {
        const uint64_t hi = (rem << 32) | (a[i] >> 32);
        const uint64_t qh = hi / q;
        rem = hi - qh * q;
        const uint64_t lo = (rem << 32) | (a[i] & 0xFFFFFFFFu);
        const uint64_t ql = lo / q;
        rem = lo - ql * q;
        r[i] = (qh << 32) | ql;
    }
    return r;
}

// 64 bits of a little-endian number from bit `from` up (zeros beyond its end).
template <std::size_t N> uint64_t Window(const std::array<uint64_t, N>& a, int from)
{
    const int word = from >> 6, shift = from & 63;
    const auto at = [&](int i) {
        return i >= 0 && i < static_cast<int>(N) ? a[static_cast<std::size_t>(i)] : uint64_t(0);
    };
    if (shift == 0) {
        return at(word);
    }
    return (at(word) >> shift) | (at(word + 1) << (64 - shift));
}

ExtendedBits WideCosSin(uint64_t m, int e, bool sine)
{
    // x 2/pi = m T 2^(e - 63 - 1280), T = floor(2/pi 2^1280); bit b0 of P = m T
    // has the weight 1.
    std::array<uint64_t, 21> P{};
    uint64_t carry = 0;
    for (int i = 0; i < 20; ++i) {
        const UInt128 t = UInt128::Product(m, TwoOverPi[i]) + UInt128(0, carry);
        P[i] = t.Lo();
        carry = t.Hi();
    }
    P[20] = carry;
    const int b0 = 1280 + 63 - e;
    unsigned n = static_cast<unsigned>(Window(P, b0) & 3);
    Wide f{};
    for (int i = 0; i < Words; ++i) {
        f[i] = Window(P, b0 - 64 * (Words - i));
    }
    bool rNegative = false;
    if (f[Words - 1] & TopBit) {
        ++n;
        f = Sub(Wide{}, f);
        rNegative = true;
    }
    const Choice choice = Choose(sine, n, rNegative);
    const Wide piOver4 = {PiOver4Wide[0], PiOver4Wide[1], PiOver4Wide[2],
                          PiOver4Wide[3], PiOver4Wide[4], PiOver4Wide[5]};
    Wide R{};
    if (f[Words - 1] == TopBit && IsZero(Sub(f, Wide{0, 0, 0, 0, 0, TopBit}))) {
        R = piOver4; // f = 1/2
    } else {
        const Wide twoF = Add(f, f);
        R = Mul(twoF, piOver4);
    }
    const Wide Z = Mul(R, R);
    Wide v{};
    if (choice.Sine) {
        // sin R = R - R^3/3! + R^5/5! - ...
        v = R;
        Wide term = R;
        for (uint64_t k = 1;; ++k) {
            term = DivSmall(Mul(term, Z), (2 * k) * (2 * k + 1));
            if (IsZero(term)) {
                break;
            }
            v = (k & 1) ? Sub(v, term) : Add(v, term);
        }
    } else {
        // 1 - cos R = R^2/2! - R^4/4! + ...
        Wide term = DivSmall(Z, 2);
        Wide tail = term;
        for (uint64_t k = 2;; ++k) {
            term = DivSmall(Mul(term, Z), (2 * k - 1) * (2 * k));
            if (IsZero(term)) {
                break;
            }
            tail = (k & 1) ? Add(tail, term) : Sub(tail, term);
        }
        if (IsZero(tail)) {
            return {TopBit, static_cast<uint16_t>((choice.Negate ? 0x8000 : 0) | Bias)};
        }
        v = Sub(Wide{}, tail); // 1 - tail, below 1
    }
    // The error is a few hundred units of 2^-384: far below the 64 bits after
    // the significand that decide the rounding (v is above 2^-200).
    int top = Words * 64 - 1;
    while (top > 0 && ((v[top >> 6] >> (top & 63)) & 1) == 0) {
        --top;
    }
    if (top < 127) {
        return {0, static_cast<uint16_t>(choice.Negate ? 0x8000 : 0)}; // not reached
    }
    uint64_t significand = Window(v, top - 63);
    const uint64_t rest = Window(v, top - 127);
    int exponent = Bias + top - Words * 64;
    if (rest >= TopBit && ++significand == 0) {
        significand = TopBit;
        ++exponent;
    }
    return {significand, static_cast<uint16_t>((choice.Negate ? 0x8000 : 0) | exponent)};
}

// The cases every path shares: zeros, subnormals and |x| < 2^-32 (cos x
// rounds to 1 and sin x to x there: x^2/2 is below half an ulp of 1, x^3/6
// below half an ulp of x).
bool Tiny(ExtendedBits x)
{
    return (x.SignExponent & 0x7FFF) < Bias - 32;
}

int Exponent(ExtendedBits x)
{
    return (x.SignExponent & 0x7FFF) - Bias;
}

// cos x or sin x: the tiny arguments directly, then the fast path (when
// asked for) and the wide path for what it leaves undecided; sin is odd.
SW_TRIG_INLINE ExtendedBits CosSin(ExtendedBits x, bool sine, bool fast)
{
    if (Tiny(x)) {
        return sine ? x : ExtendedBits{TopBit, Bias};
    }
    const Rounded quick = fast ? FastCosSin(x.Significand, Exponent(x), sine) : Rounded{};
    ExtendedBits r = quick.Decided ? quick.Bits : WideCosSin(x.Significand, Exponent(x), sine);
    if (sine) {
        r.SignExponent = static_cast<uint16_t>(r.SignExponent ^ (x.SignExponent & 0x8000));
    }
    return r;
}

} // namespace

ExtendedBits RoundedCos(ExtendedBits x)
{
    return CosSin(x, false, true);
}

ExtendedBits RoundedSin(ExtendedBits x)
{
    return CosSin(x, true, true);
}

ExtendedBits WideCos(ExtendedBits x)
{
    return CosSin(x, false, false);
}

ExtendedBits WideSin(ExtendedBits x)
{
    return CosSin(x, true, false);
}

} // namespace trig
} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
