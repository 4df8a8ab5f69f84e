#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitModel.h"
#include "model/Round.h"
#include "numeric/ExtendedMath.h"
#include "support/PlainSynthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace sw::literals;

using sw::SliderPositions;

constexpr int Kepler5b = 0;
constexpr SliderPositions Defaults{0, 0, 4000, 1000, 0};
constexpr SliderPositions Kepler5bSuggestion{0, 0, 3546, 2120, -139430};

// A model with an entry selected and its measurements loaded, as the window
// holds it.
struct Fixture
{
    std::unique_ptr<sw::OrbitModel> model = std::make_unique<sw::OrbitModel>();
    sw::MeasurementSet set;
    int entry;

    explicit Fixture(int e) : entry(e)
    {
        set.Count = sw::EntryProfile(e).PointCount;
        sw::LoadMeasurementSet(sw::EntryProfile(e), set);
        model->SelectEntry(sw::EntryProfile(e));
    }
    sw::OrbitModel& Run(const SliderPositions& s, const char* sep = ".")
    {
        model->Recompute(s, sw::EntryProfile(entry), set, sep);
        return *model;
    }
};

TEST(OrbitModelTest, Kepler5bAtTheDefaults)
{
    Fixture f(Kepler5b);
    const sw::OrbitModel& m = f.Run(Defaults);
    EXPECT_EQ(m.Parameters.TimeOffset, -345600);
    ASSERT_EQ(m.Curve.Count, 1037);
    EXPECT_EQ(m.Curve.Sample(1).X, -558);
    EXPECT_EQ(m.Curve.Sample(1).Y, 186);
    EXPECT_EQ(m.Curve.Sample(378).X, 52); // 52.5 exactly: ties to even
    EXPECT_EQ(m.Curve.Sample(346).X, 1);  // first sample inside the axis
    EXPECT_LT(m.Curve.Sample(345).X, 0);
    EXPECT_EQ(m.Curve.Sample(1037).X, 1120);
    EXPECT_EQ(m.CurveReadouts.Edit6, "0.0549");
    EXPECT_EQ(m.CurveReadouts.Edit5, "103.04");
    EXPECT_NEAR(m.ChiSquare, 13258.017, 0.0005);
    EXPECT_EQ(m.CurveReadouts.Edit7, "13258.00");
    EXPECT_EQ(m.Integration.ElapsedTime, 1037000.0_x);
    EXPECT_GT(m.Integration.TrueAnomaly, sw::OrbitModel::StopBound);
}

TEST(OrbitModelTest, Kepler5bAtTheSuggestion)
{
    Fixture f(Kepler5b);
    const sw::OrbitModel& m = f.Run(Kepler5bSuggestion);
    EXPECT_EQ(m.Parameters.TimeOffset, -445804);
    EXPECT_EQ(m.CurveReadouts.Edit7, "36.47");
    EXPECT_EQ(m.CurveReadouts.Edit5, "227.29");
    EXPECT_EQ(m.CurveReadouts.Edit6, "0.0507");
}

TEST(OrbitModelTest, GermanSeparatorInEveryReadout)
{
    Fixture f(Kepler5b);
    const sw::OrbitModel& m = f.Run(Kepler5bSuggestion, ",");
    EXPECT_EQ(m.CurveReadouts.Edit7, "36,47");
    EXPECT_EQ(m.CurveReadouts.Edit5, "227,29");
    EXPECT_EQ(m.CurveReadouts.Edit6, "0,0507");
    EXPECT_EQ(m.ParameterReadouts.Edit3, "3,546");
}

TEST(OrbitModelTest, NoDataBlanksTheSumButDrawsTheCurve)
{
    Fixture f(sw::NoDataEntry);
    f.model->ChiSquare = 42;
    const sw::OrbitModel& m = f.Run(Defaults);
    EXPECT_EQ(m.CurveReadouts.Edit7, std::string(11, ' '));
    EXPECT_EQ(m.ChiSquare, 42); // the fit does not run
    EXPECT_EQ(m.Curve.Count, 1037);
}

