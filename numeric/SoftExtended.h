// The software back end of the extended number type: the 80-bit x87
// extended format in standard C++ (sign, 15-bit biased exponent, 64-bit
// significand with explicit integer bit), rounding to nearest, ties to even.
//
//   value = (-1)^sign * Sig * 2^(Exp - 16383 - 63)   normal: 1 <= Exp <= 32766, top bit set
//   Exp = 0: zero (Sig = 0) or subnormal, value = Sig * 2^(1 - 16383 - 63)
//   Exp = 32767: infinity (Sig = 2^63) or NaN (top bit and a further bit set)
//
// Every operation gives the bits that the x87 unit gives with 64-bit
// precision control and round-to-nearest: subnormal results, overflow to
// infinity, signed zeros, the x87 rules for NaN operands (a quiet NaN wins
// over a signalling one, of two the larger significand, signalling NaNs come
// back quiet) and the default NaN (negative, significand 0xC000...) for
// invalid operations and for the encodings the x87 unit does not support
// (unnormals, pseudo-NaNs, pseudo-infinities). Everything is constexpr, so
// constants are formed at compile time by exactly these operations.
#pragma once

#include "Wide128.h"

#include <bit>
#include <cstdint>

// The common case of every operation (normal operands) is inlined into the
// caller; the rest (zeros, subnormals, infinities, NaNs, unsupported
// encodings) stays out of line, so that the inlined code stays small.
#if defined(_MSC_VER) && !defined(__clang__)
#define SW_SOFT_INLINE __forceinline
#define SW_SOFT_OUT_OF_LINE __declspec(noinline)
#else
#define SW_SOFT_INLINE inline __attribute__((always_inline))
#define SW_SOFT_OUT_OF_LINE __attribute__((noinline))
#endif

