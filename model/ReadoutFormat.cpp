#include "ReadoutFormat.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {

void FormatReadoutInto(std::string& out, Extended value, int precision, int decimals,
                       std::string_view separator)
{
    out.clear();
    if (IsNaN(value)) {
        out = "NAN";
        return;
    }
    if (IsInf(value)) {
        out = value < 0 ? "-INF" : "INF";
        return;
    }
    const bool negative = SignBit(value);

    // Keep at most `precision` significant digits and at most `decimals`
    // decimals, whichever keeps fewer; round half away from zero.
    DecimalDigits d = ExactDecimalDigits(Abs(value));
    RoundHalfAwayFromZero(d, std::min(precision, d.Exponent + 1 + decimals));
    const auto& digits = d.Digits;
    const int count = d.Count;
    const int exponent = d.Exponent;

    if (count == 0) { // rounds to zero: no sign
        out += '0';
        if (decimals > 0) {
            out += separator;
            out.append(static_cast<size_t>(decimals), '0');
        }
        return;
    }
    if (negative) {
        out += '-';
    }

    if (exponent + 1 > precision) {
        // Scientific: d[.ddd]E[-]xx with at least `decimals` exponent digits.
        out += digits[0];
        if (count > 1) {
            out += separator;
            out.append(digits.data() + 1, static_cast<size_t>(count - 1));
        }
        out += 'E';
        if (exponent < 0) {
            out += '-';
        }
        std::array<char, 16> e{};
        const int n =
            std::snprintf(e.data(), e.size(), "%0*d", std::max(decimals, 1), std::abs(exponent));
        out.append(e.data(), static_cast<size_t>(n));
        return;
    }

    // Fixed: integer digits (a single 0 if none), then exactly `decimals` decimals.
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
    if (decimals > 0) {
        out += separator;
        for (int power = -1; power >= -decimals; --power) {
            out += digitAt(power);
        }
    }
}

std::string FormatReadout(Extended value, int precision, int decimals,
                          std::string_view separator)
{
    std::string s;
    FormatReadoutInto(s, value, precision, decimals, separator);
    return s;
}

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
