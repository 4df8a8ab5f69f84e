// The curve's stages are kept from one synthesis to the next and computed
// again only where an input changed. Whatever the path to a slider setting,
// the result must be the one of a whole synthesis, bit for bit: the curve
// table, the integration state, the sum and the readouts.
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitModel.h"
#include "model/Round.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using sw::SliderPositions;

// Everything a synthesis leaves behind that anyone reads.
struct Outcome
{
    std::vector<sw::CurveSample> Samples;
    std::array<sw::ExtendedBits, 7> State;
    uint64_t ChiSquare;
    std::string Readouts;
};

Outcome Capture(const sw::OrbitModel& model, bool hasData)
{
    Outcome o;
    o.Samples.assign(model.Curve.Samples.begin(), model.Curve.Samples.begin() + model.Curve.Count);
    const sw::IntegrationState& s = model.Integration;
    o.State = {s.TrueAnomaly.Bits(),       s.ElapsedTime.Bits(), s.SemiMajorAxis.Bits(),
               s.VelocityAmplitude.Bits(), s.RateFactor.Bits(),  s.LastStep.Bits(),
               s.LastVelocity.Bits()};
    // The sum is kept from the last entry with data while "keine Daten" is
    // selected (its readout is blank); only a sum that was computed counts.
    o.ChiSquare = 0;
    if (hasData) {
        std::memcpy(&o.ChiSquare, &model.ChiSquare, sizeof o.ChiSquare);
    }
    const auto& p = model.ParameterReadouts;
    const auto& c = model.CurveReadouts;
    o.Readouts = p.Edit1 + "|" + p.Edit2 + "|" + p.Edit3 + "|" + p.Edit4 + "|" + c.Edit5 + "|" +
                 c.Edit6 + "|" + c.Edit7;
    return o;
}

void ExpectSame(const Outcome& got, const Outcome& want, const std::string& path)
{
    ASSERT_EQ(got.Samples.size(), want.Samples.size()) << path;
    for (size_t j = 0; j < want.Samples.size(); ++j) {
        ASSERT_EQ(got.Samples[j].X, want.Samples[j].X) << path << ", sample " << j + 1;
        ASSERT_EQ(got.Samples[j].Y, want.Samples[j].Y) << path << ", sample " << j + 1;
    }
    for (size_t j = 0; j < want.State.size(); ++j) {
        EXPECT_EQ(got.State[j], want.State[j]) << path << ", integration state field " << j;
    }
    EXPECT_EQ(got.ChiSquare, want.ChiSquare) << path;
    EXPECT_EQ(got.Readouts, want.Readouts) << path;
}

// A model as the window holds it: an entry selected, its set loaded.
struct Window
{
    std::unique_ptr<sw::OrbitModel> model = std::make_unique<sw::OrbitModel>();
    std::unique_ptr<sw::MeasurementSet> set = std::make_unique<sw::MeasurementSet>();
    int entry = 0;

    void Select(int e)
    {
        entry = e;
        set->Count = sw::EntryProfile(e).PointCount;
        sw::LoadMeasurementSet(sw::EntryProfile(e), *set);
        model->SelectEntry(sw::EntryProfile(e));
    }
    Outcome Run(const SliderPositions& s)
    {
        model->Recompute(s, sw::EntryProfile(entry), *set, ",");
        return Capture(*model, sw::EntryProfile(entry).HasData);
    }
};

int32_t& At(SliderPositions& s, int slider)
{
    int32_t* const p[] = {&s.ScrollBar1, &s.ScrollBar2, &s.ScrollBar3, &s.ScrollBar4,
                          &s.ScrollBar5};
    return *p[slider - 1];
}

struct StageCase
{
    const char* Name;
    int Entry;
    SliderPositions Sliders;
};

class EveryPathGivesTheSameCurve : public testing::TestWithParam<StageCase>
{
};

