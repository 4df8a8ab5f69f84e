#include "MeasurementData.h"

#include <algorithm>
#include "numeric/ExtendedLiteral.h"
#include "numeric/PrecisionControl.h"

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

double OffsetVelocity(Extended raw, double offset)
{
    const ExtendedPrecisionScope precision;
    const Extended sum = raw + Extended(offset);
    return sum.ToDouble();
}

double SigmaFromVelocity(double velocity)
{
    const ExtendedPrecisionScope precision;
    const Extended product = Abs(Extended(velocity)) * 0.3_x;
    const Extended root = Sqrt(product);
    const Extended sum = root + 3;
    return sum.ToDouble();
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

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
