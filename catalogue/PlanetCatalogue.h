// The ordered catalogue of the fourteen selectable entries: the thirteen
// planets in the reading order of the radio buttons (eight Jupiter-like,
// five Earth-like) and "keine Daten" last.
#pragma once

#include "numeric/Backend.h"

#include "PlanetProfile.h"

#include <span>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

inline constexpr int EntryCount = 14;
inline constexpr int NoDataEntry = 13; // index of "keine Daten"

// Pi as the extended value nearest to it.
inline constexpr Extended Pi = 3.14159265358979323846264338327950288_x;

// The fourteen profiles, index 0 .. 13 (Kepler 5b first, "keine Daten" last).
std::span<const PlanetProfile, EntryCount> PlanetCatalogue();

// The profile of entry index (0 .. 13).
const PlanetProfile& EntryProfile(int index);

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
