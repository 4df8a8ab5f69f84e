#include "DiagramTestSupport.h"
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "diagram/AxisDrawing.h"
#include "diagram/CurveOverlay.h"
#include "model/OrbitModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using sw::test::Pixel;
using sw::test::PixelSet;

constexpr sw::Rgb CurveColour = sw::MakeRgb(180, 0, 0);

// The overlay rule written out: polyline through (X + 40, Y) of samples
// 1 .. Count, a sample with its predecessor's X skipped, each line by the
// unclipped reference rule, clipped pixel by pixel.
sw::PixelImage ReferenceOverlay(const sw::PixelImage& picture, const sw::CurveTable& curve,
                                int32_t width)
{
    sw::PixelImage out = picture;
    int64_t px = int64_t{curve.Sample(1).X} + 40;
    int64_t py = curve.Sample(1).Y;
    for (int32_t k = 2; k <= curve.Count; ++k) {
        if (curve.Sample(k).X == curve.Sample(k - 1).X) {
            continue;
        }
        const int64_t x = int64_t{curve.Sample(k).X} + 40;
        const int64_t y = curve.Sample(k).Y;
        sw::test::Plot(out, sw::test::ReferenceLine(px, py, x, y, width), CurveColour);
        px = x;
        py = y;
    }
    return out;
}

// A diagram picture as the window holds it: frame and the entry's axes.
sw::PixelImage DiagramPicture(int entry)
{
    sw::PixelImage picture = sw::test::FramePicture();
    sw::DrawAxes(picture, sw::EntryProfile(entry).Axes);
    return picture;
}

std::unique_ptr<sw::OrbitModel> Synthesize(int entry, const sw::SliderPositions& sliders)
{
    const sw::PlanetProfile& p = sw::EntryProfile(entry);
    auto model = std::make_unique<sw::OrbitModel>();
    sw::MeasurementSet set;
    set.Count = p.PointCount;
    sw::LoadMeasurementSet(p, set);
    model->SelectEntry(p);
    model->Recompute(sliders, p, set, ".");
    return model;
}

std::unique_ptr<sw::CurveTable> TableOf(std::initializer_list<sw::CurveSample> samples)
{
    auto table = std::make_unique<sw::CurveTable>();
    for (const sw::CurveSample& s : samples) {
        table->Sample(++table->Count) = s;
    }
    return table;
}

constexpr int Kepler5b = 0;
constexpr sw::SliderPositions Defaults{0, 0, 4000, 1000, 0};

// --- synthesised curves against the rule ---------------------------------------------

struct OverlayCase
{
    const char* name;
    int entry;
    sw::SliderPositions sliders;
    int32_t lineWidthMode;
    int32_t expectedWidth;
    int32_t minSamplesInside; // line starts inside the bitmap, at least
};

void PrintTo(const OverlayCase& c, std::ostream* os)
{
    *os << c.name;
}

class OverlayCurveTest : public testing::TestWithParam<OverlayCase>
{
};

TEST_P(OverlayCurveTest, BitmapIsThePictureWithThePolyline)
{
    const OverlayCase& c = GetParam();
    const auto model = Synthesize(c.entry, c.sliders);
    const sw::PixelImage picture = DiagramPicture(c.entry);
    const sw::PixelImage untouched = picture;

    sw::CurveOverlay overlay(picture);
    overlay.Draw(picture, model->Curve, c.lineWidthMode);

    EXPECT_EQ(overlay.PenWidth(), c.expectedWidth);
    EXPECT_EQ(overlay.Bitmap(), ReferenceOverlay(picture, model->Curve, c.expectedWidth));
    EXPECT_EQ(picture, untouched) << "the diagram picture received curve pixels";
    const PixelSet changed = sw::test::Differences(picture, overlay.Bitmap());
    EXPECT_FALSE(changed.empty());
    for (const Pixel& p : changed) {
        ASSERT_EQ(sw::test::At(overlay.Bitmap(), p.first, p.second), CurveColour);
    }
}

