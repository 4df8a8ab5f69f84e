/*
 * Compares the planet catalogue with a second statement of its table, written out below as
 * literals. The parameterised test fetches one profile at a time through EntryProfile and checks
 * its numbers and slider suggestions; the plain tests look at the whole catalogue for order,
 * captions, grouping and inclinations. The last test follows a profile into LoadMeasurementSet and
 * checks the loaded records exactly. Entry 13, the one without data, runs through all of this as a
 * near copy of entry 0, so a change to entry 0 usually has to be made there too.
 */
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace sw::literals;

struct ProfileCase
{
    const char* caption;
    int index; // in the catalogue
    const char* title;
    int32_t points;
    // Whole days; the profile also holds the span in seconds, so 5 days here must appear there as
    // 5 * 86400 = 432000.
    int32_t spanDays;
    double scale;
    int32_t offsetFactor;
    sw::Extended starMass; // kg, as the table prints it
    // Selects the unit expected in MassUnit: true for the Earth's mass, false for Jupiter's.
    bool earthMass;
};

class PlanetProfileTest : public testing::TestWithParam<ProfileCase>
{};

TEST_P(PlanetProfileTest, HoldsTheTableValues)
{
    const ProfileCase& c = GetParam();
    const sw::PlanetProfile& p = sw::EntryProfile(c.index);
    EXPECT_STREQ(p.EntryCaption, c.caption);
    EXPECT_STREQ(p.Title, c.title);
    EXPECT_EQ(p.PointCount, c.points);
    EXPECT_EQ(p.SpanDays, c.spanDays);
    EXPECT_EQ(p.TimeSpan, c.spanDays * 86400.0);
    EXPECT_EQ(p.VelocityScale, c.scale);
    EXPECT_EQ(p.OffsetFactor, c.offsetFactor);
    // The masses are around 1e30, where an absolute tolerance of 1e-15 would mean nothing, so the
    // quotient is compared with 1 and the tolerance becomes relative.
    EXPECT_NEAR((p.StarMass / c.starMass).ToDouble(), 1.0, 1e-15);
    EXPECT_EQ(p.MassUnit, c.earthMass ? sw::EarthMass : sw::JupiterMass);
    // Every suggestion lies inside its slider's range.
    EXPECT_GE(p.Suggestion[0], 100);
    EXPECT_LE(p.Suggestion[0], 120000);
    EXPECT_GE(p.Suggestion[1], 100);
    EXPECT_LE(p.Suggestion[1], 15000);
    EXPECT_GE(p.Suggestion[2], 0);
    EXPECT_LE(p.Suggestion[2], 950);
    EXPECT_GE(p.Suggestion[3], 0);
    EXPECT_LE(p.Suggestion[3], 3600);
    EXPECT_GE(p.Suggestion[4], -900000);
    EXPECT_LE(p.Suggestion[4], 600000);
    // Scales are exact in double, so curve and fit use the same number.
    EXPECT_EQ(sw::Extended(p.VelocityScale), sw::Extended(c.scale));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlanetProfileTest,
    testing::Values(
        ProfileCase{"Kepler 5b", 0, " Kepler 5 ", 8, 5, 0.625, 1, 2.745252e30_x, false},
        ProfileCase{"HD 17156 b", 1, " HD-17156 ", 43, 36, 0.625, 1, 2.56743e30_x, false},
        ProfileCase{"XO-3b", 2, " XO-3 ", 23, 5, 0.0625, 1, 2.423574e30_x, false},
        ProfileCase{"Corot-10b", 3, " Corot-10 ", 19, 20, 0.3125, 1, 1.77822e30_x, false},
        ProfileCase{"HAT-P-14b", 4, " HAT-P-14 ", 14, 7, 0.625, 1, 2.769228e30_x, false},
        ProfileCase{"HAT-P-2b", 5, " HAT-P-2 ", 47, 7, 0.125, 1, 2.71728e30_x, false},
        ProfileCase{"HD 80606", 6, " HD 80606 ", 73, 120, 0.3125, 10, 2.0979e30_x, false},
        ProfileCase{"Corot-9b", 7, " Corot-9b ", 14, 120, 3.125, 10, 1.97802e30_x, false},
        ProfileCase{"Proxima C.-b", 8, " Proxima Centauri b ", 52, 12, 50, 1, 2.3976e29_x, true},
        ProfileCase{"Gliese 581 c", 9, " Gliese 581 c ", 49, 14, 50, 1, 6.1938e29_x, true},
        ProfileCase{"HD 85512 b", 10, " HD 85512 b ", 185, 65, 50, 10, 1.37862e30_x, true},
        ProfileCase{"Gliese 686 b", 11, " Gliese 686 b ", 84, 16, 26, 1, 8.3916e29_x, true},
        ProfileCase{"LHS 1140 b", 12, " LHS 1140 b", 141, 27, 13, 1, 3.55644e29_x, true},
        ProfileCase{"keine Daten", 13, "            ", 8, 5, 0.625, 1, 2.745252e30_x, false}),
    [](const auto& info) {
        // Googletest accepts only letters, digits and underscores in these names and needs them
        // unique, so the caption is stripped: "Proxima C.-b" becomes ProximaCb. The cast matters
        // because isalnum is undefined for negative char values.
        std::string n;
        for (const char* p = info.param.caption; *p != 0; ++p) {
            if (std::isalnum(static_cast<unsigned char>(*p))) {
                n += *p;
            }
        }
        return n;
    });

