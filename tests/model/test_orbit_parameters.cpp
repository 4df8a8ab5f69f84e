#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitParameters.h"

#include <gtest/gtest.h>

namespace {

using namespace sw::literals;

using sw::SliderPositions;

// Catalogue indices used below.
constexpr int Kepler5b = 0;
constexpr int HD80606 = 6;
constexpr int HD85512b = 10;
constexpr int NoData = sw::NoDataEntry;

struct ParameterCase
{
    const char* name;
    int entry;
    SliderPositions sliders;
    sw::Extended period;       // s
    int32_t timeOffset;       // s
    sw::Extended planetMass;   // kg
    const char* edit1;
    const char* edit2;
    const char* edit3;
    const char* edit4;
};

class OrbitParametersTest : public testing::TestWithParam<ParameterCase>
{};

TEST_P(OrbitParametersTest, FormsParametersAndReadouts)
{
    const ParameterCase& c = GetParam();
    sw::OrbitParameters p{};
    p.StarMass = 7; // untouched by ReadOrbitParameters
    p.Inclination = 8;
    sw::ParameterTexts texts;
    sw::ReadOrbitParameters(c.sliders, sw::EntryProfile(c.entry), ".", p, texts);
    EXPECT_EQ(p.Period, c.period);
    EXPECT_EQ(p.TimeOffset, c.timeOffset);
    EXPECT_EQ(p.PlanetMass, c.planetMass);
    EXPECT_EQ(p.StarMass, 7);
    EXPECT_EQ(p.Inclination, 8);
    EXPECT_EQ(texts.Edit1, c.edit1);
    EXPECT_EQ(texts.Edit2, c.edit2);
    EXPECT_EQ(texts.Edit3, c.edit3);
    EXPECT_EQ(texts.Edit4, c.edit4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrbitParametersTest,
    testing::Values(
        ParameterCase{"Defaults", NoData, {0, 0, 4000, 1000, 0}, 345600.0_x, -345600,
                      1000.0_x * 0.001_x * 1.899e27_x, "0.000", "0.0", "4.000", "1.000"},
        ParameterCase{"ShortestPeriod", Kepler5b, {0, 0, 100, 1000, 0}, 8640.0_x, -8640,
                      1000.0_x * 0.001_x * 1.899e27_x, "0.000", "0.0", "0.100", "1.000"},
        ParameterCase{"PeriodRoundsDown", Kepler5b, {0, 0, 101, 1000, 0}, 101.0_x * 86.4_x, -8726,
                      1000.0_x * 0.001_x * 1.899e27_x, "0.000", "0.0", "0.101", "1.000"},
        ParameterCase{"FullCircle", Kepler5b, {950, 3600, 4000, 1000, 0}, 345600.0_x, -345600,
                      1000.0_x * 0.001_x * 1.899e27_x, "0.950", "360.0", "4.000", "1.000"},
        ParameterCase{"HD80606EarliestOffset", HD80606, {0, 1234, 120000, 1000, -900000},
                      10368000.0_x, -19368000, 1000.0_x * 0.001_x * 1.899e27_x, "0.000", "123.4",
                      "120.000", "1.000"},
        ParameterCase{"HD80606LatestOffset", HD80606, {0, 0, 120000, 1000, 600000}, 10368000.0_x,
                      -4368000, 1000.0_x * 0.001_x * 1.899e27_x, "0.000", "0.0", "120.000",
                      "1.000"},
        ParameterCase{"Kepler5bLatestOffset", Kepler5b, {0, 0, 4000, 1000, 600000}, 345600.0_x,
                      254400, 1000.0_x * 0.001_x * 1.899e27_x, "0.000", "0.0", "4.000", "1.000"},
        ParameterCase{"EarthMassHeaviest", HD85512b, {0, 0, 4000, 15000, 0}, 345600.0_x, -345600,
                      15000.0_x * 0.001_x * 5.97e24_x, "0.000", "0.0", "4.000", "15.000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrbitParametersTest, EarthMassValue)
{
    sw::OrbitParameters p{};
    sw::ParameterTexts texts;
    sw::ReadOrbitParameters({0, 0, 4000, 15000, 0}, sw::EntryProfile(HD85512b), ",", p, texts);
    EXPECT_NEAR(p.PlanetMass.ToDouble(), 8.955e25, 1e12);
    EXPECT_EQ(texts.Edit4, "15,000");
    EXPECT_EQ(texts.Edit3, "4,000");
}

} // namespace
