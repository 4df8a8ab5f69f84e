// cos, sin, exp and log of the extended type against MPFR's correctly
// rounded results at 64 bits, a million arguments each over the ranges the
// model uses: every result within 1 ulp. The largest distance seen is
// printed, so the figures can be quoted.
#include "numeric/ExtendedMath.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

namespace {

using sw::Extended;

constexpr int Arguments = 1000000;

// MPFR value from the 80 bits, and back (64-bit precision, normal range).
void ToMpfr(mpfr_t out, Extended x)
{
    const sw::ExtendedBits b = x.Bits();
    const int field = b.SignExponent & 0x7FFF;
    mpfr_set_uj_2exp(out, b.Significand, (field == 0 ? 1 : field) - 16383 - 63, MPFR_RNDN);
    if (b.SignExponent & 0x8000) {
        mpfr_neg(out, out, MPFR_RNDN);
    }
}

Extended FromMpfr(const mpfr_t v)
{
    if (mpfr_zero_p(v)) {
        return Extended::FromBits(mpfr_signbit(v) ? 0x8000 : 0, 0);
    }
    mpfr_t m;
    mpfr_init2(m, 64);
    mpfr_abs(m, v, MPFR_RNDN);
    const long e = mpfr_get_exp(m); // v = 0.1xxx * 2^e
    mpfr_mul_2si(m, m, 64 - e, MPFR_RNDN);
    const uint64_t sig = mpfr_get_uj(m, MPFR_RNDN);
    mpfr_clear(m);
    const int field = static_cast<int>(e - 1 + 16383);
    return Extended::FromBits(static_cast<uint16_t>((mpfr_signbit(v) ? 0x8000 : 0) | field), sig);
}

// Position of a finite value on the line of all extended values, so that
// neighbours differ by one: field * 2^63 + the fraction bits (subnormals
// below the smallest normal).
__extension__ typedef __int128 Position;

Position Ordinal(Extended x)
{
    const sw::ExtendedBits b = x.Bits();
    const int field = b.SignExponent & 0x7FFF;
    const Position magnitude =
        field == 0 ? Position(b.Significand)
                   : (Position(field) << 63) + Position(b.Significand & 0x7FFFFFFFFFFFFFFFull);
    return (b.SignExponent & 0x8000) ? -magnitude : magnitude;
}

struct FunctionCase
{
    const char* Name;
    Extended (*Ours)(Extended);
    int (*Reference)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    // Draws argument i (the ranges of the function's use).
    Extended (*Argument)(std::mt19937_64&, int);
};

double Uniform(std::mt19937_64& rng, double lo, double hi)
{
    return lo + (hi - lo) * std::uniform_real_distribution<double>(0, 1)(rng);
}

// A random extended value with all 64 significand bits random, near v.
Extended Fill(std::mt19937_64& rng, double v)
{
    const Extended x(v);
    const sw::ExtendedBits b = x.Bits();
    if (b.Significand == 0) {
        return x;
    }
    return Extended::FromBits(b.SignExponent, b.Significand ^ (rng() & 0x7FF));
}

Extended TrigArgument(std::mt19937_64& rng, int i)
{
    switch (i % 5) {
    case 0: // the curve synthesis: true anomalies and angles up to a few turns
        return Fill(rng, Uniform(rng, -2, 130));
    case 1: // every magnitude up to 2^20
        return Fill(rng, std::ldexp(Uniform(rng, 1, 2), static_cast<int>(rng() % 61) - 40) *
                             ((rng() & 1) ? -1 : 1));
    case 2: { // close to the zeros of cos and sin
        const int64_t k = static_cast<int64_t>(rng() % (1 << 20));
        const Extended halfPi = Extended::FromBits(0x3FFF, 0xC90FDAA22168C235ull);
        return Extended(k) * halfPi +
               Extended(std::ldexp(Uniform(rng, -1, 1), -static_cast<int>(rng() % 40)));
    }
    case 3:
        return Fill(rng, Uniform(rng, -1048576, 1048576));
    default: // the inclinations
        return Fill(rng, Uniform(rng, 0, 1.5707963267948966));
    }
}

Extended ExpArgument(std::mt19937_64& rng, int i)
{
    switch (i % 4) {
    case 0:
    case 1: // a third of the logarithm of the semi-major axis formula, 1e15 .. 1e45
        return Fill(rng, Uniform(rng, 11.5, 34.6));
    case 2:
        return Fill(rng, Uniform(rng, -40, 40));
    default: // the whole normal range
        return Fill(rng, Uniform(rng, -11350, 11350));
    }
}

Extended LogArgument(std::mt19937_64& rng, int i)
{
    switch (i % 4) {
    case 0:
    case 1: // (m + M) G T^2 / 4 pi^2 over the slider and catalogue ranges
        return Fill(rng, std::pow(10.0, Uniform(rng, 15, 45)));
    case 2: // near 1
        return Fill(rng, 1 + std::ldexp(Uniform(rng, -1, 1), -static_cast<int>(rng() % 50)));
    default: { // every positive normal, and subnormals
        const auto field = static_cast<uint16_t>(rng() % 64 == 0 ? 0 : 1 + rng() % 0x7FFE);
        const uint64_t top = field == 0 ? 0 : 0x8000000000000000ull;
        return Extended::FromBits(field, top | (rng() >> 1));
    }
    }
}

class FunctionAccuracy : public testing::TestWithParam<FunctionCase>
{
};

TEST_P(FunctionAccuracy, WithinOneUlpOfTheCorrectlyRoundedResult)
{
    const FunctionCase& c = GetParam();
    std::mt19937_64 rng(20261217);
    mpfr_t x, r;
    mpfr_init2(x, 64);
    mpfr_init2(r, 64);
    int64_t worst = 0;
    int exact = 0;
    for (int i = 0; i < Arguments; ++i) {
        const Extended a = c.Argument(rng, i);
        ToMpfr(x, a);
        const int t = c.Reference(r, x, MPFR_RNDN);
        mpfr_subnormalize(r, t, MPFR_RNDN);
        const Extended ours = c.Ours(a);
        const Extended reference = FromMpfr(r);
        const Position d = Ordinal(ours) - Ordinal(reference);
        const int64_t distance =
            d < 0 ? (d < -1000000 ? 1000000 : int64_t(-d)) : (d > 1000000 ? 1000000 : int64_t(d));
        exact += distance == 0;
        if (distance > worst) {
            worst = distance;
            if (distance > 1) {
                char text[64];
                mpfr_snprintf(text, sizeof text, "%.25Re", x);
                ADD_FAILURE() << c.Name << "(" << text << ") is " << distance << " ulp off";
            }
        }
    }
    std::printf("%s: largest distance %lld ulp, %.4f %% correctly rounded\n", c.Name,
                static_cast<long long>(worst), 100.0 * exact / Arguments);
    RecordProperty("largest_ulp", std::to_string(worst));
    mpfr_clear(x);
    mpfr_clear(r);
}

INSTANTIATE_TEST_SUITE_P(Functions, FunctionAccuracy,
                         testing::Values(FunctionCase{"Cos", sw::Cos, mpfr_cos, TrigArgument},
                                         FunctionCase{"Sin", sw::Sin, mpfr_sin, TrigArgument},
                                         FunctionCase{"Exp", sw::Exp, mpfr_exp, ExpArgument},
                                         FunctionCase{"Log", sw::Log, mpfr_log, LogArgument}),
                         [](const testing::TestParamInfo<FunctionCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace

int main(int argc, char** argv)
{
    // The extended range, with subnormals, as MPFR's exponent range.
    mpfr_set_emin(-16445 + 1);
    mpfr_set_emax(16384);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
