// Builders of the sets whose published tables are not at hand: the listed
// rows stay verbatim, the other records are reconstructed (Reconstruction.h)
// from the star's published observing log where we have one, else from
// simulated observing nights. Each fold puts the log's first usable epoch on
// the time of record 1.
#include "Folding.h"
#include "Listing.h"
#include "ObservingLog.h"
#include "Reconstruction.h"
#include "RvTable.h"
#include "SetBuilders.h"
#include "catalogue/PlanetCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace gen {
namespace {

Fixed SuggestedPeriod(sw::MeasurementSource source)
{
    for (const sw::PlanetProfile& p : sw::PlanetCatalogue()) {
        if (p.Source == source && p.HasData) {
            return Fixed::FromUnits(static_cast<int64_t>(p.Suggestion[0]) * (Fixed::Unit / 1000));
        }
    }
    throw std::runtime_error("no entry for the set");
}

// Prints the fold of a set (for data/README.md).
void ReportFold(sw::MeasurementSource source, const Folding& fold)
{
    std::printf("%s: folded with epoch %s, period %s days\n", ListingOf(source).Name,
                fold.Epoch.Text().c_str(), fold.Period.Text().c_str());
}

// Candidates from simulated epochs, folded so that the first epoch lands on
// `firstTime`.
std::vector<Candidate> SimulatedLog(sw::MeasurementSource source, const ObservingPattern& pattern,
                                    uint64_t seed, Fixed firstTime, int decimals)
{
    Random random(seed);
    const std::vector<Fixed> epochs = SimulateEpochs(pattern, random);
    const Folding fold{epochs.front() - firstTime, SuggestedPeriod(source)};
    ReportFold(source, fold);
    std::vector<Candidate> log;
    for (const Fixed jd : epochs) {
        log.push_back({fold(jd).Rounded(decimals), std::nullopt, false,
                       "simulated observation JD " + jd.Text()});
    }
    return log;
}

// Candidates from a published observing log; `jdOffset` turns the table's
// times into JD.
std::vector<Candidate> PublishedLog(const std::vector<RvRow>& rows, const Folding& fold,
                                    int decimals, Fixed jdOffset, bool real,
                                    const std::string& what)
{
    std::vector<Candidate> log;
    for (const RvRow& row : rows) {
        const Fixed jd = row.Time + jdOffset;
        log.push_back({fold(jd).Rounded(decimals), row.Error, real, what + " " + jd.Text()});
    }
    return log;
}

ReconstructionPlan Plan(sw::MeasurementSource source, int timeDecimals, int velocityDecimals,
                        int sigmaDecimals)
{
    ReconstructionPlan plan;
    plan.Source = source;
    plan.TimeDecimals = timeDecimals;
    plan.VelocityDecimals = velocityDecimals;
    plan.SigmaDecimals = sigmaDecimals;
    return plan;
}

GeneratedSet Finish(sw::MeasurementSource source, const char* identifier, sw::Formation rule,
                    const char* offset, const char* reference, std::vector<GeneratedRecord> records)
{
    return {source, identifier, rule, offset, reference, std::move(records)};
}

} // namespace

// Corot-10b: 19 records, whole m/s listed as raw = v + 15330; simulated HARPS
// nights of the 2009 and 2010 seasons.
GeneratedSet BuildCorot10b(const SuggestedCurve& curve)
{
    const auto source = sw::MeasurementSource::Corot10b;
    ReconstructionPlan plan = Plan(source, 5, 0, 0);
    plan.Log = SimulatedLog(
        source, {{{Fixed::Of("2454990.7"), 110}, {Fixed::Of("2455355.7"), 110}}, 0.3, 0.1, 0.25},
        100910, Fixed::Of("0.68068"), 5);
    plan.Seed = 101;
    plan.RawOffset = Fixed::Whole(-15330);
    return Finish(source, "Corot10b", sw::Formation::RawPlusOffset, "-15330",
                  "nachgebildet nach Bonomo et al. 2010, A&A 520, A65", Reconstruct(plan, curve));
}

// Corot-9b: 14 records; simulated HARPS nights of the 2008 and 2009 seasons.
GeneratedSet BuildCorot9b(const SuggestedCurve& curve)
{
    const auto source = sw::MeasurementSource::Corot9b;
    ReconstructionPlan plan = Plan(source, 4, 1, 1);
    plan.Log = SimulatedLog(
        source, {{{Fixed::Of("2454620.7"), 120}, {Fixed::Of("2454985.7"), 120}}, 0.15, 0.0, 0.25},
        100909, Fixed::Of("3.509"), 4);
    plan.Seed = 91;
    return Finish(source, "Corot9b", sw::Formation::Plain, "",
                  "nachgebildet nach Deeg et al. 2010, Nature 464, 384", Reconstruct(plan, curve));
}

