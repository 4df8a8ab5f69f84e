#include "Reconstruction.h"

#include "Listing.h"
#include "catalogue/MeasurementData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace gen {
namespace {

struct Slot
{
    const ListedRow* Row = nullptr;    // the listed row, for listed records
    const Candidate* Source = nullptr; // the observation that lends its time
    Fixed Time;
    Fixed Sigma;
    Fixed Velocity;
    std::string Extra; // remarks for the provenance table
};

// `count` indices of `pool` drawn without repetition, in ascending order.
std::vector<size_t> DrawSubset(size_t poolSize, size_t count, Random& random)
{
    std::vector<size_t> all(poolSize);
    for (size_t i = 0; i < poolSize; ++i) {
        all[i] = i;
    }
    for (size_t i = 0; i < count; ++i) { // partial Fisher-Yates shuffle
        const size_t j = i + static_cast<size_t>(random.Below(static_cast<int>(poolSize - i)));
        std::swap(all[i], all[j]);
    }
    all.resize(count);
    std::sort(all.begin(), all.end());
    return all;
}

void PlaceByTime(const ReconstructionPlan& plan, const SetListing& listing,
                 std::vector<Slot>& slots, Random& random)
{
    const int32_t n = listing.Count;
    if (slots.front().Row == nullptr || slots.back().Row == nullptr) {
        throw std::runtime_error(std::string(listing.Name) +
                                 ": first and last record must be listed");
    }
    int32_t previous = 0; // index of the last listed slot
    for (int32_t k = 1; k < n; ++k) {
        if (slots[static_cast<size_t>(k)].Row == nullptr) {
            continue;
        }
        const Fixed from = slots[static_cast<size_t>(previous)].Time;
        const Fixed to = slots[static_cast<size_t>(k)].Time;
        const size_t need = static_cast<size_t>(k - previous - 1);
        // Candidates strictly inside the gap, one per time, published epochs first.
        std::vector<const Candidate*> real;
        std::vector<const Candidate*> simulated;
        std::vector<Fixed> seen;
        for (const Candidate& c : plan.Log) {
            if (c.Time <= from || c.Time >= to ||
                std::find(seen.begin(), seen.end(), c.Time) != seen.end()) {
                continue;
            }
            seen.push_back(c.Time);
            (c.Real ? real : simulated).push_back(&c);
        }
        std::vector<const Candidate*> chosen;
        if (real.size() >= need) {
            for (size_t i : DrawSubset(real.size(), need, random)) {
                chosen.push_back(real[i]);
            }
        } else {
            chosen = real;
            const size_t rest = need - real.size();
            if (simulated.size() < rest) {
                throw std::runtime_error(std::string(listing.Name) +
                                         ": too few observations between records");
            }
            for (size_t i : DrawSubset(simulated.size(), rest, random)) {
                chosen.push_back(simulated[i]);
            }
        }
        std::stable_sort(chosen.begin(), chosen.end(),
                         [](const Candidate* a, const Candidate* b) { return a->Time < b->Time; });
        for (size_t i = 0; i < need; ++i) {
            Slot& s = slots[static_cast<size_t>(previous) + 1 + i];
            s.Source = chosen[i];
            s.Time = chosen[i]->Time;
        }
        previous = k;
    }
    // A few records share the time of the record before them: a second
    // measurement taken with the first.
    for (int shared = 0; shared < plan.SharedTimes;) {
        const size_t i = 1 + static_cast<size_t>(random.Below(n - 1));
        Slot& s = slots[i];
        const Slot& before = slots[i - 1];
        if (s.Row != nullptr || before.Row != nullptr || !s.Extra.empty() ||
            !before.Extra.empty()) {
            continue;
        }
        s.Time = before.Time;
        s.Source = before.Source;
        s.Extra = "second measurement at the time of record " + std::to_string(i);
        ++shared;
    }
}

void PlaceByObservation(const ReconstructionPlan& plan, const SetListing& listing,
                        std::vector<Slot>& slots)
{
    const Fixed min = Fixed::Of(listing.TimeMin);
    const Fixed max = Fixed::Of(listing.TimeMax);
    size_t cursor = 0;
    for (Slot& s : slots) {
        while (cursor < plan.Log.size() &&
               (plan.Log[cursor].Time < min || plan.Log[cursor].Time > max)) {
            ++cursor; // the epoch falls outside the set's time range
        }
        if (cursor == plan.Log.size()) {
            throw std::runtime_error(std::string(listing.Name) + ": observing log too short");
        }
        s.Source = &plan.Log[cursor++];
        if (s.Row == nullptr) {
            s.Time = s.Source->Time;
        }
    }
}

void DrawErrors(const ReconstructionPlan& plan, const SetListing& listing, std::vector<Slot>& slots,
                Random& random)
{
    const Fixed min = Fixed::Of(listing.SigmaMin);
    const Fixed max = Fixed::Of(listing.SigmaMax);
    for (Slot& s : slots) {
        if (s.Row != nullptr) {
            continue;
        }
        if (s.Source->Error) {
            s.Sigma = std::clamp(s.Source->Error->Rounded(plan.SigmaDecimals), min, max);
        } else {
            const double u = random.Uniform();
            const long double span = (max - min).ToLongDouble();
            s.Sigma = std::clamp(min + Fixed::FromReal(span * u * u, plan.SigmaDecimals), min, max);
        }
    }
    // Both ends of the range are attained.
    const auto attained = [&](Fixed end) {
        return std::any_of(slots.begin(), slots.end(),
                           [&](const Slot& s) { return s.Sigma == end; });
    };
    const auto pick = [&](bool smallest) {
        Slot* best = nullptr;
        for (Slot& s : slots) {
            if (s.Row == nullptr && s.Extra.empty() &&
                (best == nullptr || (smallest ? s.Sigma < best->Sigma : s.Sigma > best->Sigma))) {
                best = &s;
            }
        }
        return best;
    };
    if (!attained(min)) {
        Slot* s = pick(true);
        s->Sigma = min;
        s->Extra = "error set to the smallest of the set";
    }
    if (!attained(max)) {
        Slot* s = pick(false);
        s->Sigma = max;
        s->Extra = "error set to the largest of the set";
    }
}

void DrawVelocities(const ReconstructionPlan& plan, const SetListing& listing,
                    std::vector<Slot>& slots, const SuggestedCurve& curve, Random& random)
{
    const Fixed min = Fixed::Of(listing.VelocityMin);
    const Fixed max = Fixed::Of(listing.VelocityMax);
    std::vector<long double> model(slots.size());
    std::vector<double> noise(slots.size());
    std::vector<bool> forced(slots.size(), false);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        if (s.Row != nullptr) {
            continue;
        }
        model[i] = curve.VelocityAt(s.Time.ToDouble());
        noise[i] = plan.SigmaComputed ? sw::SigmaFromVelocity(static_cast<double>(model[i]))
                                      : s.Sigma.ToDouble();
    }
    // Range ends that no listed row attains go to the record whose curve
    // value lies nearest to them.
    for (const Fixed end : {min, max}) {
        const bool listed = std::any_of(slots.begin(), slots.end(), [&](const Slot& s) {
            return s.Row != nullptr && Fixed::Of(s.Row->Velocity) == end;
        });
        if (listed) {
            continue;
        }
        size_t best = slots.size();
        long double bestDistance = std::numeric_limits<long double>::infinity();
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].Row != nullptr || forced[i]) {
                continue;
            }
            const long double d = std::fabs(model[i] - end.ToLongDouble()) / noise[i];
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        forced[best] = true;
        slots[best].Velocity = end;
        slots[best].Extra += (slots[best].Extra.empty() ? "" : "; ") +
                             std::string(end == min ? "velocity set to the smallest of the set"
                                                    : "velocity set to the largest of the set");
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].Row == nullptr && !forced[i]) {
            slots[i].Velocity =
                NoisyVelocity(model[i], noise[i], min, max, plan.VelocityDecimals, random);
        }
    }
}

} // namespace

