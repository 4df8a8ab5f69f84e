// Extended: the program's one number type for the model, the catalogue and
// the drawing's pixel products. It is the 80-bit extended format (sign,
// 15-bit exponent, 64-bit significand with explicit integer bit), rounding to
// nearest with ties to even, with exactly the operations the program uses:
// + - * /, Sqrt, comparisons, conversions from and to integers and double,
// and construction from an exact bit pattern.
//
// Two back ends give the same bits for every operation:
//   hardware  the x87 unit through long double (x86 with GCC or Clang, also
//             MinGW); the default there
//   software  the format in standard C++ (SoftExtended.h); the only one on
//             every other processor and compiler, and chosen on x86 by the
//             CMake option STERNWIPPE_SOFT_EXTENDED
#pragma once

#include "numeric/Backend.h"

#include "SoftExtended.h"

#include <bit>
#include <concepts>
#include <cstdint>

#if !SW_SOFT_EXTENDED
static_assert(sizeof(long double) == 16 && __LDBL_MANT_DIG__ == 64,
              "the hardware back end needs the x87 80-bit long double");
#endif

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

// The 80 bits of an extended value.
struct ExtendedBits
{
    uint64_t Significand = 0;
    uint16_t SignExponent = 0; // sign in bit 15, biased exponent (bias 16383) in bits 0 .. 14
    friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

class Extended
{
public:
    constexpr Extended() = default; // +0

    // Integers convert exactly (a 64-bit significand holds every int64).
    template <std::integral I> constexpr Extended(I v)
    {
#if SW_SOFT_EXTENDED
        if constexpr (std::is_signed_v<I>) {
            b_ = soft::FromInt64(static_cast<int64_t>(v));
        } else {
            b_ = soft::FromUint64(static_cast<uint64_t>(v));
        }
#else
        v_ = static_cast<long double>(v);
#endif
    }

    // A double converts exactly; explicit, so that a double literal never
    // stands in for an extended constant by accident (0.3 is not 0.3_x).
    constexpr explicit Extended(double d)
    {
#if SW_SOFT_EXTENDED
        b_ = soft::FromDouble(d);
#else
        v_ = static_cast<long double>(d);
#endif
    }

    static constexpr Extended FromBits(uint16_t signExponent, uint64_t significand)
    {
        Extended x;
#if SW_SOFT_EXTENDED
        x.b_ = {significand, signExponent};
#else
        x.v_ = std::bit_cast<long double>(Layout{significand, signExponent, {0, 0, 0}});
#endif
        return x;
    }
    static constexpr Extended FromBits(ExtendedBits b)
    {
        return FromBits(b.SignExponent, b.Significand);
    }

    constexpr ExtendedBits Bits() const
    {
#if SW_SOFT_EXTENDED
        return {b_.Sig, b_.SignExp};
#else
        const Layout l = std::bit_cast<Layout>(v_);
        return {l.Significand, l.SignExponent};
#endif
    }

    // Rounded to nearest, ties to even; subnormal and infinite doubles as
    // the value requires.
    constexpr double ToDouble() const
    {
#if SW_SOFT_EXTENDED
        return soft::ToDouble(b_);
#else
        return static_cast<double>(v_);
#endif
    }

    // Truncated towards zero. NaN and values outside the integer type give
    // its most negative value (the x87 unit's "integer indefinite").
    int64_t ToInt64() const;
    int32_t ToInt32() const;

    // Rounded to the nearest integer, ties to even: NaN and values beyond the
    // 32-bit range saturate as the readouts and pixels need it (NaN and
    // values below give INT32_MIN, values above INT32_MAX).
    int32_t RoundToInt32() const;

#if SW_SOFT_EXTENDED
#define SW_EXTENDED_BINARY(op, fn)                                                                 \
    friend SW_SOFT_INLINE constexpr Extended operator op(Extended a, Extended b)                   \
    {                                                                                              \
        Extended r;                                                                                \
        r.b_ = soft::fn(a.b_, b.b_);                                                               \
        return r;                                                                                  \
    }
#else
#define SW_EXTENDED_BINARY(op, fn)                                                                 \
    friend constexpr Extended operator op(Extended a, Extended b)                                  \
    {                                                                                              \
        Extended r;                                                                                \
        r.v_ = a.v_ op b.v_;                                                                       \
        return r;                                                                                  \
    }
#endif
    SW_EXTENDED_BINARY(+, Add)
    SW_EXTENDED_BINARY(-, Sub)
    SW_EXTENDED_BINARY(*, Mul)
    SW_EXTENDED_BINARY(/, Div)
#undef SW_EXTENDED_BINARY

    constexpr Extended& operator+=(Extended o)
    {
        return *this = *this + o;
    }
    constexpr Extended& operator-=(Extended o)
    {
        return *this = *this - o;
    }
    constexpr Extended& operator*=(Extended o)
    {
        return *this = *this * o;
    }
    constexpr Extended& operator/=(Extended o)
    {
        return *this = *this / o;
    }

