// Loading a built-in measurement set into the single MeasurementSet.
#pragma once

#include "BuiltInSet.h"
#include "Measurement.h"
#include "PlanetProfile.h"

namespace sw {

// Writes records 1 .. set.Count from the set named by the entry's
// MeasurementSource. Precondition: set.Count already holds the entry's
// PointCount (the selection sets it); the HD 80606 zero-points are read from
// the profile.
void LoadMeasurementSet(const PlanetProfile& entry, MeasurementSet& set);

// Number of records the built-in table of a source holds.
int32_t BuiltInRecordCount(MeasurementSource source);

} // namespace sw
