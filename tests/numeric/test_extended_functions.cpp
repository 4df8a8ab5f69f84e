// cos, sin, exp and log on named cases, with the expected bits written out:
// special values, exact cases and correctly rounded values, the same on every
// back end. (Their accuracy over a million arguments is checked against
// MPFR in test_extended_math.)
#include "numeric/CosineCache.h"
#include "numeric/ExtendedMath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sw::Extended;
using sw::ExtendedBits;

constexpr uint64_t One = 0x8000000000000000ull;
const Extended NaN = Extended::FromBits(0xFFFF, 0xC000000000000000ull);
const Extended Inf = Extended::FromBits(0x7FFF, One);
const Extended HalfPi = Extended::FromBits(0x3FFF, 0xC90FDAA22168C235ull);

struct FunctionCase
{
    const char* Name;
    Extended (*Function)(Extended);
    Extended Argument;
    ExtendedBits Expected;
};

class FunctionValue : public testing::TestWithParam<FunctionCase>
{
};

TEST_P(FunctionValue, ExpectedBits)
{
    const FunctionCase& c = GetParam();
    EXPECT_EQ(c.Function(c.Argument).Bits(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FunctionValue,
    testing::Values(
        FunctionCase{"CosZero", sw::Cos, Extended(0), {One, 0x3FFF}},
        FunctionCase{"SinNegativeZero", sw::Sin, -Extended(0), {0, 0x8000}},
        // cos of the extended value nearest pi/2 is the tiny remainder
        // pi/2 - HalfPi = -2.5082788...e-20 (MPFR: -0x7.6733ae8fe47c65d8p-68).
        FunctionCase{"CosNearestHalfPi", sw::Cos, HalfPi, {0xECE675D1FC8F8CBBull, 0xBFBD}},
        FunctionCase{"SinNearestHalfPi", sw::Sin, HalfPi, {One, 0x3FFF}},
        FunctionCase{
            "SinNinetyDegrees", sw::Sin, Extended(90) * HalfPi / Extended(90), {One, 0x3FFF}},
        FunctionCase{"CosOfInfinityIsNaN", sw::Cos, Inf, {0xC000000000000000ull, 0xFFFF}},
        FunctionCase{"CosBeyondTheReduction",
                     sw::Cos,
                     Extended::FromBits(0x403E, One),
                     {0xC000000000000000ull, 0xFFFF}},
        FunctionCase{"ExpZero", sw::Exp, Extended(0), {One, 0x3FFF}},
        FunctionCase{"ExpOne", sw::Exp, Extended(1), {0xADF85458A2BB4A9Bull, 0x4000}},
        FunctionCase{"ExpOverflow", sw::Exp, Extended(12000), {One, 0x7FFF}},
        FunctionCase{"ExpUnderflow", sw::Exp, Extended(-12000), {0, 0}},
        FunctionCase{"ExpMinusInfinity", sw::Exp, -Inf, {0, 0}},
        FunctionCase{"LogOne", sw::Log, Extended(1), {0, 0}},
        FunctionCase{"LogTwo", sw::Log, Extended(2), {0xB17217F7D1CF79ACull, 0x3FFE}},
        FunctionCase{"LogZero", sw::Log, Extended(0), {One, 0xFFFF}},
        FunctionCase{"LogNegative", sw::Log, Extended(-1), {0xC000000000000000ull, 0xFFFF}},
        FunctionCase{"LogInfinity", sw::Log, Inf, {One, 0x7FFF}},
        FunctionCase{"LogSmallestSubnormal",
                     sw::Log,
                     Extended::FromBits(0, 1),
                     {0xB21B38B6AA03736Cull, 0xC00C}},
        FunctionCase{"LogNaN", sw::Log, NaN, {0xC000000000000000ull, 0xFFFF}}),
    [](const testing::TestParamInfo<FunctionCase>& info) { return std::string(info.param.Name); });

TEST(ScaleB, ExactPowersOfTwoAcrossTheRange)
{
    EXPECT_EQ(sw::ScaleB(Extended(3), 10), Extended(3072));
    EXPECT_EQ(sw::ScaleB(Extended(1), 16383).Bits(), (ExtendedBits{One, 0x7FFE}));
    EXPECT_EQ(sw::ScaleB(Extended(1), -16445).Bits(), (ExtendedBits{1, 0}));
    EXPECT_EQ(sw::ScaleB(sw::ScaleB(Extended(1), -16400), 16400), Extended(1));
    EXPECT_EQ(sw::ScaleB(Extended(1), 16384).Bits(), (ExtendedBits{One, 0x7FFF}));
}

// The cache gives Cos's bits on every call: on its first call (whatever the
// argument), on a repeated argument, and after an argument that differs in
// the last bit, the sign of a zero or a NaN's payload.
TEST(CosineCache, SameBitsAsCosOnEveryCall)
{
    const Extended x = Extended(7) / Extended(3);
    const Extended next = Extended::FromBits(x.Bits().SignExponent, x.Bits().Significand + 1);
    const Extended arguments[] = {Extended(0), Extended(0),  -Extended(0), x,   x,   next, x,
                                  NaN,         NaN,          -NaN,         Inf, HalfPi};
    sw::CosineCache cos;
    for (const Extended a : arguments) {
        const ExtendedBits b = a.Bits();
        EXPECT_EQ(cos(a).Bits(), sw::Cos(a).Bits())
            << std::hex << b.SignExponent << ":" << b.Significand;
    }
}

} // namespace
