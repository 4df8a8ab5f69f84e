/*
 * Checks that sw::Round takes an extended value to the nearest int32_t, with ties going to the
 * even neighbour and values out of range clamped to the type's limits. Named cases pin ties, signs
 * and saturation, then a seeded random sweep compares the results with std::nearbyint.
 */
#include "model/Round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using namespace sw::literals;

struct RoundCase
{
    const char* name;
    sw::Extended value;
    int32_t expected;
};

class RoundTest : public testing::TestWithParam<RoundCase>
{};

TEST_P(RoundTest, RoundsToNearestTiesToEven)
{
    EXPECT_EQ(sw::Round(GetParam().value), GetParam().expected);
}

// JustAboveHalf needs the extended literal: doubles near 52.5 are about 7e-15 apart, so as a
// double it would collapse to 52.5 and round to 52.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTest,
    testing::Values(RoundCase{"HalfToZero", 0.5_x, 0}, RoundCase{"OneAndHalfUp", 1.5_x, 2},
                    RoundCase{"TwoAndHalfDown", 2.5_x, 2}, RoundCase{"NegativeHalf", -0.5_x, 0},
                    RoundCase{"NegativeOneAndHalf", -1.5_x, -2},
                    RoundCase{"Sample378Column", 52.5_x, 52}, RoundCase{"JustAboveHalf",
                                                                       52.500000000000001_x, 53},
                    RoundCase{"Negative", -557.6_x, -558},
                    RoundCase{"SaturatesHigh", 1e12_x, std::numeric_limits<int32_t>::max()},
                    RoundCase{"SaturatesLow", -1e12_x, std::numeric_limits<int32_t>::min()},
                    RoundCase{"Infinity", sw::Extended::FromBits(0x7FFF, 0x8000000000000000ull),
                              std::numeric_limits<int32_t>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundTest, AgreesWithNearbyintInTheDefaultMode)
{
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> dist(-5e8, 5e8);
    for (int i = 0; i < 100000; ++i) {
        double x = dist(rng);
        // Random draws hardly ever hit a tie, so every third value is made one: -7.3 becomes -7.5,
        // expected -8.
        if (i % 3 == 0) {
            x = std::floor(x) + 0.5; // exact ties
        }
        ASSERT_EQ(sw::Round(sw::Extended(x)), static_cast<int32_t>(std::nearbyint(x))) << x;
    }
}

} // namespace