Fixed NoisyVelocity(long double model, double sigma, Fixed min, Fixed max, int decimals,
                    Random& random)
{
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const Fixed v = Fixed::FromReal(model + sigma * random.Normal(), decimals);
        if (v >= min && v <= max) {
            return v;
        }
    }
    throw std::runtime_error("the curve lies outside the velocity range");
}

std::vector<GeneratedRecord> Reconstruct(const ReconstructionPlan& plan,
                                         const SuggestedCurve& curve)
{
    const SetListing& listing = ListingOf(plan.Source);
    Random random(plan.Seed);
    std::vector<Slot> slots(static_cast<size_t>(listing.Count));
    for (const ListedRow& row : listing.Rows) {
        Slot& s = slots[static_cast<size_t>(row.Record - 1)];
        s.Row = &row;
        s.Time = Fixed::Of(row.Time);
    }
    if (plan.ObservationOrder) {
        PlaceByObservation(plan, listing, slots);
    } else {
        PlaceByTime(plan, listing, slots, random);
    }
    if (!plan.SigmaComputed) {
        DrawErrors(plan, listing, slots, random);
    }
    DrawVelocities(plan, listing, slots, curve, random);

    std::vector<GeneratedRecord> records;
    for (const Slot& s : slots) {
        GeneratedRecord r;
        if (s.Row != nullptr) {
            r.Time = s.Row->Time;
            r.Velocity = s.Row->Raw != nullptr ? s.Row->Raw : s.Row->Velocity;
            r.Sigma = s.Row->Sigma != nullptr ? s.Row->Sigma : "";
            r.Origin = sw::Provenance::Listed;
            r.Note = "listed row, kept verbatim";
        } else {
            r.Time = s.Time.Text();
            r.Velocity = (plan.RawOffset ? s.Velocity - *plan.RawOffset : s.Velocity).Text();
            r.Sigma = plan.SigmaComputed ? "" : s.Sigma.Text();
            r.Origin = sw::Provenance::Reconstructed;
            r.Note = "time of " + s.Source->Note + "; velocity: suggested curve plus noise";
            if (!s.Extra.empty()) {
                r.Note += "; " + s.Extra;
            }
        }
        records.push_back(std::move(r));
    }
    return records;
}

} // namespace gen
