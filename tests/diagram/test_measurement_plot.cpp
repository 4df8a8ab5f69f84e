/*
 * Checks how a measurement becomes pixels: first the rounded position and bar half-length from
 * MeasurementPlotPoint, then the marker alone, then whole records through PlotMeasurements.
 * Expected pictures are built here by ExpectedMarker and ExpectedRecord from handwritten
 * coordinates, so a fault in the computed position cannot hide in both pictures. Some positions
 * lie so close to a half pixel that double arithmetic gives the neighbouring one, and a separate
 * test proves that those cases tell the two precisions apart. The final tests cover drawing order
 * and a record count larger than the storage.
 */
#include "DiagramTestSupport.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/MeasurementPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

using sw::test::PixelSet;

// Indexes for EntryProfile. The expected pixels depend on the velocity scale and time span of
// these entries, so reordering the catalogue or changing those values breaks the tables.
constexpr int Kepler5b = 0;
constexpr int HD80606 = 6;
constexpr int ProximaCb = 8;
constexpr int Gliese581c = 9;
constexpr int Gliese686b = 11;

constexpr sw::Rgb Blue = sw::DiagramColours::Marker;
constexpr sw::Rgb BarColour = sw::DiagramColours::ErrorBar;

// --- where a record lands -----------------------------------------------------

struct PointCase
{
    const char* name;
    int entry;
    sw::Measurement record;
    sw::PlotPoint expected;
};

