// The number type's operations and conversions on named cases, with the
// expected 80 bits written out, so that every back end on every processor
// is held to the same results.
#include "numeric/Extended.h"
#include "numeric/PrecisionControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using sw::Extended;
using sw::ExtendedBits;

// A significand with just the explicit integer bit set. The exponent field gives it its value:
// 0x3FFF makes it 1.0, 0x3FFF - n makes it 2^-n, and 0x7FFF makes it infinity.
constexpr uint64_t One = 0x8000000000000000ull;
// The negative quiet NaN that the x87 unit delivers for invalid operations. Tests compare its
// bits, because a NaN never equals itself.
const Extended NaN = Extended::FromBits(0xFFFF, 0xC000000000000000ull);
const Extended Inf = Extended::FromBits(0x7FFF, One);

// One input with the results of both conversions, which also differ out of range: for 1e30
// rounding clamps to INT32_MAX, while truncation gives INT32_MIN.
struct RoundCase
{
    const char* Name;
    Extended Value;
    int32_t Rounded;
    int32_t Truncated;
};

class RoundToInt32 : public testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundToInt32, TiesToEvenAndSaturates)
{
    EXPECT_EQ(GetParam().Value.RoundToInt32(), GetParam().Rounded);
    EXPECT_EQ(GetParam().Value.ToInt32(), GetParam().Truncated);
}

// JustAboveHalf adds 2^-64, one unit in the last place of 0.5, so it is the next value above the
// tie. Around the top, 2147483647.25 rounds to INT32_MAX by itself, whereas 2147483647.5 ties to
// the even 2^31, which does not fit and is clamped; truncation of both still fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToInt32,
    testing::Values(RoundCase{"HalfToEvenZero", Extended(0.5), 0, 0},
                    RoundCase{"OneAndAHalfToTwo", Extended(1.5), 2, 1},
                    RoundCase{"TwoAndAHalfToTwo", Extended(2.5), 2, 2},
                    RoundCase{"MinusTwoAndAHalf", Extended(-2.5), -2, -2},
                    RoundCase{"JustAboveHalf", Extended(0.5) + Extended::FromBits(0x3FFF - 64, One),
                              1, 0},
                    RoundCase{"LargestBelowTheTop", Extended(2147483647.25), INT32_MAX, INT32_MAX},
                    RoundCase{"TopHalfSaturates", Extended(2147483647.5), INT32_MAX, INT32_MAX},
                    RoundCase{"FarAboveSaturates", Extended(1e30), INT32_MAX, INT32_MIN},
                    RoundCase{"BottomHalf", Extended(-2147483648.5), INT32_MIN, INT32_MIN},
                    RoundCase{"FarBelow", Extended(-1e30), INT32_MIN, INT32_MIN},
                    RoundCase{"NaNIsTheMinimum", NaN, INT32_MIN, INT32_MIN},
                    RoundCase{"InfinitySaturates", Inf, INT32_MAX, INT32_MIN},
                    RoundCase{"NegativeZero", -Extended(), 0, 0}),
    [](const testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.Name); });

TEST(Extended, ConvertsIntegersAndDoublesExactly)
{
    // -2^63 is a single bit, so the exponent field is 0x3FFF + 63 = 0x403E, and the sign bit makes
    // it 0xC03E.
    EXPECT_EQ(Extended(INT64_MIN).Bits(), (ExtendedBits{One, 0xC03E}));
    // 2^63 - 1 has 63 one bits. Normalizing shifts them up by one, which leaves a zero at the
    // bottom and lowers the exponent field to 0x403D.
    EXPECT_EQ(Extended(INT64_MAX).Bits(), (ExtendedBits{0xFFFFFFFFFFFFFFFEull, 0x403D}));
    EXPECT_EQ(Extended(UINT64_MAX).Bits(), (ExtendedBits{0xFFFFFFFFFFFFFFFFull, 0x403E}));
    EXPECT_EQ(Extended(INT64_MIN).ToInt64(), INT64_MIN);
    // The argument is already rounded to 53 bits, so the low 11 bits of the significand are zero;
    // widening does not bring back the decimal 0.1.
    EXPECT_EQ(Extended(0.1).Bits(), (ExtendedBits{0xCCCCCCCCCCCCD000ull, 0x3FFB}));
    // The smallest subnormal double is a normal extended value.
    EXPECT_EQ(Extended(std::numeric_limits<double>::denorm_min()).Bits(),
              (ExtendedBits{One, 0x3BCD}));
    EXPECT_EQ(Extended(std::numeric_limits<double>::denorm_min()).ToDouble(),
              std::numeric_limits<double>::denorm_min());
}

TEST(Extended, RoundsToDoubleToNearestEven)
{
    // 1 + 2^-53 is half-way between 1 and the next double: even is 1.
    EXPECT_EQ((Extended(1) + Extended::FromBits(0x3FFF - 53, One)).ToDouble(), 1.0);
    // 1 + 3 * 2^-53 is half-way with an odd neighbour below: rounds up.
    EXPECT_EQ((Extended(1) + Extended::FromBits(0x3FFF - 52, 0xC000000000000000ull)).ToDouble(),
              1.0 + 2 * std::numeric_limits<double>::epsilon());
    EXPECT_EQ(Extended::FromBits(0x7FFE, One).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Extended::FromBits(0x3FFF - 1080, One).ToDouble(), 0.0);
}

