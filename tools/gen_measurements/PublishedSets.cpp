// Builders of the sets made of published measurements (HAT-P-2b only in
// part). Folded times, offsets and roundings are exact decimal arithmetic
// unless a builder says otherwise.
#include "Folding.h"
#include "Listing.h"
#include "Random.h"
#include "Reconstruction.h"
#include "RvTable.h"
#include "SetBuilders.h"
#include "ZeroPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace gen {
namespace {

// A published measurement on its way into a set.
struct Entry
{
    Fixed Jd;       // the table's time, for the order and the note
    Fixed Time;     // folded, rounded as the set lists it
    Fixed Velocity; // as the set lists it
    Fixed Sigma;    // as the set lists it
    uint8_t Group = 0;
    std::string Note;
};

void SortByTime(std::vector<Entry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.Time < b.Time || (a.Time == b.Time && a.Jd < b.Jd);
    });
}

GeneratedRecord PublishedRecord(const Entry& e)
{
    return {e.Time.Text(), e.Velocity.Text(),         e.Sigma.Text(),
            e.Group,       sw::Provenance::Published, e.Note};
}

std::string EpochNote(const std::string& what, const RvRow& row)
{
    return what + " " + row.Text[0];
}

} // namespace

// Kepler 5b: the eight Keck HIRES measurements as listed (folded times, raw
// velocities); stored velocity = raw + 46.7 m/s.
GeneratedSet BuildKepler5b(const DataFolder& data)
{
    GeneratedSet set{sw::MeasurementSource::Kepler5b,
                     "Kepler5b",
                     sw::Formation::RawPlusOffset,
                     "46.7",
                     "Koch et al. 2010, ApJ 713, L131 (Keck HIRES)",
                     {}};
    for (const RvRow& row : ReadRvTable(data / "Kepler5_HIRES_listed.vels")) {
        set.Records.push_back({row.Time.Text(), row.Velocity.Text(), row.Error.Text(), 0,
                               sw::Provenance::Listed, "listed Keck HIRES measurement"});
    }
    return set;
}

// HD 17156 b: Keck HIRES (34) and Subaru HDS (9), Winn et al. 2009.
//   t = 3 + ((HJD - 2453979.38568 - 3) mod 21.21688), 6 significant digits
//   v = Keck value, or Subaru value + Z; 4 significant digits
//   sigma: 2 significant digits
// Z, the Subaru zero point relative to Keck, is our own: the weighted mean
// deviation of the Subaru values from the suggested curve, to 0.01 m/s.
// Records in order of t. Rounding is half away from zero.
GeneratedSet BuildHD17156b(const DataFolder& data, const SuggestedCurve& curve)
{
    const Folding fold{Fixed::Of("2453979.38568"), Fixed::Of("21.21688"), Fixed::Whole(3)};
    const auto time = [&](Fixed hjd) { return fold(hjd).RoundedSignificant(6); };

    std::vector<ZeroPointSample> subaruSamples;
    const auto subaru = ReadRvTable(data / "HD17156_HDS_Subaru.vels");
    for (const RvRow& row : subaru) {
        subaruSamples.push_back(
            {time(row.Time).ToDouble(), row.Velocity.ToDouble(), row.Error.ToDouble()});
    }
    const Fixed zeroPoint = Fixed::FromReal(FitZeroPoint(subaruSamples, curve), 2);
    std::printf("HD 17156 b: Subaru zero point %s m/s\n", zeroPoint.Text().c_str());

    std::vector<Entry> entries;
    for (const RvRow& row : ReadRvTable(data / "HD17156_HIRES.vels")) {
        entries.push_back({row.Time, time(row.Time), row.Velocity.RoundedSignificant(4),
                           row.Error.RoundedSignificant(2), 0, EpochNote("Keck HIRES HJD", row)});
    }
    for (const RvRow& row : subaru) {
        entries.push_back(
            {row.Time, time(row.Time), (row.Velocity + zeroPoint).RoundedSignificant(4),
             row.Error.RoundedSignificant(2), 0,
             EpochNote("Subaru HDS HJD", row) + ", zero point " + zeroPoint.Text() + " m/s"});
    }
    SortByTime(entries);
    GeneratedSet set{sw::MeasurementSource::HD17156b,
                     "HD17156b",
                     sw::Formation::Plain,
                     "",
                     "Winn et al. 2009, ApJ 693, 794 (Keck HIRES, Subaru HDS)",
                     {}};
    for (const Entry& e : entries) {
        set.Records.push_back(PublishedRecord(e));
    }
    return set;
}

