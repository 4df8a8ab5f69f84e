#include "model/Round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

struct RoundCase
{
    const char* name;
    long double value;
    int32_t expected;
};

class RoundTest : public testing::TestWithParam<RoundCase>
{};

TEST_P(RoundTest, RoundsToNearestTiesToEven)
{
    EXPECT_EQ(sw::Round(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTest,
    testing::Values(RoundCase{"HalfToZero", 0.5L, 0}, RoundCase{"OneAndHalfUp", 1.5L, 2},
                    RoundCase{"TwoAndHalfDown", 2.5L, 2}, RoundCase{"NegativeHalf", -0.5L, 0},
                    RoundCase{"NegativeOneAndHalf", -1.5L, -2},
                    RoundCase{"Sample378Column", 52.5L, 52}, RoundCase{"JustAboveHalf",
                                                                       52.500000000000001L, 53},
                    RoundCase{"Negative", -557.6L, -558},
                    RoundCase{"SaturatesHigh", 1e12L, std::numeric_limits<int32_t>::max()},
                    RoundCase{"SaturatesLow", -1e12L, std::numeric_limits<int32_t>::min()},
                    RoundCase{"Infinity", std::numeric_limits<long double>::infinity(),
                              std::numeric_limits<int32_t>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundTest, AgreesWithNearbyintInTheDefaultMode)
{
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<long double> dist(-5e8L, 5e8L);
    for (int i = 0; i < 100000; ++i) {
        long double x = dist(rng);
        if (i % 3 == 0) {
            x = std::floor(x) + 0.5L; // exact ties
        }
        ASSERT_EQ(sw::Round(x), static_cast<int32_t>(std::nearbyint(x))) << static_cast<double>(x);
    }
}

} // namespace