TEST(PlanetCatalogueTest, OrderAndTexts)
{
    const auto all = sw::PlanetCatalogue();
    std::set<std::string> captions;
    for (const sw::PlanetProfile& p : all) {
        captions.insert(p.EntryCaption);
    }
    // A set drops duplicates, so fourteen captions here means that none is used twice.
    EXPECT_EQ(captions.size(), 14u);
    EXPECT_STREQ(all[sw::NoDataEntry].EntryCaption, "keine Daten");
    EXPECT_FALSE(all[sw::NoDataEntry].HasData);
    EXPECT_EQ(all[sw::NoDataEntry].Group, nullptr);
    // The entry without data still names a real source, which is why the measurement test below
    // expects entry 0's records for it as well.
    EXPECT_EQ(all[sw::NoDataEntry].Source, sw::MeasurementSource::Kepler5b);
    EXPECT_EQ(all[sw::NoDataEntry].Inclination, 90.0_x * sw::Pi / 180);
    EXPECT_EQ(all[sw::NoDataEntry].StarMass, all[0].StarMass);
    // The trailing blanks are part of the compared text; trimming them in the catalogue fails the
    // test.
    EXPECT_STREQ(all[8].MassCaption, "m*sin(i) in Erdmassen    ");
    EXPECT_STREQ(all[12].MassCaption, "m in Erdmassen              ");
    EXPECT_STREQ(all[0].MassCaption, "Planetenmasse");
    EXPECT_STREQ(all[0].Group, "Jupiterähnlich");
    EXPECT_STREQ(all[9].Group, "Erdähnlich");
    // Stops before entry 13, which has no data. Entries 0 to 7 have white mass captions, 8 to 12
    // yellow ones.
    for (int i = 0; i < 13; ++i) {
        EXPECT_TRUE(all[static_cast<size_t>(i)].HasData);
        EXPECT_EQ(all[static_cast<size_t>(i)].MassCaptionColor,
                  i < 8 ? sw::MassCaptionColour::White : sw::MassCaptionColour::Yellow);
    }
    // Zero-points belong to HD 80606 only.
    EXPECT_EQ(all[6].ZeroPointA, 184.58);
    EXPECT_EQ(all[6].ZeroPointB, 182.46);
    EXPECT_EQ(all[0].ZeroPointA, 0.0);
}

TEST(PlanetCatalogueTest, InclinationsInRadians)
{
    const auto all = sw::PlanetCatalogue();
    // The catalogue holds radians: 86.3 degrees * pi / 180 gives 1.5062191445, and the two below
    // are 89.99 and 90 degrees.
    EXPECT_NEAR(all[0].Inclination.ToDouble(), 1.5062191445, 1e-10);
    EXPECT_NEAR(all[7].Inclination.ToDouble(), 1.5706217939, 1e-10);
    EXPECT_NEAR(all[8].Inclination.ToDouble(), 1.5707963268, 1e-10);
}

TEST(MeasurementDataTest, Kepler5bIsRawPlusOffset)
{
    const double expected[8][3] = {{1.534447, 160.96, 6.1},   {1.616632, 219.6, 6.25},
                                   {2.096562, 213.89000000000001, 6.19},  {2.097346, 210.8, 7.21},
                                   {2.635323, 93.09, 6.36},   {3.087549, -115.74, 6.65},
                                   {3.688975, -217.18, 6.28}, {4.029185, -192.95, 7.54}};
    for (int entry : {0, sw::NoDataEntry}) {
        sw::MeasurementSet set;
        // Count is taken from the profile before the load, as in the other tests that load a set.
        set.Count = sw::EntryProfile(entry).PointCount;
        sw::LoadMeasurementSet(sw::EntryProfile(entry), set);
        ASSERT_EQ(set.Count, 8);
        // Records are numbered from 1, the expected rows from 0, hence k - 1.
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(set.Record(k).Time, expected[k - 1][0]) << k;
            // raw + 46.7 in extended, rounded to double: record 3 lands one unit in
            // the last place above the double nearest to 213.89.
            EXPECT_EQ(set.Record(k).Velocity, expected[k - 1][1]) << k;
            EXPECT_EQ(set.Record(k).Sigma, expected[k - 1][2]) << k;
        }
    }
}

} // namespace
