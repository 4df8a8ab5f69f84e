// The model step (parameters, curve table, fit and readout texts) with each
// back end of the number type (ModelSteps.cpp, linked once per back end: x87,
// software, software without unsigned __int128)
// against the plain synthesis in long double with the standard library's cosl.
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitModel.h"
#include "support/PlainSynthesis.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

struct Setting
{
    int entry;
    sw::SliderPositions sliders;
};

constexpr Setting Kepler5bDefaults{0, {0, 0, 4000, 1000, 0}};
constexpr Setting Slowest{0, {0, 0, 120000, 1000, 0}};
constexpr Setting SlowestEccentric{0, {900, 0, 120000, 1000, 0}};
constexpr Setting SlowestOmega90{0, {0, 900, 120000, 1000, 0}};
constexpr Setting SlowestEccentricOmega90{0, {900, 900, 120000, 1000, 0}};

// Baseline: the same integration written plainly with cosl, plus the fit.
void PlainStep(benchmark::State& state, Setting s)
{
    const sw::PlanetProfile& p = sw::EntryProfile(s.entry);
    auto model = std::make_unique<sw::OrbitModel>();
    auto curve = std::make_unique<sw::CurveTable>();
    model->SelectEntry(p);
    model->ReadOrbitParameters(s.sliders, p, ".");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            sw::test::PlainSynthesis(model->Parameters, p.TimeSpan, p.VelocityScale, *curve));
        benchmark::DoNotOptimize(curve->Count);
    }
    state.counters["samples"] = curve->Count;
}

void CosLibrary(benchmark::State& state)
{
    long double x = 0.1L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cosl(x));
        x += 0.0007L;
    }
}

} // namespace

BENCHMARK_CAPTURE(PlainStep, Kepler5bDefaults, Kepler5bDefaults)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainStep, Period120dCircular, Slowest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainStep, Period120dE09, SlowestEccentric)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainStep, Period120dCircularOmega90, SlowestOmega90)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainStep, Period120dE09Omega90, SlowestEccentricOmega90)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CosLibrary);

BENCHMARK_MAIN();