// XO-3b: SOPHIE, Hébrard et al. 2008.
//   t = 0.2 + ((BJD - 2454512.14966 - 0.2) mod 3.19161)
//   v = absolute RV + 12045 m/s (whole m/s), sigma as published
// The 19 measurements after the transit night, and of the 36 taken in that
// night the first and the last, both outside the transit (the curve holds
// no Rossiter-McLaughlin effect). Records 1 to 21 in order of t; records 22
// and 23 repeat records 2 and 4 one period later, where the 5-day axis shows
// them a second time.
GeneratedSet BuildXO3b(const DataFolder& data)
{
    const Fixed period = Fixed::Of("3.19161");
    const Folding fold{Fixed::Of("2454512.14966"), period, Fixed::Of("0.2")};
    const Fixed offset = Fixed::Whole(12045);
    const Fixed transitNightEnd = Fixed::Of("2454495");

    const auto rows = ReadRvTable(data / "XO-3_SOPHIE_Hebrard2008.tbl");
    std::vector<Entry> entries;
    size_t lastOfNight = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Time < transitNightEnd) {
            lastOfNight = i;
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const RvRow& row = rows[i];
        const bool transitNight = row.Time < transitNightEnd;
        if (transitNight && i != 0 && i != lastOfNight) {
            continue;
        }
        entries.push_back(
            {row.Time, fold(row.Time), row.Velocity + offset, row.Error, 0,
             EpochNote(transitNight ? "SOPHIE BJD (transit night, out of transit)" : "SOPHIE BJD",
                       row)});
    }
    SortByTime(entries);
    for (const size_t record : {2u, 4u}) {
        Entry repeat = entries[record - 1];
        repeat.Time = repeat.Time + period;
        repeat.Note += ", repeat of record " + std::to_string(record) + " one period later";
        entries.push_back(repeat);
    }
    GeneratedSet set{sw::MeasurementSource::XO3b,
                     "XO3b",
                     sw::Formation::Plain,
                     "",
                     "Hébrard et al. 2008, A&A 488, 763 (SOPHIE)",
                     {}};
    for (const Entry& e : entries) {
        set.Records.push_back(PublishedRecord(e));
    }
    return set;
}

// HAT-P-14b: Keck HIRES, Torres et al. 2010, values as published.
//   t = (BJD - 2455106.415921) mod 4.627669, records in order of t
GeneratedSet BuildHATP14b(const DataFolder& data)
{
    const Folding fold{Fixed::Of("2455106.415921"), Fixed::Of("4.627669")};
    std::vector<Entry> entries;
    for (const RvRow& row : ReadRvTable(data / "HAT-P-14_HIRES_Torres2010.vels")) {
        entries.push_back({row.Time, fold(row.Time), row.Velocity, row.Error, 0,
                           EpochNote("Keck HIRES BJD", row)});
    }
    SortByTime(entries);
    GeneratedSet set{sw::MeasurementSource::HATP14b,
                     "HATP14b",
                     sw::Formation::Plain,
                     "",
                     "Torres et al. 2010, ApJ 715, 458 (Keck HIRES)",
                     {}};
    for (const Entry& e : entries) {
        set.Records.push_back(PublishedRecord(e));
    }
    return set;
}