struct CountCase
{
    const char* name;
    SliderPositions sliders;
    int32_t count;
};

class SampleCountTest : public testing::TestWithParam<CountCase>
{};

TEST_P(SampleCountTest, IntegratesThreeOrbits)
{
    Fixture f(Kepler5b);
    EXPECT_EQ(f.Run(GetParam().sliders).Curve.Count, GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SampleCountTest,
    testing::Values(CountCase{"FourDaysCircular", {0, 0, 4000, 1000, 0}, 1037},
                    CountCase{"LongestPeriodCircular", {0, 0, 120000, 1000, 0}, 31104},
                    CountCase{"ShortestPeriodMostEccentric", {950, 0, 100, 1000, 0}, 1},
                    CountCase{"ShortestPeriodEccentric", {900, 0, 100, 1000, 0}, 1},
                    CountCase{"OneDayEccentric", {900, 0, 1000, 1000, 0}, 132}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrbitModelTest, NoSliderSettingPassesTheBound)
{
    // The longest period gives the most samples; the angle and the mass do not
    // change the step.
    Fixture f(Kepler5b);
    for (int e : {0, 1, 2, 5, 10, 100, 500, 950}) {
        EXPECT_LE(f.Run({e, 0, 120000, 1000, 0}).Curve.Count, 31105) << e;
    }
}

TEST(OrbitModelTest, CircularOrbitHasAConstantStep)
{
    Fixture f(Kepler5b);
    const sw::OrbitModel& m = f.Run(Defaults);
    const sw::Extended n = m.Integration.RateFactor;
    EXPECT_EQ(m.Integration.LastStep, n * 1000);
    // A pure cosine of amplitude K: highest and lowest rows are symmetric.
    int32_t top = 250, bottom = 250;
    for (int32_t k = 1; k <= m.Curve.Count; ++k) {
        top = std::min(top, m.Curve.Sample(k).Y);
        bottom = std::max(bottom, m.Curve.Sample(k).Y);
    }
    EXPECT_EQ(250 - top, bottom - 250);
    EXPECT_EQ(250 - top, sw::Round(0.625_x * m.Integration.VelocityAmplitude));
}

TEST(OrbitModelTest, StopsAtTheCapacityOutsideTheSliderRanges)
{
    // A period far beyond the slider range would need about 3 * T / 1000 samples.
    Fixture f(Kepler5b);
    const sw::OrbitModel& m = f.Run({0, 0, 100000000, 1000, 0});
    EXPECT_EQ(m.Curve.Count, sw::CurveTable::Capacity);
    EXPECT_EQ(m.Curve.Sample(sw::CurveTable::Capacity).X,
              sw::Round((sw::Extended(m.Parameters.TimeOffset) + 5e7_x) * 700 / 432000.0_x));
    EXPECT_FALSE(m.CurveReadouts.Edit7.empty());
}

TEST(OrbitModelTest, SynthesisStartsFromZeroEveryRun)
{
    Fixture f(Kepler5b);
    f.Run({300, 200, 5000, 3000, 12345});
    const sw::CurveTable first = f.model->Curve;
    f.Run(Defaults);
    f.Run({300, 200, 5000, 3000, 12345});
    ASSERT_EQ(f.model->Curve.Count, first.Count);
    for (int32_t k = 1; k <= first.Count; ++k) {
        ASSERT_EQ(f.model->Curve.Sample(k).X, first.Sample(k).X);
        ASSERT_EQ(f.model->Curve.Sample(k).Y, first.Sample(k).Y);
    }
}

// The loop as the formulas read, every cosine evaluated: the model's stages
// (the steps' cosines taken again for omega = 0, the circular orbit's known
// factor 1) must give the same count and every velocity with the same bits.
struct PlainLoopCase
{
    const char* Name;
    SliderPositions Sliders;
};

class SameVelocitiesAsThePlainLoop : public testing::TestWithParam<PlainLoopCase>
{
};

TEST_P(SameVelocitiesAsThePlainLoop, EveryBit)
{
    Fixture f(Kepler5b);
    sw::OrbitModel& model = f.Run(GetParam().Sliders);
    std::vector<sw::Extended> traced(sw::CurveTable::Capacity);
    model.ResetIntegration();
    const int32_t count = model.TraceVelocities(sw::EntryProfile(Kepler5b), traced);

    using L = sw::Extended;
    const sw::ExtendedPrecisionScope precision;
    const L e = model.Parameters.Eccentricity, omega = model.Parameters.PeriastronAngle;
    const L n = model.Integration.RateFactor, K = model.Integration.VelocityAmplitude;
    L phi = 0;
    int32_t k = 0;
    do {
        ++k;
        const L c = 1 + e * sw::Cos(phi);
        phi = phi + c * c * n * sw::OrbitModel::TimeStep;
        const L v = K * (sw::Cos(phi + omega) + e * sw::Cos(omega));
        ASSERT_LE(k, count);
        ASSERT_EQ(traced[static_cast<size_t>(k - 1)].Bits(), v.Bits()) << "sample " << k;
    } while (phi <= sw::OrbitModel::StopBound && k < sw::CurveTable::Capacity);
    EXPECT_EQ(k, count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SameVelocitiesAsThePlainLoop,
    testing::Values(PlainLoopCase{"CircularOmega0", {0, 0, 4000, 1000, 0}},
                    PlainLoopCase{"CircularOmega90", {0, 900, 4000, 1000, 0}},
                    PlainLoopCase{"CircularOmega360", {0, 3600, 2500, 1000, 0}},
                    PlainLoopCase{"EccentricOmega0", {900, 0, 4000, 1000, 0}},
                    PlainLoopCase{"EccentricOmega90", {900, 900, 4000, 1000, 0}},
                    PlainLoopCase{"SlightlyEccentric", {1, 0, 4000, 1000, 0}},
                    // Outside the slider ranges: the phase runs backwards.
                    PlainLoopCase{"CircularNegativePeriod", {0, 0, -4000, 1000, 0}}),
    [](const testing::TestParamInfo<PlainLoopCase>& info) { return std::string(info.param.Name); });

// The model's synthesis (x87 cosine, hoisted e cos omega) gives exactly the
// curve table of the plain synthesis with the library's cosl.
TEST(OrbitModelTest, SameCurveTablesAsThePlainSynthesis)
{
    if (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the x87 format here";
    }
    std::mt19937 rng(4711);
    std::uniform_int_distribution<int32_t> e(0, 950), w(0, 3600), t(100, 120000), m(100, 15000),
        o(-900000, 600000);
    auto plain = std::make_unique<sw::CurveTable>();
    int runs = 0;
    for (int entry = 0; entry < sw::EntryCount; ++entry) {
        Fixture f(entry);
        const sw::PlanetProfile& p = sw::EntryProfile(entry);
        std::vector<SliderPositions> settings = {
            Defaults,
            {p.Suggestion[2], p.Suggestion[3], p.Suggestion[0], p.Suggestion[1], p.Suggestion[4]},
            {0, 0, 120000, 1000, 0},
            {900, 0, 120000, 15000, 0},
            {950, 3600, 100, 100, -900000}};
        for (int i = 0; i < 20; ++i) {
            settings.push_back({e(rng), w(rng), t(rng), m(rng), o(rng)});
        }
        for (const SliderPositions& s : settings) {
            const sw::OrbitModel& model = f.Run(s);
            sw::test::PlainSynthesis(model.Parameters, p.TimeSpan, p.VelocityScale, *plain);
            ASSERT_EQ(model.Curve.Count, plain->Count) << p.EntryCaption;
            for (int32_t k = 1; k <= plain->Count; ++k) {
                ASSERT_EQ(model.Curve.Sample(k).X, plain->Sample(k).X) << p.EntryCaption << k;
                ASSERT_EQ(model.Curve.Sample(k).Y, plain->Sample(k).Y) << p.EntryCaption << k;
            }
            ++runs;
        }
    }
    EXPECT_EQ(runs, 14 * 25);
}

} // namespace
