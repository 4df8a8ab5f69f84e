#include "ModelSweep.h"

namespace sw::test {
inline namespace SW_BACKEND_NAMESPACE {

std::vector<std::string> SweepLines(bool bits)
{
    auto model = std::make_unique<OrbitModel>();
    auto set = std::make_unique<MeasurementSet>();
    std::vector<std::string> lines;
    for (const SweepSetting& s : SweepSettings()) {
        lines.push_back(SweepLine(*model, *set, s, bits));
    }
    return lines;
}

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw::test
