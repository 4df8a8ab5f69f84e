/*
 * Checks which pixels sw::DrawLine covers and what area sw::PixelSurface records as written. Table
 * cases go through Drawn, which draws on a 12 x 10 picture and reads back the pixels in the pen
 * colour for comparison with a handwritten list. Random cases draw the same endpoints through
 * ReferenceLine and through DrawLine, then compare whole pictures and the recorded bounds. The
 * last tests call the surface directly with pixels and rectangles partly or wholly outside the
 * picture.
 */
#include "DiagramTestSupport.h"
#include "diagram/LineRaster.h"
#include "diagram/PixelSurface.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

namespace {

using sw::test::Pixel;
using sw::test::PixelSet;

constexpr sw::Rgb Red = sw::MakeRgb(180, 0, 0);

// The expected pixel lists count on the default size: column 11 and row 9 are the last ones
// visible.
sw::PixelImage Small(int32_t w = 12, int32_t h = 10, sw::Rgb fill = sw::test::Bg)
{
    return sw::PixelImage(w, h, fill);
}

// Finds the drawn pixels by colour, so fill must differ from Red; otherwise untouched pixels would
// count as drawn.
PixelSet Drawn(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int32_t width,
               sw::Rgb fill = sw::test::Bg)
{
    sw::PixelImage image = Small(12, 10, fill);
    sw::PixelSurface surface(image, Red);
    sw::DrawLine(surface, x0, y0, x1, y1, width);
    return sw::test::PixelsOf(image, Red);
}

struct LineCase
{
    const char* name;
    // The end (x1, y1) is not part of the line. HugeHorizontal spans 4294967295 columns, a
    // difference that a 32-bit int cannot hold.
    int64_t x0, y0, x1, y1;
    // Width 2 adds the pixel below when x leads and the one to the right when y leads; an exact
    // diagonal counts as x leading, so (1, 1) also gets (1, 2).
    int32_t width;
    PixelSet expected; // in a 12 x 10 picture
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineRasterTest : public testing::TestWithParam<LineCase>
{
};

TEST_P(LineRasterTest, CoversExactlyTheExpectedPixels)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(Drawn(c.x0, c.y0, c.x1, c.y1, c.width), c.expected);
}

// The pixels a line covers do not depend on what the picture held before.
TEST_P(LineRasterTest, SameResultOnEveryBackground)
{
    const LineCase& c = GetParam();
    // None of these fills equals Red. Code that blended with the background would leave other
    // colours, and Drawn would miss those pixels.
    for (sw::Rgb fill :
         {sw::MakeRgb(0, 0, 0), sw::MakeRgb(255, 255, 255), sw::MakeRgb(0, 0, 255)}) {
        EXPECT_EQ(Drawn(c.x0, c.y0, c.x1, c.y1, c.width, fill), c.expected) << "fill " << fill;
    }
}

// Test names come from the name field, so names must be unique and hold only letters, digits or
// underscores. In SteepDownLeft x falls by 2 over 5 rows: ideal x is 5, 4.6, 4.2, 3.8, 3.4, which
// gives 5, 5, 4, 4, 3. In the BoldNeighbour cases the line itself lies at -1, yet its second pixel
// at 0 must show, so clipping cannot go by the first pixel alone.
INSTANTIATE_TEST_SUITE_P(
    Table, LineRasterTest,
    testing::Values(
        // A time tick: rows 245 .. 254 of its column, scaled down.
        LineCase{"VerticalDownEndExcluded", 3, 1, 3, 5, 1, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        // An error bar runs upwards from (x, y + h) to (x, y - h - 1).
        LineCase{"VerticalUpEndExcluded", 3, 6, 3, 2, 1, {{3, 6}, {3, 5}, {3, 4}, {3, 3}}},
        LineCase{"HorizontalRight", 2, 4, 7, 4, 1, {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}},
        LineCase{"HorizontalLeft", 7, 4, 2, 4, 1, {{7, 4}, {6, 4}, {5, 4}, {4, 4}, {3, 4}}},
        LineCase{"Diagonal", 1, 1, 4, 4, 1, {{1, 1}, {2, 2}, {3, 3}}},
        LineCase{"DiagonalUpLeft", 4, 4, 1, 1, 1, {{4, 4}, {3, 3}, {2, 2}}},
        // Ideal y at x = 2 is 0.5: the tie goes towards the start.
        LineCase{"ShallowTieTowardsStart", 0, 0, 4, 1, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        LineCase{"ShallowTieReversed", 4, 1, 0, 0, 1, {{4, 1}, {3, 1}, {2, 1}, {1, 0}}},
        LineCase{"SteepDownLeft", 5, 0, 3, 5, 1, {{5, 0}, {5, 1}, {4, 2}, {4, 3}, {3, 4}}},
        LineCase{"ZeroLength", 5, 5, 5, 5, 1, {}}, LineCase{"ZeroLengthBold", 5, 5, 5, 5, 2, {}},
        LineCase{"BoldHorizontalAddsRowBelow",
                 2,
                 4,
                 5,
                 4,
                 2,
                 {{2, 4}, {3, 4}, {4, 4}, {2, 5}, {3, 5}, {4, 5}}},
        LineCase{"BoldVerticalAddsColumnRight",
                 3,
                 1,
                 3,
                 4,
                 2,
                 {{3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}}},
        LineCase{"BoldDiagonalIsXMajor", 1, 1, 3, 3, 2, {{1, 1}, {2, 2}, {1, 2}, {2, 3}}},
        LineCase{"OtherWidthsCountAsOne", 2, 4, 5, 4, 3, {{2, 4}, {3, 4}, {4, 4}}},
        // Clipping at the edges.
        LineCase{"ClippedDiagonal", -3, -3, 3, 3, 1, {{0, 0}, {1, 1}, {2, 2}}},
        LineCase{"ClippedRightEdge", 9, 2, 15, 2, 1, {{9, 2}, {10, 2}, {11, 2}}},
        LineCase{"ClippedBottomEdge", 1, 7, 1, 14, 1, {{1, 7}, {1, 8}, {1, 9}}},
        LineCase{"BoldNeighbourOfRowAboveShows", 2, -1, 5, -1, 2, {{2, 0}, {3, 0}, {4, 0}}},
        LineCase{"BoldNeighbourOfColumnLeftShows", -1, 2, -1, 4, 2, {{0, 2}, {0, 3}}},
        LineCase{"WhollyAbove", 0, -5, 11, -2, 1, {}}, LineCase{"WhollyLeft", -9, 0, -1, 9, 1, {}},
        LineCase{"WhollyRight", 12, 0, 40, 9, 2, {}}, LineCase{"WhollyBelow", 0, 10, 11, 30, 2, {}},
        // 32-bit extremes: only the visible part is walked.
        LineCase{"HugeHorizontal",
                 -2147483648LL,
                 3,
                 2147483647LL,
                 3,
                 1,
                 {{0, 3},
                  {1, 3},
                  {2, 3},
                  {3, 3},
                  {4, 3},
                  {5, 3},
                  {6, 3},
                  {7, 3},
                  {8, 3},
                  {9, 3},
                  {10, 3},
                  {11, 3}}},
        LineCase{"HugeVerticalUp",
                 4,
                 2147483647LL,
                 4,
                 -2147483648LL,
                 1,
                 {{4, 9}, {4, 8}, {4, 7}, {4, 6}, {4, 5}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}}},
        LineCase{"HugeSteepThroughCorner",
                 0,
                 0,
                 1,
                 2147483647LL,
                 1,
                 {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Random lines around a small picture against the rule written out pixel by
// pixel: catches faults of the computed clipping and of the error term.
struct RandomCase
{
    const char* name;
    int32_t width;
    // The picture is 21 x 17, so 6 keeps endpoints near its edges, while 400 gives long lines that
    // cross or miss it.
    int32_t range; // endpoints in [-range, 20 + range]
    uint32_t seed;
};

void PrintTo(const RandomCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineRuleTest : public testing::TestWithParam<RandomCase>
{
};

TEST_P(LineRuleTest, MatchesTheRuleWithPerPixelClipping)
{
    const RandomCase& c = GetParam();
    std::mt19937 rng(c.seed);
    std::uniform_int_distribution<int32_t> coord(-c.range, 20 + c.range);
    for (int i = 0; i < 3000; ++i) {
        // Separate initialisers run left to right, which fixes the order of the draws; as
        // arguments of one call their order would be unspecified.
        const int64_t x0 = coord(rng), y0 = coord(rng), x1 = coord(rng), y1 = coord(rng);
        sw::PixelImage expected(21, 17, sw::test::Bg);
        sw::PixelImage actual = expected;
        sw::test::Plot(expected, sw::test::ReferenceLine(x0, y0, x1, y1, c.width), Red);
        sw::PixelSurface surface(actual, Red);
        sw::DrawLine(surface, x0, y0, x1, y1, c.width);
        ASSERT_EQ(actual, expected)
            << "(" << x0 << "," << y0 << ") -> (" << x1 << "," << y1 << ") width " << c.width;
        // The surface's record of what it wrote is the drawn pixels' bounds.
        ASSERT_EQ(surface.Written(), sw::test::BoundsOf(sw::test::PixelsOf(actual, Red)))
            << "(" << x0 << "," << y0 << ") -> (" << x1 << "," << y1 << ") width " << c.width;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Random, LineRuleTest,
    testing::Values(RandomCase{"ThinNear", 1, 6, 1u}, RandomCase{"BoldNear", 2, 6, 2u},
                    RandomCase{"ThinFar", 1, 400, 3u}, RandomCase{"BoldFar", 2, 400, 4u}),
    [](const testing::TestParamInfo<RandomCase>& info) { return std::string(info.param.name); });

TEST(PixelSurfaceTest, FillRectIsHalfOpenAndClipped)
{
    sw::PixelImage image = Small();
    sw::PixelSurface surface(image, Red);
    // Right and bottom are excluded: columns -5 .. 1 and rows 8 .. 29 are cut to columns 0 .. 1
    // and rows 8 .. 9. Written holds x, y, width and height.
    surface.FillRect(-5, 8, 2, 30);
    EXPECT_EQ(sw::test::PixelsOf(image, Red), (PixelSet{{0, 8}, {1, 8}, {0, 9}, {1, 9}}));
    EXPECT_EQ(surface.Written(), (sw::PixelRect{0, 8, 2, 2}));
}

// What a surface has written: the bounds of its pixels over every call, none
// for writes that all fell outside.
TEST(PixelSurfaceTest, WrittenBoundsEveryPixelWritten)
{
    sw::PixelImage image = Small();
    sw::PixelSurface surface(image, Red);
    EXPECT_TRUE(surface.Written().IsEmpty());
    surface.Set(-1, 3);
    surface.Set(12, 3);
    // Left equals right, so this rectangle is empty and must leave no record although it lies
    // inside the picture.
    surface.FillRect(4, 4, 4, 9);
    surface.FillRect(20, 0, 30, 5);
    EXPECT_TRUE(surface.Written().IsEmpty());
    surface.Set(7, 2);
    surface.SetInside(3, 6);
    // (7, 2) and (3, 6) span columns 3 .. 7 and rows 2 .. 6, hence 5 x 5. The next fill, cut to
    // columns 10 .. 11 and rows 8 .. 9, widens this to 9 x 8.
    EXPECT_EQ(surface.Written(), (sw::PixelRect{3, 2, 5, 5}));
    surface.FillRect(10, 8, 40, 40);
    EXPECT_EQ(surface.Written(), (sw::PixelRect{3, 2, 9, 8}));
}

} // namespace
