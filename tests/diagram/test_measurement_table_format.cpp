/*
 * Checks how measured values become table text, in three layers: one value in a given format, the
 * formats chosen for a catalogue entry, and a whole row that combines the two. Each layer is a
 * parameterised suite: a case struct carries the input and expected result, the test body makes
 * one call and compares, and the instantiation lists the cases. The format constants are shared by
 * the first two layers, while the row cases reach the same formats only through the entry number.
 * The tests keep no state between cases, so they can run in any order.
 */
#include "catalogue/PlanetCatalogue.h"
#include "diagram/MeasurementTableFormat.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Kind = sw::CellFormat::Kind;

constexpr sw::CellFormat General = sw::GeneralFormat;
// The last number is the count of decimals: -94.6 becomes "-94.60". The 7 adds no padding in the
// expected texts, so "39.83" stays five characters long.
constexpr sw::CellFormat Fixed72{Kind::Fixed, 7, 2};
constexpr sw::CellFormat Fixed84{Kind::Fixed, 8, 4};

struct CellCase
{
    // Serves both as the test's name suffix and as the printed parameter, so it must be unique in
    // its suite and a valid GoogleTest name (letters and digits).
    const char* name;
    double value;
    sw::CellFormat format;
    const char* separator;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CellCase. Without it a failure would show the struct's raw bytes.
void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << c.name;
}

class CellFormatTest : public testing::TestWithParam<CellCase>
{
};

TEST_P(CellFormatTest, FormatsTheValue)
{
    const CellCase& c = GetParam();
    EXPECT_EQ(sw::FormatCell(c.value, c.format, c.separator), c.expected);
}

