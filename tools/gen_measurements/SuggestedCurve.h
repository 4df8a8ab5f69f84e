// The velocity curve that the orbit model synthesises for an entry with the
// sliders at the entry's suggested positions, read at full precision.
//
//   k = Round(86.4 * Time - TimeOffset / 1000)   the curve sample of a time (days),
//                                                as the fit picks it
//   v(k)                                         the sample's radial velocity (m/s),
//                                                before it is turned into pixels
#pragma once

#include "catalogue/Measurement.h"
#include "catalogue/PlanetProfile.h"
#include "model/OrbitModel.h"
#include "model/OrbitParameters.h"

#include <memory>
#include <vector>

namespace gen {

// Slider positions of a profile's suggestion.
sw::SliderPositions SuggestedSliders(const sw::PlanetProfile& entry);

// The sliders at program start: e 0, omega 0, T 4 days, m 1 mass unit, no offset.
inline constexpr sw::SliderPositions StartSliders{0, 0, 4000, 1000, 0};

// ChiSquare that the fit reports for `set` with the sliders at `sliders`.
double FitSum(const sw::PlanetProfile& entry, const sw::MeasurementSet& set,
              const sw::SliderPositions& sliders);

class SuggestedCurve
{
public:
    explicit SuggestedCurve(const sw::PlanetProfile& entry);

    // Sample number k of a time (days).
    int32_t SampleOf(double time) const;
    // Whether the curve has a sample for the time.
    bool Covers(double time) const;
    // The full-precision velocity (m/s) of the time's sample; the time must be covered.
    // On the x87 back end, which the generator is built with.
    long double VelocityAt(double time) const;
    // The velocity (m/s) that the fit reads back from the sample's pixel row:
    // h / s with h = Round(s * v), s the entry's VelocityScale.
    double PixelVelocityAt(double time) const;

    int32_t TimeOffset() const { return timeOffset_; }

private:
    sw::Extended ExtendedVelocityAt(double time) const;
    std::vector<sw::Extended> velocities_; // sample k at index k - 1
    int32_t timeOffset_ = 0;               // s
    double scale_ = 0;                     // pixels per m/s
};

} // namespace gen