    // Flips the sign bit (also of zeros and NaNs), as the x87 unit's fchs.
    friend constexpr Extended operator-(Extended a)
    {
#if SW_SOFT_EXTENDED
        a.b_ = soft::Negate(a.b_);
#else
        a.v_ = -a.v_;
#endif
        return a;
    }

    friend constexpr Extended Sqrt(Extended a)
    {
#if SW_SOFT_EXTENDED
        a.b_ = soft::Sqrt(a.b_);
#else
        a.v_ = __builtin_sqrtl(a.v_);
#endif
        return a;
    }

    // IEEE comparisons: a NaN compares unequal to everything, -0 == +0.
#if SW_SOFT_EXTENDED
    friend constexpr bool operator==(Extended a, Extended b)
    {
        return soft::Compare(a.b_, b.b_) == soft::Order::Equal;
    }
    friend constexpr bool operator<(Extended a, Extended b)
    {
        return soft::Compare(a.b_, b.b_) == soft::Order::Less;
    }
    friend constexpr bool operator>(Extended a, Extended b)
    {
        return soft::Compare(a.b_, b.b_) == soft::Order::Greater;
    }
    friend constexpr bool operator<=(Extended a, Extended b)
    {
        const soft::Order o = soft::Compare(a.b_, b.b_);
        return o == soft::Order::Less || o == soft::Order::Equal;
    }
    friend constexpr bool operator>=(Extended a, Extended b)
    {
        const soft::Order o = soft::Compare(a.b_, b.b_);
        return o == soft::Order::Greater || o == soft::Order::Equal;
    }
#else
    friend constexpr bool operator==(Extended a, Extended b)
    {
        return a.v_ == b.v_;
    }
    friend constexpr bool operator<(Extended a, Extended b)
    {
        return a.v_ < b.v_;
    }
    friend constexpr bool operator>(Extended a, Extended b)
    {
        return a.v_ > b.v_;
    }
    friend constexpr bool operator<=(Extended a, Extended b)
    {
        return a.v_ <= b.v_;
    }
    friend constexpr bool operator>=(Extended a, Extended b)
    {
        return a.v_ >= b.v_;
    }
#endif
    friend constexpr bool operator!=(Extended a, Extended b)
    {
        return !(a == b);
    }

#if !SW_SOFT_EXTENDED
    // The hardware value, for code that talks to the x87 unit directly.
    constexpr long double Native() const
    {
        return v_;
    }
    static constexpr Extended FromNative(long double v)
    {
        Extended x;
        x.v_ = v;
        return x;
    }
#endif

private:
#if SW_SOFT_EXTENDED
    soft::Bits b_{};
#else
    struct Layout
    {
        uint64_t Significand;
        uint16_t SignExponent;
        uint16_t Padding[3];
    };
    long double v_ = 0;
#endif
};

// Classification and sign, from the bits (the same on both back ends).
constexpr bool SignBit(Extended x)
{
    return (x.Bits().SignExponent & 0x8000) != 0;
}
constexpr bool IsNaN(Extended x)
{
    return x != x;
}
constexpr bool IsInf(Extended x)
{
    const ExtendedBits b = x.Bits();
    return (b.SignExponent & 0x7FFF) == 0x7FFF && b.Significand == 0x8000000000000000ull;
}
constexpr bool IsFinite(Extended x)
{
    return (x.Bits().SignExponent & 0x7FFF) != 0x7FFF;
}
// Clears the sign bit (also of zeros and NaNs), as the x87 unit's fabs.
constexpr Extended Abs(Extended x)
{
#if SW_SOFT_EXTENDED
    const ExtendedBits b = x.Bits();
    return Extended::FromBits(static_cast<uint16_t>(b.SignExponent & 0x7FFF), b.Significand);
#else
    // In the register (fabs clears the sign bit, as above), without a round
    // trip through memory or a test of the sign (fxam).
    return Extended::FromNative(__builtin_fabsl(x.Native()));
#endif
}

inline int64_t Extended::ToInt64() const
{
#if SW_SOFT_EXTENDED
    return soft::ToInteger(b_, false, INT64_MIN, INT64_MAX, INT64_MIN);
#else
    long long r;
    __asm__("fisttpll %0" : "=m"(r) : "t"(v_) : "st");
    return r;
#endif
}

inline int32_t Extended::ToInt32() const
{
#if SW_SOFT_EXTENDED
    return static_cast<int32_t>(soft::ToInteger(b_, false, INT32_MIN, INT32_MAX, INT32_MIN));
#else
    int r;
    __asm__("fisttpl %0" : "=m"(r) : "t"(v_) : "st");
    return r;
#endif
}

inline int32_t Extended::RoundToInt32() const
{
#if SW_SOFT_EXTENDED
    return soft::RoundToInt32(b_);
#else
    if (!(v_ < 2147483647.5L)) {
        return v_ != v_ ? INT32_MIN : INT32_MAX; // beyond the range, or NaN
    }
    if (!(v_ > -2147483648.5L)) {
        return INT32_MIN;
    }
    // The x87 unit's rounding in the default mode: to nearest, ties to even.
    long long r;
    __asm__("fistpll %0" : "=m"(r) : "t"(v_) : "st");
    return static_cast<int32_t>(r);
#endif
}

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
