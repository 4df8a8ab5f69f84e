#include "SetChecks.h"

#include "Listing.h"
#include "catalogue/MeasurementData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace gen {
namespace {

double Number(const char* text)
{
    return std::strtod(text, nullptr);
}

} // namespace

std::vector<std::string> CheckSet(const GeneratedSet& set, const sw::PlanetProfile& entry,
                                  const SuggestedCurve& curve)
{
    const SetListing& listing = ListingOf(set.Source);
    std::vector<std::string> failures;
    const auto Expect = [&](bool condition, const SetListing& l, const std::string& what) {
        if (!condition) {
            failures.push_back(std::string(l.Name) + ": " + what);
        }
    };
    const sw::MeasurementSet stored = StoredValues(set, entry);
    Expect(stored.Count == listing.Count && stored.Count == entry.PointCount, listing,
           "record count " + std::to_string(stored.Count));
    if (!failures.empty()) {
        return failures;
    }

    double tMin = 1e300, tMax = -1e300, vMin = 1e300, vMax = -1e300, sMin = 1e300, sMax = -1e300;
    for (int32_t k = 1; k <= stored.Count; ++k) {
        const sw::Measurement& m = stored.Record(k);
        tMin = std::min(tMin, m.Time);
        tMax = std::max(tMax, m.Time);
        vMin = std::min(vMin, m.Velocity);
        vMax = std::max(vMax, m.Velocity);
        sMin = std::min(sMin, m.Sigma);
        sMax = std::max(sMax, m.Sigma);
        Expect(m.Time >= 0 && m.Time < entry.SpanDays, listing,
               "record " + std::to_string(k) + " outside the time axis");
        Expect(curve.Covers(m.Time), listing,
               "record " + std::to_string(k) + " beyond the suggested curve");
        Expect(m.Sigma > 0, listing, "record " + std::to_string(k) + " without a positive error");
    }
    const auto range = [](const char* what, double min, double max) {
        char text[128];
        std::snprintf(text, sizeof text, "%s range %.17g to %.17g", what, min, max);
        return std::string(text);
    };
    Expect(tMin == Number(listing.TimeMin) && tMax == Number(listing.TimeMax), listing,
           range("time", tMin, tMax));
    Expect(vMin == Number(listing.VelocityMin) && vMax == Number(listing.VelocityMax), listing,
           range("velocity", vMin, vMax));
    Expect(sMin == Number(listing.SigmaMin) && sMax == Number(listing.SigmaMax), listing,
           range("error", sMin, sMax));

    for (const ListedRow& row : listing.Rows) {
        const std::string at = "listed row " + std::to_string(row.Record);
        const sw::Measurement& m = stored.Record(row.Record);
        const GeneratedRecord& r = set.Records[static_cast<size_t>(row.Record - 1)];
        Expect(m.Time == Number(row.Time), listing, at + " time");
        if (row.Raw != nullptr) {
            Expect(std::strtold(r.Velocity.c_str(), nullptr) == std::strtold(row.Raw, nullptr) &&
                       r.Group == row.Group,
                   listing, at + " raw velocity");
        } else {
            Expect(m.Velocity == Number(row.Velocity), listing, at + " velocity");
        }
        if (row.Sigma != nullptr) {
            Expect(m.Sigma == Number(row.Sigma), listing, at + " error");
        }
    }
    return failures;
}

} // namespace gen
