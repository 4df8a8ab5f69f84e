// Output of the generator: the C++ source with the constant tables, and the
// provenance table (one CSV row per record).
#pragma once

#include "GeneratedSet.h"

#include <filesystem>
#include <vector>

namespace gen {

void WriteTableSource(const std::vector<GeneratedSet>& sets, const std::filesystem::path& file);

// The provenance table also gives, per record, the velocity that the fit
// reads from the suggested curve and the normalised deviation from it.
void WriteProvenanceCsv(const std::vector<GeneratedSet>& sets, const std::filesystem::path& file);

} // namespace gen
