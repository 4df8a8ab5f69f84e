// UInt128: an unsigned 128-bit integer for fixed-point arithmetic, with the
// few operations the correctly rounded cosine needs. It is the compiler's
// `unsigned __int128` where there is one, and otherwise two 64-bit halves
// (MSVC, and STERNWIPPE_NO_INT128, which forces the halves as WebAssembly
// computes faster with them); both give the same results.
#pragma once

#include "Wide128.h"

#include <bit>
#include <cstdint>

namespace sw::wide {
inline namespace SW_WIDE_VARIANT {

class UInt128
{
public:
    constexpr UInt128() = default;
    constexpr UInt128(uint64_t hi, uint64_t lo)
#if SW_WIDE_INT128
        : v_((static_cast<Uint128>(hi) << 64) | lo)
#else
        : hi_(hi), lo_(lo)
#endif
    {
    }
    static constexpr UInt128 FromWords(const uint64_t (&w)[2])
    {
        return {w[1], w[0]};
    }

#if SW_WIDE_INT128
    constexpr uint64_t Hi() const
    {
        return static_cast<uint64_t>(v_ >> 64);
    }
    constexpr uint64_t Lo() const
    {
        return static_cast<uint64_t>(v_);
    }

    friend constexpr UInt128 operator+(UInt128 a, UInt128 b)
    {
        return Make(a.v_ + b.v_);
    }
    friend constexpr UInt128 operator-(UInt128 a, UInt128 b)
    {
        return Make(a.v_ - b.v_);
    }
    friend constexpr UInt128 operator<<(UInt128 a, int n)
    {
        return Make(a.v_ << n);
    }
    friend constexpr UInt128 operator>>(UInt128 a, int n)
    {
        return Make(a.v_ >> n);
    }
    friend constexpr bool operator<(UInt128 a, UInt128 b)
    {
        return a.v_ < b.v_;
    }
    friend constexpr bool operator==(UInt128 a, UInt128 b)
    {
        return a.v_ == b.v_;
    }
    // The full product of two 64-bit numbers.
    static constexpr UInt128 Product(uint64_t a, uint64_t b)
    {
        return Make(static_cast<Uint128>(a) * b);
    }
#else
    constexpr uint64_t Hi() const
    {
        return hi_;
    }
    constexpr uint64_t Lo() const
    {
        return lo_;
    }

    friend constexpr UInt128 operator+(UInt128 a, UInt128 b)
    {
        const uint64_t lo = a.lo_ + b.lo_;
        return {a.hi_ + b.hi_ + (lo < a.lo_ ? 1u : 0u), lo};
    }
    friend constexpr UInt128 operator-(UInt128 a, UInt128 b)
    {
        return {a.hi_ - b.hi_ - (a.lo_ < b.lo_ ? 1u : 0u), a.lo_ - b.lo_};
    }
    // Shifts by 0 .. 127 places.
    friend constexpr UInt128 operator<<(UInt128 a, int n)
    {
        if (n == 0) {
            return a;
        }
        if (n >= 64) {
            return {a.lo_ << (n - 64), 0};
        }
        return {(a.hi_ << n) | (a.lo_ >> (64 - n)), a.lo_ << n};
    }
    friend constexpr UInt128 operator>>(UInt128 a, int n)
    {
        if (n == 0) {
            return a;
        }
        if (n >= 64) {
            return {0, a.hi_ >> (n - 64)};
        }
        return {a.hi_ >> n, (a.lo_ >> n) | (a.hi_ << (64 - n))};
    }
    friend constexpr bool operator<(UInt128 a, UInt128 b)
    {
        return a.hi_ < b.hi_ || (a.hi_ == b.hi_ && a.lo_ < b.lo_);
    }
    friend constexpr bool operator==(UInt128 a, UInt128 b) = default;
    static constexpr UInt128 Product(uint64_t a, uint64_t b)
    {
        const U128 p = Mul64(a, b);
        return {p.Hi, p.Lo};
    }
#endif

    // Leading zero bits, 128 for zero.
    constexpr int CountLeadingZeros() const
    {
        return Hi() != 0 ? std::countl_zero(Hi()) : 64 + std::countl_zero(Lo());
    }

    // The upper 128 bits of the 256-bit product a * b, at most 6 below the
    // exact value: the low halves' product is left out, and so are the
    // carries of the cross products' low halves (and with 64-bit halves the
    // cross products' own low parts, see MulHigh64Short).
    static constexpr UInt128 MulHigh(UInt128 a, UInt128 b);

private:
#if SW_WIDE_INT128
    static constexpr UInt128 Make(Uint128 v)
    {
        UInt128 r;
        r.v_ = v;
        return r;
    }
    Uint128 v_ = 0;
#else
    uint64_t hi_ = 0;
    uint64_t lo_ = 0;
#endif
};

// The upper 64 bits of a * b, at most 2 below the exact value: with 32-bit
// halves the product of the low halves and the carries of the cross
// products are left out (three multiplications instead of four); with a
// 128-bit product it is exact.
constexpr uint64_t MulHigh64Short(uint64_t a, uint64_t b)
{
#if SW_WIDE_INT128
    return static_cast<uint64_t>((static_cast<Uint128>(a) * b) >> 64);
#else
    const uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    return a1 * b1 + ((a1 * b0) >> 32) + ((a0 * b1) >> 32);
#endif
}

constexpr UInt128 UInt128::MulHigh(UInt128 a, UInt128 b)
{
    return Product(a.Hi(), b.Hi()) + UInt128(0, MulHigh64Short(a.Hi(), b.Lo())) +
           UInt128(0, MulHigh64Short(a.Lo(), b.Hi()));
}

} // namespace SW_WIDE_VARIANT
} // namespace sw::wide
