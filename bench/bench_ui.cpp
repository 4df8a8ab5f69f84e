// One slider event in the shown window: ScrollBar3's setValue runs the whole
// recompute pipeline (model step, readouts, overlay drawing) and paints the
// paint box before it returns. Next to it the model step alone
// (OrbitModel::Recompute) for the same positions. Both at Kepler 5b's start
// positions and at the slowest setting, Kepler 5b with a 120-day period
// (31104 samples on the 5-day axis). Every iteration alternates between two
// neighbouring periods, so each one is a real change of the slider.
//
// The ratio of the two at the slowest setting is the window's overhead over
// the model; it should stay at or below 1.3.
#include "assets/AssetLibrary.h"
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitModel.h"
#include "ui/PaintBox.h"
#include "ui/Unit1.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>

#include <cstdlib>
#include <memory>

namespace {

constexpr int Kepler5b = 0;

struct Setting
{
    int period; // ScrollBar3 position; the iterations alternate with period - 1
};

constexpr Setting Kepler5bDefaults{4000};
constexpr Setting Slowest{120000};

template <typename T> T* Find(const QObject& root, const char* name)
{
    T* child = root.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        std::abort();
    return child;
}

void SliderEvent(benchmark::State& state, Setting s)
{
    sw::TForm1 form;
    form.show();
    QApplication::processEvents();
    Find<QAbstractButton>(form, "Button12")->click(); // leave the info panel
    Find<QAbstractButton>(form, "RadioButton1")->click();
    auto* slider = Find<QScrollBar>(form, "ScrollBar3");
    const auto* paintBox = Find<sw::PaintBox>(form, "PaintBox1");
    slider->setValue(s.period);
    QApplication::processEvents();

    const int paintsBefore = paintBox->PaintCount();
    int position = s.period;
    for (auto _ : state) {
        position = position == s.period ? s.period - 1 : s.period;
        slider->setValue(position); // returns after the paint box is painted
    }
    // Every event painted the paint box before setValue returned.
    if (paintBox->PaintCount() - paintsBefore < static_cast<int>(state.iterations()))
        state.SkipWithError("the paint box was not painted on every event");
    state.counters["samples"] = form.Model().Curve.Count;
    QApplication::processEvents();
}

void ModelStep(benchmark::State& state, Setting s)
{
    const sw::PlanetProfile& entry = sw::EntryProfile(Kepler5b);
    auto model = std::make_unique<sw::OrbitModel>();
    sw::MeasurementSet set;
    set.Count = entry.PointCount;
    sw::LoadMeasurementSet(entry, set);
    model->SelectEntry(entry);
    sw::SliderPositions sliders{0, 0, s.period, 1000, 0};
    for (auto _ : state) {
        sliders.ScrollBar3 = sliders.ScrollBar3 == s.period ? s.period - 1 : s.period;
        model->Recompute(sliders, entry, set, ".");
        benchmark::DoNotOptimize(model->Curve.Count);
    }
    state.counters["samples"] = model->Curve.Count;
}

} // namespace

BENCHMARK_CAPTURE(SliderEvent, Kepler5bDefaults, Kepler5bDefaults)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ModelStep, Kepler5bDefaults, Kepler5bDefaults)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SliderEvent, Slowest, Slowest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ModelStep, Slowest, Slowest)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    sw::Assets::RegisterFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
