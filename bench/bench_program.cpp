// One slider event through the whole pipeline, as a front end sends it:
// Program::Move (the model step from the kept stages, the fit, the readouts,
// the overlay bitmap) and the view it then shows, for each of the five
// sliders at the slowest setting (Kepler 5b at a 120-day period, 31,104
// samples) from e = 0, omega = 0 and from e = 0.9, omega = 90 degrees. The
// browser's core does the same work for each event (bench/bench_model times
// the model step alone).
#include "assets/AssetData.h"
#include "program/Program.h"
#include "program/WindowEvents.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

struct Start
{
    int32_t eccentricity;
    int32_t omega;
};

constexpr Start Circular{0, 0};
constexpr Start E09Omega90{900, 900};

// The program at the setting: "zum Programm", Kepler 5b, the sliders.
void Prepare(sw::Program& program, Start start)
{
    program.Press(sw::Command::CloseInfo);
    program.Choose(sw::Entry::Kepler5b);
    program.Move(sw::Parameter::Eccentricity, start.eccentricity);
    program.Move(sw::Parameter::PeriastronAngle, start.omega);
    program.Move(sw::Parameter::Period, 120000);
    program.Move(sw::Parameter::PlanetMass, 1000);
    program.Move(sw::Parameter::TimeOffset, 0);
}

// The slider moves one step and back, an event each.
void SliderEvent(benchmark::State& state, Start start, sw::Parameter slider, int32_t step)
{
    sw::Program program(sw::AssetData::DiagramBackground(), ",");
    Prepare(program, start);
    const int32_t from = program.View().Sliders[sw::IndexOf(slider)];
    bool moved = false;
    for (auto _ : state) {
        moved = !moved;
        program.Move(slider, moved ? from + step : from);
        benchmark::DoNotOptimize(program.View());
    }
}

} // namespace

BENCHMARK_CAPTURE(SliderEvent, Circular/Eccentricity, Circular, sw::Parameter::Eccentricity, 1);
BENCHMARK_CAPTURE(SliderEvent, Circular/Omega, Circular, sw::Parameter::PeriastronAngle, 1);
BENCHMARK_CAPTURE(SliderEvent, Circular/Period, Circular, sw::Parameter::Period, -1);
BENCHMARK_CAPTURE(SliderEvent, Circular/Mass, Circular, sw::Parameter::PlanetMass, 1);
BENCHMARK_CAPTURE(SliderEvent, Circular/Offset, Circular, sw::Parameter::TimeOffset, 200);
BENCHMARK_CAPTURE(SliderEvent, E09Omega90/Eccentricity, E09Omega90, sw::Parameter::Eccentricity, 1);
BENCHMARK_CAPTURE(SliderEvent, E09Omega90/Omega, E09Omega90, sw::Parameter::PeriastronAngle, 1);
BENCHMARK_CAPTURE(SliderEvent, E09Omega90/Period, E09Omega90, sw::Parameter::Period, -1);
BENCHMARK_CAPTURE(SliderEvent, E09Omega90/Mass, E09Omega90, sw::Parameter::PlanetMass, 1);
BENCHMARK_CAPTURE(SliderEvent, E09Omega90/Offset, E09Omega90, sw::Parameter::TimeOffset, 200);

BENCHMARK_MAIN();
