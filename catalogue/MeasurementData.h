// Loading a built-in measurement set into the single MeasurementSet, and the
// formation rules that turn the listed values into the stored doubles.
#pragma once

#include "numeric/Backend.h"

#include "BuiltInSet.h"
#include "Measurement.h"
#include "PlanetProfile.h"

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

// Writes records 1 .. set.Count from the set named by the entry's
// MeasurementSource. Precondition: set.Count already holds the entry's
// PointCount (the selection sets it); the HD 80606 zero-points are read from
// the profile.
void LoadMeasurementSet(const PlanetProfile& entry, MeasurementSet& set);

// Number of records the built-in table of a source holds.
int32_t BuiltInRecordCount(MeasurementSource source);

// Provenance of record k (1-based) of a built-in set.
Provenance RecordProvenance(MeasurementSource source, int32_t k);

// v = r + offset (m/s): r extended, offset the double nearest to its decimal,
// the sum rounded to extended and then to double (to nearest, ties to even).
double OffsetVelocity(Extended raw, double offset);

// sigma = sqrt(|v| * 0.3) + 3 (m/s): 0.3 extended, the product, the root and
// the sum each rounded to extended, the result rounded to double.
double SigmaFromVelocity(double velocity);

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