// HAT-P-2b: four series, each in time order, then three repeats.
//   t = 0.75 + ((JD - 2454217.605866 - 0.75) mod 5.633473), 6 decimals
//   records  1-12  Keck HIRES at the epochs of Bakos et al. 2007 (the one
//                  epoch of October 2006 left out); record 1 as listed, the
//                  other eleven reconstructed: suggested curve plus noise,
//                  errors drawn from those of the Pál et al. 2010 Keck series
//   records 13-26  Keck HIRES, Pál et al. 2010: v + Z, Z our own zero point
//                  (weighted mean deviation from the suggested curve, 0.1 m/s)
//   records 27-36  Lick, Bakos et al. 2007: v - 88.9 m/s
//   records 37-44  SOPHIE, Loeillet et al. 2008, the eight measurements
//                  outside the two transit nights: v - 576.5 m/s
//   records 45-47  records 14, 15 and 40 one period earlier
GeneratedSet BuildHATP2b(const DataFolder& data, const SuggestedCurve& curve)
{
    const Fixed period = Fixed::Of("5.633473");
    const Folding fold{Fixed::Of("2454217.605866"), period, Fixed::Of("0.75")};
    const SetListing& listing = ListingOf(sw::MeasurementSource::HATP2b);
    const Fixed vMin = Fixed::Of(listing.VelocityMin);
    const Fixed vMax = Fixed::Of(listing.VelocityMax);
    GeneratedSet set{sw::MeasurementSource::HATP2b,
                     "HATP2b",
                     sw::Formation::Plain,
                     "",
                     "teilweise nachgebildet nach Bakos et al. 2007, Pál et al. 2010 u. a.",
                     {}};

    // Keck at the Bakos et al. 2007 epochs.
    const auto pal = ReadRvTable(data / "HAT-P-2_1_KECK.vels");
    Random random(20100205);
    bool first = true;
    for (const RvRow& row : ReadRvTable(data / "HAT-P-2_3_KECK.vels")) {
        if (row.Time == Fixed::Of("2454023.6915")) {
            continue;
        }
        if (first) {
            const ListedRow& r = listing.Rows[0];
            set.Records.push_back(
                {r.Time, r.Velocity, r.Sigma, 0, sw::Provenance::Listed,
                 "listed row, kept verbatim (Keck HIRES, epoch of JD " + row.Text[0] + ")"});
            first = false;
            continue;
        }
        const Fixed t = fold(row.Time);
        const Fixed sigma =
            pal[static_cast<size_t>(random.Below(static_cast<int>(pal.size())))].Error;
        const Fixed v =
            NoisyVelocity(curve.VelocityAt(t.ToDouble()), sigma.ToDouble(), vMin, vMax, 1, random);
        set.Records.push_back({t.Text(), v.Text(), sigma.Text(), 0, sw::Provenance::Reconstructed,
                               "time of Keck HIRES JD " + row.Text[0] +
                                   " (Bakos et al. 2007); velocity: suggested curve plus noise"});
    }

    // Keck, Pál et al. 2010, on our zero point.
    std::vector<ZeroPointSample> samples;
    for (const RvRow& row : pal) {
        samples.push_back(
            {fold(row.Time).ToDouble(), row.Velocity.ToDouble(), row.Error.ToDouble()});
    }
    const Fixed zeroPoint = Fixed::FromReal(FitZeroPoint(samples, curve), 1);
    std::printf("HAT-P-2b: Keck (Pál et al. 2010) zero point %s m/s\n", zeroPoint.Text().c_str());
    for (const RvRow& row : pal) {
        set.Records.push_back({fold(row.Time).Text(), (row.Velocity + zeroPoint).Text(),
                               row.Error.Text(), 0, sw::Provenance::Published,
                               EpochNote("Keck HIRES JD", row) + " (Pál et al. 2010), zero point " +
                                   zeroPoint.Text() + " m/s"});
    }

    // Lick.
    for (const RvRow& row : ReadRvTable(data / "HAT-P-2_2_LICK.vels")) {
        set.Records.push_back({fold(row.Time).Text(), (row.Velocity - Fixed::Of("88.9")).Text(),
                               row.Error.Text(), 0, sw::Provenance::Published,
                               EpochNote("Lick JD", row) + ", -88.9 m/s"});
    }

    // SOPHIE outside the transit nights.
    for (const RvRow& row : ReadRvTable(data / "HAT-P-2_5_ELODIE.vels")) {
        const bool transitNight =
            (row.Time >= Fixed::Of("2454235") && row.Time < Fixed::Of("2454236")) ||
            (row.Time >= Fixed::Of("2454263") && row.Time < Fixed::Of("2454264"));
        if (transitNight) {
            continue;
        }
        set.Records.push_back({fold(row.Time).Text(), (row.Velocity - Fixed::Of("576.5")).Text(),
                               row.Error.Text(), 0, sw::Provenance::Published,
                               EpochNote("SOPHIE JD", row) + ", -576.5 m/s"});
    }

    // Repeats one period earlier.
    for (const size_t record : {14u, 15u, 40u}) {
        GeneratedRecord repeat = set.Records[record - 1];
        repeat.Time = (Fixed::Of(repeat.Time) - period).Text();
        repeat.Note += ", repeat of record " + std::to_string(record) + " one period earlier";
        set.Records.push_back(repeat);
    }
    return set;
}

