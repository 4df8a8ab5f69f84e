#include "SuggestedCurve.h"

#include "model/CurveTable.h"
#include "model/Round.h"

#include <stdexcept>

namespace gen {

sw::SliderPositions SuggestedSliders(const sw::PlanetProfile& entry)
{
    const auto& s = entry.Suggestion; // ScrollBar3, ScrollBar4, ScrollBar1, ScrollBar2, ScrollBar5
    return {s[2], s[3], s[0], s[1], s[4]};
}

double FitSum(const sw::PlanetProfile& entry, const sw::MeasurementSet& set,
              const sw::SliderPositions& sliders)
{
    const auto model = std::make_unique<sw::OrbitModel>();
    model->SelectEntry(entry);
    model->Recompute(sliders, entry, set, ".");
    return model->ChiSquare;
}

SuggestedCurve::SuggestedCurve(const sw::PlanetProfile& entry)
{
    const auto model = std::make_unique<sw::OrbitModel>();
    model->SelectEntry(entry);
    model->ReadOrbitParameters(SuggestedSliders(entry), entry, ".");
    model->ResetIntegration();
    velocities_.resize(sw::CurveTable::Capacity);
    const int32_t count = model->TraceVelocities(entry, velocities_);
    velocities_.resize(static_cast<size_t>(count));
    timeOffset_ = model->Parameters.TimeOffset;
    scale_ = entry.VelocityScale;
}

int32_t SuggestedCurve::SampleOf(double time) const
{
    using namespace sw::literals;
    using L = sw::Extended;
    return sw::Round(86.4_x * L(time) - L(timeOffset_) / 1000);
}

bool SuggestedCurve::Covers(double time) const
{
    const int32_t k = SampleOf(time);
    return k >= 1 && static_cast<size_t>(k) <= velocities_.size();
}

sw::Extended SuggestedCurve::ExtendedVelocityAt(double time) const
{
    if (!Covers(time)) {
        throw std::runtime_error("the suggested curve does not reach day " + std::to_string(time));
    }
    return velocities_[static_cast<size_t>(SampleOf(time) - 1)];
}

long double SuggestedCurve::VelocityAt(double time) const
{
    return ExtendedVelocityAt(time).Native();
}

} // namespace gen

namespace gen {

double SuggestedCurve::PixelVelocityAt(double time) const
{
    using L = sw::Extended;
    const int32_t h = sw::Round(L(scale_) * ExtendedVelocityAt(time));
    return (L(h) / L(scale_)).ToDouble();
}

} // namespace gen
