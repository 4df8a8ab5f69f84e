// A curve sample's row from doubles (CurveRowShortcut) must be the row of
// the extended format (CurveRow) wherever it gives one, and must give none
// where the doubles cannot decide: at and near the half-integers, at ties,
// beyond its range and for operands that are not normal doubles.
#include "model/CurveRow.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using sw::Extended;

struct RowCase
{
    const char* Name;
    double Scale;     // pixels per m/s
    double Amplitude; // m/s
    Extended Shape;
    bool Decided; // whether the doubles decide the row
};

class CurveRowFromDoubles : public testing::TestWithParam<RowCase>
{
};

TEST_P(CurveRowFromDoubles, MatchesTheExtendedFormat)
{
    const RowCase& c = GetParam();
    const sw::ExtendedPrecisionScope precision;
    const Extended scale(c.Scale), amplitude(c.Amplitude);
    const sw::CurveRowShortcut shortcut(scale, amplitude);
    const std::optional<int32_t> row = shortcut.Row(sw::CurveRowShortcut::ShapeDouble(c.Shape));
    EXPECT_EQ(row.has_value(), c.Decided);
    if (row) {
        EXPECT_EQ(*row, sw::CurveRow(scale, amplitude, c.Shape));
    }
}

// 2^-40 and 2^-20 above and below a half-integer: outside and inside the
// margin of 2^-16.
const Extended Far = Extended(1) / Extended(1024);
const Extended Near = Extended(1) / Extended(1048576);
const double Nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveRowFromDoubles,
    testing::Values(RowCase{"Ordinary", 0.1, 100, Extended(0.37), true},
                    RowCase{"NegativeVelocity", 0.25, 300, Extended(-0.987654321), true},
                    RowCase{"BelowHalfAPixel", 1, 1, Extended(-0.3), true},
                    RowCase{"TieRoundsToEven", 1, 1, Extended(2.5), false},
                    RowCase{"NegativeTieRoundsToEven", 1, 1, Extended(-3.5), false},
                    RowCase{"JustAboveHalf", 1, 1, Extended(2.5) + Far, true},
                    RowCase{"JustBelowHalf", 1, 1, Extended(-3.5) + Far, true},
                    RowCase{"WithinTheMarginAbove", 1, 1, Extended(2.5) + Near, false},
                    RowCase{"WithinTheMarginBelow", 1, 1, Extended(7.5) - Near, false},
                    RowCase{"WholeNumber", 2, 4, Extended(0.75), true},
                    RowCase{"BeyondTheRange", 1024, 1048576, Extended(1.5), false},
                    RowCase{"ZeroShape", 0.1, 100, Extended(0), false},
                    RowCase{"SubnormalShape", 0.1, 100, Extended(1e-310), false},
                    RowCase{"ShapeBeyondDoubles", 0.1, 100, Extended(1e300) * Extended(1e300),
                            false},
                    RowCase{"NaNShape", 0.1, 100, Extended(Nan), false},
                    RowCase{"ZeroAmplitude", 0.1, 0, Extended(0.5), false},
                    RowCase{"SubnormalScale", 1e-320, 100, Extended(0.5), false}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.Name); });

// The shape as the rows take it: truncated to 53 bits where it is a normal
// double, else 0 (which the rows leave to the extended format).
struct ShapeCase
{
    const char* Name;
    Extended Shape;
    double Expected;
};

class ShapeDouble : public testing::TestWithParam<ShapeCase>
{
};

TEST_P(ShapeDouble, TruncatesNormalDoublesOnly)
{
    const ShapeCase& c = GetParam();
    const double got = sw::CurveRowShortcut::ShapeDouble(c.Shape);
    EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(c.Expected));
}

const Extended OnePlus = Extended(1) + Extended(0x1p-52) + Extended(0x1p-53) + Extended(0x1p-60);

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeDouble,
    testing::Values(ShapeCase{"One", Extended(1), 1.0},
                    ShapeCase{"NegativeDouble", Extended(-0.987654321), -0.987654321},
                    ShapeCase{"TruncatedNotRounded", OnePlus, 1 + 0x1p-52},
                    ShapeCase{"NegativeTruncatedTowardsZero", -OnePlus, -(1 + 0x1p-52)},
                    ShapeCase{"SmallestNormalDouble", Extended(0x1p-1022), 0x1p-1022},
                    ShapeCase{"BelowTheNormalRange", Extended(1e-310), 0},
                    ShapeCase{"BeyondTheDoubleRange", Extended(1e300) * Extended(1e300), 0},
                    ShapeCase{"Zero", Extended(0), 0}, ShapeCase{"NegativeZero", -Extended(0), 0},
                    ShapeCase{"Infinity", Extended(1e300) / Extended(0), 0},
                    ShapeCase{"NaN", Extended(Nan), 0},
                    ShapeCase{"Unnormal", Extended::FromBits(0x3FFF, 0x4000000000000000ull), 0}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.Name); });

// Shapes in [-2, 2] at amplitudes and scales of the program's range, and
// shapes placed at the half-integers of the row and a few units of the last
// place beside them: every decided row equals the extended one, and the
// half-integers themselves are never decided.
TEST(CurveRowFromDoubles, SweepAgreesWithTheExtendedFormat)
{
    const sw::ExtendedPrecisionScope precision;
    uint64_t state = 0x9E3779B97F4A7C15ull;
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / 9007199254740992.0; // [0, 1)
    };
    int decided = 0;
    for (int k = 0; k < 200000; ++k) {
        const Extended scale(0.002 + 2 * next());
        const Extended amplitude(1 + 2000 * next());
        Extended shape(4 * next() - 2);
        if (k % 2 == 1) {
            // S = (h + tiny) / (K c), h a half-integer near the random row.
            const Extended v = scale * (amplitude * shape);
            const Extended half = Extended(std::floor(v.ToDouble())) + Extended(0.5);
            const Extended nudge = Extended(static_cast<double>(k % 7) - 3) * Extended(0x1p-60);
            shape = (half + nudge) / (amplitude * scale);
        }
        const sw::CurveRowShortcut shortcut(scale, amplitude);
        const std::optional<int32_t> row = shortcut.Row(sw::CurveRowShortcut::ShapeDouble(shape));
        if (row) {
            ++decided;
            ASSERT_EQ(*row, sw::CurveRow(scale, amplitude, shape)) << "case " << k;
            ASSERT_EQ(k % 2, 0) << "a shape at a half-integer was decided, case " << k;
        }
    }
    EXPECT_GT(decided, 99000); // the random shapes, all but a handful
}

} // namespace
