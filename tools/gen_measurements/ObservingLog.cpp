#include "ObservingLog.h"

#include <algorithm>

namespace gen {

std::vector<Fixed> SimulateEpochs(const ObservingPattern& pattern, Random& random)
{
    std::vector<Fixed> epochs;
    for (const ObservingSeason& season : pattern.Seasons) {
        for (int night = 0; night < season.Nights; ++night) {
            if (random.Uniform() >= pattern.ClearFraction) {
                continue;
            }
            const Fixed middle = season.FirstNight + Fixed::Whole(night);
            const double first = (random.Uniform() - 0.5) * pattern.Window;
            epochs.push_back(middle + Fixed::FromReal(first, 5));
            if (random.Uniform() < pattern.RepeatFraction) {
                // A second exposure 0.02 to 0.12 days after the first.
                const double gap = 0.02 + 0.1 * random.Uniform();
                epochs.push_back(middle + Fixed::FromReal(first + gap, 5));
            }
        }
    }
    std::sort(epochs.begin(), epochs.end());
    return epochs;
}

} // namespace gen