// The General cases pin the limits of plain notation: 0.00001 stays plain but 0.0000015 becomes
// "1.5E-6", and 15 integer digits stay plain while 16 turn into "1.23456789012346E15". Rounding
// comes before trailing zeros are dropped: 0.99999999999999989 carries to 1 at 15 digits and
// prints as "1". In the exact-half case, rounding to even would give .312 instead of .313.
INSTANTIATE_TEST_SUITE_P(
    Table, CellFormatTest,
    testing::Values(
        // General, 15 significant digits.
        CellCase{"GeneralZero", 0.0, General, ".", "0"},
        CellCase{"GeneralNegativeZero", -0.0, General, ".", "0"},
        CellCase{"GeneralStoredNoise", 213.89000000000001, General, ".", "213.89"},
        CellCase{"GeneralAllFifteenDigits", 0.338529999926699, General, ".", "0.338529999926699"},
        CellCase{"GeneralKepler5bTime", 1.534447, General, ".", "1.534447"},
        CellCase{"GeneralKepler5bVelocity", 160.96, General, ".", "160.96"},
        CellCase{"GeneralKepler5bError", 6.1, General, ".", "6.1"},
        CellCase{"GeneralNegative", -94.6, General, ".", "-94.6"},
        CellCase{"GeneralInteger", 185.0, General, ".", "185"},
        CellCase{"GeneralComma", 0.816333265278342, General, ",", "0,816333265278342"},
        CellCase{"GeneralThird", 1.0 / 3.0, General, ".", "0.333333333333333"},
        CellCase{"GeneralTwoThirdsRoundsUp", 2.0 / 3.0, General, ".", "0.666666666666667"},
        CellCase{"GeneralCarryIntoNewDigit", 0.99999999999999989, General, ".", "1"},
        CellCase{"GeneralCarryNegative", -9.9999999999999982, General, ".", "-10"},
        // 123456789012.3125 is a double; its 16th digit is an exact 5.
        CellCase{"GeneralExactHalfAwayFromZero", 123456789012.3125, General, ".",
                 "123456789012.313"},
        CellCase{"GeneralSmallestPlain", 0.00001, General, ".", "0.00001"},
        CellCase{"GeneralBelowPlainRange", 0.0000015, General, ".", "1.5E-6"},
        CellCase{"GeneralBelowPlainRangeComma", -0.0000015, General, ",", "-1,5E-6"},
        CellCase{"GeneralFifteenIntegerDigits", 123456789012345.0, General, ".", "123456789012345"},
        CellCase{"GeneralSixteenIntegerDigits", 1234567890123456.0, General, ".",
                 "1.23456789012346E15"},
        CellCase{"GeneralPowerOfTen", 1e20, General, ".", "1E20"},
        // Fixed: exactly D decimals, trailing zeros kept.
        CellCase{"FixedHD80606Row1", 39.83000000000001, Fixed72, ".", "39.83"},
        CellCase{"FixedHD80606Row18", -94.6, Fixed72, ".", "-94.60"},
        CellCase{"FixedHD80606Comma", -94.6, Fixed72, ",", "-94,60"},
        CellCase{"FixedHD80606Largest", 689.77, Fixed72, ".", "689.77"},
        CellCase{"FixedLHS1140Row76", 3.0, Fixed84, ".", "3.0000"},
        CellCase{"FixedLHS1140Row1", 3.358873236672784, Fixed84, ".", "3.3589"}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

struct EntryFormatCase
{
    const char* name;
    int entry;
    sw::MeasurementTableFormat expected;
};

void PrintTo(const EntryFormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class TableFormatForTest : public testing::TestWithParam<EntryFormatCase>
{
};

TEST_P(TableFormatForTest, ColumnsOfTheEntry)
{
    const EntryFormatCase& c = GetParam();
    // Compares the whole format, so a change in any of the three columns fails the entry's case.
    EXPECT_EQ(sw::TableFormatFor(sw::EntryProfile(c.entry)), c.expected);
}

// Column order is time, velocity, sigma, as the row cases below confirm: entry 6 has its fixed
// format second and prints the velocity as "-94,60".
constexpr sw::MeasurementTableFormat AllGeneral{General, General, General};

// Entries 6 and 12 alone leave the General format, each in a single column. The list is written by
// hand, so a new catalogue entry needs its own case.
INSTANTIATE_TEST_SUITE_P(
    AllEntries, TableFormatForTest,
    testing::Values(
        EntryFormatCase{"Kepler5b", 0, AllGeneral}, EntryFormatCase{"HD17156b", 1, AllGeneral},
        EntryFormatCase{"XO3b", 2, AllGeneral}, EntryFormatCase{"Corot10b", 3, AllGeneral},
        EntryFormatCase{"HATP14b", 4, AllGeneral}, EntryFormatCase{"HATP2b", 5, AllGeneral},
        EntryFormatCase{"HD80606", 6, {General, Fixed72, General}},
        EntryFormatCase{"Corot9b", 7, AllGeneral}, EntryFormatCase{"ProximaCb", 8, AllGeneral},
        EntryFormatCase{"Gliese581c", 9, AllGeneral}, EntryFormatCase{"HD85512b", 10, AllGeneral},
        EntryFormatCase{"Gliese686b", 11, AllGeneral},
        EntryFormatCase{"LHS1140b", 12, {General, General, Fixed84}},
        EntryFormatCase{"KeineDaten", 13, AllGeneral}),
    [](const testing::TestParamInfo<EntryFormatCase>& info) {
        return std::string(info.param.name);
    });

struct RowCase
{
    const char* name;
    int entry;
    // Row number as shown to the user, expected back unchanged as the first cell.
    int32_t k;
    // Values in the order time, velocity, sigma, given here directly instead of being loaded from
    // the entry's data.
    sw::Measurement record;
    const char* separator;
    const char* number;
    const char* time;
    const char* velocity;
    const char* sigma;
};

void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class MeasurementRowTest : public testing::TestWithParam<RowCase>
{
};

TEST_P(MeasurementRowTest, FourCells)
{
    const RowCase& c = GetParam();
    // The entry number matters here for the column formats; the values come from the case itself.
    const sw::MeasurementRowTexts row =
        sw::FormatMeasurementRow(c.k, c.record, sw::EntryProfile(c.entry), c.separator);
    EXPECT_EQ(row.Number, c.number);
    EXPECT_EQ(row.Time, c.time);
    EXPECT_EQ(row.Velocity, c.velocity);
    EXPECT_EQ(row.Sigma, c.sigma);
}

// In the comma case 12.5, -94.6 and 1.6 give "12,5", "-94,60" and "1,6": the separator reaches all
// three value cells, but only the velocity is padded to two decimals. For entry 12 it is the sigma
// that is fixed, so 3.0 gives "3.0000" while the velocity stays "-2.5".
INSTANTIATE_TEST_SUITE_P(
    Table, MeasurementRowTest,
    testing::Values(
        RowCase{
            "Kepler5bRow1", 0, 1, {1.534447, 160.96, 6.1}, ".", "1", "1.534447", "160.96", "6.1"},
        RowCase{"HD80606Row18Comma", 6, 18, {12.5, -94.6, 1.6}, ",", "18", "12,5", "-94,60", "1,6"},
        RowCase{"LHS1140Row76", 12, 76, {13.25, -2.5, 3.0}, ".", "76", "13.25", "-2.5", "3.0000"},
        RowCase{"HD85512Row185",
                10,
                185,
                {58.15826, 1.631324, 0.791770168672703},
                ".",
                "185",
                "58.15826",
                "1.631324",
                "0.791770168672703"}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

} // namespace
