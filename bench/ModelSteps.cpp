// The model step (parameters, curve table, fit and readout texts) and the
// extended cosine, registered under the name of the number type's back end
// this file is built with. The benchmark program links it once per back end,
// so both run side by side.
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitModel.h"
#include "numeric/ExtendedMath.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

#define SW_STRING2(x) #x
#define SW_STRING(x) SW_STRING2(x)
const std::string Backend = SW_STRING(SW_BACKEND_NAMESPACE);

struct Setting
{
    const char* Name;
    int Entry;
    sw::SliderPositions Sliders;
};

// The slowest period (120 days, 31 104 samples) with e = 0 and e = 0.9, and
// the periastron angle 0 and 90 degrees.
constexpr Setting Settings[] = {{"Kepler5bDefaults", 0, {0, 0, 4000, 1000, 0}},
                                {"Period120dCircular", 0, {0, 0, 120000, 1000, 0}},
                                {"Period120dE09", 0, {900, 0, 120000, 1000, 0}},
                                {"Period120dCircularOmega90", 0, {0, 900, 120000, 1000, 0}},
                                {"Period120dE09Omega90", 0, {900, 900, 120000, 1000, 0}}};

void ModelStep(benchmark::State& state, Setting s)
{
    const sw::PlanetProfile& p = sw::EntryProfile(s.Entry);
    auto model = std::make_unique<sw::OrbitModel>();
    auto set = std::make_unique<sw::MeasurementSet>();
    set->Count = p.PointCount;
    sw::LoadMeasurementSet(p, *set);
    model->SelectEntry(p);
    for (auto _ : state) {
        // A whole synthesis every time: no stage is kept from the last one.
        model->ForgetStages();
        model->Recompute(s.Sliders, p, *set, ".");
        benchmark::DoNotOptimize(model->Curve.Count);
    }
    state.counters["samples"] = model->Curve.Count;
}

// One slider event at the slowest period: the slider moves by one position
// and back, alternately, so every iteration is a real change of that slider
// alone (a front end recomputes only after a change).
struct SliderEvent
{
    const char* Name;
    int Slider; // 1 .. 5: e, omega, period, mass, time offset
    int Delta;
};

constexpr SliderEvent SliderEvents[] = {
    {"Eccentricity", 1, 1}, {"Omega", 2, 1}, {"Period", 3, -1}, {"Mass", 4, 1}, {"Offset", 5, 1}};

constexpr Setting SliderBases[] = {{"Period120dCircular", 0, {0, 0, 120000, 1000, 0}},
                                   {"Period120dE09Omega90", 0, {900, 900, 120000, 1000, 0}}};

int32_t& SliderAt(sw::SliderPositions& s, int slider)
{
    int32_t* const positions[] = {&s.ScrollBar1, &s.ScrollBar2, &s.ScrollBar3, &s.ScrollBar4,
                                  &s.ScrollBar5};
    return *positions[slider - 1];
}

void SliderStep(benchmark::State& state, Setting base, SliderEvent event)
{
    const sw::PlanetProfile& p = sw::EntryProfile(base.Entry);
    auto model = std::make_unique<sw::OrbitModel>();
    auto set = std::make_unique<sw::MeasurementSet>();
    set->Count = p.PointCount;
    sw::LoadMeasurementSet(p, *set);
    model->SelectEntry(p);
    sw::SliderPositions sliders = base.Sliders;
    model->Recompute(sliders, p, *set, ".");
    int32_t& moved = SliderAt(sliders, event.Slider);
    const int32_t from = moved;
    for (auto _ : state) {
        moved = moved == from ? from + event.Delta : from;
        model->Recompute(sliders, p, *set, ".");
        benchmark::DoNotOptimize(model->Curve.Count);
    }
    state.counters["samples"] = model->Curve.Count;
}

void Cos(benchmark::State& state)
{
    sw::Extended x(0.1);
    const sw::Extended step(0.0007);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sw::Cos(x));
        x += step;
    }
}

const bool Registered = [] {
    for (const Setting& s : Settings) {
        benchmark::RegisterBenchmark(("ModelStep/" + Backend + "/" + s.Name).c_str(), ModelStep, s)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Setting& base : SliderBases) {
        for (const SliderEvent& event : SliderEvents) {
            benchmark::RegisterBenchmark(
                ("SliderEvent/" + Backend + "/" + base.Name + "/" + event.Name).c_str(), SliderStep,
                base, event)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RegisterBenchmark(("Cos/" + Backend).c_str(), Cos);
    return true;
}();

} // namespace
