#include "diagram/MeasurementTableFormat.h"

#include "model/DecimalDigits.h"
#include "model/ReadoutFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sw {
namespace {

// Exponent limits of the general format without exponent.
constexpr int SmallestPlainExponent = -5; // 0.00001

} // namespace

MeasurementTableFormat TableFormatFor(const PlanetProfile& entry)
{
    MeasurementTableFormat format{GeneralFormat, GeneralFormat, GeneralFormat};
    if (entry.HasData && entry.Source == MeasurementSource::HD80606) {
        format.Velocity = CellFormat{CellFormat::Kind::Fixed, 7, 2};
    }
    if (entry.HasData && entry.Source == MeasurementSource::LHS1140b) {
        format.Sigma = CellFormat{CellFormat::Kind::Fixed, 8, 4};
    }
    return format;
}

std::string FormatGeneral(double value, int32_t precision, std::string_view separator)
{
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0) {
        return "0";
    }
    precision = std::clamp(precision, 1, 18);

    // Round half away from zero to `precision` significant digits.
    DecimalDigits d = ExactDecimalDigits(Abs(Extended(value)));
    RoundHalfAwayFromZero(d, precision);
    const auto& digits = d.Digits;
    const int count = d.Count;
    const int exponent = d.Exponent;

    std::string out;
    if (value < 0) {
        out += '-';
    }
    if (exponent >= precision || exponent < SmallestPlainExponent) {
        out += digits[0];
        if (count > 1) {
            out += separator;
            out.append(digits.data() + 1, static_cast<size_t>(count - 1));
        }
        out += 'E';
        out += std::to_string(exponent);
        return out;
    }
    auto digitAt = [&](int power) -> char {
        const int index = exponent - power;
        return index >= 0 && index < count ? digits[static_cast<size_t>(index)] : '0';
    };
    if (exponent < 0) {
        out += '0';
    } else {
        for (int power = exponent; power >= 0; --power) {
            out += digitAt(power);
        }
    }
    const int lastPower = exponent - (count - 1); // power of the last significant digit
    if (lastPower < 0) {
        out += separator;
        for (int power = -1; power >= lastPower; --power) {
            out += digitAt(power);
        }
    }
    return out;
}

std::string FormatCell(double value, const CellFormat& format, std::string_view separator)
{
    if (format.Style == CellFormat::Kind::Fixed) {
        return FormatReadout(Extended(value), format.Precision, format.Decimals, separator);
    }
    return FormatGeneral(value, format.Precision, separator);
}

std::string RowNumberText(int32_t k)
{
    return std::to_string(k);
}

MeasurementRowTexts FormatMeasurementRow(int32_t k, const Measurement& record,
                                         const PlanetProfile& entry, std::string_view separator)
{
    const MeasurementTableFormat format = TableFormatFor(entry);
    return MeasurementRowTexts{RowNumberText(k), FormatCell(record.Time, format.Time, separator),
                               FormatCell(record.Velocity, format.Velocity, separator),
                               FormatCell(record.Sigma, format.Sigma, separator)};
}

} // namespace sw