// Every sample that starts a line and lies inside the bitmap is on the curve.
TEST_P(OverlayCurveTest, CurvePassesThroughEverySampleInside)
{
    const OverlayCase& c = GetParam();
    const auto model = Synthesize(c.entry, c.sliders);
    const sw::CurveTable& curve = model->Curve;
    sw::CurveOverlay overlay;
    overlay.Draw(DiagramPicture(c.entry), curve, c.lineWidthMode);
    int32_t inside = 0;
    for (int32_t k = 1; k < curve.Count; ++k) { // the last sample is an end point only
        const sw::CurveSample& s = curve.Sample(k);
        const bool skipped = k > 1 && s.X == curve.Sample(k - 1).X;
        const bool startsALine = [&] {
            for (int32_t j = k + 1; j <= curve.Count; ++j) {
                if (curve.Sample(j).X != curve.Sample(j - 1).X) {
                    return true;
                }
            }
            return false;
        }();
        const int32_t x = s.X + 40;
        if (skipped || !startsALine || x < 0 || x >= 740 || s.Y < 0 || s.Y >= 500) {
            continue;
        }
        ++inside;
        ASSERT_EQ(sw::test::At(overlay.Bitmap(), x, s.Y), CurveColour) << "sample " << k;
    }
    EXPECT_GE(inside, c.minSamplesInside);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, OverlayCurveTest,
    testing::Values(
        OverlayCase{"Kepler5bDefaultsThin", Kepler5b, Defaults, 0, 1, 300},
        OverlayCase{"Kepler5bDefaultsBold", Kepler5b, Defaults, 2, 2, 300},
        OverlayCase{"Kepler5bSuggestion", Kepler5b, {0, 0, 3546, 2120, -139430}, 1, 1, 300},
        // The slowest setting: 120-day period on the 5-day axis, 31104 samples.
        OverlayCase{"Kepler5bLongestPeriod", Kepler5b, {0, 0, 120000, 1000, 0}, 0, 1, 300},
        OverlayCase{"Kepler5bEccentricBold", Kepler5b, {800, 900, 2000, 3000, 0}, 2, 2, 200},
        // Steep lines thousands of pixels long, nearly all outside.
        OverlayCase{"Kepler5bExtremeAmplitude", Kepler5b, {950, 900, 2000, 15000, 0}, 1, 1, 0},
        OverlayCase{"HD80606SuggestionBold", 6, {933, 3010, 111430, 4201, -291458}, 2, 2, 300},
        OverlayCase{"LHS1140bSuggestion", 12, {0, 0, 24737, 6970, -538475}, 1, 1, 300},
        OverlayCase{"ProximaCbSuggestion", 8, {68, 3103, 11186, 1272, 410822}, 0, 1, 300}),
    [](const testing::TestParamInfo<OverlayCase>& info) { return std::string(info.param.name); });

TEST(CurveOverlayTest, Kepler5bDefaultsFirstVisibleSampleIsInPaintBoxColumnOne)
{
    const auto model = Synthesize(Kepler5b, Defaults);
    const sw::CurveTable& curve = model->Curve;
    ASSERT_EQ(curve.Count, 1037);
    for (int32_t k = 1; k <= 345; ++k) {
        ASSERT_LT(curve.Sample(k).X, 0) << k;
    }
    ASSERT_EQ(curve.Sample(346).X, 1);
    sw::CurveOverlay overlay;
    overlay.Draw(DiagramPicture(Kepler5b), curve, 0);
    // Bitmap column 41 is the paint box's column 1.
    EXPECT_EQ(sw::test::At(overlay.Bitmap(), 41, curve.Sample(346).Y), CurveColour);
}

TEST(CurveOverlayTest, LongestPeriodTableHasItsSampleCount)
{
    EXPECT_EQ(Synthesize(Kepler5b, {0, 0, 120000, 1000, 0})->Curve.Count, 31104);
}

// --- pen width ---------------------------------------------------------------------------

struct WidthCase
{
    const char* name;
    std::vector<int32_t> modes;  // LineWidthMode of successive drawings
    std::vector<int32_t> widths; // width of each drawn curve
};

