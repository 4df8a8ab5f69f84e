// One built-in set as the generator builds it: the records as the set lists
// them (decimal texts), their provenance, and the rule that forms the stored
// doubles.
#pragma once

#include "catalogue/BuiltInSet.h"
#include "catalogue/Measurement.h"
#include "catalogue/PlanetProfile.h"

#include <string>
#include <vector>

namespace gen {

struct GeneratedRecord
{
    std::string Time;     // days, decimal text
    std::string Velocity; // m/s, decimal text; the raw velocity for offset sets
    std::string Sigma;    // m/s, decimal text; empty where the error is computed
    uint8_t Group = 0;    // zero-point group (HD 80606)
    sw::Provenance Origin = sw::Provenance::Published;
    std::string Note; // where the values come from (for the provenance table)
};

struct GeneratedSet
{
    sw::MeasurementSource Source;
    std::string Identifier; // name of the constant table in the generated source
    sw::Formation Rule;
    std::string Offset;    // m/s, decimal text, for RawPlusOffset
    std::string Reference; // data-source line of the info card (German)
    std::vector<GeneratedRecord> Records;
};

// The doubles that loading the set stores, formed by the catalogue's rules.
sw::MeasurementSet StoredValues(const GeneratedSet& set, const sw::PlanetProfile& entry);

// The same, restricted to the records of one provenance (in record order).
sw::MeasurementSet StoredValues(const GeneratedSet& set, const sw::PlanetProfile& entry,
                                sw::Provenance origin);

} // namespace gen