// HD 80606: Keck HIRES, Winn et al. 2009, raw velocities as published.
//   t = (JD - 2452007.0) mod 111.4374, records in order of t
//   group A: the first 40 measurements by JD (up to 2453398.85308, before the
//   2004 detector upgrade), zero point 184.58 m/s; group B the last 33,
//   182.46 m/s.
GeneratedSet BuildHD80606(const DataFolder& data)
{
    const Folding fold{Fixed::Of("2452007.0"), Fixed::Of("111.4374")};
    auto rows = ReadRvTable(data / "HD80606_HIRES_Winn2009.vels");
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RvRow& a, const RvRow& b) { return a.Time < b.Time; });
    std::vector<Entry> entries;
    for (size_t i = 0; i < rows.size(); ++i) {
        const uint8_t group = i < 40 ? 0 : 1;
        entries.push_back(
            {rows[i].Time, fold(rows[i].Time), rows[i].Velocity, rows[i].Error, group,
             EpochNote("Keck HIRES JD", rows[i]) + (group == 0 ? ", group A" : ", group B")});
    }
    SortByTime(entries);
    GeneratedSet set{sw::MeasurementSource::HD80606,
                     "HD80606",
                     sw::Formation::RawPlusZeroPoint,
                     "",
                     "Winn et al. 2009, ApJ 703, 2091 (Keck HIRES)",
                     {}};
    for (const Entry& e : entries) {
        set.Records.push_back(PublishedRecord(e));
    }
    return set;
}

// HD 85512 b: HARPS, Pepe et al. 2011 (BJD, RV and error in km/s). In binary
// double arithmetic, each value then written with 15 significant digits:
//   t     = fmod(BJD - 2452990.0, 58.43)   (2452990.0 = 2455619.35 - 45 * 58.43)
//   v     = (RV + 9.491091324) * 1000
//   sigma = sqrt((1000 * eRV)^2 + 0.7^2)   (0.7 m/s jitter in quadrature)
// Records in order of t.
GeneratedSet BuildHD85512b(const DataFolder& data)
{
    struct Row
    {
        double Time, Velocity, Sigma;
        std::string Note;
    };
    std::vector<Row> rows;
    for (const RvRow& row : ReadRvTable(data / "HD85512_HARPS_Pepe2011.txt")) {
        const double bjd = std::strtod(row.Text[0].c_str(), nullptr);
        const double rv = std::strtod(row.Text[1].c_str(), nullptr);
        const double erv = std::strtod(row.Text[2].c_str(), nullptr);
        const double e = 1000 * erv;
        const double jitter = 0.7 * 0.7;
        rows.push_back({std::fmod(bjd - 2452990.0, 58.43), (rv + 9.491091324) * 1000,
                        std::sqrt(e * e + jitter), EpochNote("HARPS BJD", row)});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.Time < b.Time; });
    const auto text = [](double x) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.15g", x);
        return std::string(buffer);
    };
    GeneratedSet set{sw::MeasurementSource::HD85512b,          "HD85512b", sw::Formation::Plain, "",
                     "Pepe et al. 2011, A&A 534, A58 (HARPS)", {}};
    for (const Row& r : rows) {
        set.Records.push_back(
            {text(r.Time), text(r.Velocity), text(r.Sigma), 0, sw::Provenance::Published, r.Note});
    }
    return set;
}

} // namespace gen
