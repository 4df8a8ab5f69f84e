// The ordered catalogue of the fourteen selectable entries: the thirteen
// planets in the reading order of the radio buttons (eight Jupiter-like,
// five Earth-like) and "keine Daten" last.
#pragma once

#include "numeric/Backend.h"

#include "PlanetProfile.h"

#include <span>
#include <string_view>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

inline constexpr int EntryCount = 14;
inline constexpr int NoDataEntry = 13; // index of "keine Daten"

// Pi as the extended value nearest to it.
inline constexpr Extended Pi = 3.14159265358979323846264338327950288_x;

// The fourteen profiles, index 0 .. 13 (Kepler 5b first, "keine Daten" last).
std::span<const PlanetProfile, EntryCount> PlanetCatalogue();

const PlanetProfile& Entry(int index);

// Index of the entry whose radio button has the given object name, or -1.
int EntryIndexBySelector(std::string_view selector);

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