// Each slider is moved to the setting from other positions (a neighbour, the
// far end of its range, and for the periastron angle 0, where the shapes
// reuse the steps' cosines); then every slider at once, the same sliders
// again (nothing to recompute), another entry, and a whole synthesis after
// the stages were dropped.
TEST_P(EveryPathGivesTheSameCurve, BitForBit)
{
    const StageCase& c = GetParam();
    Window fresh;
    fresh.Select(c.Entry);
    const Outcome want = fresh.Run(c.Sliders);
    ASSERT_GT(want.Samples.size(), 0u);

    struct Range
    {
        int32_t Lo, Hi;
    };
    constexpr Range Ranges[] = {
        {0, 950}, {0, 3600}, {100, 120000}, {100, 15000}, {-900000, 600000}};
    Window w;
    w.Select(c.Entry);
    for (int slider = 1; slider <= 5; ++slider) {
        SliderPositions goal = c.Sliders;
        const int32_t target = At(goal, slider);
        const Range r = Ranges[slider - 1];
        for (const int32_t from : {target == r.Hi ? target - 1 : target + 1, r.Lo, r.Hi}) {
            if (from == target) {
                continue;
            }
            SliderPositions start = c.Sliders;
            At(start, slider) = from;
            const std::string path = "slider " + std::to_string(slider);
            // There and back: both ends against a whole synthesis.
            fresh.model->ForgetStages();
            ExpectSame(w.Run(start), fresh.Run(start), path + " to " + std::to_string(from));
            ExpectSame(w.Run(c.Sliders), want, path + " from " + std::to_string(from));
        }
    }
    w.Run({c.Sliders.ScrollBar1 == 0 ? 500 : 0, c.Sliders.ScrollBar2 == 0 ? 1800 : 0,
           c.Sliders.ScrollBar3 == 4000 ? 9000 : 4000, 7000, 300000});
    ExpectSame(w.Run(c.Sliders), want, "every slider at once");
    ExpectSame(w.Run(c.Sliders), want, "the same positions again");

    w.Select(c.Entry == 0 ? 3 : 0);
    w.Run(c.Sliders);
    w.Select(c.Entry);
    ExpectSame(w.Run(c.Sliders), want, "from another entry");

    w.model->ForgetStages();
    ExpectSame(w.Run(c.Sliders), want, "a whole synthesis");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, EveryPathGivesTheSameCurve,
    testing::Values(StageCase{"Kepler5bDefaults", 0, {0, 0, 4000, 1000, 0}},
                    StageCase{"Kepler5bSuggestion", 0, {0, 0, 3546, 2120, -139430}},
                    StageCase{"SlowestCircular", 0, {0, 0, 120000, 1000, 0}},
                    StageCase{"SlowestEccentricOmega90", 0, {900, 900, 120000, 1000, 0}},
                    StageCase{"EccentricOmega0", 2, {600, 0, 30000, 5000, -200000}},
                    StageCase{"OneSample", 0, {950, 3600, 100, 100, -900000}},
                    StageCase{"Hd80606", 6, {933, 3000, 111437, 4000, 123456}},
                    StageCase{"NoData", 13, {300, 1234, 50000, 15000, 600000}}),
    [](const testing::TestParamInfo<StageCase>& info) { return std::string(info.param.Name); });

// The columns X_k = Round((TimeOffset + t_k) * 700 / TimeSpan) as the
// formula reads, t_k = t_(k-1) + 1000 in extended precision: the model takes
// whole-number spans and start times in integers, anything else by the
// formula; both must give these integers, ties to even included.
struct ColumnCase
{
    const char* Name;
    double TimeSpan;  // s
    double StartTime; // s, t_0
    int32_t Offset;   // ScrollBar5
    int32_t Period;   // ScrollBar3
};

class ColumnsAsTheFormulaReads : public testing::TestWithParam<ColumnCase>
{
};

TEST_P(ColumnsAsTheFormulaReads, EverySample)
{
    const ColumnCase& c = GetParam();
    Window w;
    w.Select(0);
    for (const bool afterOtherOffset : {false, true}) {
        const SliderPositions s{200, 450, c.Period, 1000, c.Offset};
        if (afterOtherOffset) {
            SliderPositions other = s;
            other.ScrollBar5 += 7;
            w.model->TimeSpan = c.TimeSpan;
            w.Run(other);
        }
        w.model->TimeSpan = c.TimeSpan;
        w.model->ReadOrbitParameters(s, sw::EntryProfile(0), ".");
        w.model->ResetIntegration();
        w.model->Integration.ElapsedTime = sw::Extended(c.StartTime);
        w.model->SynthesizeCurve(sw::EntryProfile(0), *w.set, ".");

        using L = sw::Extended;
        const sw::ExtendedPrecisionScope precision;
        const L offset = w.model->Parameters.TimeOffset;
        const L span(c.TimeSpan);
        L t(c.StartTime);
        for (int32_t k = 1; k <= w.model->Curve.Count; ++k) {
            t = t + sw::OrbitModel::TimeStep;
            ASSERT_EQ(w.model->Curve.Sample(k).X, sw::Round((offset + t) * 700 / span))
                << "sample " << k << (afterOtherOffset ? ", after another offset" : "");
        }
        EXPECT_EQ(w.model->Integration.ElapsedTime.Bits(), t.Bits());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnsAsTheFormulaReads,
                         testing::Values(
                             // Kepler 5b's defaults: sample 378 lies at 52.5 exactly (X 52).
                             ColumnCase{"Kepler5bHalfwayTies", 432000, 0, 0, 4000},
                             ColumnCase{"NegativeColumns", 432000, 0, -900000, 120000},
                             ColumnCase{"ShortSpan", 86400, 0, 600000, 30000},
                             ColumnCase{"SpanOfOneSecond", 1, 0, -900000, 100},
                             ColumnCase{"OddSpan", 86401, 0, 12345, 50000},
                             ColumnCase{"SpanNotWhole", 432000.5, 0, 0, 4000},
                             ColumnCase{"StartTimeNotWhole", 432000, 0.25, 0, 4000},
                             ColumnCase{"WholeStartTime", 432000, 3000, -100, 4000},
                             ColumnCase{"HugeSpan", 1.5e13, 0, 600000, 120000}),
                         [](const testing::TestParamInfo<ColumnCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace

namespace {

// The rows depend on the velocity scale as much as on the amplitude: two
// profiles that differ in the scale alone must not share rows.
TEST(CurveStages, AnotherVelocityScaleRedrawsTheRows)
{
    sw::PlanetProfile scaled = sw::EntryProfile(0);
    scaled.VelocityScale *= 2;
    const SliderPositions s{300, 700, 9000, 2000, -50000};
    Window w, fresh;
    w.Select(0);
    fresh.Select(0);
    w.Run(s);
    w.model->Recompute(s, scaled, *w.set, ",");
    fresh.model->Recompute(s, scaled, *fresh.set, ",");
    ExpectSame(Capture(*w.model, true), Capture(*fresh.model, true), "scale doubled");
}

} // namespace
