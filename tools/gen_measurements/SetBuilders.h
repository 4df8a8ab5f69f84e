// The builders of the thirteen built-in sets, one per entry. Each reads the
// published tables it needs from the data folder and documents its
// transformation in its comment; data/README.md gives the same in prose.
#pragma once

#include "GeneratedSet.h"
#include "SuggestedCurve.h"

#include <filesystem>

namespace gen {

using DataFolder = std::filesystem::path;

// Sets made of published measurements.
GeneratedSet BuildKepler5b(const DataFolder& data);
GeneratedSet BuildHD17156b(const DataFolder& data, const SuggestedCurve& curve);
GeneratedSet BuildXO3b(const DataFolder& data);
GeneratedSet BuildHATP14b(const DataFolder& data);
GeneratedSet BuildHATP2b(const DataFolder& data, const SuggestedCurve& curve);
GeneratedSet BuildHD80606(const DataFolder& data);
GeneratedSet BuildHD85512b(const DataFolder& data);

// Sets reconstructed around their listed rows.
GeneratedSet BuildCorot10b(const SuggestedCurve& curve);
GeneratedSet BuildCorot9b(const SuggestedCurve& curve);
GeneratedSet BuildProximaCenb(const DataFolder& data, const SuggestedCurve& curve);
GeneratedSet BuildGliese581c(const DataFolder& data, const SuggestedCurve& curve);
GeneratedSet BuildGliese686b(const SuggestedCurve& curve);
GeneratedSet BuildLHS1140b(const DataFolder& data, const SuggestedCurve& curve);

} // namespace gen