// Proxima C.-b: 52 records at the epochs of the HARPS "Pale Red Dot" campaign
// of 2016 (Anglada-Escudé et al. 2016), with their published errors.
GeneratedSet BuildProximaCenb(const DataFolder& data, const SuggestedCurve& curve)
{
    const auto source = sw::MeasurementSource::ProximaCenb;
    const auto harps = ReadRvTable(data / "Proxima_HARPS_AngladaEscude2016.tbl");
    std::vector<RvRow> campaign;
    std::vector<RvRow> earlier;
    for (const RvRow& row : harps) {
        (row.Time > Fixed::Of("2457400") ? campaign : earlier).push_back(row);
    }
    const Folding fold{campaign.front().Time, SuggestedPeriod(source)};
    ReportFold(source, fold);
    ReconstructionPlan plan = Plan(source, 3, 3, 3);
    plan.Log = PublishedLog(campaign, fold, 3, Fixed(), true, "HARPS epoch JD");
    const auto more = PublishedLog(earlier, fold, 3, Fixed(), false, "HARPS epoch JD");
    plan.Log.insert(plan.Log.end(), more.begin(), more.end());
    plan.Seed = 2016;
    return Finish(source, "ProximaCenb", sw::Formation::Plain, "",
                  "nachgebildet nach Anglada-Escudé et al. 2016, Nature 536, 437",
                  Reconstruct(plan, curve));
}

// Gliese 581 c: 49 records in the order of observation, at the HARPS epochs
// of Mayor et al. 2009 from 2004 on, with their published errors.
GeneratedSet BuildGliese581c(const DataFolder& data, const SuggestedCurve& curve)
{
    const auto source = sw::MeasurementSource::Gliese581c;
    auto rows = ReadRvTable(data / "GJ581_HARPS_Mayor2009.vels");
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RvRow& a, const RvRow& b) { return a.Time < b.Time; });
    const Fixed firstTime = Fixed::Of(ListingOf(source).TimeMin);
    const Folding fold{rows.front().Time - firstTime, SuggestedPeriod(source)};
    ReportFold(source, fold);
    ReconstructionPlan plan = Plan(source, 3, 3, 3);
    plan.ObservationOrder = true;
    plan.Log = PublishedLog(rows, fold, 3, Fixed(), true, "HARPS epoch JD");
    plan.Seed = 2009;
    return Finish(source, "Gliese581c", sw::Formation::Plain, "",
                  "nachgebildet nach Mayor et al. 2009, A&A 507, 487", Reconstruct(plan, curve));
}

// Gliese 686 b: 84 records; simulated nights of four seasons.
GeneratedSet BuildGliese686b(const SuggestedCurve& curve)
{
    const auto source = sw::MeasurementSource::Gliese686b;
    ReconstructionPlan plan = Plan(source, 5, 3, 3);
    plan.Log = SimulatedLog(source,
                            {{{Fixed::Of("2456410.6"), 150},
                              {Fixed::Of("2456775.6"), 150},
                              {Fixed::Of("2457140.6"), 150},
                              {Fixed::Of("2457505.6"), 150}},
                             0.3,
                             0.1,
                             0.3},
                            686, Fixed(), 5);
    plan.Seed = 6860;
    return Finish(source, "Gliese686b", sw::Formation::Plain, "",
                  "nachgebildet nach Affer et al. 2019, A&A 622, A193", Reconstruct(plan, curve));
}

// LHS 1140 b: 141 records at the HARPS epochs of 2016 (TERRA reduction) and
// at simulated nights of the season before; errors follow from the velocities.
GeneratedSet BuildLHS1140b(const DataFolder& data, const SuggestedCurve& curve)
{
    const auto source = sw::MeasurementSource::LHS1140b;
    const auto harps = ReadRvTable(data / "LHS1140_HARPS_TERRA.dat");
    const Fixed jdOffset = Fixed::Whole(2400000);
    const Fixed firstTime = Fixed::Of(ListingOf(source).TimeMin);
    const Folding fold{harps.front().Time + jdOffset - firstTime, SuggestedPeriod(source)};
    ReportFold(source, fold);
    ReconstructionPlan plan = Plan(source, 4, 4, 0);
    plan.Log = PublishedLog(harps, fold, 4, jdOffset, true, "HARPS epoch JD");
    for (Candidate& c : plan.Log) {
        c.Error.reset(); // the errors of this set follow from the velocities
    }
    Random random(1140);
    for (const Fixed jd :
         SimulateEpochs({{{Fixed::Of("2457170.5"), 180}}, 0.45, 0.5, 0.3}, random)) {
        plan.Log.push_back(
            {fold(jd).Rounded(4), std::nullopt, false, "simulated observation JD " + jd.Text()});
    }
    plan.SigmaComputed = true;
    plan.SharedTimes = 4;
    plan.Seed = 11400;
    return Finish(source, "LHS1140b", sw::Formation::SigmaFromVelocity, "",
                  "nachgebildet nach Dittmann et al. 2017, Nature 544, 333",
                  Reconstruct(plan, curve));
}

} // namespace gen
