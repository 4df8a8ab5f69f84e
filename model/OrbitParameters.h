// The orbit parameters that the curve synthesis and the fit work with, in SI
// units, and ReadOrbitParameters, which forms them from the five slider
// positions and the selected entry's profile.
#pragma once

#include "numeric/Backend.h"

#include "ExtendedPrecision.h"
#include "catalogue/PlanetProfile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

struct OrbitParameters
{
    Extended PlanetMass;         // kg, m = ScrollBar4 * 0.001 * MassUnit
    Extended Period;             // s, T = ScrollBar3 * 86.4
    Extended Eccentricity;       // e = ScrollBar1 / 1000, 0 .. 0.95
    Extended PeriastronAngle;    // rad, omega = ScrollBar2 * pi / 1800
    Extended StarMass;           // kg, M, from the selected profile
    Extended Inclination;        // rad, i, from the selected profile
    int32_t TimeOffset;          // s, ScrollBar5 * OffsetFactor - Round(T): the curve's start
};

// Positions of the five parameter sliders.
struct SliderPositions
{
    int32_t ScrollBar1; // eccentricity, 0 .. 950, step 0.001
    int32_t ScrollBar2; // periastron angle, 0 .. 3600, step 0.1 degree
    int32_t ScrollBar3; // period, 100 .. 120000, step 0.001 day
    int32_t ScrollBar4; // planet mass, 100 .. 15000, step 0.001 mass unit
    int32_t ScrollBar5; // time offset, -900000 .. 600000, step OffsetFactor seconds
};

// Texts of the readouts Edit1 .. Edit4.
struct ParameterTexts
{
    std::string Edit1; // eccentricity, precision 6, 3 decimals
    std::string Edit2; // periastron angle in degrees, precision 6, 1 decimal
    std::string Edit3; // period in days, precision 6, 3 decimals
    std::string Edit4; // planet mass in mass units, precision 7, 3 decimals
};

// Writes PlanetMass, Period, Eccentricity, PeriastronAngle and TimeOffset
// (StarMass and Inclination stay as the selection left them) and the four
// readout texts. `separator` is the locale's decimal separator.
void ReadOrbitParameters(const SliderPositions& sliders, const PlanetProfile& entry,
                         std::string_view separator, OrbitParameters& parameters,
                         ParameterTexts& texts);

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