TEST(Extended, SignedZerosInfinitiesAndNaN)
{
    EXPECT_TRUE(sw::SignBit(-Extended()));
    // Equality ignores the sign of zero, which is why the checks around this one ask for SignBit.
    EXPECT_EQ(-Extended(), Extended());
    EXPECT_FALSE(sw::SignBit(Extended(3) - Extended(3)));
    EXPECT_TRUE(sw::SignBit(-Extended() + -Extended()));
    EXPECT_EQ((Inf - Inf).Bits(), NaN.Bits());
    EXPECT_EQ((Extended() * Inf).Bits(), NaN.Bits());
    EXPECT_EQ(Sqrt(Extended(-1)).Bits(), NaN.Bits());
    EXPECT_TRUE(sw::SignBit(Sqrt(-Extended())));
    EXPECT_EQ((Extended(1) / Extended()).Bits(), Inf.Bits());
    EXPECT_TRUE(sw::IsNaN(NaN));
    EXPECT_FALSE(NaN == NaN);
    // A NaN is unordered: all four relations must be false, so none may be written as the negation
    // of another.
    EXPECT_FALSE(NaN < Extended(1) || NaN > Extended(1) || NaN <= NaN || NaN >= NaN);
    EXPECT_TRUE(sw::IsInf(Inf) && !sw::IsFinite(Inf) && sw::IsFinite(Extended(1)));
    EXPECT_EQ(sw::Abs(Extended(-2)), Extended(2));
    // Abs clears the sign bit and nothing else: of zeros, infinities and NaNs too.
    EXPECT_EQ(sw::Abs(-Extended()).Bits(), Extended().Bits());
    EXPECT_EQ(sw::Abs(-Inf).Bits(), Inf.Bits());
    EXPECT_EQ(sw::Abs(NaN).Bits(), (ExtendedBits{NaN.Bits().Significand, 0x7FFF}));
    EXPECT_EQ(sw::Abs(Extended::FromBits(0x8000, 5)).Bits(), (ExtendedBits{5, 0x0000}));
}

TEST(Extended, SubnormalResults)
{
    // The smallest normal value, 2^-16382. Exponent field 0 has the same scale as field 1, so
    // halving it only shifts the significand right by one.
    const Extended smallestNormal = Extended::FromBits(0x0001, One);
    const Extended half = smallestNormal / Extended(2);
    EXPECT_EQ(half.Bits(), (ExtendedBits{0x4000000000000000ull, 0x0000}));
    EXPECT_EQ((half * Extended(2)).Bits(), smallestNormal.Bits());
    const Extended smallest = Extended::FromBits(0x0000, 1);
    // Here the significand counts units of the smallest subnormal: 1 / 2 is 0.5 units and goes to
    // 0, and below 1 * 1.5 is 1.5 units and goes to 2.
    EXPECT_EQ((smallest / Extended(2)).Bits(), (ExtendedBits{0, 0}));   // tie to even: zero
    EXPECT_EQ((smallest * Extended(1.5)).Bits(), (ExtendedBits{2, 0})); // tie to even: two
}

TEST(Extended, SquareRootIsCorrectlyRounded)
{
    EXPECT_EQ(Sqrt(Extended(2)).Bits(), (ExtendedBits{0xB504F333F9DE6484ull, 0x3FFF}));
    EXPECT_EQ(Sqrt(Extended(4)), Extended(2));
    // 2^-16445 has an odd exponent, so the root is sqrt(2) * 2^-8223: the same significand as for
    // 2, with the field 16383 - 8223 = 0x1FE0.
    EXPECT_EQ(Sqrt(Extended::FromBits(0x0000, 1)).Bits(),
              (ExtendedBits{0xB504F333F9DE6484ull, 0x1FE0}));
}

// On the x87 unit the control word decides the precision: with 53 bits
// selected, 1/3 would come out as the double 1/3. The scope selects 64 bits
// and hands the caller's setting back.
TEST(ExtendedPrecisionScope, SelectsSixtyFourBitsAndRestores)
{
#if SW_SOFT_EXTENDED
    GTEST_SKIP() << "the software back end has no control word";
#else
    uint16_t original = 0;
    __asm__ volatile("fnstcw %0" : "=m"(original));
    // Bits 8 and 9 of the control word select the precision. Both are cleared and then bit 9 is
    // set, which means 53 bits; the other settings stay as they were.
    const uint16_t doublePrecision = static_cast<uint16_t>((original & ~0x0300u) | 0x0200u);
    // Volatile keeps the compiler from folding the quotient, which would bypass the control word
    // loaded below.
    volatile int three = 3; // divided at run time
    __asm__ volatile("fldcw %0" : : "m"(doublePrecision));
    const Extended unguarded = Extended(1) / Extended(static_cast<int>(three));
    Extended guarded;
    {
        const sw::ExtendedPrecisionScope scope;
        guarded = Extended(1) / Extended(static_cast<int>(three));
    }
    uint16_t after = 0;
    // Read after the scope has ended and before the original word is loaded again, so it shows
    // what the scope left behind. The reload comes before the checks so that they and later tests
    // run in the original precision.
    __asm__ volatile("fnstcw %0" : "=m"(after));
    __asm__ volatile("fldcw %0" : : "m"(original));
    EXPECT_EQ(after, doublePrecision);
    EXPECT_EQ(unguarded.ToDouble(), 1.0 / 3.0); // the fault the scope prevents
    // A quotient rounded to 53 bits leaves the lowest 64 - 53 = 11 bits of the significand zero.
    EXPECT_EQ(unguarded.Bits().Significand & 0x7FF, 0u);
    EXPECT_EQ(guarded.Bits(), (ExtendedBits{0xAAAAAAAAAAAAAAABull, 0x3FFD}));
#endif
}

} // namespace
