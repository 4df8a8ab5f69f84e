// The thirteen built-in measurement sets, held against their reference rows:
// counts, the ends of every range, the listed rows as the stored doubles,
// the time axis, the record order and the provenance of the records.
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace sw::literals;

struct Row
{
    int32_t record;
    double time;     // days
    double velocity; // m/s, the stored double
    double sigma;    // m/s, the stored double
};

struct SetCase
{
    const char* name;
    int entry; // catalogue index
    int32_t count;
    double timeMin, timeMax, velocityMin, velocityMax, sigmaMin, sigmaMax;
    bool timeOrdered; // records in order of time (HAT-P-2b and Gliese 581 c are not)
    int published, listed, reconstructed;
    std::vector<Row> rows;
};

sw::MeasurementSet Loaded(int entry)
{
    sw::MeasurementSet set;
    set.Count = sw::EntryProfile(entry).PointCount;
    sw::LoadMeasurementSet(sw::EntryProfile(entry), set);
    return set;
}

class MeasurementSetTest : public testing::TestWithParam<SetCase>
{
};

TEST_P(MeasurementSetTest, HoldsItsListing)
{
    const SetCase& c = GetParam();
    const sw::PlanetProfile& entry = sw::EntryProfile(c.entry);
    ASSERT_STREQ(entry.EntryCaption, c.name);
    ASSERT_EQ(entry.PointCount, c.count);
    ASSERT_EQ(sw::BuiltInRecordCount(entry.Source), c.count);
    const sw::MeasurementSet set = Loaded(c.entry);

    // Ranges: both ends attained exactly; every time on the diagram's axis.
    double tMin = INFINITY, tMax = -INFINITY, vMin = INFINITY, vMax = -INFINITY;
    double sMin = INFINITY, sMax = -INFINITY;
    for (int32_t k = 1; k <= set.Count; ++k) {
        const sw::Measurement& m = set.Record(k);
        EXPECT_GE(m.Time, 0.0) << "record " << k;
        EXPECT_LT(m.Time, entry.SpanDays) << "record " << k;
        EXPECT_GT(m.Sigma, 0.0) << "record " << k;
        if (c.timeOrdered && k > 1) {
            EXPECT_LE(set.Record(k - 1).Time, m.Time) << "record " << k;
        }
        tMin = std::min(tMin, m.Time);
        tMax = std::max(tMax, m.Time);
        vMin = std::min(vMin, m.Velocity);
        vMax = std::max(vMax, m.Velocity);
        sMin = std::min(sMin, m.Sigma);
        sMax = std::max(sMax, m.Sigma);
    }
    EXPECT_EQ(tMin, c.timeMin);
    EXPECT_EQ(tMax, c.timeMax);
    EXPECT_EQ(vMin, c.velocityMin);
    EXPECT_EQ(vMax, c.velocityMax);
    EXPECT_EQ(sMin, c.sigmaMin);
    EXPECT_EQ(sMax, c.sigmaMax);

    for (const Row& r : c.rows) {
        const sw::Measurement& m = set.Record(r.record);
        EXPECT_EQ(m.Time, r.time) << "record " << r.record;
        EXPECT_EQ(m.Velocity, r.velocity) << "record " << r.record;
        EXPECT_EQ(m.Sigma, r.sigma) << "record " << r.record;
    }

    int origins[3] = {0, 0, 0};
    for (int32_t k = 1; k <= c.count; ++k) {
        ++origins[static_cast<int>(sw::RecordProvenance(entry.Source, k))];
    }
    EXPECT_EQ(origins[static_cast<int>(sw::Provenance::Published)], c.published);
    EXPECT_EQ(origins[static_cast<int>(sw::Provenance::Listed)], c.listed);
    EXPECT_EQ(origins[static_cast<int>(sw::Provenance::Reconstructed)], c.reconstructed);
    EXPECT_NE(sw::BuiltInSets()[static_cast<size_t>(entry.Source)].Reference, nullptr);
}

