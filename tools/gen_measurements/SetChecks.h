// The generator's own checks of a built set against its listing: count,
// order, the ends of every range, the listed rows at their record numbers,
// every time in [0, SpanDays) and within the reach of the suggested curve.
// Returns the failed checks, one message each.
#pragma once

#include "GeneratedSet.h"
#include "SuggestedCurve.h"

#include <string>
#include <vector>

namespace gen {

std::vector<std::string> CheckSet(const GeneratedSet& set, const sw::PlanetProfile& entry,
                                  const SuggestedCurve& curve);

} // namespace gen
