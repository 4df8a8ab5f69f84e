// Texts of the measurement table: one row per record, column 0 the record
// number, columns 1 .. 3 time (days), velocity (m/s) and error (m/s).
//
// General format (precision 15): the value rounded half away from zero to 15
//   significant digits of its exact binary value; trailing zeros and a
//   trailing separator dropped; 0 gives "0". Written without exponent when
//   the rounded value has at most 15 integer digits and is not below 1e-5,
//   otherwise as d[.ddd]E[-]x (e.g. "1.5E-6", "1E20").
//     213.89000000000001 -> "213.89",  0.338529999926699 -> "0.338529999926699"
// Fixed format (precision P, D decimals): the readout format (FormatReadout),
//   exactly D decimals with trailing zeros kept.
//     -94.6 (7, 2) -> "-94.60",  3.0 (8, 4) -> "3.0000"
//
// Per entry: every column general, except HD 80606's velocity (fixed 7, 2)
// and LHS 1140 b's error (fixed 8, 4).
#pragma once

#include "catalogue/Measurement.h"
#include "catalogue/PlanetProfile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sw {

struct CellFormat
{
    enum class Kind
    {
        General,
        Fixed
    };
    Kind Style;
    int32_t Precision; // significant digits
    int32_t Decimals;  // decimals of the fixed format; unused by the general one

    bool operator==(const CellFormat&) const = default;
};

inline constexpr CellFormat GeneralFormat{CellFormat::Kind::General, 15, 0};

struct MeasurementTableFormat
{
    CellFormat Time;
    CellFormat Velocity;
    CellFormat Sigma;

    bool operator==(const MeasurementTableFormat&) const = default;
};

// The column formats of the entry's table (decided by its measurement set).
MeasurementTableFormat TableFormatFor(const PlanetProfile& entry);

// General format with the given number of significant digits.
std::string FormatGeneral(double value, int32_t precision, std::string_view separator);

std::string FormatCell(double value, const CellFormat& format, std::string_view separator);

// Column 0: the record number as a decimal integer.
std::string RowNumberText(int32_t k);

struct MeasurementRowTexts
{
    std::string Number;
    std::string Time;
    std::string Velocity;
    std::string Sigma;
};

// The four cells of table row k for one record.
MeasurementRowTexts FormatMeasurementRow(int32_t k, const Measurement& record,
                                         const PlanetProfile& entry, std::string_view separator);

} // namespace sw