void PrintTo(const PointCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlotPointTest : public testing::TestWithParam<PointCase>
{
};

TEST_P(PlotPointTest, ExtendedPrecisionPlacesTheRecord)
{
    const PointCase& c = GetParam();
    EXPECT_EQ(sw::MeasurementPlotPoint(c.record, sw::EntryProfile(c.entry)), c.expected);
}

// Fields left at 0 isolate one coordinate: time 0 gives X 40, velocity 0 gives Y 250 and sigma 0
// gives H 0. Y grows downwards, so a positive velocity lands above row 250, and -19 shows that the
// point itself is not clipped.
INSTANTIATE_TEST_SUITE_P(
    Table, PlotPointTest,
    testing::Values(PointCase{"Kepler5bRecord1", Kepler5b, {1.534447, 160.96, 6.1}, {255, 149, 4}},
                    PointCase{"ProximaRecord51Time", ProximaCb, {10.86, 0, 0}, {673, 250, 0}},
                    PointCase{"ProximaRecord1Velocity", ProximaCb, {0, -1.47, 0}, {40, 323, 0}},
                    PointCase{"Gliese581cRecord27Time", Gliese581c, {5.45, 0, 0}, {313, 250, 0}},
                    PointCase{"HD80606Record14Sigma", HD80606, {0, 0, 1.6}, {40, 250, 1}},
                    PointCase{"HD80606Record64Sigma", HD80606, {0, 0, 0.77}, {40, 250, 0}},
                    PointCase{
                        "Gliese686bRecord11Velocity", Gliese686b, {0, 10.348, 0}, {40, -19, 0}},
                    PointCase{"Gliese581cLongBar", Gliese581c, {7, -0.06, 5.82}, {390, 253, 291}}),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

// The near-half cases above are real: the same products in double
// arithmetic land on the neighbouring pixel.
struct NearHalfCase
{
    const char* name;
    int entry;
    sw::Measurement record;
    char coordinate; // 'X', 'Y' or 'H'
    // The pixel that plain double arithmetic gives, not the one the plot must use.
    int32_t inDouble;
};

void PrintTo(const NearHalfCase& c, std::ostream* os)
{
    *os << c.name;
}

class NearHalfTest : public testing::TestWithParam<NearHalfCase>
{
};

TEST_P(NearHalfTest, DoubleArithmeticWouldLandElsewhere)
{
    const NearHalfCase& c = GetParam();
    const sw::PlanetProfile& p = sw::EntryProfile(c.entry);
    // Volatile makes the compiler read both values at run time, so it cannot fold the products
    // below with a precision of its own.
    volatile double s = p.VelocityScale;
    volatile double d = p.SpanDays;
    const sw::PlotPoint extended = sw::MeasurementPlotPoint(c.record, p);
    int32_t value = 0;
    int32_t inExtended = 0;
    switch (c.coordinate) {
    case 'X':
        // The order of operations matters this close to a half: multiplying by 700 before
        // dividing, and adding 40 before rounding, each affect the last bits.
        value = static_cast<int32_t>(std::nearbyint(c.record.Time * 700.0 / d + 40.0));
        inExtended = extended.X;
        break;
    case 'Y':
        // The product is rounded before it is subtracted. For velocity -1.47 double rounds to -74
        // and gives 250 + 74 = 324, while the extended result is 323.
        value = 250 - static_cast<int32_t>(std::nearbyint(c.record.Velocity * s));
        inExtended = extended.Y;
        break;
    default:
        value = static_cast<int32_t>(std::nearbyint(c.record.Sigma * s));
        inExtended = extended.H;
        break;
    }
    EXPECT_EQ(value, c.inDouble);
    // Exactly one pixel apart: if MeasurementPlotPoint lost its extra precision, both values would
    // agree and this would fail.
    EXPECT_EQ(std::abs(inExtended - value), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NearHalfTest,
    testing::Values(NearHalfCase{"ProximaRecord51Time", ProximaCb, {10.86, 0, 0}, 'X', 674},
                    NearHalfCase{"ProximaRecord1Velocity", ProximaCb, {0, -1.47, 0}, 'Y', 324},
                    NearHalfCase{"Gliese581cRecord27Time", Gliese581c, {5.45, 0, 0}, 'X', 312},
                    NearHalfCase{"HD80606Record14Sigma", HD80606, {0, 0, 1.6}, 'H', 0}),
    [](const testing::TestParamInfo<NearHalfCase>& info) { return std::string(info.param.name); });

// --- the marker ------------------------------------------------------------------

// The 5 x 5 marker: O outline (blue), C centre (blue), . corner (untouched).
constexpr const char* MarkerPattern[5] = {".OOO.", "OCCCO", "OCCCO", "OCCCO", ".OOO."};

// Takes the picture by value, so the caller's picture stays as it was and can still be handed to
// the code under test.
sw::PixelImage ExpectedMarker(sw::PixelImage image, int32_t x, int32_t y)
{
    for (int32_t r = 0; r < 5; ++r) {
        for (int32_t c = 0; c < 5; ++c) {
            // Widened before subtracting: FarOutside has x = -2147483648, and x - 2 would overflow
            // a 32-bit int.
            const int64_t px = int64_t{x} - 2 + c;
            const int64_t py = int64_t{y} - 2 + r;
            // The bounds check comes before the casts to int below, so they cannot change the
            // value.
            if (MarkerPattern[r][c] != '.' && px >= 0 && py >= 0 && px < image.Width() &&
                py < image.Height()) {
                image.SetPixel(static_cast<int>(px), static_cast<int>(py), Blue);
            }
        }
    }
    return image;
}

struct MarkerCase
{
    const char* name;
    int32_t x;
    int32_t y;
};

void PrintTo(const MarkerCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarkerTest : public testing::TestWithParam<MarkerCase>
{
};

TEST_P(MarkerTest, DrawsTheFiveByFivePatternClipped)
{
    const MarkerCase& c = GetParam();
    sw::PixelImage picture(740, 500, sw::MakeRgb(10, 200, 30)); // corners must keep what was there
    const sw::PixelImage expected = ExpectedMarker(picture, c.x, c.y);
    sw::DrawMeasurementMarker(picture, c.x, c.y);
    EXPECT_EQ(picture, expected);
}

// HalfAbove centres the marker on row -1, so its rows are -3 .. 1 and only the last two pattern
// rows show, on rows 0 and 1. The smallest int is written as -2147483647 - 1 because the literal
// 2147483648 does not fit an int, and narrowing is not allowed inside braces.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkerTest,
    testing::Values(MarkerCase{"Inside", 255, 149}, MarkerCase{"TopLeftCorner", 0, 0},
                    MarkerCase{"BottomRightCorner", 739, 499}, MarkerCase{"HalfAbove", 100, -1},
                    MarkerCase{"FarOutside", -2147483647 - 1, 2147483647}),
    [](const testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

// --- whole records ------------------------------------------------------------------

sw::MeasurementSet SetOf(std::initializer_list<sw::Measurement> records)
{
    sw::MeasurementSet set;
    for (const sw::Measurement& m : records) {
        // Records are numbered from 1, so Count is raised first and then names the slot to fill.
        // This relies on a new set starting with Count 0.
        set.Record(++set.Count) = m;
    }
    return set;
}

// Bar rows top .. bottom of column x (clipped), then the marker.
sw::PixelImage ExpectedRecord(sw::PixelImage image, int32_t x, int32_t y, int32_t h)
{
    // Both ends are included, so a bar has 2h + 1 rows: y 149 and h 4 give rows 145 .. 153, and h
    // 0 still gives one.
    for (int32_t row = y - h; row <= y + h; ++row) {
        if (image.Contains(x, row)) {
            image.SetPixel(x, row, BarColour);
        }
    }
    // The marker must come last, since it covers the middle rows of the bar.
    return ExpectedMarker(image, x, y);
}

struct RecordCase
{
    const char* name;
    int entry;
    sw::Measurement record;
    // Written by hand rather than taken from MeasurementPlotPoint, so this test also checks the
    // position that PlotMeasurements uses.
    int32_t x, y, h;
};

void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordPlotTest : public testing::TestWithParam<RecordCase>
{
};

TEST_P(RecordPlotTest, DrawsTheBarThenTheMarker)
{
    const RecordCase& c = GetParam();
    sw::PixelImage picture = sw::test::BlankPicture();
    const sw::PixelImage expected = ExpectedRecord(picture, c.x, c.y, c.h);
    sw::PlotMeasurements(picture, SetOf({c.record}), sw::EntryProfile(c.entry));
    EXPECT_EQ(picture, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordPlotTest,
    testing::Values(
        RecordCase{"Kepler5bRecord1", Kepler5b, {1.534447, 160.96, 6.1}, 255, 149, 4},
        // Bars from row -38 to row 544 are cut at the picture's edges.
        RecordCase{"Gliese581cBarCutAtBothEdges", Gliese581c, {7, -0.06, 5.82}, 390, 253, 291},
        // Error 0.77 gives h = 0: the one bar pixel lies under the marker.
        RecordCase{"HD80606ZeroHalfLength", HD80606, {60, 100, 0.77}, 390, 219, 0},
        // Row -19 and a bar of rows -32 .. -6: nothing shows.
        RecordCase{"Gliese686bAboveThePicture", Gliese686b, {1, 10.348, 0.5}, 84, -19, 13}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// A plain test without a parameter; the table cases run under the separate suite name
// Table/RecordPlotTest. It states the pixels directly, without the ExpectedRecord helper.
TEST(RecordPlotTest, Kepler5bRecord1Pixels)
{
    sw::PixelImage picture = sw::test::BlankPicture();
    sw::PlotMeasurements(picture, SetOf({{1.534447, 160.96, 6.1}}), sw::EntryProfile(Kepler5b));
    for (int32_t y : {145, 146, 152, 153}) {
        EXPECT_EQ(sw::test::At(picture, 255, y), BarColour) << y;
    }
    EXPECT_EQ(sw::test::At(picture, 255, 144), sw::test::Bg);
    EXPECT_EQ(sw::test::At(picture, 255, 154), sw::test::Bg);
    for (int32_t x = 254; x <= 256; ++x) {
        for (int32_t y = 148; y <= 150; ++y) {
            EXPECT_EQ(sw::test::At(picture, x, y), Blue) << x << "," << y;
        }
    }
    // The marker's rectangle (253, 147) .. (258, 152): corners stay.
    EXPECT_EQ(sw::test::At(picture, 253, 147), sw::test::Bg);
    EXPECT_EQ(sw::test::At(picture, 257, 151), sw::test::Bg);
    EXPECT_EQ(sw::test::At(picture, 253, 149), Blue);
    EXPECT_EQ(sw::test::At(picture, 257, 149), Blue);
    EXPECT_EQ(sw::test::At(picture, 258, 149), sw::test::Bg);
    // The bar has 9 rows, 145 .. 153, and the marker hides 147 .. 151, which leaves 145, 146, 152
    // and 153.
    EXPECT_EQ(sw::test::PixelsOf(picture, BarColour).size(), 4u);
}

// Records are drawn in order: a later bar lies over an earlier marker, a
// later marker over an earlier bar.
TEST(RecordPlotTest, LaterRecordsLieOnTop)
{
    const sw::Measurement upper{1.5, 80, 0};  // (250, 200), h 0
    const sw::Measurement lower{1.5, 64, 16}; // (250, 210), bar rows 200 .. 220
    const sw::PlanetProfile& kepler = sw::EntryProfile(Kepler5b);

    sw::PixelImage picture = sw::test::BlankPicture();
    sw::PlotMeasurements(picture, SetOf({upper, lower}), kepler);
    EXPECT_EQ(picture,
              ExpectedRecord(ExpectedRecord(sw::test::BlankPicture(), 250, 200, 0), 250, 210, 10));
    // The lower marker covers rows 208 .. 212 only, so at row 200 the top of its bar lies over the
    // centre of the upper marker. In reverse order that centre is drawn last and stays blue.
    EXPECT_EQ(sw::test::At(picture, 250, 200), BarColour);

    sw::PixelImage reversed = sw::test::BlankPicture();
    sw::PlotMeasurements(reversed, SetOf({lower, upper}), kepler);
    EXPECT_EQ(sw::test::At(reversed, 250, 200), Blue);
}

TEST(RecordPlotTest, CountBeyondTheStorageDrawsTheStoredRecordsOnly)
{
    sw::MeasurementSet set;
    for (int32_t k = 1; k <= sw::MeasurementSet::MaxMeasurements; ++k) {
        // Time 1.5 lands 210 pixels right of column 40, so steps of 0.02 are 2.8 pixels apart and
        // neighbouring records fall on different columns.
        set.Record(k) = {0.02 * k, 0, 4};
    }
    set.Count = sw::MeasurementSet::MaxMeasurements;
    sw::PixelImage full = sw::test::BlankPicture();
    sw::PlotMeasurements(full, set, sw::EntryProfile(Kepler5b));
    // Only Count changes while the stored records stay the same, so any difference between the
    // pictures would come from reading past the last slot.
    set.Count = 100000;
    sw::PixelImage beyond = sw::test::BlankPicture();
    sw::PlotMeasurements(beyond, set, sw::EntryProfile(Kepler5b));
    EXPECT_EQ(beyond, full);
}

} // namespace