void PrintTo(const WidthCase& c, std::ostream* os)
{
    *os << c.name;
}

class PenWidthTest : public testing::TestWithParam<WidthCase>
{
};

TEST_P(PenWidthTest, ModeSetsTheWidthAndTheWidthPersists)
{
    const WidthCase& c = GetParam();
    ASSERT_EQ(c.modes.size(), c.widths.size());
    const auto table = TableOf({{0, 100}, {100, 100}, {100, 40}, {200, 300}});
    const sw::PixelImage picture = sw::test::BlankPicture();
    sw::CurveOverlay overlay(picture);
    EXPECT_EQ(overlay.PenWidth(), 1);
    for (size_t i = 0; i < c.modes.size(); ++i) {
        overlay.Draw(picture, *table, c.modes[i]);
        EXPECT_EQ(overlay.PenWidth(), c.widths[i]) << "drawing " << i;
        EXPECT_EQ(overlay.Bitmap(), ReferenceOverlay(picture, *table, c.widths[i]))
            << "drawing " << i;
        // Horizontal stretch at row 100: bold covers rows 100 and 101.
        EXPECT_EQ(sw::test::At(overlay.Bitmap(), 90, 100), CurveColour);
        EXPECT_EQ(sw::test::At(overlay.Bitmap(), 90, 101),
                  c.widths[i] == 2 ? CurveColour : sw::test::Bg);
        EXPECT_EQ(sw::test::At(overlay.Bitmap(), 90, 99), sw::test::Bg);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PenWidthTest,
    testing::Values(WidthCase{"StartIsThin", {0}, {1}},
                    WidthCase{"BoldPersists", {2, 0, 0}, {2, 2, 2}},
                    WidthCase{"ThinAfterBold", {2, 1, 0}, {2, 1, 1}},
                    WidthCase{"OtherValuesLeaveTheWidth", {2, 3, -1, 1, 7}, {2, 2, 2, 1, 1}}),
    [](const testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

// Bold is two pixels across the line's major direction, everywhere.
TEST(CurveOverlayTest, BoldCurveIsTwoPixelsWide)
{
    const auto model = Synthesize(Kepler5b, Defaults);
    sw::CurveOverlay thin;
    sw::CurveOverlay bold;
    const sw::PixelImage picture = sw::test::BlankPicture();
    thin.Draw(picture, model->Curve, 1);
    bold.Draw(picture, model->Curve, 2);
    const PixelSet thinPixels = sw::test::PixelsOf(thin.Bitmap(), CurveColour);
    const PixelSet boldPixels = sw::test::PixelsOf(bold.Bitmap(), CurveColour);
    for (const Pixel& p : thinPixels) {
        ASSERT_TRUE(boldPixels.count(p));
    }
    EXPECT_GT(boldPixels.size(), thinPixels.size() * 3 / 2);
    // Within the axis, the flat stretches: every thin pixel has its bold
    // neighbour below or to the right.
    for (const Pixel& p : thinPixels) {
        const bool below = boldPixels.count({p.first, p.second + 1}) > 0;
        const bool right = boldPixels.count({p.first + 1, p.second}) > 0;
        ASSERT_TRUE(below || right) << p.first << "," << p.second;
    }
}

// --- hand-made tables ----------------------------------------------------------------------

struct TableCase
{
    const char* name;
    std::vector<sw::CurveSample> samples;
    int32_t mode;
    PixelSet expected; // curve pixels in the bitmap
};

void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.name;
}

class CurveTableTest : public testing::TestWithParam<TableCase>
{
};

TEST_P(CurveTableTest, DrawsExactlyTheExpectedPixels)
{
    const TableCase& c = GetParam();
    auto table = std::make_unique<sw::CurveTable>();
    for (const sw::CurveSample& s : c.samples) {
        table->Sample(++table->Count) = s;
    }
    const sw::PixelImage picture = sw::test::BlankPicture();
    sw::CurveOverlay overlay(picture);
    overlay.Draw(picture, *table, c.mode);
    EXPECT_EQ(sw::test::PixelsOf(overlay.Bitmap(), CurveColour), c.expected);
    EXPECT_EQ(sw::test::Differences(picture, overlay.Bitmap()), c.expected);
}

PixelSet Row(int32_t y, int32_t x0, int32_t x1) // x0 .. x1 inclusive
{
    PixelSet out;
    for (int32_t x = x0; x <= x1; ++x) {
        out.insert({x, y});
    }
    return out;
}

PixelSet Union(PixelSet a, const PixelSet& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurveTableTest,
    testing::Values(
        // One sample: only the zero-length line, which draws nothing.
        TableCase{"SingleSample", {{10, 100}}, 1, {}},
        TableCase{"SingleSampleBold", {{10, 100}}, 2, {}}, TableCase{"NoSamples", {}, 2, {}},
        // Samples with their predecessor's X are skipped: one line from
        // (40, 100) to (50, 100); the end point is not drawn.
        TableCase{
            "SameColumnSkipped", {{0, 100}, {0, 300}, {0, 50}, {10, 100}}, 1, Row(100, 40, 49)},
        TableCase{"FirstSampleOfAColumnJoined",
                  {{0, 100}, {5, 100}, {5, 90}, {10, 100}},
                  1,
                  Row(100, 40, 49)},
        // The margin left of the time axis belongs to the bitmap.
        TableCase{"MarginIsDrawn", {{-40, 20}, {-30, 20}}, 1, Row(20, 0, 9)},
        TableCase{"ClippedAtTheRight", {{690, 499}, {710, 499}}, 1, Row(499, 730, 739)},
        TableCase{"BoldNeighbourBelowTheBottomIsClipped",
                  {{690, 499}, {710, 499}},
                  2,
                  Row(499, 730, 739)},
        TableCase{"BoldRowAboveTheTopShowsItsNeighbour", {{0, -1}, {5, -1}}, 2, Row(0, 40, 44)},
        TableCase{"FarOutsideDrawsNothing",
                  {{-2147483647 - 1, -2147483647 - 1}, {-5, -2147483647}, {2147483647, -9}},
                  2,
                  {}},
        TableCase{"ThroughAFarPoint",
                  {{0, 10}, {2147483607, 10}, {5, 20}},
                  1,
                  Union(Row(10, 40, 739), Row(20, 46, 739))}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// --- the bitmap -------------------------------------------------------------------------------

TEST(CurveOverlayTest, BitmapKeepsItsBufferFromRunToRun)
{
    const auto model = Synthesize(Kepler5b, Defaults);
    const sw::PixelImage picture = DiagramPicture(Kepler5b);
    sw::CurveOverlay overlay(picture);
    const sw::Rgb* buffer = overlay.Bitmap().Bits();
    for (int32_t mode : {0, 2, 1}) {
        overlay.Draw(picture, model->Curve, mode);
        EXPECT_EQ(overlay.Bitmap().Bits(), buffer);
    }
    EXPECT_EQ(overlay.Bitmap().Width(), 740);
    EXPECT_EQ(overlay.Bitmap().Height(), 500);
}

TEST(CurveOverlayTest, NewCurveErasesThePreviousOne)
{
    const auto first = TableOf({{0, 100}, {100, 100}});
    const auto second = TableOf({{0, 300}, {100, 300}});
    const sw::PixelImage picture = DiagramPicture(Kepler5b);
    sw::CurveOverlay overlay;
    overlay.Draw(picture, *first, 2);
    overlay.Draw(picture, *second, 0);
    EXPECT_EQ(overlay.Bitmap(), ReferenceOverlay(picture, *second, 2));
}

// A picture of another size is drawn at the corner; the rest of the bitmap
// keeps its pixels, and the buffer stays where it is.
TEST(CurveOverlayTest, PictureOfAnotherSizeIsDrawnAtTheCorner)
{
    const auto table = TableOf({{0, 100}, {100, 100}});
    const sw::PixelImage small(300, 200, sw::MakeRgb(10, 20, 30));
    sw::CurveOverlay overlay;
    const sw::Rgb* buffer = overlay.Bitmap().Bits();
    overlay.Draw(small, *table, 1);
    sw::PixelImage expected = sw::test::BlankPicture();
    expected.DrawPicture(0, 0, small);
    EXPECT_EQ(overlay.Bitmap(), ReferenceOverlay(expected, *table, 1));
    EXPECT_EQ(overlay.Bitmap().Bits(), buffer);
}

TEST(CurveOverlayTest, NewOverlayIsBackgroundUntilDrawn)
{
    const sw::CurveOverlay overlay;
    EXPECT_EQ(overlay.Bitmap(), sw::test::BlankPicture());
    EXPECT_EQ(overlay.PenWidth(), 1);
}

// --- what changed ------------------------------------------------------------------------------

struct ChangeStep
{
    std::vector<sw::CurveSample> samples;
    int32_t mode;
    std::optional<uint64_t> pictureVersion;
    bool otherPicture;                  // drawn over the second picture
    std::optional<sw::PixelRect> taken; // TakeChanges() after the drawing, if taken
};

struct ChangeCase
{
    const char* name;
    std::vector<ChangeStep> steps;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class OverlayChangeTest : public testing::TestWithParam<ChangeCase>
{
};

constexpr sw::PixelRect WholeBitmap{0, 0, 740, 500};

// Each drawing gives the bitmap of the whole copy with the curve, bit for
// bit, however much of the picture it copied; what it reports as changed
// is the expected rectangle and holds every pixel that differs from the
// bitmap at the previous report.
TEST_P(OverlayChangeTest, ReportsTheRectangleThatHoldsEveryChange)
{
    const ChangeCase& c = GetParam();
    const sw::PixelImage pictures[] = {DiagramPicture(Kepler5b), DiagramPicture(6)};
    sw::CurveOverlay overlay(pictures[0]);
    EXPECT_EQ(overlay.TakeChanges(), WholeBitmap) << "a new overlay";
    EXPECT_TRUE(overlay.TakeChanges().IsEmpty()) << "taken again";
    sw::PixelImage reported = overlay.Bitmap();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const ChangeStep& step = c.steps[i];
        auto table = std::make_unique<sw::CurveTable>();
        for (const sw::CurveSample& s : step.samples) {
            table->Sample(++table->Count) = s;
        }
        const sw::PixelImage& picture = pictures[step.otherPicture ? 1 : 0];
        overlay.Draw(picture, *table, step.mode, step.pictureVersion);
        ASSERT_EQ(overlay.Bitmap(), ReferenceOverlay(picture, *table, overlay.PenWidth()))
            << "drawing " << i;
        if (!step.taken) {
            continue;
        }
        const sw::PixelRect taken = overlay.TakeChanges();
        EXPECT_EQ(taken, *step.taken) << "drawing " << i;
        const PixelSet changed = sw::test::Differences(reported, overlay.Bitmap());
        const sw::PixelRect bounds = sw::test::BoundsOf(changed);
        EXPECT_EQ(bounds.United(taken), taken) << "drawing " << i << ": a change outside";
        reported = overlay.Bitmap();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, OverlayChangeTest,
    testing::Values(
        // Over the same picture: the previous curve's rectangle and the new one's.
        ChangeCase{"SamePictureTheTwoCurves",
                   {{{{0, 100}, {100, 100}}, 1, 1, false, WholeBitmap},
                    {{{0, 300}, {100, 300}}, 1, 1, false, sw::PixelRect{40, 100, 100, 201}}}},
        ChangeCase{"BoldNeighbourRowIncluded",
                   {{{{0, 100}, {100, 100}}, 2, 1, false, WholeBitmap},
                    {{{10, 50}, {20, 50}}, 1, 1, false, sw::PixelRect{40, 50, 100, 52}},
                    {{{10, 60}, {20, 60}}, 0, 1, false, sw::PixelRect{50, 50, 10, 11}}}},
        // Not taken in between: everything since the last report.
        ChangeCase{"UnitedUntilTaken",
                   {{{{0, 100}, {100, 100}}, 1, 4, false, WholeBitmap},
                    {{{0, 200}, {10, 200}}, 1, 4, false, std::nullopt},
                    {{{600, 400}, {650, 400}}, 1, 4, false, std::nullopt},
                    {{{300, 20}, {310, 20}}, 1, 4, false, sw::PixelRect{40, 20, 650, 381}}}},
        ChangeCase{"CurveWhollyOutsideChangesNothing",
                   {{{{-100, 100}, {-50, 100}}, 1, 1, false, WholeBitmap},
                    {{{800, 100}, {900, 100}}, 1, 1, false, sw::PixelRect{}}}},
        ChangeCase{"TheSameCurveAgain",
                   {{{{0, 100}, {100, 120}}, 1, 1, false, WholeBitmap},
                    {{{0, 100}, {100, 120}}, 1, 1, false, sw::PixelRect{40, 100, 100, 21}}}},
        // Another picture version, or none, copies and reports the whole.
        ChangeCase{"NewPictureVersionIsWhole",
                   {{{{0, 100}, {100, 100}}, 1, 1, false, WholeBitmap},
                    {{{0, 100}, {100, 100}}, 1, 2, true, WholeBitmap},
                    {{{0, 110}, {100, 110}}, 1, 2, true, sw::PixelRect{40, 100, 100, 11}}}},
        ChangeCase{"NoVersionIsWhole",
                   {{{{0, 100}, {100, 100}}, 1, 1, false, WholeBitmap},
                    {{{0, 100}, {100, 100}}, 1, std::nullopt, false, WholeBitmap},
                    {{{0, 100}, {100, 100}}, 1, std::nullopt, false, WholeBitmap}}},
        // The version alone does not say the picture is the same one: a
        // drawing without a version in between leaves no curve rectangle to
        // rely on.
        ChangeCase{"VersionAfterNoneCopiesTheWhole",
                   {{{{0, 100}, {100, 100}}, 1, 1, false, WholeBitmap},
                    {{{0, 300}, {100, 300}}, 1, std::nullopt, true, WholeBitmap},
                    {{{0, 200}, {100, 200}}, 1, 1, false, WholeBitmap}}},
        ChangeCase{"EmptyTableErasesTheCurve",
                   {{{{0, 100}, {100, 130}}, 1, 1, false, WholeBitmap},
                    {{}, 1, 1, false, sw::PixelRect{40, 100, 100, 31}}}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// Synthesised curves over the diagram, one slider at a time: the bitmap is
// the whole copy's bit for bit, and the report holds every change while
// leaving out most of the bitmap.
TEST(CurveOverlayChangeTest, SliderStepsOfTheSlowestSetting)
{
    const sw::PixelImage picture = DiagramPicture(Kepler5b);
    sw::CurveOverlay overlay(picture);
    overlay.TakeChanges();
    sw::PixelImage reported = overlay.Bitmap();
    const sw::SliderPositions steps[] = {{0, 0, 120000, 1000, 0},       {0, 0, 120000, 1001, 0},
                                         {0, 0, 120000, 1001, 200},     {0, 0, 119999, 1001, 200},
                                         {1, 0, 119999, 1001, 200},     {1, 1, 119999, 1001, 200},
                                         {900, 900, 4000, 3000, -20000}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto model = Synthesize(Kepler5b, steps[i]);
        overlay.Draw(picture, model->Curve, 2, 7);
        ASSERT_EQ(overlay.Bitmap(), ReferenceOverlay(picture, model->Curve, 2)) << "step " << i;
        const sw::PixelRect taken = overlay.TakeChanges();
        const sw::PixelRect bounds =
            sw::test::BoundsOf(sw::test::Differences(reported, overlay.Bitmap()));
        EXPECT_EQ(bounds.United(taken), taken) << "step " << i << ": a change outside";
        if (i > 0 && i < 6) {
            EXPECT_LT(int64_t{taken.Width} * taken.Height, 740 * 500 / 4) << "step " << i;
        }
        reported = overlay.Bitmap();
    }
}

} // namespace
