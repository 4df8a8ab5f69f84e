#include "MeasurementData.h"

#include <algorithm>
#include <cmath>

namespace sw {

double OffsetVelocity(long double raw, double offset)
{
    const long double sum = raw + static_cast<long double>(offset);
    return static_cast<double>(sum);
}

double SigmaFromVelocity(double velocity)
{
    const long double product = std::fabs(static_cast<long double>(velocity)) * 0.3L;
    const long double root = std::sqrt(product);
    const long double sum = root + 3;
    return static_cast<double>(sum);
}

namespace {

bool HoldsRawRecords(const BuiltInSet& s)
{
    return s.Rule == Formation::RawPlusOffset || s.Rule == Formation::RawPlusZeroPoint;
}

} // namespace

int32_t BuiltInRecordCount(MeasurementSource source)
{
    const BuiltInSet& s = BuiltInSets()[static_cast<size_t>(source)];
    return static_cast<int32_t>(HoldsRawRecords(s) ? s.Raw.size() : s.Plain.size());
}

Provenance RecordProvenance(MeasurementSource source, int32_t k)
{
    const BuiltInSet& s = BuiltInSets()[static_cast<size_t>(source)];
    const auto i = static_cast<size_t>(k - 1);
    return HoldsRawRecords(s) ? s.Raw[i].Origin : s.Plain[i].Origin;
}

void LoadMeasurementSet(const PlanetProfile& entry, MeasurementSet& set)
{
    const BuiltInSet& s = BuiltInSets()[static_cast<size_t>(entry.Source)];
    const int32_t n =
        std::min({set.Count, BuiltInRecordCount(entry.Source), MeasurementSet::MaxMeasurements});
    for (int32_t k = 1; k <= n; ++k) {
        Measurement& m = set.Record(k);
        switch (s.Rule) {
        case Formation::Plain:
        case Formation::SigmaFromVelocity: {
            const PlainRecord& r = s.Plain[static_cast<size_t>(k - 1)];
            m = {r.Time, r.Velocity, r.Sigma};
            break;
        }
        case Formation::RawPlusOffset: {
            const RawRecord& r = s.Raw[static_cast<size_t>(k - 1)];
            m = {r.Time, OffsetVelocity(r.Raw, s.Offset), r.Sigma};
            break;
        }
        case Formation::RawPlusZeroPoint: {
            const RawRecord& r = s.Raw[static_cast<size_t>(k - 1)];
            const double zeroPoint = r.Group == 0 ? entry.ZeroPointA : entry.ZeroPointB;
            m = {r.Time, OffsetVelocity(r.Raw, zeroPoint), r.Sigma};
            break;
        }
        }
    }
    if (s.Rule == Formation::SigmaFromVelocity) {
        // Errors are computed after all records are stored, in record order.
        for (int32_t k = 1; k <= n; ++k) {
            set.Record(k).Sigma = SigmaFromVelocity(set.Record(k).Velocity);
        }
    }
}

} // namespace sw
