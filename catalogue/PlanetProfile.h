// The constant record of one selectable entry of the catalogue: every value
// that differs from entry to entry.
#pragma once

#include "numeric/Backend.h"

#include "AxisLayout.h"
#include "numeric/ExtendedLiteral.h"

#include <array>
#include <cstdint>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

// The built-in measurement sets, one per planet.
enum class MeasurementSource {
    Kepler5b,
    HD17156b,
    XO3b,
    Corot10b,
    HATP14b,
    HATP2b,
    HD80606,
    Corot9b,
    ProximaCenb,
    Gliese581c,
    HD85512b,
    Gliese686b,
    LHS1140b,
};
inline constexpr int MeasurementSourceCount = 13;

enum class MassCaptionColour { White, Yellow }; // RGB(255,255,255) / RGB(255,255,0)

// Kilograms per unit of the planet-mass slider readout.
inline constexpr Extended JupiterMass = 1.899e27_x; // kg
inline constexpr Extended EarthMass = 5.97e24_x;    // kg

struct PlanetProfile
{
    const char* EntryCaption;    // the entry's name in the selection
    const char* Group;           // "Jupiterähnlich", "Erdähnlich" or nullptr
    const char* Title;           // the title strip's caption, blanks included
    bool HasData;                // false only for "keine Daten"
    const char* MassCaption;     // the mass slider's caption, blanks included
    MassCaptionColour MassCaptionColor;
    Extended MassUnit;           // kg per unit of the planet-mass readout
    double StarMassSolar;        // solar masses, as printed in the table
    Extended StarMass;           // kg, StarMassSolar * 1.998e30 in extended precision
    double InclinationDeg;       // degrees
    Extended Inclination;        // rad, InclinationDeg * pi / 180 in extended precision
    int32_t PointCount;          // records of the measurement set
    int32_t SpanDays;            // days covered by the 700-pixel time axis
    double TimeSpan;             // s, SpanDays * 86400
    double VelocityScale;        // pixels per m/s (exact in double and extended)
    int32_t OffsetFactor;        // seconds per step of the time-offset slider (1 or 10)
    double ZeroPointA;           // m/s, HD 80606 group A zero-point, else 0
    double ZeroPointB;           // m/s, HD 80606 group B zero-point, else 0
    std::array<int32_t, 5> Suggestion; // period, planet mass, eccentricity, periastron angle, time offset
    MeasurementSource Source;    // the set that the entry shows
    AxisLayout Axes;             // ticks and labels of the diagram
};

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
