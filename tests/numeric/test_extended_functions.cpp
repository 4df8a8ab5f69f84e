// cos, sin, exp and log on named cases, with the expected bits written out:
// special values, exact cases and correctly rounded values, the same on every
// back end. (Their accuracy over a million arguments is checked against
// MPFR in test_extended_math.)
#include "numeric/ExtendedMath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Every bit of Cos, Sin, Exp and Log over many arguments, folded into one
// hash and compared with the recorded value: a change of any result's bits
// (a faster formulation that rounds one step differently) shows here on
// every back end. The arguments: the model's range of angles, every
// magnitude up to 2^30, values near the multiples of pi/2, and for Exp and
// Log their ranges of use and beyond.
uint64_t SplitMix(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct BitsCase
{
    const char* Name;
    Extended (*Function)(Extended);
    // The argument's biased exponent from a random number and its index.
    uint16_t (*Exponent)(uint64_t r, int i);
    uint64_t Recorded;
};

class FunctionBits : public testing::TestWithParam<BitsCase>
{
};

TEST_P(FunctionBits, SameAsRecorded)
{
    const BitsCase& c = GetParam();
    uint64_t state = 4711;
    uint64_t hash = 0xcbf29ce484222325ull;
    for (int i = 0; i < 300000; ++i) {
        const uint64_t r = SplitMix(state);
        Extended x = Extended::FromBits(c.Exponent(r, i), One | SplitMix(state));
        if (i % 3 == 2 && c.Function != sw::Exp && c.Function != sw::Log) {
            // Near k pi/2: the nearest extended value of a multiple, moved by a few ulp.
            const Extended near = Extended(static_cast<int64_t>(r % 4096)) * HalfPi;
            const ExtendedBits b = near.Bits();
            x = Extended::FromBits(b.SignExponent, b.Significand + (r >> 60) - 8);
        }
        if (r & 0x8000) {
            x = -x;
        }
        const ExtendedBits y = c.Function(x).Bits();
        hash = (hash ^ y.Significand) * 0x100000001b3ull;
        hash = (hash ^ y.SignExponent) * 0x100000001b3ull;
    }
    EXPECT_EQ(hash, c.Recorded) << std::hex << hash;
}

uint16_t AngleExponent(uint64_t r, int i)
{
    // 2^-40 .. 2^30, most of them the model's angles below 32.
    return static_cast<uint16_t>(i % 2 == 0 ? 0x3FFF - 3 + (r >> 16) % 8
                                            : 0x3FFF - 40 + (r >> 16) % 71);
}
uint16_t ExpExponent(uint64_t r, int)
{
    return static_cast<uint16_t>(0x3FFF - 20 + (r >> 16) % 34); // |x| < 2^14
}
uint16_t LogExponent(uint64_t r, int)
{
    return static_cast<uint16_t>(1 + (r >> 16) % 0x7FFE); // every normal magnitude
}

INSTANTIATE_TEST_SUITE_P(
    Functions, FunctionBits,
    testing::Values(BitsCase{"Cos", sw::Cos, AngleExponent, 3573982676895656818ull},
                    BitsCase{"Sin", sw::Sin, AngleExponent, 5119004657845289415ull},
                    BitsCase{"Exp", sw::Exp, ExpExponent, 17460253339786420061ull},
                    BitsCase{"Log", sw::Log, LogExponent, 10670915860133853194ull}),
    [](const testing::TestParamInfo<BitsCase>& info) { return std::string(info.param.Name); });

// CosInPlace over an array gives each value the bits Cos gives it: the
// special values beside reducible ones (a NaN, an infinity or a value
// beyond the reduction between two that go through the integer code),
// signs, zeros, subnormals and the tiny arguments, then many random angles,
// over the whole array and value by value.
TEST(CosInPlace, SameBitsAsCosValueByValue)
{
    std::vector<Extended> arguments = {
        Extended(0),
        -Extended(0),
        NaN,
        Extended::FromBits(0x7FFF, One | 1), // signalling NaN
        -NaN,
        Inf,
        -Inf,
        Extended::FromBits(0x403E, One),                   // 2^63: beyond the reduction
        Extended::FromBits(0x403D, 0xFFFFFFFFFFFFFFFFull), // the largest below it
        Extended::FromBits(0, 1),                          // the smallest subnormal
        Extended::FromBits(0x3FFF - 33, One | 12345),      // tiny: cos rounds to 1
        HalfPi,
        -HalfPi,
        Extended(3),
        Extended::FromBits(0x4003, 0x96CBE3F9990E91A8ull), // about 6 pi
    };
    uint64_t state = 99;
    for (int i = 0; i < 2000; ++i) {
        const uint64_t r = SplitMix(state);
        const Extended x = Extended::FromBits(AngleExponent(r, i), One | SplitMix(state));
        arguments.push_back(r & 0x8000 ? -x : x);
    }
    std::vector<Extended> expected;
    for (const Extended x : arguments) {
        expected.push_back(sw::Cos(x));
    }

    std::vector<Extended> whole = arguments;
    sw::CosInPlace(whole.data(), static_cast<int32_t>(whole.size()));
    std::vector<Extended> single = arguments;
    for (Extended& x : single) {
        sw::CosInPlace(&x, 1);
    }
    sw::CosInPlace(single.data(), 0); // nothing to do
    for (size_t i = 0; i < arguments.size(); ++i) {
        EXPECT_EQ(whole[i].Bits(), expected[i].Bits()) << "argument " << i;
        EXPECT_EQ(single[i].Bits(), expected[i].Bits()) << "argument " << i;
    }
}

} // namespace
