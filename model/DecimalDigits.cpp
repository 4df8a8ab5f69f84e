#include "DecimalDigits.h"

#include "numeric/BigUnsigned.h"

#include <cstddef>
#include <cstdint>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {
namespace {

// Adds one unit at digit `last` (0 is the first), carrying to the front.
// Returns true when the carry ran out of the front: 9.99... became 10.0...,
// so Digits[0] is now '1', the rest '0', and the exponent one more.
bool IncrementAt(DecimalDigits& d, int last)
{
    int i = last;
    while (i >= 0 && d.Digits[static_cast<std::size_t>(i)] == '9') {
        d.Digits[static_cast<std::size_t>(i)] = '0';
        --i;
    }
    if (i >= 0) {
        ++d.Digits[static_cast<std::size_t>(i)];
        return false;
    }
    d.Digits[0] = '1';
    ++d.Exponent;
    return true;
}

} // namespace

DecimalDigits ExactDecimalDigits(Extended magnitude)
{
    DecimalDigits d;
    const ExtendedBits b = magnitude.Bits();
    if (b.Significand == 0) {
        return d;
    }
    // value = Significand * 2^e exactly; as an integer n times 10^power:
    // n = Significand * 2^e for e >= 0, n = Significand * 5^-e for e < 0.
    const int field = b.SignExponent & 0x7FFF;
    const int e = (field == 0 ? 1 : field) - 16383 - 63;
    BigUnsigned<1300> n(b.Significand);
    int power = 0;
    if (e >= 0) {
        n.ShiftLeft(e);
    } else {
        int fives = -e;
        for (; fives >= 13; fives -= 13) {
            n.MulAdd(1220703125u, 0); // 5^13
        }
        for (; fives > 0; --fives) {
            n.MulAdd(5, 0);
        }
        power = e;
    }
    // All decimal digits of n, least significant first, nine at a time.
    std::array<char, 12000> all; // filled below up to length
    int length = 0;
    while (!n.IsZero()) {
        uint32_t group = n.DivSmall(1000000000u);
        for (int i = 0; i < 9; ++i) {
            all[static_cast<std::size_t>(length++)] = static_cast<char>('0' + group % 10);
            group /= 10;
        }
    }
    while (length > 0 && all[static_cast<std::size_t>(length - 1)] == '0') {
        --length;
    }
    auto digit = [&](int i) {
        return all[static_cast<std::size_t>(length - 1 - i)];
    }; // i-th from the top
    d.Exponent = length - 1 + power;
    // The first ExactCount digits, rounded to nearest with ties to even on
    // the exact tail, as a correctly rounding printf would.
    const int n80 = DecimalDigits::ExactCount;
    for (int i = 0; i < n80; ++i) {
        d.Digits[static_cast<std::size_t>(i)] = i < length ? digit(i) : '0';
    }
    d.Count = n80;
    if (length > n80) {
        const char next = digit(n80);
        bool rest = false;
        for (int i = n80 + 1; i < length && !rest; ++i) {
            rest = digit(i) != '0';
        }
        const bool up = next > '5' || (next == '5' && (rest || (d.Digits[n80 - 1] - '0') % 2 == 1));
        if (up) {
            IncrementAt(d, n80 - 1);
        }
    }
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
        const bool up = d.Digits[static_cast<std::size_t>(keep)] >= '5';
        d.Count = keep;
        if (up && IncrementAt(d, keep - 1)) {
            d.Count = 1;
        }
    }
    while (d.Count > 0 && d.Digits[static_cast<std::size_t>(d.Count - 1)] == '0') {
        --d.Count;
    }
}

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
