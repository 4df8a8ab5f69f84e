// Simulated observing nights, for stars whose observation log is not at
// hand: seasons of consecutive nights, of which a share is clear; on a clear
// night the star is observed once, sometimes twice, at a random moment of the
// part of the night in which it stands high enough.
#pragma once

#include "Fixed.h"
#include "Random.h"

#include <vector>

namespace gen {

struct ObservingSeason
{
    Fixed FirstNight; // JD of the middle of the first night's observing window
    int Nights;       // consecutive nights of the season
};

struct ObservingPattern
{
    std::vector<ObservingSeason> Seasons;
    double ClearFraction;  // share of nights with observations
    double RepeatFraction; // share of observed nights with a second exposure
    double Window;         // days of the night in which the star is observed
};

// The epochs (JD, 5 decimals) of the simulated observations, in time order.
std::vector<Fixed> SimulateEpochs(const ObservingPattern& pattern, Random& random);

} // namespace gen
