// cos, sin, exp and log of the extended type against MPFR's correctly
// rounded results at 64 bits, a million arguments each over the ranges the
// model uses: cos and sin correctly rounded for every argument, exp and log
// within 1 ulp. The largest distance seen is printed, so the figures can be
// quoted. Also the wide path of cos and sin on its own, and the constants of
// their tables computed anew.
#include "numeric/ExtendedMath.h"
#include "numeric/RoundedTrig.h"
#include "numeric/RoundedTrigTables.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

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
    // The largest distance allowed, in ulp (0: correctly rounded).
    int64_t Bound;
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

// The extended value nearest k pi/2, moved by up to 32 ulp: the arguments
// whose reduction cancels the most.
Extended NearMultipleOfHalfPi(std::mt19937_64& rng, uint64_t k)
{
    mpfr_t v;
    mpfr_init2(v, 256);
    mpfr_const_pi(v, MPFR_RNDN);
    mpfr_mul_ui(v, v, k, MPFR_RNDN);
    mpfr_div_2ui(v, v, 1, MPFR_RNDN);
    mpfr_t n;
    mpfr_init2(n, 64);
    mpfr_set(n, v, MPFR_RNDN);
    const Extended nearest = FromMpfr(n);
    mpfr_clear(n);
    mpfr_clear(v);
    const sw::ExtendedBits b = nearest.Bits();
    const uint64_t moved = b.Significand + (rng() % 65) - 32;
    return moved >> 63 ? Extended::FromBits(b.SignExponent, moved) : nearest;
}