namespace sw::soft {

inline namespace SW_WIDE_VARIANT {

struct Bits
{
    uint64_t Sig = 0;
    uint16_t SignExp = 0; // sign in bit 15, biased exponent in bits 0 .. 14
};

inline constexpr int32_t Bias = 16383;
inline constexpr int32_t MaxExp = 0x7FFF;
inline constexpr uint64_t TopBit = 0x8000000000000000ull;
inline constexpr uint64_t QuietBit = 0x4000000000000000ull;
inline constexpr Bits DefaultNaN{0xC000000000000000ull, 0xFFFF};

// std::bit_cast where the standard library has it; the compiler's builtin
// (GCC, Clang) where it does not (emscripten's libc++ of Debian 12).
template <typename To, typename From> constexpr To BitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

constexpr Bits Pack(bool sign, int32_t exp, uint64_t sig)
{
    return {sig, static_cast<uint16_t>((sign ? 0x8000 : 0) | exp)};
}
constexpr bool SignOf(Bits a)
{
    return (a.SignExp & 0x8000) != 0;
}
constexpr int32_t ExpOf(Bits a)
{
    return a.SignExp & 0x7FFF;
}
constexpr Bits Infinity(bool sign)
{
    return Pack(sign, MaxExp, TopBit);
}
constexpr Bits Zero(bool sign)
{
    return Pack(sign, 0, 0);
}

enum class Class
{
    Zero,
    Finite,
    Infinity,
    NaN,
    Unsupported
};

constexpr Class Classify(Bits a)
{
    const int32_t e = ExpOf(a);
    if (e == MaxExp) {
        if (!(a.Sig & TopBit)) {
            return Class::Unsupported; // pseudo-infinity or pseudo-NaN
        }
        return (a.Sig << 1) == 0 ? Class::Infinity : Class::NaN;
    }
    if (e == 0) {
        return a.Sig == 0 ? Class::Zero : Class::Finite; // subnormal or pseudo-subnormal
    }
    return (a.Sig & TopBit) ? Class::Finite : Class::Unsupported; // unnormal
}

// A finite non-zero value with its significand's top bit set; the exponent
// of a subnormal goes below 1.
struct Unpacked
{
    bool Sign;
    int32_t Exp;
    uint64_t Sig;
};

constexpr Unpacked Normalise(Bits a)
{
    int32_t e = ExpOf(a);
    uint64_t s = a.Sig;
    if (e == 0) {
        const int shift = std::countl_zero(s);
        s <<= shift;
        e = 1 - shift;
    }
    return {SignOf(a), e, s};
}

constexpr Bits Quieted(Bits a)
{
    return {a.Sig | QuietBit, a.SignExp};
}

// The x87 result of an operation with at least one NaN operand and no
// unsupported one.
constexpr Bits PropagateNaN(Bits a, Bits b)
{
    const bool aNaN = Classify(a) == Class::NaN, bNaN = Classify(b) == Class::NaN;
    if (aNaN && bNaN) {
        const bool aQuiet = (a.Sig & QuietBit) != 0, bQuiet = (b.Sig & QuietBit) != 0;
        if (aQuiet != bQuiet) {
            return aQuiet ? a : b;
        }
        if (a.Sig != b.Sig) {
            return Quieted(a.Sig > b.Sig ? a : b);
        }
        return Quieted(SignOf(a) ? b : a); // equal significands: the positive one
    }
    return Quieted(aNaN ? a : b);
}

constexpr bool IsNaNOrUnsupported(Class c) { return c == Class::NaN || c == Class::Unsupported; }

// The result of a two-operand operation with a NaN or an unsupported operand:
// the default NaN for an unsupported encoding, else the x87 NaN rules.
constexpr Bits NaNResult(Bits a, Bits b, Class ca, Class cb)
{
    if (ca == Class::Unsupported || cb == Class::Unsupported) {
        return DefaultNaN;
    }
    return PropagateNaN(a, b);
}

// Shifts the 128-bit hi:lo right by n, or-ing every bit shifted out into the
// lowest bit (so that rounding still sees it).
constexpr void ShiftRightJam(uint64_t& hi, uint64_t& lo, int32_t n)
{
    if (n <= 0) {
        return;
    }
    if (n < 64) {
        const bool lost = (lo << (64 - n)) != 0;
        lo = (hi << (64 - n)) | (lo >> n) | (lost ? 1 : 0);
        hi >>= n;
    } else if (n == 64) {
        lo = hi | (lo != 0 ? 1 : 0);
        hi = 0;
    } else if (n < 128) {
        const bool lost = (hi << (128 - n)) != 0 || lo != 0;
        lo = (hi >> (n - 64)) | (lost ? 1 : 0);
        hi = 0;
    } else {
        lo = (hi | lo) != 0 ? 1 : 0;
        hi = 0;
    }
}

// 1 when sig0 + sig1 / 2^64 rounds up to sig0 + 1 (to nearest, ties to
// even): sig1 above one half, or exactly one half with sig0 odd. No branch:
// the rounding bits are data and would be mispredicted half the time.
SW_SOFT_INLINE constexpr uint64_t RoundsUp(uint64_t sig0, uint64_t sig1)
{
    return (sig1 >> 63) & (static_cast<uint64_t>((sig1 << 1) != 0) | (sig0 & 1));
}

// Rounds sig0 + sig1 / 2^64 (sig0 normalised, exp the biased exponent, which
// may lie outside 1 .. 32766) to the format: subnormal below, infinity above.
SW_SOFT_OUT_OF_LINE constexpr Bits RoundPackSubnormal(bool sign, int32_t exp, uint64_t sig0,
                                                      uint64_t sig1)
{
    ShiftRightJam(sig0, sig1, 1 - exp);
    sig0 += RoundsUp(sig0, sig1); // cannot carry out: sig0 < 2^63 after a shift of 1 or more
    return Pack(sign, (sig0 & TopBit) ? 1 : 0, sig0);
}

SW_SOFT_INLINE constexpr Bits RoundPack(bool sign, int32_t exp, uint64_t sig0, uint64_t sig1)
{
    if (exp <= 0) [[unlikely]] {
        return RoundPackSubnormal(sign, exp, sig0, sig1);
    }
    // All ones rounded up: 2^64, the significand 2^63 one binade higher.
    const uint64_t rounded = sig0 + RoundsUp(sig0, sig1);
    const uint64_t carry = rounded == 0 ? 1 : 0;
    sig0 = rounded | (carry << 63);
    exp += static_cast<int32_t>(carry);
    if (exp >= MaxExp) [[unlikely]] {
        return Infinity(sign);
    }
    return Pack(sign, exp, sig0);
}

// Both operands normal (exponent field 1 .. 32766, integer bit set): the
// common case, which skips classification and normalisation.
SW_SOFT_INLINE constexpr bool BothNormal(Bits a, Bits b)
{
    const uint32_t ea = static_cast<uint32_t>(ExpOf(a)) - 1,
                   eb = static_cast<uint32_t>(ExpOf(b)) - 1;
    constexpr uint32_t span = MaxExp - 1;
    return ((ea < span) & (eb < span) & ((a.Sig & b.Sig) >> 63)) != 0;
}

// --- addition and subtraction ------------------------------------------------

constexpr Bits AddFinite(Unpacked a, Unpacked b)
{
    // |a| >= |b| from here on.
    if (a.Exp < b.Exp || (a.Exp == b.Exp && a.Sig < b.Sig)) {
        const Unpacked t = a;
        a = b;
        b = t;
    }
    uint64_t bHi = b.Sig, bLo = 0;
    ShiftRightJam(bHi, bLo, a.Exp - b.Exp);
    if (a.Sign == b.Sign) {
        uint64_t lo = bLo;
        uint64_t hi = a.Sig + bHi;
        int32_t exp = a.Exp;
        if (hi < a.Sig) { // carry out of the top bit
            ShiftRightJam(hi, lo, 1);
            hi |= TopBit;
            ++exp;
        }
        return RoundPack(a.Sign, exp, hi, lo);
    }
    if (a.Exp == b.Exp && a.Sig == b.Sig) {
        return Zero(false); // x - x is +0 when rounding to nearest
    }
    uint64_t lo = 0 - bLo;
    uint64_t hi = a.Sig - bHi - (bLo != 0 ? 1 : 0);
    int32_t exp = a.Exp;
    const int shift = hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
    if (shift >= 64) {
        hi = lo << (shift - 64);
        lo = 0;
    } else if (shift > 0) {
        hi = (hi << shift) | (lo >> (64 - shift));
        lo <<= shift;
    }
    exp -= shift;
    return RoundPack(a.Sign, exp, hi, lo);
}

// a + b for two normal operands: the same steps as AddFinite with the
// significands' top bits known to be set.
SW_SOFT_INLINE constexpr Bits AddNormal(Bits a, Bits b)
{
    int32_t ea = ExpOf(a), eb = ExpOf(b);
    uint64_t sa = a.Sig, sb = b.Sig;
    bool sign = SignOf(a);
    const bool subtract = ((a.SignExp ^ b.SignExp) & 0x8000) != 0;
    // |a| >= |b| from here on; the result has the sign of the larger.
    if (ea < eb || (ea == eb && sa < sb)) {
        const int32_t te = ea;
        ea = eb;
        eb = te;
        const uint64_t ts = sa;
        sa = sb;
        sb = ts;
        sign = SignOf(b);
    }
    // b's significand aligned to a's: hi:lo = sb * 2^(64 - d), the bits
    // beyond 128 or-ed into the lowest bit.
    const int32_t d = ea - eb;
    uint64_t hi = 0, lo = 1;
    if (d < 64) {
        hi = sb >> d;
        lo = (sb << (63 - d)) << 1;
    } else if (d < 128) {
        lo = (sb >> (d - 64)) | static_cast<uint64_t>(((sb << (127 - d)) << 1) != 0);
    }
    if (!subtract) {
        uint64_t sum = sa + hi;
        // A carry out of the top bit: one place to the right, jammed.
        const uint64_t carry = sum < sa ? 1 : 0;
        lo = (lo >> carry) | (lo & carry) | ((sum & carry) << 63);
        sum = (sum >> carry) | (carry << 63);
        return RoundPack(sign, ea + static_cast<int32_t>(carry), sum, lo);
    }
    if (d == 0 && sa == sb) {
        return Zero(false); // x - x is +0 when rounding to nearest
    }
    uint64_t dlo = 0 - lo;
    uint64_t dhi = sa - hi - (lo != 0 ? 1 : 0);
    const int shift = dhi != 0 ? std::countl_zero(dhi) : 64 + std::countl_zero(dlo);
    if (shift >= 64) {
        dhi = dlo << (shift - 64);
        dlo = 0;
    } else {
        dhi = (dhi << shift) | ((dlo >> 1) >> (63 - shift));
        dlo <<= shift;
    }
    return RoundPack(sign, ea - shift, dhi, dlo);
}

SW_SOFT_OUT_OF_LINE constexpr Bits AddSpecial(Bits a, Bits b)
{
    const Class ca = Classify(a), cb = Classify(b);
    // A normal value plus a zero is that value (the model adds omega = 0).
    if (cb == Class::Zero && ExpOf(a) != 0 && ca == Class::Finite) {
        return a;
    }
    if (ca == Class::Zero && ExpOf(b) != 0 && cb == Class::Finite) {
        return b;
    }
    if (IsNaNOrUnsupported(ca) || IsNaNOrUnsupported(cb)) {
        return NaNResult(a, b, ca, cb);
    }
    if (ca == Class::Infinity || cb == Class::Infinity) {
        if (ca == Class::Infinity && cb == Class::Infinity && SignOf(a) != SignOf(b)) {
            return DefaultNaN;
        }
        return ca == Class::Infinity ? a : b;
    }
    if (ca == Class::Zero && cb == Class::Zero) {
        return Zero(SignOf(a) && SignOf(b));
    }
    if (cb == Class::Zero) {
        const Unpacked u = Normalise(a);
        return RoundPack(u.Sign, u.Exp, u.Sig, 0);
    }
    if (ca == Class::Zero) {
        const Unpacked u = Normalise(b);
        return RoundPack(u.Sign, u.Exp, u.Sig, 0);
    }
    return AddFinite(Normalise(a), Normalise(b));
}

SW_SOFT_INLINE constexpr Bits Add(Bits a, Bits b)
{
    if (BothNormal(a, b)) [[likely]] {
        return AddNormal(a, b);
    }
    return AddSpecial(a, b);
}

constexpr Bits Negate(Bits a)
{
    return {a.Sig, static_cast<uint16_t>(a.SignExp ^ 0x8000)};
}

SW_SOFT_INLINE constexpr Bits Sub(Bits a, Bits b)
{
    if (BothNormal(a, b)) [[likely]] {
        return AddNormal(a, Negate(b));
    }
    // A NaN keeps its sign through a subtraction.
    return AddSpecial(a, Classify(b) == Class::NaN ? b : Negate(b));
}

// --- multiplication, division, square root ---------------------------------

SW_SOFT_OUT_OF_LINE constexpr Bits MulSpecial(Bits a, Bits b)
{
    const bool sign = SignOf(a) != SignOf(b);
    const Class ca = Classify(a), cb = Classify(b);
    if (IsNaNOrUnsupported(ca) || IsNaNOrUnsupported(cb)) {
        return NaNResult(a, b, ca, cb);
    }
    if (ca == Class::Infinity || cb == Class::Infinity) {
        if (ca == Class::Zero || cb == Class::Zero) {
            return DefaultNaN;
        }
        return Infinity(sign);
    }
    if (ca == Class::Zero || cb == Class::Zero) {
        return Zero(sign);
    }
    const Unpacked ua = Normalise(a), ub = Normalise(b);
    const wide::U128 p = wide::Mul64(ua.Sig, ub.Sig);
    int32_t exp = ua.Exp + ub.Exp - Bias + 1;
    uint64_t hi = p.Hi, lo = p.Lo;
    if (!(hi & TopBit)) {
        hi = (hi << 1) | (lo >> 63);
        lo <<= 1;
        --exp;
    }
    return RoundPack(sign, exp, hi, lo);
}

SW_SOFT_INLINE constexpr Bits Mul(Bits a, Bits b)
{
    if (BothNormal(a, b)) [[likely]] {
        // The product of two significands in [2^63, 2^64) lies in [2^126,
        // 2^128): one place to the left when its top bit is clear.
        const wide::U128 p = wide::Mul64(a.Sig, b.Sig);
        const uint64_t top = p.Hi >> 63, left = 1 - top;
        const uint64_t hi = (p.Hi << left) | ((p.Lo >> 63) & left);
        const uint64_t lo = p.Lo << left;
        return RoundPack(SignOf(a) != SignOf(b),
                         ExpOf(a) + ExpOf(b) - Bias + static_cast<int32_t>(top), hi, lo);
    }
    return MulSpecial(a, b);
}

constexpr Bits Div(Bits a, Bits b)
{
    const bool sign = SignOf(a) != SignOf(b);
    if (!BothNormal(a, b)) [[unlikely]] {
        const Class ca = Classify(a), cb = Classify(b);
        if (IsNaNOrUnsupported(ca) || IsNaNOrUnsupported(cb)) {
            return NaNResult(a, b, ca, cb);
        }
        if (ca == Class::Infinity) {
            return cb == Class::Infinity ? DefaultNaN : Infinity(sign);
        }
        if (cb == Class::Infinity) {
            return Zero(sign);
        }
        if (cb == Class::Zero) {
            return ca == Class::Zero ? DefaultNaN : Infinity(sign);
        }
        if (ca == Class::Zero) {
            return Zero(sign);
        }
    }
    const Unpacked ua = Normalise(a), ub = Normalise(b);
    int32_t exp = ua.Exp - ub.Exp + Bias;
    uint64_t hi = ua.Sig, lo = 0;
    if (ua.Sig >= ub.Sig) { // quotient in [1, 2): one bit of the dividend less
        lo = hi << 63;
        hi >>= 1;
    } else {
        --exp;
    }
    uint64_t r = 0;
    const uint64_t q = wide::Div128(hi, lo, ub.Sig, r);
    // The rest of the quotient, r / d, against one half.
    const uint64_t rest = r == 0            ? 0
                          : r > ub.Sig - r  ? 0xC000000000000000ull
                          : r == ub.Sig - r ? TopBit
                                            : 0x4000000000000000ull;
    return RoundPack(sign, exp, q, rest);
}

constexpr Bits Sqrt(Bits a)
{
    const Class ca = Classify(a);
    if (ca == Class::Unsupported) {
        return DefaultNaN;
    }
    if (ca == Class::NaN) {
        return Quieted(a);
    }
    if (ca == Class::Zero) {
        return a;
    }
    if (SignOf(a)) {
        return DefaultNaN;
    }
    if (ca == Class::Infinity) {
        return a;
    }
    const Unpacked u = Normalise(a);
    // value = Sig * 2^(E - 63), E = Exp - Bias. N = Sig * 2^k with E - 63 - k
    // even, N in [2^126, 2^128); its integer root S has 64 bits.
    const int32_t e = u.Exp - Bias;
    const int k = (e & 1) ? 64 : 63;
    uint64_t nHi = k == 64 ? u.Sig : u.Sig >> 1;
    uint64_t nLo = k == 64 ? 0 : u.Sig << 63;
    // Digit-by-digit square root, one bit per step.
    uint64_t root = 0;
    uint64_t remHi = 0, remLo = 0; // remainder, at most 65 bits
    for (int i = 0; i < 64; ++i) {
        // Bring down the next two bits of N.
        remHi = (remHi << 2) | (remLo >> 62);
        remLo = (remLo << 2) | (nHi >> 62);
        nHi = (nHi << 2) | (nLo >> 62);
        nLo <<= 2;
        // Trial: (4 * root + 1) against the remainder.
        const uint64_t tHi = root >> 62;
        const uint64_t tLo = (root << 2) | 1;
        root <<= 1;
        if (remHi > tHi || (remHi == tHi && remLo >= tLo)) {
            const uint64_t borrow = remLo < tLo ? 1 : 0;
            remLo -= tLo;
            remHi = remHi - tHi - borrow;
            root |= 1;
        }
    }
    // The rest of the root is above one half exactly when the remainder
    // exceeds the root; it is never exactly one half.
    const bool above = remHi != 0 || remLo > root;
    const uint64_t rest = (remHi == 0 && remLo == 0) ? 0
                          : above                    ? 0xC000000000000000ull
                                                     : 0x4000000000000000ull;
    const int32_t exp = (e + 63 - k) / 2 + Bias;
    return RoundPack(false, exp, root, rest);
}

// --- comparison ------------------------------------------------------------

enum class Order
{
    Less,
    Equal,
    Greater,
    Unordered
};

SW_SOFT_OUT_OF_LINE constexpr Order CompareSpecial(Bits a, Bits b)
{
    const Class ca = Classify(a), cb = Classify(b);
    if (ca == Class::NaN || cb == Class::NaN || ca == Class::Unsupported ||
        cb == Class::Unsupported) {
        return Order::Unordered;
    }
    if (ca == Class::Zero && cb == Class::Zero) {
        return Order::Equal;
    }
    // Map to a signed key that orders like the values.
    auto key = [](Bits x, Class c, uint64_t& sig) -> int64_t {
        if (c == Class::Zero) {
            sig = 0;
            return 0;
        }
        int32_t e = MaxExp + 64; // infinity above every finite value
        sig = 0;
        if (c == Class::Finite) {
            const Unpacked u = Normalise(x);
            e = u.Exp + 64; // subnormal exponents reach down to 1 - 63
            sig = u.Sig;
        }
        return e;
    };
    uint64_t sa = 0, sb = 0;
    const int64_t ea = key(a, ca, sa), eb = key(b, cb, sb);
    const bool na = ca != Class::Zero && SignOf(a), nb = cb != Class::Zero && SignOf(b);
    if (na != nb) {
        return na ? Order::Less : Order::Greater;
    }
    Order magnitude = Order::Equal;
    if (ca == Class::Zero || cb == Class::Zero) {
        magnitude = ca == Class::Zero ? Order::Less : Order::Greater;
    } else if (ea != eb) {
        magnitude = ea < eb ? Order::Less : Order::Greater;
    } else if (sa != sb) {
        magnitude = sa < sb ? Order::Less : Order::Greater;
    }
    if (na && magnitude != Order::Equal) {
        return magnitude == Order::Less ? Order::Greater : Order::Less;
    }
    return magnitude;
}

SW_SOFT_INLINE constexpr Order Compare(Bits a, Bits b)
{
    if (BothNormal(a, b)) [[likely]] {
        // No zeros among normals: the signs decide, else the magnitudes
        // (exponent, then significand), reversed for negative values.
        const bool na = SignOf(a);
        if (na != SignOf(b)) {
            return na ? Order::Less : Order::Greater;
        }
        if (a.SignExp == b.SignExp && a.Sig == b.Sig) {
            return Order::Equal;
        }
        const bool smaller = a.SignExp < b.SignExp || (a.SignExp == b.SignExp && a.Sig < b.Sig);
        return smaller != na ? Order::Less : Order::Greater;
    }
    return CompareSpecial(a, b);
}

// --- conversions -----------------------------------------------------------

constexpr Bits FromInt64(int64_t v)
{
    if (v == 0) {
        return Zero(false);
    }
    const bool sign = v < 0;
    uint64_t m = sign ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    const int shift = std::countl_zero(m);
    return Pack(sign, Bias + 63 - shift, m << shift);
}

constexpr Bits FromUint64(uint64_t m)
{
    if (m == 0) {
        return Zero(false);
    }
    const int shift = std::countl_zero(m);
    return Pack(false, Bias + 63 - shift, m << shift);
}

constexpr Bits FromDouble(double d)
{
    const uint64_t u = BitCast<uint64_t>(d);
    const bool sign = (u >> 63) != 0;
    const int32_t e = static_cast<int32_t>((u >> 52) & 0x7FF);
    const uint64_t f = u & 0xFFFFFFFFFFFFFull;
    if (e == 0x7FF) {
        if (f == 0) {
            return Infinity(sign);
        }
        return Pack(sign, MaxExp,
                    TopBit | QuietBit | (f << 11)); // a signalling NaN comes back quiet
    }
    if (e == 0) {
        if (f == 0) {
            return Zero(sign);
        }
        const int shift = std::countl_zero(f);
        return Pack(sign, Bias - 1023 + 1 - (shift - 11), f << shift);
    }
    return Pack(sign, e - 1023 + Bias, TopBit | (f << 11));
}

constexpr double ToDouble(Bits a)
{
    const Class c = Classify(a);
    const bool sign = SignOf(a);
    const uint64_t s = sign ? TopBit : 0;
    switch (c) {
    case Class::Unsupported:
        return BitCast<double>(0xFFF8000000000000ull);
    case Class::NaN:
        return BitCast<double>(s | 0x7FF8000000000000ull | ((a.Sig << 1) >> 12));
    case Class::Infinity:
        return BitCast<double>(s | 0x7FF0000000000000ull);
    case Class::Zero:
        return BitCast<double>(s);
    case Class::Finite:
        break;
    }
    const Unpacked u = Normalise(a);
    int32_t e = u.Exp - Bias + 1023; // biased double exponent of a normal result
    uint64_t hi = u.Sig, lo = 0;
    if (e <= 0) { // subnormal double: fewer significand bits
        ShiftRightJam(hi, lo, 1 - e);
        e = 0;
    }
    // Keep 53 bits of hi (the top one is the integer bit, or 0 for subnormal).
    const uint64_t rest = hi & 0x7FF;
    uint64_t m = hi >> 11;
    const bool sticky = lo != 0;
    if (rest > 0x400 || (rest == 0x400 && (sticky || (m & 1)))) {
        ++m;
        if (m == (1ull << 53)) { // carried into a new binade
            m >>= 1;
            ++e;
        }
    }
    if (e == 0 && (m >> 52)) {
        e = 1; // rounded up from subnormal to the smallest normal
    }
    if (e >= 0x7FF) {
        return BitCast<double>(s | 0x7FF0000000000000ull);
    }
    return BitCast<double>(s | (static_cast<uint64_t>(e) << 52) | (m & 0xFFFFFFFFFFFFFull));
}

// To an integer, rounding to nearest even (`nearest`) or towards zero; values
// outside [lo, hi] and NaN give `indefinite`.
constexpr int64_t ToInteger(Bits a, bool nearest, int64_t lo, int64_t hi, int64_t indefinite)
{
    const Class c = Classify(a);
    if (c == Class::Zero) {
        return 0;
    }
    if (c != Class::Finite) {
        return indefinite;
    }
    const Unpacked u = Normalise(a);
    const int32_t e = u.Exp - Bias; // value = Sig * 2^(e - 63)
    if (e > 63) {
        return indefinite;
    }
    uint64_t m = 0;    // the integer part
    uint64_t rest = 0; // the fraction, as a 64-bit binary fraction (only compared with one half)
    if (e < 0) {
        // Below one: the fraction is the value itself for e = -1, and below
        // one half (but not zero) for smaller exponents.
        rest = e == -1 ? u.Sig : 1;
    } else {
        m = e == 63 ? u.Sig : u.Sig >> (63 - e);
        rest = e == 63 ? 0 : u.Sig << (e + 1);
    }
    if (nearest && (rest > TopBit || (rest == TopBit && (m & 1)))) {
        ++m;
        if (m == 0) {
            return indefinite;
        }
    }
    // Range check on the magnitude, then the sign.
    if (u.Sign) {
        if (m > static_cast<uint64_t>(0) - static_cast<uint64_t>(lo)) {
            return indefinite;
        }
        return static_cast<int64_t>(0 - m);
    }
    if (m > static_cast<uint64_t>(hi)) {
        return indefinite;
    }
    return static_cast<int64_t>(m);
}

// To the nearest 32-bit integer, ties to even, as the program's Round:
// values at or beyond the halfway points of the range ends saturate, NaN
// gives INT32_MIN. Normal values below 2^30 in magnitude (every pixel
// coordinate) take an inlined path: the integer part and the fraction from
// one shift each, the same integer as the general path.
SW_SOFT_INLINE constexpr int32_t RoundToInt32(Bits a)
{
    const int32_t e = static_cast<int32_t>(a.SignExp & 0x7FFF) - Bias; // value = Sig * 2^(e - 63)
    if (e < 30 && (a.Sig & TopBit) != 0 && (a.SignExp & 0x7FFF) != 0) [[likely]] {
        uint32_t m = 0;
        if (e >= 0) {
            m = static_cast<uint32_t>(a.Sig >> (63 - e));
            const uint64_t rest = a.Sig << (e + 1); // the fraction as a 64-bit binary fraction
            m += rest > TopBit || (rest == TopBit && (m & 1) != 0);
        } else if (e == -1) {
            m = a.Sig > TopBit; // one half rounds to the even 0
        }
        return (a.SignExp & 0x8000) != 0 ? -static_cast<int32_t>(m) : static_cast<int32_t>(m);
    }
    const Order hi = Compare(a, FromDouble(2147483647.5));
    if (hi != Order::Less) {
        return hi == Order::Unordered ? INT32_MIN : INT32_MAX;
    }
    if (Compare(a, FromDouble(-2147483648.5)) != Order::Greater) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(ToInteger(a, true, INT32_MIN, INT32_MAX, INT32_MIN));
}

} // namespace SW_WIDE_VARIANT
} // namespace sw::soft
