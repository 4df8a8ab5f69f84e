// The drawing step of the recompute pipeline, CurveOverlay::Draw (copy of the
// diagram picture plus the polyline), next to the model step that precedes it
// (OrbitModel::Recompute) and both together, at Kepler 5b's start-up sliders
// and at the slowest setting: a 120-day period on Kepler 5b's 5-day axis,
// 31104 samples, nearly all outside the bitmap. Also the drawing of a
// selection (clean picture, axes with their labels, measurements) for the
// entry with the most points and labels.
#include "assets/AssetData.h"
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/AxisDrawing.h"
#include "diagram/CurveOverlay.h"
#include "diagram/DiagramColours.h"
#include "diagram/MeasurementPlot.h"
#include "model/OrbitModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Setting
{
    int entry;
    sw::SliderPositions sliders;
    int32_t lineWidthMode;
};

constexpr Setting Kepler5bDefaults{0, {0, 0, 4000, 1000, 0}, 0};
constexpr Setting Kepler5bDefaultsBold{0, {0, 0, 4000, 1000, 0}, 2};
constexpr Setting Slowest{0, {0, 0, 120000, 1000, 0}, 0};
constexpr Setting SlowestBold{0, {0, 0, 120000, 1000, 0}, 2};

// The clean diagram picture Image1.
sw::PixelImage DiagramPicture()
{
    return sw::AssetData::DiagramBackground();
}

struct Pipeline
{
    const sw::PlanetProfile& profile;
    std::unique_ptr<sw::OrbitModel> model = std::make_unique<sw::OrbitModel>();
    sw::MeasurementSet set;

    explicit Pipeline(const Setting& s) : profile(sw::EntryProfile(s.entry))
    {
        set.Count = profile.PointCount;
        sw::LoadMeasurementSet(profile, set);
        model->SelectEntry(profile);
    }
    // A whole model step: no stage of the curve is kept from the last one.
    void Model(const Setting& s)
    {
        model->ForgetStages();
        model->Recompute(s.sliders, profile, set, ".");
    }
};

void OverlayDraw(benchmark::State& state, Setting s)
{
    Pipeline p(s);
    p.Model(s);
    const sw::PixelImage picture = DiagramPicture();
    sw::CurveOverlay overlay(picture);
    for (auto _ : state) {
        overlay.Draw(picture, p.model->Curve, s.lineWidthMode);
        benchmark::DoNotOptimize(overlay.Bitmap().Bits());
        benchmark::ClobberMemory();
    }
    state.counters["samples"] = p.model->Curve.Count;
}

void ModelStep(benchmark::State& state, Setting s)
{
    Pipeline p(s);
    for (auto _ : state) {
        p.Model(s);
        benchmark::DoNotOptimize(p.model->Curve.Count);
    }
    state.counters["samples"] = p.model->Curve.Count;
}

void ModelAndOverlay(benchmark::State& state, Setting s)
{
    Pipeline p(s);
    const sw::PixelImage picture = DiagramPicture();
    sw::CurveOverlay overlay(picture);
    for (auto _ : state) {
        p.Model(s);
        overlay.Draw(picture, p.model->Curve, s.lineWidthMode);
        benchmark::DoNotOptimize(overlay.Bitmap().Bits());
        benchmark::ClobberMemory();
    }
    state.counters["samples"] = p.model->Curve.Count;
}

// A selection's drawing: the clean picture restored, axes and points.
void SelectionDrawing(benchmark::State& state, int entry)
{
    const sw::PlanetProfile& profile = sw::EntryProfile(entry);
    sw::MeasurementSet set;
    set.Count = profile.PointCount;
    sw::LoadMeasurementSet(profile, set);
    const sw::PixelImage background = DiagramPicture();
    sw::PixelImage picture = background;
    for (auto _ : state) {
        picture.DrawPicture(0, 0, background);
        sw::DrawAxes(picture, profile.Axes);
        if (profile.HasData) {
            sw::PlotMeasurements(picture, set, profile);
        }
        benchmark::DoNotOptimize(picture.Bits());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK_CAPTURE(SelectionDrawing, LHS1140b, 12);
BENCHMARK_CAPTURE(SelectionDrawing, HD85512b, 10);
BENCHMARK_CAPTURE(OverlayDraw, Kepler5bDefaults, Kepler5bDefaults);
BENCHMARK_CAPTURE(OverlayDraw, Kepler5bDefaultsBold, Kepler5bDefaultsBold);
BENCHMARK_CAPTURE(OverlayDraw, Slowest, Slowest);
BENCHMARK_CAPTURE(OverlayDraw, SlowestBold, SlowestBold);
BENCHMARK_CAPTURE(ModelStep, Kepler5bDefaults, Kepler5bDefaults);
BENCHMARK_CAPTURE(ModelStep, Slowest, Slowest);
BENCHMARK_CAPTURE(ModelAndOverlay, Kepler5bDefaults, Kepler5bDefaults);
BENCHMARK_CAPTURE(ModelAndOverlay, Slowest, Slowest);

BENCHMARK_MAIN();
