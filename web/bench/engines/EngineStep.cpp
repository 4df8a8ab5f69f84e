// The model step at the slowest period (120 days, 31 104 samples), timed
// inside a browser engine: a whole synthesis (ForgetStages, then Recompute)
// and one event of each slider (the slider moved by one step and back, so
// that each event recomputes the stages that slider feeds). Built with
// emscripten into engine_step.js (see build.sh); engines.html calls
// RunEngineStep and posts the lines it prints to run.mjs.
//
// Prints one line per case: name, the median and the fastest of the rounds
// in milliseconds per step, a hash of the curve table and the readout Edit5 (the same text in every
// engine, or the core computed other bits).
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitModel.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Case
{
    const char* Name;
    sw::SliderPositions From;
    sw::SliderPositions To;
    bool Full; // forget the stages before each step
};

// The slowest setting: e 0.9, omega 90 degrees, period 120 days.
constexpr sw::SliderPositions Base{900, 900, 120000, 1000, 0};

const Case Cases[] = {
    {"full", Base, Base, true},
    {"e", Base, {901, 900, 120000, 1000, 0}, false},
    {"omega", Base, {900, 901, 120000, 1000, 0}, false},
    {"period", Base, {900, 900, 119999, 1000, 0}, false},
    {"mass", Base, {900, 900, 120000, 1001, 0}, false},
    {"offset", Base, {900, 900, 120000, 1000, 1000}, false},
};

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void RunEngineStep(int rounds, int steps)
{
    const sw::PlanetProfile& p = sw::EntryProfile(0);
    auto model = std::make_unique<sw::OrbitModel>();
    auto set = std::make_unique<sw::MeasurementSet>();
    set->Count = p.PointCount;
    sw::LoadMeasurementSet(p, *set);
    model->SelectEntry(p);
    for (const Case& c : Cases) {
        // Warm-up: the engines compile hot code in tiers, late.
        for (int i = 0; i < 4; ++i) {
            model->ForgetStages();
            model->Recompute(c.From, p, *set, ".");
            model->Recompute(c.To, p, *set, ".");
        }
        std::vector<double> ms;
        for (int round = 0; round < rounds; ++round) {
            bool atFrom = true;
            model->Recompute(c.From, p, *set, ".");
            const double start = emscripten_get_now();
            for (int i = 0; i < steps; ++i) {
                if (c.Full)
                    model->ForgetStages();
                atFrom = !atFrom;
                model->Recompute(atFrom ? c.From : c.To, p, *set, ".");
            }
            ms.push_back((emscripten_get_now() - start) / steps);
        }
        std::sort(ms.begin(), ms.end());
        // FNV-1a over the curve's columns and rows: the same in every engine.
        uint32_t hash = 2166136261u;
        for (int32_t k = 1; k <= model->Curve.Count; ++k) {
            const sw::CurveSample& s = model->Curve.Sample(k);
            for (const int32_t v : {s.X, s.Y}) {
                hash = (hash ^ static_cast<uint32_t>(v)) * 16777619u;
            }
        }
        std::printf("%s %.3f %.3f %08x %s\n", c.Name, ms[ms.size() / 2], ms[0], hash,
                    model->CurveReadouts.Edit5.c_str());
    }
}
