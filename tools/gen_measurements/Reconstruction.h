// Reconstruction of the records of a set whose published table is not at
// hand. Listed rows stay verbatim; every other record gets
//
//   time     the folded epoch of an observation (published observing logs of
//            the star where at hand, else simulated observing nights), rounded
//            to the decimals the set lists;
//   sigma    the epoch's published error where known, else drawn in the set's
//            range with small errors more frequent: min + (max - min) u^2;
//   velocity v(k) + sigma * N(0, 1): the suggested curve at the time's sample
//            plus Gaussian noise of the record's error, rounded to the set's
//            decimals and drawn again until it lies in the set's range.
//
// Range ends that no listed row attains are given to the record that suits
// them best: the velocity ends to the record whose curve value lies nearest
// in units of its error, the error ends to the records with the smallest and
// the largest drawn error.
#pragma once

#include "Fixed.h"
#include "GeneratedSet.h"
#include "Random.h"
#include "SuggestedCurve.h"

#include <optional>
#include <string>
#include <vector>

namespace gen {

// One observation that may lend its time to a record.
struct Candidate
{
    Fixed Time;                 // days, folded onto the axis and rounded
    std::optional<Fixed> Error; // m/s, the published error of a real epoch
    bool Real = false;          // a published epoch (preferred) or a simulated one
    std::string Note;           // the epoch, for the provenance table
};

struct ReconstructionPlan
{
    sw::MeasurementSource Source;
    int TimeDecimals;
    int VelocityDecimals;
    int SigmaDecimals;             // unused when SigmaComputed
    bool ObservationOrder = false; // records in the order of the log instead of by time
    int SharedTimes = 0;           // records that repeat the time of the record before them
    std::vector<Candidate> Log;    // in observation order
    uint64_t Seed = 1;
    std::optional<Fixed> RawOffset; // sets that list raw = v - offset
    bool SigmaComputed = false;     // errors follow from the velocities (LHS 1140 b)
};

// All records of the set, listed rows included, in the set's order.
std::vector<GeneratedRecord> Reconstruct(const ReconstructionPlan& plan,
                                         const SuggestedCurve& curve);

// v = model + sigma * N(0, 1), rounded half away from zero to `decimals`,
// drawn again until it lies in [min, max].
Fixed NoisyVelocity(long double model, double sigma, Fixed min, Fixed max, int decimals,
                    Random& random);

} // namespace gen
