// The model step at the slowest period (120 days, 31 104 samples) with the
// software back end, timed in a plain program without the benchmark
// library: for a WebAssembly build (emscripten, run under node) to set
// beside the native bench_model. Prints milliseconds per step, the fastest
// and the median of seven rounds (the fastest is the least disturbed by
// other work on a busy machine).
//
//   emcc -O2 -std=c++20 -DSW_SOFT_EXTENDED=1 -I. -o step.js
//        bench/wasm_model_step.cpp numeric/*.cpp catalogue/*.cpp model/*.cpp
//   NODE_PATH=/usr/share/nodejs node --no-experimental-fetch step.js
// (with -DSTERNWIPPE_NO_INT128 for the 32-bit halves instead of the
// compiler's 128-bit integer, which WebAssembly computes by library calls)
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitModel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

int main()
{
    struct Case
    {
        const char* Name;
        sw::SliderPositions Sliders;
    };
    const Case cases[] = {{"Period120dCircular", {0, 0, 120000, 1000, 0}},
                          {"Period120dE09", {900, 0, 120000, 1000, 0}},
                          {"Period120dCircularOmega90", {0, 900, 120000, 1000, 0}},
                          {"Period120dE09Omega90", {900, 900, 120000, 1000, 0}}};
    const sw::PlanetProfile& p = sw::EntryProfile(0);
    auto model = std::make_unique<sw::OrbitModel>();
    auto set = std::make_unique<sw::MeasurementSet>();
    set->Count = p.PointCount;
    sw::LoadMeasurementSet(p, *set);
    model->SelectEntry(p);
    for (const Case& c : cases) {
        model->Recompute(c.Sliders, p, *set, "."); // warm-up (the engine compiles hot code late)
        std::vector<double> rounds;
        for (int round = 0; round < 7; ++round) {
            constexpr int Steps = 10;
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < Steps; ++i) {
                model->ForgetStages(); // a whole synthesis, no stage kept
                model->Recompute(c.Sliders, p, *set, ".");
            }
            const std::chrono::duration<double, std::milli> d =
                std::chrono::steady_clock::now() - start;
            rounds.push_back(d.count() / Steps);
        }
        std::sort(rounds.begin(), rounds.end());
        std::printf("%-28s %8.2f ms per step (fastest), %8.2f ms (median of 7), %d samples, "
                    "Edit5 %s\n",
                    c.Name, rounds[0], rounds[3], model->Curve.Count,
                    model->CurveReadouts.Edit5.c_str());
    }
    return 0;
}
