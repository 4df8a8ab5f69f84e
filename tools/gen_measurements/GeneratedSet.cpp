#include "GeneratedSet.h"

#include "numeric/ExtendedLiteral.h"

#include "catalogue/MeasurementData.h"

#include <cstdlib>
#include <stdexcept>

namespace gen {

namespace {

// The extended value nearest to a listed decimal, as the tables' literals give it.
sw::Extended RawValue(const std::string& text)
{
    const bool negative = !text.empty() && text[0] == '-';
    const sw::soft::Bits b = sw::literal::ParseDecimal(text.c_str() + (negative ? 1 : 0));
    const sw::Extended x = sw::Extended::FromBits(b.SignExp, b.Sig);
    return negative ? -x : x;
}

} // namespace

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
            m.Velocity =
                sw::OffsetVelocity(RawValue(r.Velocity), std::strtod(set.Offset.c_str(), nullptr));
            m.Sigma = std::strtod(r.Sigma.c_str(), nullptr);
            break;
        case sw::Formation::RawPlusZeroPoint:
            m.Velocity = sw::OffsetVelocity(RawValue(r.Velocity),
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
