// Decimal constants of the extended type: 6.6738e-11_x is the extended value
// nearest to the decimal 6.6738e-11 (ties to even), found exactly at compile
// time and the same 80 bits on every back end. A plain L suffix would not do:
// long double is another format on most processors.
#pragma once

#include "numeric/Backend.h"

#include "BigUnsigned.h"
#include "Extended.h"

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {
namespace literal {

// The extended value nearest to a decimal "ddd[.ddd][e[+-]dd]". Decimal
// exponents up to about +-300 (ample for the program's constants).
constexpr soft::Bits ParseDecimal(const char* text)
{
    using Big = BigUnsigned<48>;
    Big digits;
    int decimalExponent = 0;
    bool fraction = false, any = false;
    const char* p = text;
    for (; *p != '\0' && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            fraction = true;
            continue;
        }
        if (*p == '\'') {
            continue; // digit separator
        }
        if (*p < '0' || *p > '9') {
            throw "not a decimal literal";
        }
        digits.MulAdd(10, static_cast<uint32_t>(*p - '0'));
        any = true;
        if (fraction) {
            --decimalExponent;
        }
    }
    if (!any) {
        throw "not a decimal literal";
    }
    if (*p == 'e' || *p == 'E') {
        ++p;
        bool negative = false;
        if (*p == '+' || *p == '-') {
            negative = *p == '-';
            ++p;
        }
        int e = 0;
        for (; *p != '\0'; ++p) {
            if (*p < '0' || *p > '9') {
                throw "not a decimal literal";
            }
            e = e * 10 + (*p - '0');
            if (e > 400) {
                throw "decimal exponent out of range";
            }
        }
        decimalExponent += negative ? -e : e;
    }
    if (digits.IsZero()) {
        return soft::Zero(false);
    }
    // value = digits * 10^decimalExponent = n / d exactly, then rounded.
    Big n = digits, d(1);
    for (int i = 0; i < decimalExponent; ++i) {
        n.MulAdd(10, 0);
    }
    for (int i = 0; i > decimalExponent; --i) {
        d.MulAdd(10, 0);
    }
    // Scale n by 2^s so that the quotient has 66 or 67 bits.
    int s = 66 + d.BitLength() - n.BitLength();
    if (s > 0) {
        n.ShiftLeft(s);
    } else {
        s = 0;
    }
    // Binary long division: q = floor(n / d), at most 67 bits when s > 0,
    // or all of n (d = 1) when no scaling was needed.
    const int qBits = n.BitLength() - d.BitLength() + 1;
    Big shifted = d;
    shifted.ShiftLeft(qBits > 0 ? qBits - 1 : 0);
    Big q;
    for (int i = qBits - 1; i >= 0; --i) {
        q.MulAdd(2, 0);
        if (Compare(n, shifted) >= 0) {
            n.Subtract(shifted);
            q.MulAdd(1, 1);
        }
        shifted.ShiftRightOne();
    }
    // q * 2^-s (+ a non-zero remainder) to 64 bits.
    const int length = q.BitLength();
    const uint64_t sig0 = q.Bits64(length - 64);
    uint64_t sig1 = q.Bits64(length - 128);
    if (q.AnyBitBelow(length - 128) || !n.IsZero()) {
        sig1 |= 1;
    }
    return soft::RoundPack(false, soft::Bias + length - 1 - s, sig0, sig1);
}

} // namespace literal

inline namespace literals {

consteval Extended operator""_x(const char* text)
{
    const soft::Bits b = literal::ParseDecimal(text);
    return Extended::FromBits(b.SignExp, b.Sig);
}

} // namespace literals
} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
