// Writes numeric/RoundedTrigTables.h: the constants of the correctly rounded
// cosine and sine (2/pi to 1280 bits, pi/4 to 128 and 384 bits, cos and sin
// of j/256 to 127 bits, the polynomials' coefficients), computed with MPFR.
//
//   g++ -O2 -o make_trig_tables tools/make_trig_tables/make_trig_tables.cpp -lmpfr -lgmp
//   ./make_trig_tables | clang-format --assume-filename=x.h > numeric/RoundedTrigTables.h
//
// test_extended_math computes the same constants again and compares them.
#include <mpfr.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// floor or nearest of v * 2^bits as words, least significant first.
std::vector<uint64_t> Words(mpfr_t v, int bits, int words, mpfr_rnd_t rounding)
{
    mpfr_t t;
    mpfr_init2(t, 4096);
    mpfr_mul_2si(t, v, bits, MPFR_RNDN); // exact
    mpfr_rint(t, t, rounding);
    std::vector<uint64_t> out(static_cast<size_t>(words));
    mpz_t z;
    mpz_init(z);
    mpfr_get_z(z, t, MPFR_RNDN);
    for (int i = 0; i < words; ++i) {
        out[static_cast<size_t>(i)] = mpz_get_ui(z); // low 64 bits (unsigned long is 64-bit here)
        mpz_fdiv_q_2exp(z, z, 64);
    }
    mpz_clear(z);
    mpfr_clear(t);
    return out;
}

void Print(const char* name, const std::vector<uint64_t>& w)
{
    std::printf("inline constexpr uint64_t %s[%zu] = {\n", name, w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        std::printf("%s0x%016llXull,%s", i % 4 == 0 ? "    " : " ",
                    static_cast<unsigned long long>(w[i]),
                    i % 4 == 3 || i + 1 == w.size() ? "\n" : "");
    }
    std::printf("};\n");
}

uint64_t Word(mpfr_t v, int bits)
{
    return Words(v, bits, 1, MPFR_RNDN)[0];
}

// round(2^bits / q)
uint64_t Ratio(int bits, long q)
{
    mpfr_t v;
    mpfr_init2(v, 512);
    mpfr_set_ui(v, 1, MPFR_RNDN);
    mpfr_div_ui(v, v, static_cast<unsigned long>(q), MPFR_RNDN);
    const uint64_t w = Word(v, bits);
    mpfr_clear(v);
    return w;
}

} // namespace

int main()
{
    mpfr_t pi, v, c, s;
    mpfr_inits2(2048, pi, v, c, s, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);

    std::printf("// Constants of the correctly rounded cosine and sine (RoundedTrig.cpp),\n"
                "// written by tools/make_trig_tables with MPFR; test_extended_math checks them.\n"
                "// Multi-word numbers are stored least significant word first.\n"
                "#pragma once\n\n#include \"numeric/Backend.h\"\n\n#include <cstdint>\n\n"
                "namespace sw {\ninline namespace SW_BACKEND_NAMESPACE {\nnamespace trig {\n\n");

    std::printf("// floor(2/pi * 2^1280)\n");
    mpfr_ui_div(v, 2, pi, MPFR_RNDN);
    Print("TwoOverPi", Words(v, 1280, 20, MPFR_RNDD));

    std::printf("// pi/4 * 2^128 and pi/4 * 2^384, to nearest\n");
    mpfr_div_ui(v, pi, 4, MPFR_RNDN);
    Print("PiOver4", Words(v, 128, 2, MPFR_RNDN));
    Print("PiOver4Wide", Words(v, 384, 6, MPFR_RNDN));
    std::printf("// pi/2 * 2^123, to nearest\n");
    Print("HalfPiQ123", Words(v, 124, 2, MPFR_RNDN));

    std::printf("// The tails of cos and sin near 0 in 64-bit fixed point (see RoundedTrig.cpp)\n");
    struct Coefficient
    {
        const char* Name;
        int Bits; // the value is 2^Bits / Divisor, to nearest
        long Divisor;
        const char* Meaning;
    };
    const Coefficient coefficients[] = {
        {"CosA0", 64 + 4, 24, "2^64 * 16/24"},
        {"CosA1", 64 - 14, 720, "2^64 * 2^-14/720"},
        {"CosA2", 64 - 32, 40320, "2^64 * 2^-32/40320"},
        {"SinB0", 64 + 2, 6, "2^64 * 4/6"},
        {"SinB1", 64 - 16, 120, "2^64 * 2^-16/120"},
        {"SinB2", 64 - 34, 5040, "2^64 * 2^-34/5040"},
    };
    for (const Coefficient& c : coefficients) {
        std::printf("inline constexpr uint64_t %s = 0x%016llXull; // %s\n", c.Name,
                    static_cast<unsigned long long>(Ratio(c.Bits, c.Divisor)), c.Meaning);
    }
    std::printf("\n");

    std::printf(
        "// cos(j/256) and sin(j/256) * 2^127 to nearest, j = 0 .. 201 (pi/4 * 256 = 201.06):\n"
        "// Lo, Hi of the cosine, then Lo, Hi of the sine.\n");
    std::printf("inline constexpr uint64_t Nodes[202][4] = {\n");
    for (int j = 0; j <= 201; ++j) {
        mpfr_set_ui(v, static_cast<unsigned long>(j), MPFR_RNDN);
        mpfr_div_2ui(v, v, 8, MPFR_RNDN);
        mpfr_cos(c, v, MPFR_RNDN);
        mpfr_sin(s, v, MPFR_RNDN);
        const auto cw = Words(c, 127, 2, MPFR_RNDN);
        const auto sw = Words(s, 127, 2, MPFR_RNDN);
        std::printf("    {0x%016llXull, 0x%016llXull, 0x%016llXull, 0x%016llXull},\n",
                    static_cast<unsigned long long>(cw[0]), static_cast<unsigned long long>(cw[1]),
                    static_cast<unsigned long long>(sw[0]), static_cast<unsigned long long>(sw[1]));
    }
    std::printf(
        "};\n\n} // namespace trig\n} // namespace SW_BACKEND_NAMESPACE\n} // namespace sw\n");
    mpfr_clears(pi, v, c, s, static_cast<mpfr_ptr>(nullptr));
}
