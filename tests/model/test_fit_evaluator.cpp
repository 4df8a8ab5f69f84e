#include "model/FitEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A curve whose sample k has the height hk pixels above the zero line.
sw::CurveTable FlatCurve(int32_t count, int32_t height)
{
    sw::CurveTable c;
    c.Count = count;
    for (int32_t k = 1; k <= count; ++k) {
        c.Sample(k) = {k, 250 - height};
    }
    return c;
}

sw::MeasurementSet SetOf(std::initializer_list<sw::Measurement> points)
{
    sw::MeasurementSet s;
    for (const sw::Measurement& m : points) {
        s.Record(++s.Count) = m;
    }
    return s;
}

TEST(FitEvaluatorTest, EmptySetGivesZero)
{
    const sw::CurveTable curve = FlatCurve(10, 5);
    sw::MeasurementSet empty;
    double chi = 99;
    std::string text;
    sw::EvaluateFit(curve, empty, 0, 0.625, ".", chi, text);
    EXPECT_EQ(chi, 0);
    EXPECT_EQ(text, "0.00");
}

TEST(FitEvaluatorTest, ReadsTheCurveBackFromWholePixels)
{
    // Height 100 px at 0.625 px per m/s is 160 m/s; the measurement at 161 m/s
    // with sigma 2 deviates by 0.5 sigma.
    const auto curve = std::make_unique<sw::CurveTable>(FlatCurve(100, 100));
    const sw::MeasurementSet set = SetOf({{0.5, 161.0, 2.0}});
    double chi = 0;
    std::string text;
    // TimeOffset 0: time 0.5 d is sample 43.2 -> 43, inside the curve.
    sw::EvaluateFit(*curve, set, 0, 0.625, ".", chi, text);
    EXPECT_DOUBLE_EQ(chi, 0.25);
    EXPECT_EQ(text, "0.25");
}

TEST(FitEvaluatorTest, TwoMeasurementsOnOneSampleAreBothCompared)
{
    const auto curve = std::make_unique<sw::CurveTable>(FlatCurve(100, 10));
    const sw::MeasurementSet set = SetOf({{0.5, 26.0, 1.0}, {0.5001, 14.0, 1.0}});
    double chi = 0;
    std::string text;
    sw::EvaluateFit(*curve, set, 0, 0.625, ".", chi, text); // curve at 16 m/s
    EXPECT_DOUBLE_EQ(chi, 100.0 + 4.0);
}

struct OutsideCase
{
    const char* name;
    int32_t timeOffset; // s
    double time;        // days
};

class FitOutsideCurveTest : public testing::TestWithParam<OutsideCase>
{};

// A measurement beyond the curve's samples is compared with the zero line, so
// a curve that misses it cannot score better than one that covers it.
TEST_P(FitOutsideCurveTest, ComparesWithTheZeroLine)
{
    const auto curve = std::make_unique<sw::CurveTable>(FlatCurve(100, 100));
    const sw::MeasurementSet set = SetOf({{GetParam().time, 160.0, 4.0}});
    double chi = 0;
    std::string text;
    sw::EvaluateFit(*curve, set, GetParam().timeOffset, 0.625, ".", chi, text);
    EXPECT_DOUBLE_EQ(chi, 40.0 * 40.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitOutsideCurveTest,
                         testing::Values(OutsideCase{"SampleZero", 0, 0.001},
                                         OutsideCase{"BeforeTheCurve", 500000, 1.0},
                                         OutsideCase{"AfterTheCurve", 0, 2.0},
                                         OutsideCase{"FarAfterTheCurve", -900000000, 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FitEvaluatorTest, LargeSumIsShownScientific)
{
    const auto curve = std::make_unique<sw::CurveTable>(FlatCurve(10, 0));
    const sw::MeasurementSet set = SetOf({{0.01, 1111.1, 1.0}});
    double chi = 0;
    std::string text;
    sw::EvaluateFit(*curve, set, 0, 0.625, ".", chi, text);
    EXPECT_EQ(text, "1.23454E06");
}

} // namespace
