#include "model/DecimalDigits.h"
#include "model/ReadoutFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using namespace sw::literals;

struct FormatCase
{
    const char* name;
    sw::Extended value;
    int precision;
    int decimals;
    const char* separator;
    const char* expected;
};

class ReadoutFormatTest : public testing::TestWithParam<FormatCase>
{
};

TEST_P(ReadoutFormatTest, Formats)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(sw::FormatReadout(c.value, c.precision, c.decimals, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadoutFormatTest,
    testing::Values(FormatCase{"SixDigitsCutDecimals", 13258.017_x, 6, 2, ".", "13258.00"},
                    FormatCase{"ScientificPastPrecision", 1234567.89_x, 6, 2, ".", "1.23457E06"},
                    FormatCase{"ScientificWithoutTrailingZeros", 1200000.0_x, 6, 2, ".", "1.2E06"},
                    FormatCase{"ScientificSingleDigit", 3000000.0_x, 6, 2, ".", "3E06"},
                    FormatCase{"CarryIntoScientific", 999999.5_x, 6, 2, ".", "1E06"},
                    FormatCase{"CarryStaysFixed", 99999.95_x, 6, 2, ".", "100000.00"},
                    FormatCase{"Zero", 0.0_x, 6, 3, ".", "0.000"},
                    FormatCase{"ZeroNoDecimals", 0.0_x, 6, 0, ".", "0"},
                    FormatCase{"AmplitudeKepler", 103.0414_x, 8, 2, ".", "103.04"},
                    FormatCase{"SmallFraction", 0.054913_x, 6, 4, ".", "0.0549"},
                    FormatCase{"HalfAwayFromZero", 0.125_x, 6, 2, ".", "0.13"},
                    FormatCase{"NegativeHalfAwayFromZero", -0.125_x, 6, 2, ".", "-0.13"},
                    FormatCase{"NegativeRoundsToZeroHasNoSign", -0.001_x, 6, 2, ".", "0.00"},
                    FormatCase{"TinyRoundsUpToLastDecimal", 0.006_x, 6, 2, ".", "0.01"},
                    FormatCase{"Angle", 360.0_x, 6, 1, ".", "360.0"},
                    FormatCase{"MassFifteen", 15.0_x, 7, 3, ".", "15.000"},
                    FormatCase{"GermanComma", 13258.017_x, 6, 2, ",", "13258,00"},
                    FormatCase{"GermanCommaScientific", 1234567.89_x, 6, 2, ",", "1,23457E06"},
                    FormatCase{"Negative", -1581.54_x, 6, 2, ".", "-1581.54"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadoutFormatTest, AngleFromSliderPosition1234)
{
    // 1234 * pi / 1800 * 180 / pi in extended precision.
    constexpr sw::Extended pi = 3.14159265358979323846264338327950288_x;
    const sw::Extended omega = sw::Extended(1234) * pi / 1800;
    EXPECT_EQ(sw::FormatReadout(omega * 180 / pi, 6, 1, "."), "123.4");
}

} // namespace

namespace {

// The digits come from the exact binary value; where long double is the x87
// format, a correctly rounding printf gives the same 80 digits for any value,
// from the subnormals to the largest.
TEST(ExactDecimalDigitsTest, SameDigitsAsPrintf)
{
#if SW_SOFT_EXTENDED || !defined(__x86_64__)
    GTEST_SKIP() << "printf's long double is not the x87 format here";
#else
    std::mt19937_64 rng(80);
    for (int i = 0; i < 5000; ++i) {
        const uint16_t field = static_cast<uint16_t>(
            i % 10 == 0 ? rng() % 0x7FFF
                        : 16383 - 200 + rng() % 400); // all ranges, mostly ordinary
        const uint64_t top = field == 0 ? 0 : 0x8000000000000000ull;
        const sw::Extended x = sw::Extended::FromBits(field, top | (rng() >> (1 + rng() % 40)));
        if (x.Bits().Significand == 0) {
            continue;
        }
        const sw::DecimalDigits d = sw::ExactDecimalDigits(x);
        char text[128];
        std::snprintf(text, sizeof text, "%.*Le", sw::DecimalDigits::ExactCount - 1, x.Native());
        std::string digits;
        const char* p = text;
        for (; *p != 'e'; ++p) {
            if (*p >= '0' && *p <= '9') {
                digits += *p;
            }
        }
        ASSERT_EQ(std::string(d.Digits.data(), static_cast<size_t>(d.Count)), digits) << text;
        ASSERT_EQ(d.Exponent, std::atoi(p + 1)) << text;
    }
#endif
}

} // namespace
