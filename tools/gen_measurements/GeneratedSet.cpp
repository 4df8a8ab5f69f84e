#include "GeneratedSet.h"

#include "catalogue/MeasurementData.h"

#include <cstdlib>
#include <stdexcept>

namespace gen {

sw::MeasurementSet StoredValues(const GeneratedSet& set, const sw::PlanetProfile& entry)
{
    sw::MeasurementSet stored;
    if (set.Records.size() > static_cast<size_t>(sw::MeasurementSet::MaxMeasurements)) {
        throw std::runtime_error("more records than a measurement set holds");
    }
    for (const GeneratedRecord& r : set.Records) {
        sw::Measurement& m = stored.Record(++stored.Count);
        m.Time = std::strtod(r.Time.c_str(), nullptr);
        switch (set.Rule) {
        case sw::Formation::Plain:
            m.Velocity = std::strtod(r.Velocity.c_str(), nullptr);
            m.Sigma = std::strtod(r.Sigma.c_str(), nullptr);
            break;
        case sw::Formation::SigmaFromVelocity:
            m.Velocity = std::strtod(r.Velocity.c_str(), nullptr);
            m.Sigma = sw::SigmaFromVelocity(m.Velocity);
            break;
        case sw::Formation::RawPlusOffset:
            m.Velocity = sw::OffsetVelocity(std::strtold(r.Velocity.c_str(), nullptr),
                                            std::strtod(set.Offset.c_str(), nullptr));
            m.Sigma = std::strtod(r.Sigma.c_str(), nullptr);
            break;
        case sw::Formation::RawPlusZeroPoint:
            m.Velocity = sw::OffsetVelocity(std::strtold(r.Velocity.c_str(), nullptr),
                                            r.Group == 0 ? entry.ZeroPointA : entry.ZeroPointB);
            m.Sigma = std::strtod(r.Sigma.c_str(), nullptr);
            break;
        }
    }
    return stored;
}

sw::MeasurementSet StoredValues(const GeneratedSet& set, const sw::PlanetProfile& entry,
                                sw::Provenance origin)
{
    const sw::MeasurementSet all = StoredValues(set, entry);
    sw::MeasurementSet subset;
    for (size_t i = 0; i < set.Records.size(); ++i) {
        if (set.Records[i].Origin == origin) {
            subset.Record(++subset.Count) = all.Record(static_cast<int32_t>(i + 1));
        }
    }
    return subset;
}

} // namespace gen
