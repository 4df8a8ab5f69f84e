// The drawing step of the recompute pipeline, CurveOverlay::Draw (copy of the
// diagram picture plus the polyline), next to the model step that precedes it
// (OrbitModel::Recompute) and both together, at Kepler 5b's start-up sliders
// and at the slowest setting: a 120-day period on Kepler 5b's 5-day axis,
// 31104 samples, nearly all outside the bitmap.
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/CurveOverlay.h"
#include "diagram/DiagramColours.h"
#include "model/OrbitModel.h"

#include <benchmark/benchmark.h>

#include <QImage>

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

// The clean diagram's frame (the drawing cost does not depend on the titles).
QImage DiagramPicture()
{
    QImage picture(740, 500, QImage::Format_RGB32);
    picture.fill(sw::DiagramColours::Background);
    for (int x = 0; x < 740; ++x) {
        picture.setPixel(x, 0, sw::DiagramColours::Ink);
        picture.setPixel(x, 499, sw::DiagramColours::Ink);
        picture.setPixel(x, 250,
                         x >= 40 ? sw::DiagramColours::Ink : sw::DiagramColours::Background);
    }
    for (int y = 0; y < 500; ++y) {
        picture.setPixel(0, y, sw::DiagramColours::Ink);
        picture.setPixel(40, y, sw::DiagramColours::Ink);
        picture.setPixel(739, y, sw::DiagramColours::Ink);
    }
    return picture;
}

struct Pipeline
{
    const sw::PlanetProfile& profile;
    std::unique_ptr<sw::OrbitModel> model = std::make_unique<sw::OrbitModel>();
    sw::MeasurementSet set;

    explicit Pipeline(const Setting& s) : profile(sw::Entry(s.entry))
    {
        set.Count = profile.PointCount;
        sw::LoadMeasurementSet(profile, set);
        model->SelectEntry(profile);
    }
    void Model(const Setting& s) { model->Recompute(s.sliders, profile, set, "."); }
};

void OverlayDraw(benchmark::State& state, Setting s)
{
    Pipeline p(s);
    p.Model(s);
    const QImage picture = DiagramPicture();
    sw::CurveOverlay overlay(picture);
    for (auto _ : state) {
        overlay.Draw(picture, p.model->Curve, s.lineWidthMode);
        benchmark::DoNotOptimize(overlay.Bitmap().constBits());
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
    const QImage picture = DiagramPicture();
    sw::CurveOverlay overlay(picture);
    for (auto _ : state) {
        p.Model(s);
        overlay.Draw(picture, p.model->Curve, s.lineWidthMode);
        benchmark::DoNotOptimize(overlay.Bitmap().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["samples"] = p.model->Curve.Count;
}

} // namespace

BENCHMARK_CAPTURE(OverlayDraw, Kepler5bDefaults, Kepler5bDefaults);
BENCHMARK_CAPTURE(OverlayDraw, Kepler5bDefaultsBold, Kepler5bDefaultsBold);
BENCHMARK_CAPTURE(OverlayDraw, Slowest, Slowest);
BENCHMARK_CAPTURE(OverlayDraw, SlowestBold, SlowestBold);
BENCHMARK_CAPTURE(ModelStep, Kepler5bDefaults, Kepler5bDefaults);
BENCHMARK_CAPTURE(ModelStep, Slowest, Slowest);
BENCHMARK_CAPTURE(ModelAndOverlay, Kepler5bDefaults, Kepler5bDefaults);
BENCHMARK_CAPTURE(ModelAndOverlay, Slowest, Slowest);

BENCHMARK_MAIN();
