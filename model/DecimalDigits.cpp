#include "DecimalDigits.h"

#include <cstdio>
#include <cstdlib>

namespace sw {

DecimalDigits ExactDecimalDigits(long double magnitude)
{
    DecimalDigits d;
    if (magnitude == 0) {
        return d;
    }
    std::array<char, DecimalDigits::ExactCount + 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*Le", DecimalDigits::ExactCount - 1, magnitude);
    const char* p = buffer.data();
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            d.Digits[static_cast<size_t>(d.Count++)] = *p;
        }
    }
    d.Exponent = std::atoi(p + 1);
    return d;
}

void RoundHalfAwayFromZero(DecimalDigits& d, int keep)
{
    if (d.Count == 0) {
        return;
    }
    if (keep < 0) {
        d.Count = 0;
        return;
    }
    if (keep < d.Count) {
        const bool up = d.Digits[static_cast<size_t>(keep)] >= '5';
        d.Count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.Digits[static_cast<size_t>(i)] == '9') {
                d.Digits[static_cast<size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++d.Digits[static_cast<size_t>(i)];
            } else {
                // 9.99... became 10.0...: one digit more in front, the rest are zeros.
                d.Digits[0] = '1';
                d.Count = 1;
                ++d.Exponent;
            }
        }
    }
    while (d.Count > 0 && d.Digits[static_cast<size_t>(d.Count - 1)] == '0') {
        --d.Count;
    }
}

} // namespace sw