// The reference rows. Offset sets store r + offset formed in extended
// precision, which for HD 80606 records 1, 2 and 73 lands one unit in the
// last place above the double nearest to the decimal sum (39.83000000000001,
// not 39.83). LHS 1140 b errors are sqrt(|v| * 0.3) + 3.
INSTANTIATE_TEST_SUITE_P(
    Sets, MeasurementSetTest,
    testing::Values(
        SetCase{"Kepler 5b",
                0,
                8,
                1.534447,
                4.029185,
                -217.18,
                219.6,
                6.1,
                7.54,
                true,
                0,
                8,
                0,
                {{1, 1.534447, 160.96, 6.1}, {8, 4.029185, -192.95, 7.54}}},
        SetCase{"HD 17156 b",
                1,
                43,
                3.70031,
                24.1033,
                -354.8,
                170.1,
                1.1,
                5.2,
                true,
                43,
                0,
                0,
                {{1, 3.70031, 52.59, 1.6}, {18, 14.6982, -354.8, 2.1}, {43, 24.1033, 40.82, 1.5}}},
        SetCase{"XO-3b",
                2,
                23,
                0.31214,
                3.87818,
                -1090,
                1889,
                19,
                71,
                true,
                23,
                0,
                0,
                {{1, 0.31214, -201, 36}, {8, 1.06929, 1889, 29}, {23, 3.87818, 1109, 30}}},
        SetCase{"Corot-10b",
                3,
                19,
                0.68068,
                13.23901,
                -407,
                215,
                15,
                49,
                true,
                0,
                3,
                16,
                {{1, 0.68068, 68, 32}, {8, 6.55742, -407, 38}, {19, 13.23901, 177, 32}}},
        SetCase{"HAT-P-14b",
                4,
                14,
                0.356339,
                4.620577,
                -213.27,
                200.73,
                2.97,
                4.34,
                true,
                14,
                0,
                0,
                {{1, 0.356339, -27.59, 4.34}, {14, 4.620577, 90.31, 3.34}}},
        SetCase{
            "HAT-P-2b",
            5,
            47,
            0.302811,
            6.359961,
            -1581.5,
            630.2,
            5.6,
            90.8,
            false,
            35,
            1,
            11,
            {{1, 0.77748, -304, 7.3}, {32, 1.379734, -1581.5, 90.8}, {47, 0.726488, -326.9, 16.1}}},
        SetCase{"HD 80606",
                6,
                73,
                0.89717,
                105.44254,
                -260.25,
                689.77,
                0.77,
                3.02,
                true,
                73,
                0,
                0,
                {{1, 0.89717, 39.83000000000001, 2.06},
                 {2, 3.33314, 33.720000000000006, 2.09},
                 {28, 76.35739, -260.25, 2.54},
                 {33, 78.00319, 689.77, 1.82},
                 {36, 79.38337, 423.39, 0.99},
                 {73, 105.44254, 62.83000000000001, 1.63}}},
        SetCase{"Corot-9b",
                7,
                14,
                3.509,
                94.1094,
                -40.7,
                59.2,
                5.2,
                14.7,
                true,
                0,
                3,
                11,
                {{1, 3.509, -23.1, 7.5}, {5, 35.509, 59.2, 14.7}, {14, 94.1094, -21.3, 7.7}}},
        SetCase{"Proxima C.-b",
                8,
                52,
                0,
                11.017,
                -3.971,
                3.341,
                0.687,
                1.585,
                true,
                0,
                2,
                50,
                {{1, 0, -1.47, 0.993}, {52, 11.017, -1.126, 1.26}}},
        SetCase{"Gliese 581 c",
                9,
                49,
                0.143,
                12.128,
                -4.754,
                4.945,
                0.477,
                1.508,
                false,
                0,
                3,
                46,
                {{1, 0.143, 0.115, 0.783}, {18, 3.625, 4.945, 0.821}, {49, 12.128, -2.774, 0.82}}},
        SetCase{"HD 85512 b",
                10,
                185,
                0.338529999926699,
                58.1582600000315,
                -2.73867600000166,
                3.76132399999918,
                0.750266619276108,
                1.38924439894498,
                true,
                185,
                0,
                0,
                {{1, 0.338529999926699, 0.891323999999472, 0.816333265278342},
                 {185, 58.1582600000315, 1.63132399999988, 0.791770168672703}}},
        SetCase{"Gliese 686 b",
                11,
                84,
                0,
                15.46184,
                -7.729,
                10.348,
                0.48,
                2.265,
                true,
                0,
                3,
                81,
                {{1, 0, 3.622, 0.708}, {11, 1.18816, 10.348, 0.7}, {84, 15.46184, 1.447, 0.943}}},
        SetCase{"LHS 1140 b",
                12,
                141,
                0.5154,
                24.5997,
                -14.7122,
                16.1561,
                3,
                5.201551725488184,
                true,
                0,
                4,
                137,
                {{1, 0.5154, 0.4293, 3.358873236672784},
                 {76, 13.3993, 0, 3},
                 {84, 15.3233, 16.1561, 5.201551725488184},
                 {141, 24.5997, -0.8585, 3.5074938423271753}}}),
    [](const testing::TestParamInfo<SetCase>& info) {
        std::string n;
        for (const char* p = info.param.name; *p != 0; ++p) {
            if (std::isalnum(static_cast<unsigned char>(*p))) {
                n += *p;
            }
        }
        return n;
    });

TEST(MeasurementSetsTest, SevenHundredFiftyTwoPointsInAll)
{
    int32_t total = 0;
    for (int e = 0; e < sw::NoDataEntry; ++e) {
        total += sw::BuiltInRecordCount(sw::EntryProfile(e).Source);
        EXPECT_LE(sw::EntryProfile(e).PointCount, sw::MeasurementSet::MaxMeasurements);
    }
    EXPECT_EQ(total, 752);
}

// Where the axis is longer than the period, a measurement appears a second
// time one period away.
struct RepeatCase
{
    const char* name;
    int entry;
    int32_t record;
    int32_t original;
    double shift; // days from the original to the repeat
};

class RepeatedRecordTest : public testing::TestWithParam<RepeatCase>
{
};

