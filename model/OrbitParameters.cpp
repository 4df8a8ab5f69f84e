/*
 * Converts the integer slider positions to SI parameters in extended precision, then formats the
 * four readouts. The period is formed before the time offset, which subtracts its rounded value.
 */
#include "OrbitParameters.h"

#include "ReadoutFormat.h"
#include "Round.h"
#include "catalogue/PlanetCatalogue.h"

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

void ReadOrbitParameters(const SliderPositions& sliders, const PlanetProfile& entry,
                         std::string_view separator, OrbitParameters& parameters,
                         ParameterTexts& texts)
{
    using L = Extended;
    const ExtendedPrecisionScope precision;
    parameters.Eccentricity = L(sliders.ScrollBar1) / 1000;
    // Tenths of a degree to radians: position 900 is 90 degrees, so pi / 2.
    parameters.PeriastronAngle = L(sliders.ScrollBar2) * Pi / 1800;
    // One slider step is 0.001 day, or 86.4 s: position 1000 gives 86400 s.
    parameters.Period = L(sliders.ScrollBar3) * 86.4_x;
    parameters.PlanetMass = L(sliders.ScrollBar4) * 0.001_x * entry.MassUnit;
    // 32-bit integer arithmetic; wraps like the platform's integers would,
    // which the slider ranges never reach.
    const int64_t offset = int64_t(sliders.ScrollBar5) * entry.OffsetFactor -
                           Round(parameters.Period);
    // Keeps the low 32 bits of the 64-bit difference.
    parameters.TimeOffset = static_cast<int32_t>(static_cast<uint32_t>(offset));

    FormatReadoutInto(texts.Edit1, parameters.Eccentricity, 6, 3, separator);
    FormatReadoutInto(texts.Edit2, parameters.PeriastronAngle * 180 / Pi, 6, 1, separator);
    // Formed from the slider position, which spares a conversion from seconds back to days.
    FormatReadoutInto(texts.Edit3, L(sliders.ScrollBar3) / 1000, 6, 3, separator);
    FormatReadoutInto(texts.Edit4, L(sliders.ScrollBar4) * 0.001_x, 7, 3, separator);
}

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
