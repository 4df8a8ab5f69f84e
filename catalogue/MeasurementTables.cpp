// The built-in measurement tables. Placeholder until the generator under
// tools/ writes the full tables; only the Kepler 5b set is complete.
#include "BuiltInSet.h"

#include <array>

namespace sw {
namespace {

// Kepler 5b: Keck HIRES, raw velocities; stored velocity = raw + 46.7 m/s.
constexpr RawRecord Kepler5b[] = {
    {1.534447, 114.26L, 6.1, 0},   {1.616632, 172.9L, 6.25, 0},  {2.096562, 167.19L, 6.19, 0},
    {2.097346, 164.1L, 7.21, 0},   {2.635323, 46.39L, 6.36, 0},  {3.087549, -162.44L, 6.65, 0},
    {3.688975, -263.88L, 6.28, 0}, {4.029185, -239.65L, 7.54, 0},
};

constexpr std::array<BuiltInSet, MeasurementSourceCount> Sets = {{
    {MeasurementSource::Kepler5b, Formation::RawPlusOffset, {}, Kepler5b, 46.7},
    {MeasurementSource::HD17156b, Formation::Plain, {}, {}, 0.0},
    {MeasurementSource::XO3b, Formation::Plain, {}, {}, 0.0},
    {MeasurementSource::Corot10b, Formation::RawPlusOffset, {}, {}, -15330.0},
    {MeasurementSource::HATP14b, Formation::Plain, {}, {}, 0.0},
    {MeasurementSource::HATP2b, Formation::Plain, {}, {}, 0.0},
    {MeasurementSource::HD80606, Formation::RawPlusZeroPoint, {}, {}, 0.0},
    {MeasurementSource::Corot9b, Formation::Plain, {}, {}, 0.0},
    {MeasurementSource::ProximaCenb, Formation::Plain, {}, {}, 0.0},
    {MeasurementSource::Gliese581c, Formation::Plain, {}, {}, 0.0},
    {MeasurementSource::HD85512b, Formation::Plain, {}, {}, 0.0},
    {MeasurementSource::Gliese686b, Formation::Plain, {}, {}, 0.0},
    {MeasurementSource::LHS1140b, Formation::SigmaFromVelocity, {}, {}, 0.0},
}};

} // namespace

std::span<const BuiltInSet> BuiltInSets() { return Sets; }

} // namespace sw
