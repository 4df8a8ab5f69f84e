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
    const sw::PlanetProfile& p = sw::Entry(s.Entry);
    auto model = std::make_unique<sw::OrbitModel>();
    auto set = std::make_unique<sw::MeasurementSet>();
    set->Count = p.PointCount;
    sw::LoadMeasurementSet(p, *set);
    model->SelectEntry(p);
    for (auto _ : state) {
        model->Recompute(s.Sliders, p, *set, ".");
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
    benchmark::RegisterBenchmark(("Cos/" + Backend).c_str(), Cos);
    return true;
}();

} // namespace
