// Decimal constants: the literal gives the extended value nearest to the
// decimal, found at compile time, the same 80 bits on every back end.
#include "numeric/ExtendedLiteral.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

using namespace sw::literals;
using sw::Extended;
using sw::ExtendedBits;

// Value and Text must spell the same decimal: the first goes through the literal, the second is
// parsed by the running test, and both are held to Expected.
struct LiteralCase
{
    const char* Name;
    Extended Value;
    const char* Text;
    ExtendedBits Expected;
};

class DecimalLiteral : public testing::TestWithParam<LiteralCase>
{
};

// The program's constants, with the bits the x87 build has always used.
TEST_P(DecimalLiteral, NearestExtendedValue)
{
    const LiteralCase& c = GetParam();
    EXPECT_EQ(c.Value.Bits(), c.Expected);
    // ParseDecimal returns the soft type, so its two fields are copied into ExtendedBits for the
    // comparison.
    const sw::soft::Bits parsed = sw::literal::ParseDecimal(c.Text); // the same at run time
    EXPECT_EQ((ExtendedBits{parsed.Sig, parsed.SignExp}), c.Expected);
}

// The literals are not taken through double: Tenth ends in CCCD, where a widened double 0.1 would
// end in D000. The constants also keep the digits they are written with: TwoPi has 16 digits, so
// its significand ends in BDE9, while the longer Pi ends in C235. Adding digits to one would
// change its expected bits.
INSTANTIATE_TEST_SUITE_P(
    Constants, DecimalLiteral,
    testing::Values(
        LiteralCase{"Gravitation", 6.6738e-11_x, "6.6738e-11", {0x92C2276BFB823E65ull, 0x3FDD}},
        LiteralCase{"FourPiSquared",
                    39.478417604357434_x,
                    "39.478417604357434",
                    {0x9DE9E64DF22EF249ull, 0x4004}},
        LiteralCase{
            "AstronomicalUnit", 1.49598e11_x, "1.49598e11", {0x8B52F14E00000000ull, 0x4024}},
        LiteralCase{
            "TwoPi", 6.283185307179586_x, "6.283185307179586", {0xC90FDAA22168BDE9ull, 0x4001}},
        LiteralCase{
            "SixPi", 18.849555921538759_x, "18.849555921538759", {0x96CBE3F9990E90AFull, 0x4003}},
        LiteralCase{"Pi",
                    3.14159265358979323846264338327950288_x,
                    "3.14159265358979323846264338327950288",
                    {0xC90FDAA22168C235ull, 0x4000}},
        LiteralCase{"JupiterMass", 1.899e27_x, "1.899e27", {0xC45A1C88E144D729ull, 0x4059}},
        LiteralCase{"Tenth", 0.1_x, "0.1", {0xCCCCCCCCCCCCCCCDull, 0x3FFB}},
        LiteralCase{"Milli", 0.001_x, "0.001", {0x83126E978D4FDF3Bull, 0x3FF5}},
        LiteralCase{"DayInKiloseconds", 86.4_x, "86.4", {0xACCCCCCCCCCCCCCDull, 0x4005}},
        LiteralCase{"Integer", 1000_x, "1000", {0xFA00000000000000ull, 0x4008}},
        LiteralCase{"Zero", 0.0_x, "0.0", {0, 0}},
        // 2^64 + 1 and 2^64 + 3 lie half-way between neighbours 2 apart:
        // ties to even, once down and once up.
        LiteralCase{"TieToEvenDown",
                    18446744073709551617_x,
                    "18446744073709551617",
                    {0x8000000000000000ull, 0x403F}},
        LiteralCase{"TieToEvenUp",
                    18446744073709551619_x,
                    "18446744073709551619",
                    {0x8000000000000002ull, 0x403F}}),
    [](const testing::TestParamInfo<LiteralCase>& info) { return std::string(info.param.Name); });

// Against the C library's correctly rounded strtold, where long double is
// the x87 format.
TEST(DecimalLiteral, AgreesWithStrtoldOnRandomDecimals)
{
#if SW_SOFT_EXTENDED || !defined(__x86_64__)
    GTEST_SKIP() << "strtold is not the x87 format here";
#else
    std::mt19937_64 rng(31);
    // The loop gives up after ten mismatches, so a broken parser does not flood the log with up to
    // 100000 failures.
    int failures = 0;
    for (int i = 0; i < 100000 && failures < 10; ++i) {
        std::string text;
        // Up to 30 digits is more than a 64-bit significand can hold, so many of the texts need
        // real rounding of the digits beyond it.
        const int digits = 1 + static_cast<int>(rng() % 30);
        // The point may fall before any digit, as in ".25", or equal digits; the loop below then
        // never reaches it and the text has no point at all.
        const int point = static_cast<int>(rng() % static_cast<uint64_t>(digits + 1));
        for (int k = 0; k < digits; ++k) {
            if (k == point) {
                text += '.';
            }
            text += static_cast<char>('0' + rng() % 10);
        }
        // The exponent runs from -100 to 99. With at most 30 digits the values stay well inside
        // the normal range, so this sweep reaches neither overflow nor subnormal results.
        text += "e" + std::to_string(static_cast<int>(rng() % 200) - 100);
        const long double reference = std::strtold(text.c_str(), nullptr);
        ExtendedBits expected{};
        // The x87 value occupies 10 bytes of the larger long double, and the remaining bytes are
        // padding with no defined content. Only the 8 significand bytes and the 2 bytes of sign
        // and exponent are copied, instead of comparing whole objects.
        std::memcpy(&expected.Significand, &reference, 8);
        std::memcpy(&expected.SignExponent, reinterpret_cast<const char*>(&reference) + 8, 2);
        const sw::soft::Bits parsed = sw::literal::ParseDecimal(text.c_str());
        if (parsed.Sig != expected.Significand || parsed.SignExp != expected.SignExponent) {
            // Reports the decimal text without ending the test, so one run can list several
            // mismatches.
            ADD_FAILURE() << text;
            ++failures;
        }
    }
#endif
}

} // namespace
