#include "diagram/MeasurementTableFormat.h"

#include "model/ReadoutFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sw {
namespace {

// Significant digits taken from the binary value of a double: its decimal
// expansion is finite and has at most 767 significant digits, so these are
// all of them and the rounding below decides on the exact value.
constexpr int ExactDigits = 768;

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

    // Digits of |value| and the power of ten of the first one.
    std::array<char, ExactDigits + 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*e", ExactDigits - 1, std::fabs(value));
    std::array<char, ExactDigits + 2> digits{};
    int count = 0;
    const char* p = buffer.data();
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits[static_cast<size_t>(count++)] = *p;
        }
    }
    int exponent = std::atoi(p + 1);

    // Round half away from zero to `precision` digits.
    const bool up = digits[static_cast<size_t>(precision)] >= '5';
    count = precision;
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
            digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[static_cast<size_t>(i)];
        } else {
            digits[0] = '1'; // 9.99... became 10.0...: the rest are zeros
            ++exponent;
        }
    }
    while (count > 1 && digits[static_cast<size_t>(count - 1)] == '0') {
        --count;
    }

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
        return FormatReadout(value, format.Precision, format.Decimals, separator);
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