TEST_P(RepeatedRecordTest, RepeatsVelocityAndErrorOnePeriodAway)
{
    const RepeatCase& c = GetParam();
    const sw::MeasurementSet set = Loaded(c.entry);
    const sw::Measurement& repeat = set.Record(c.record);
    const sw::Measurement& original = set.Record(c.original);
    EXPECT_EQ(repeat.Velocity, original.Velocity);
    EXPECT_EQ(repeat.Sigma, original.Sigma);
    EXPECT_NEAR(repeat.Time - original.Time, c.shift, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Repeats, RepeatedRecordTest,
                         testing::Values(RepeatCase{"XO3b22", 2, 22, 2, 3.19161},
                                         RepeatCase{"XO3b23", 2, 23, 4, 3.19161},
                                         RepeatCase{"HATP2b45", 5, 45, 14, -5.633473},
                                         RepeatCase{"HATP2b46", 5, 46, 15, -5.633473},
                                         RepeatCase{"HATP2b47", 5, 47, 40, -5.633473}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeasurementSetsTest, XO3bRecordsTwoAndTwentyTwo)
{
    const sw::MeasurementSet set = Loaded(2);
    EXPECT_EQ(set.Record(2).Velocity, 452);
    EXPECT_EQ(set.Record(2).Sigma, 25);
    EXPECT_EQ(set.Record(22).Velocity, 452);
}

TEST(MeasurementSetsTest, Corot10bVelocitiesAreWholeMetresPerSecond)
{
    const sw::BuiltInSet& s =
        sw::BuiltInSets()[static_cast<size_t>(sw::MeasurementSource::Corot10b)];
    ASSERT_EQ(s.Rule, sw::Formation::RawPlusOffset);
    EXPECT_EQ(s.Offset, -15330.0);
    const sw::MeasurementSet set = Loaded(3);
    for (int32_t k = 1; k <= set.Count; ++k) {
        const sw::Extended raw = s.Raw[static_cast<size_t>(k - 1)].Raw;
        EXPECT_EQ(raw, sw::Extended(std::floor(raw.ToDouble()))) << "record " << k;
        EXPECT_TRUE(raw >= sw::Extended(14923)) << "record " << k;
        EXPECT_TRUE(raw <= sw::Extended(15545)) << "record " << k;
        EXPECT_EQ(set.Record(k).Velocity, std::floor(set.Record(k).Velocity)) << "record " << k;
    }
}

TEST(MeasurementSetsTest, HD80606ZeroPointGroups)
{
    const sw::BuiltInSet& s =
        sw::BuiltInSets()[static_cast<size_t>(sw::MeasurementSource::HD80606)];
    ASSERT_EQ(s.Rule, sw::Formation::RawPlusZeroPoint);
    const auto inB = std::count_if(s.Raw.begin(), s.Raw.end(),
                                   [](const sw::RawRecord& r) { return r.Group == 1; });
    EXPECT_EQ(s.Raw.size() - static_cast<size_t>(inB), 40u);
    EXPECT_EQ(inB, 33);
}

TEST(MeasurementSetsTest, LHS1140bErrorsFollowTheVelocities)
{
    const sw::MeasurementSet set = Loaded(12);
    for (int32_t k = 1; k <= set.Count; ++k) {
        EXPECT_EQ(set.Record(k).Sigma, sw::SigmaFromVelocity(set.Record(k).Velocity));
    }
    // Some records share a time.
    int shared = 0;
    for (int32_t k = 2; k <= set.Count; ++k) {
        shared += set.Record(k).Time == set.Record(k - 1).Time ? 1 : 0;
    }
    EXPECT_GT(shared, 0);
}

TEST(MeasurementSetsTest, NoDataLoadsTheKepler5bSet)
{
    const sw::MeasurementSet kepler = Loaded(0);
    const sw::MeasurementSet none = Loaded(sw::NoDataEntry);
    ASSERT_EQ(none.Count, 8);
    for (int32_t k = 1; k <= 8; ++k) {
        EXPECT_EQ(none.Record(k).Time, kepler.Record(k).Time);
        EXPECT_EQ(none.Record(k).Velocity, kepler.Record(k).Velocity);
        EXPECT_EQ(none.Record(k).Sigma, kepler.Record(k).Sigma);
    }
}

TEST(MeasurementSetsTest, AShorterSetLeavesTheRecordsAboveItsCount)
{
    sw::MeasurementSet set;
    set.Count = sw::EntryProfile(10).PointCount; // HD 85512 b, 185 records
    sw::LoadMeasurementSet(sw::EntryProfile(10), set);
    const sw::Measurement last = set.Record(185);
    set.Count = sw::EntryProfile(0).PointCount;
    sw::LoadMeasurementSet(sw::EntryProfile(0), set);
    EXPECT_EQ(set.Count, 8);
    EXPECT_EQ(set.Record(1).Velocity, 160.96);
    EXPECT_EQ(set.Record(185).Time, last.Time);
    EXPECT_EQ(set.Record(185).Velocity, last.Velocity);
}

} // namespace
