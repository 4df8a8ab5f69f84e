#include "ReadoutFormat.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sw {
namespace {

// Significant digits taken from the exact binary value: enough that a
// rounding decision at any readout precision is the exact one.
constexpr int ExactDigits = 72;

} // namespace

void FormatReadoutInto(std::string& out, long double value, int precision, int decimals,
                       std::string_view separator)
{
    out.clear();
    if (std::isnan(value)) {
        out = "NAN";
        return;
    }
    if (std::isinf(value)) {
        out = value < 0 ? "-INF" : "INF";
        return;
    }
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);

    // digits[0 .. count-1] are the significant digits of |value|, the first one
    // standing at the power of ten `exponent`.
    std::array<char, ExactDigits + 16> digits{};
    int count = 0;
    int exponent = 0;
    if (magnitude != 0) {
        std::array<char, ExactDigits + 32> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%.*Le", ExactDigits - 1, magnitude);
        const char* p = buffer.data();
        for (; *p != 'e'; ++p) {
            if (*p >= '0' && *p <= '9') {
                digits[static_cast<size_t>(count++)] = *p;
            }
        }
        exponent = std::atoi(p + 1);

        // Keep at most `precision` significant digits and at most `decimals`
        // decimals, whichever keeps fewer; round half away from zero.
        int keep = std::min(precision, exponent + 1 + decimals);
        if (keep < 0) {
            count = 0;
        } else {
            const bool up = digits[static_cast<size_t>(keep)] >= '5';
            count = keep;
            if (up) {
                int i = keep - 1;
                while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
                    digits[static_cast<size_t>(i)] = '0';
                    --i;
                }
                if (i >= 0) {
                    ++digits[static_cast<size_t>(i)];
                } else {
                    // Carry out of the first digit: one digit more in front.
                    for (int j = count; j > 0; --j) {
                        digits[static_cast<size_t>(j)] = digits[static_cast<size_t>(j - 1)];
                    }
                    digits[0] = '1';
                    ++count;
                    ++exponent;
                }
            }
        }
        while (count > 0 && digits[static_cast<size_t>(count - 1)] == '0') {
            --count; // trailing zeros carry no information
        }
    }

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
        const int n = std::snprintf(e.data(), e.size(), "%0*d", std::max(decimals, 1),
                                    std::abs(exponent));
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

std::string FormatReadout(long double value, int precision, int decimals,
                          std::string_view separator)
{
    std::string s;
    FormatReadoutInto(s, value, precision, decimals, separator);
    return s;
}

} // namespace sw