Extended TrigArgument(std::mt19937_64& rng, int i)
{
    switch (i % 6) {
    case 0: // the curve synthesis: true anomalies and angles up to a few turns
        return Fill(rng, Uniform(rng, -2, 130));
    case 1: // every magnitude up to the reduction's bound 2^63
        return Fill(rng, std::ldexp(Uniform(rng, 1, 2), static_cast<int>(rng() % 103) - 40) *
                             ((rng() & 1) ? -1 : 1));
    case 2: { // close to the zeros of cos and sin
        const int64_t k = static_cast<int64_t>(rng() % (1 << 20));
        const Extended halfPi = Extended::FromBits(0x3FFF, 0xC90FDAA22168C235ull);
        return Extended(k) * halfPi +
               Extended(std::ldexp(Uniform(rng, -1, 1), -static_cast<int>(rng() % 40)));
    }
    case 3:
        return Fill(rng, Uniform(rng, -1048576, 1048576));
    case 4: // the nearest values of the multiples of pi/2, small and large ones
        return NearMultipleOfHalfPi(rng, (rng() & 1) ? 1 + rng() % 200 : rng() >> 24);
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

TEST_P(FunctionAccuracy, WithinItsBoundOfTheCorrectlyRoundedResult)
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
            if (distance > c.Bound) {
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
                         testing::Values(FunctionCase{"Cos", sw::Cos, mpfr_cos, TrigArgument, 0},
                                         FunctionCase{"Sin", sw::Sin, mpfr_sin, TrigArgument, 0},
                                         FunctionCase{"Exp", sw::Exp, mpfr_exp, ExpArgument, 1},
                                         FunctionCase{"Log", sw::Log, mpfr_log, LogArgument, 1}),
                         [](const testing::TestParamInfo<FunctionCase>& info) {
                             return std::string(info.param.Name);
                         });

// The wide path by itself (it decides the rare arguments the fast path
// cannot): correctly rounded on a sample of every kind of argument.
TEST(RoundedTrig, WidePathIsCorrectlyRounded)
{
    std::mt19937_64 rng(4711);
    mpfr_t x, r;
    mpfr_init2(x, 64);
    mpfr_init2(r, 64);
    int wrong = 0;
    for (int i = 0; i < 12000; ++i) {
        const Extended a = TrigArgument(rng, i);
        if (!(sw::Abs(a) < sw::TrigArgumentBound)) {
            continue;
        }
        ToMpfr(x, a);
        mpfr_cos(r, x, MPFR_RNDN);
        wrong += sw::trig::WideCos(a.Bits()) != FromMpfr(r).Bits();
        mpfr_sin(r, x, MPFR_RNDN);
        wrong += sw::trig::WideSin(a.Bits()) != FromMpfr(r).Bits();
    }
    EXPECT_EQ(wrong, 0);
    mpfr_clear(x);
    mpfr_clear(r);
}

// v * 2^bits rounded (floor or nearest), as words least significant first.
std::vector<uint64_t> Words(const mpfr_t v, int bits, int words, mpfr_rnd_t rounding)
{
    mpfr_t t;
    mpfr_init2(t, 4096);
    mpfr_mul_2si(t, v, bits, MPFR_RNDN);
    mpfr_rint(t, t, rounding);
    mpz_t z;
    mpz_init(z);
    mpfr_get_z(z, t, MPFR_RNDN);
    std::vector<uint64_t> out;
    for (int i = 0; i < words; ++i) {
        out.push_back(mpz_get_ui(z));
        mpz_fdiv_q_2exp(z, z, 64);
    }
    mpz_clear(z);
    mpfr_clear(t);
    return out;
}

template <size_t N> std::vector<uint64_t> Stored(const uint64_t (&w)[N])
{
    return std::vector<uint64_t>(w, w + N);
}

// The tables written out in the source equal the constants computed anew.
TEST(RoundedTrig, TablesEqualTheirDefinitions)
{
    mpfr_t pi, v, c, s;
    mpfr_inits2(2048, pi, v, c, s, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_ui_div(v, 2, pi, MPFR_RNDN);
    EXPECT_EQ(Stored(sw::trig::TwoOverPi), Words(v, 1280, 20, MPFR_RNDD));
    mpfr_div_ui(v, pi, 4, MPFR_RNDN);
    EXPECT_EQ(Stored(sw::trig::PiOver4), Words(v, 128, 2, MPFR_RNDN));
    EXPECT_EQ(Stored(sw::trig::PiOver4Wide), Words(v, 384, 6, MPFR_RNDN));
    EXPECT_EQ(Stored(sw::trig::HalfPiQ123), Words(v, 124, 2, MPFR_RNDN)); // pi/4 2^124
    const auto ratio = [&](int bits, unsigned long q) {
        mpfr_set_ui(v, 1, MPFR_RNDN);
        mpfr_div_ui(v, v, q, MPFR_RNDN);
        return Words(v, bits, 1, MPFR_RNDN)[0];
    };
    EXPECT_EQ(sw::trig::CosA0, ratio(64 + 4, 24));
    EXPECT_EQ(sw::trig::CosA1, ratio(64 - 14, 720));
    EXPECT_EQ(sw::trig::CosA2, ratio(64 - 32, 40320));
    EXPECT_EQ(sw::trig::SinB0, ratio(64 + 2, 6));
    EXPECT_EQ(sw::trig::SinB1, ratio(64 - 16, 120));
    EXPECT_EQ(sw::trig::SinB2, ratio(64 - 34, 5040));
    for (unsigned long j = 0; j <= 201; ++j) {
        mpfr_set_ui(v, j, MPFR_RNDN);
        mpfr_div_2ui(v, v, 8, MPFR_RNDN);
        mpfr_cos(c, v, MPFR_RNDN);
        mpfr_sin(s, v, MPFR_RNDN);
        const auto cw = Words(c, 127, 2, MPFR_RNDN);
        const auto sn = Words(s, 127, 2, MPFR_RNDN);
        const std::vector<uint64_t> expected = {cw[0], cw[1], sn[0], sn[1]};
        EXPECT_EQ(Stored(sw::trig::Nodes[j]), expected) << "j = " << j;
    }
    mpfr_clears(pi, v, c, s, static_cast<mpfr_ptr>(nullptr));
}

} // namespace

int main(int argc, char** argv)
{
    // The extended range, with subnormals, as MPFR's exponent range.
    mpfr_set_emin(-16445 + 1);
    mpfr_set_emax(16384);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
